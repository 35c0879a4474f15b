#pragma once

#include <QProcess>
#include <QString>

namespace portaltest {

// kolmo_portal running on a free loopback port against the test program's database, for as long
// as this object lives.
class PortalProcess {
public:
    // attemptsPerMinute: the rate limit of failed token attempts.
    explicit PortalProcess(int attemptsPerMinute = 1000);
    ~PortalProcess();
    PortalProcess(const PortalProcess&) = delete;
    PortalProcess& operator=(const PortalProcess&) = delete;

    int port() const { return port_; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    // What the program wrote to its log so far.
    QByteArray log();

    static constexpr const char* kUser = "portal";
    static constexpr const char* kPassword = "segredo12345";
    static constexpr const char* kSecret = "a-token-secret-of-the-tests-0123456789";

private:
    QProcess process_;
    QByteArray log_;
    int port_ = 0;
};

}  // namespace portaltest
