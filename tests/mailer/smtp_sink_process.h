#pragma once

#include <string>
#include <vector>

namespace mailertest {

// smtp_sink.py running on a free loopback port, for as long as this object lives.
class SmtpSinkProcess {
public:
    // arguments: smtp_sink.py's options (--dir FOLDER or --discard, --refuse ADDRESS...).
    explicit SmtpSinkProcess(const std::vector<std::string>& arguments);
    ~SmtpSinkProcess();
    SmtpSinkProcess(const SmtpSinkProcess&) = delete;
    SmtpSinkProcess& operator=(const SmtpSinkProcess&) = delete;

    int port() const { return port_; }
    std::string url() const { return "smtp://127.0.0.1:" + std::to_string(port_); }
    // Stops the server (SIGTERM) and waits for it; nothing when it already ended.
    void stop();
    // Waits until the server ended by itself (--stop-after).
    void waitForExit();

private:
    int pid_ = -1;
    int port_ = 0;
};

// Where the test scripts are (tests/mailer of the source tree) and the Python that runs them.
std::string scriptPath(const std::string& name);
inline const char* const kPython = "/usr/bin/python3";

}  // namespace mailertest
