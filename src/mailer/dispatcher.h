#pragma once

#include "mail_queue.h"
#include "pg_session.h"
#include "settings.h"
#include "smtp_sender.h"

#include <atomic>
#include <ostream>

namespace mailer {

struct DrainResult {
    int sent = 0;
    int refused = 0;  // attempts the server refused (the row waits for its next attempt or has failed)
    bool serverUnavailable = false;
};

// Sends the e-mail queue: claims small batches of due rows, sends each through SMTP and
// records the outcome on the row in the transaction that claimed it. Logs one line per e-mail.
class Dispatcher {
public:
    // Connects to the database. Throws DatabaseError.
    Dispatcher(const Settings& settings, std::ostream& log);

    // Sends every due e-mail, batch by batch, until none is left, the SMTP server cannot be
    // reached (the rows not accepted stay queued as they were) or stop becomes true (after the
    // e-mail in progress). Throws DatabaseError; what the failed transaction held stays queued.
    DrainResult drain(const std::atomic<bool>& stop);

    // From now on, the queue's trigger wakes waitForNotification.
    void listen() { queue_.listen(); }
    PgSession& session() { return session_; }

private:
    enum class Delivery { Sent, Refused, ServerUnavailable };
    // Sends one claimed row; a row sent without refusals joins sent, to be marked with the batch.
    Delivery deliver(const QueuedMail& row, std::vector<Attachment> attachments, std::vector<std::string>& sent);
    void logLine(const QueuedMail& row, std::size_t recipients, const std::string& result);

    const Settings& settings_;
    std::ostream& log_;
    PgSession session_;
    MailQueue queue_;
    SmtpSender smtp_;
};

}  // namespace mailer
