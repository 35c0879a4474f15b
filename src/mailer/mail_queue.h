#pragma once

#include "mime_message.h"
#include "pg_session.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace mailer {

// An e-mail row of kolmo.notificacao as the dispatcher claimed it.
struct QueuedMail {
    std::string id;
    std::string sender;
    std::string recipients;  // as stored: addresses separated by ";"
    std::string subject;
    std::string body;
    int attempts = 0;
};

// The queue's statements on the dispatcher's session. Rows are claimed inside a transaction
// and stay locked by it: what is recorded of them becomes visible, and the rows not dealt with
// are released, when the transaction ends.
class MailQueue {
public:
    explicit MailQueue(PgSession& session) : session_(session) {}

    // Subscribes the session to the notices of the queue's trigger.
    void listen();
    void begin();
    void commit();
    void rollback();

    // Up to batchSize unsent rows, due for an attempt, that no other dispatcher holds.
    std::vector<QueuedMail> claim(int batchSize, std::chrono::seconds retryDelay);
    // The files of the claimed rows, by row id (one statement for the batch).
    std::map<std::string, std::vector<Attachment>> attachments(const std::vector<QueuedMail>& rows);
    // refused: what the server refused of these accepted e-mails (empty: nothing). What is stored
    // of refusals and answers shows control characters and bytes that are not UTF-8 escaped
    // (utf8::escapedControls): an address's CR LF is kept as "\r\n", and no answer fails to store.
    void markSent(const std::vector<std::string>& ids, const std::string& refused);

    struct Failure {
        bool final;  // no further attempt
        int attempts;
    };
    Failure recordFailure(const std::string& id, const std::string& answer, int maxAttempts, bool hopeless);

private:
    PgSession& session_;
};

}  // namespace mailer
