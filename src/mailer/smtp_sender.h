#pragma once

#include "settings.h"

#include <string>
#include <vector>

namespace mailer {

struct SmtpOutcome {
    enum class Kind {
        Accepted,           // the server took the message (perhaps not for every recipient)
        Refused,            // the server answered that it will not take this message
        ServerUnavailable,  // no answer about the message: unreachable, dropped, closing, login refused
    };
    Kind kind = Kind::ServerUnavailable;
    bool permanent = false;  // a refusal with 5xx answers only: trying again cannot help
    std::string answer;                     // the server's answer (or the client's error) when not accepted
    std::vector<std::string> refusedRecipients;  // "address: answer" of each recipient refused
};

// Sends messages through one SMTP server with libcurl, keeping the connection open between
// messages. The password goes to curl only; nothing of the conversation but the server's
// answers is kept.
class SmtpSender {
public:
    explicit SmtpSender(const Settings& settings);
    ~SmtpSender();
    SmtpSender(const SmtpSender&) = delete;
    SmtpSender& operator=(const SmtpSender&) = delete;

    // message: the whole MIME text with CRLF line endings.
    SmtpOutcome send(const std::string& from, const std::vector<std::string>& recipients, const std::string& message);

    struct Conversation;

private:
    void* curl_;
    Conversation* conversation_;
};

}  // namespace mailer
