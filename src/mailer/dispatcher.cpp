/*
 * Drains the mail queue in transactions, one per batch. drain claims rows, fetches their
 * attachments and gives each row to deliver, which checks the addresses, builds the message and
 * sends it. A row accepted in full is only collected in sent and marked with its batch; a partly
 * refused or failed row is recorded at once, in the same transaction. The loop ends on an empty
 * claim, on an unavailable server or on stop.
 */
#include "dispatcher.h"

#include "mime_message.h"
#include "recipients.h"
#include "utf8/utf8.h"

#include <chrono>
#include <random>

namespace mailer {

namespace {

std::string uniqueTag()
{
    static thread_local std::mt19937_64 random{std::random_device{}()};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    char text[64];
    // Gives the seconds since the epoch, a dot and 16 hex digits, zeros in front included.
    std::snprintf(text, sizeof text, "%lld.%016llx",
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(now).count()),
                  static_cast<unsigned long long>(random()));
    return text;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    // The separator is left out while the text is empty: "a" and "b" give "a; b".
    for (const auto& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}

}  // namespace

// The settings and the log are kept by reference and must outlive the dispatcher. The session is
// declared before the queue that works on it, so it is built first and destroyed last.
Dispatcher::Dispatcher(const Settings& settings, std::ostream& log)
    : settings_(settings)
    , log_(log)
    , session_(settings.database)
    , queue_(session_)
    , smtp_(settings)
{
}

DrainResult Dispatcher::drain(const std::atomic<bool>& stop)
{
    DrainResult result;
    while (!stop) {
        // Begun outside the try block: if BEGIN fails, there is no transaction of this batch to
        // roll back.
        queue_.begin();
        try {
            const auto rows = queue_.claim(settings_.batchSize, settings_.retryDelay);
            auto files = rows.empty() ? std::map<std::string, std::vector<Attachment>>() : queue_.attachments(rows);
            std::vector<std::string> sent;  // marked together, before the commit
            for (const auto& row : rows) {
                // A stop leaves the remaining rows unsent, but what was already sent is still
                // marked and committed below.
                if (stop)
                    break;
                // Indexing the map gives an empty list for a row without attachments.
                const Delivery delivery = deliver(row, std::move(files[row.id]), sent);
                result.sent += delivery == Delivery::Sent;
                result.refused += delivery == Delivery::Refused;
                if (delivery == Delivery::ServerUnavailable) {
                    result.serverUnavailable = true;
                    break;
                }
            }
            // Must come before the commit, so that the marks belong to the transaction that
            // claimed the rows.
            queue_.markSent(sent, {});
            queue_.commit();
            if (rows.empty() || result.serverUnavailable)
                break;
        } catch (...) {
            // Rolls back only while the connection reports an open transaction. On a lost
            // connection the rollback would itself fail and its error would replace the one being
            // rethrown.
            if (PQtransactionStatus(session_.handle()) == PQTRANS_INERROR
                || PQtransactionStatus(session_.handle()) == PQTRANS_INTRANS)
                queue_.rollback();
            throw;
        }
    }
    return result;
}

Dispatcher::Delivery Dispatcher::deliver(const QueuedMail& row, std::vector<Attachment> attachments,
                                         std::vector<std::string>& sent)
{
    Mail mail;
    mail.id = row.id;
    mail.from = row.sender.empty() ? settings_.sender : row.sender;
    std::vector<std::string> refused;
    for (auto& address : splitRecipients(row.recipients)) {
        // One bad address does not stop the mail: it goes to the others and the bad one is
        // reported in refused.
        if (isDeliverableAddress(address))
            mail.to.push_back(std::move(address));
        else
            refused.push_back(address + ": invalid address");
    }
    // Records the failure on the row and logs it with the attempt number the database returns. The
    // hopeless flag marks errors that another attempt cannot cure, such as a missing sender.
    const auto fail = [&](const std::string& answer, bool hopeless) {
        const auto failure = queue_.recordFailure(row.id, answer, settings_.maxAttempts, hopeless);
        logLine(row, mail.to.size(),
                (failure.final ? "failed after attempt " : "refused at attempt ") + std::to_string(failure.attempts)
                    + ": " + answer);
        return Delivery::Refused;
    };
    if (!isDeliverableAddress(mail.from))
        return fail(mail.from.empty() ? "no sender" : "invalid sender address", true);
    if (mail.to.empty())
        return fail(refused.empty() ? "no recipients" : joined(refused), true);

    mail.subject = row.subject;
    mail.body = row.body;
    mail.attachments = std::move(attachments);
    const std::string message = buildMime(mail, std::chrono::system_clock::now(), uniqueTag());
    const SmtpOutcome outcome = smtp_.send(mail.from, mail.to, message);
    switch (outcome.kind) {
    case SmtpOutcome::Kind::Accepted:
        refused.insert(refused.end(), outcome.refusedRecipients.begin(), outcome.refusedRecipients.end());
        // Only a row without refusals can join the batch, because markSent stores one refusal text
        // for all the ids it is given.
        if (refused.empty())
            sent.push_back(row.id);
        else
            queue_.markSent({row.id}, joined(refused));
        logLine(row, mail.to.size(), refused.empty() ? "sent" : "sent; refused " + joined(refused));
        return Delivery::Sent;
    case SmtpOutcome::Kind::Refused:
        refused.insert(refused.end(), outcome.refusedRecipients.begin(), outcome.refusedRecipients.end());
        // When every recipient was refused, the answer can be just their joined texts, already in
        // the list; adding it again would repeat them.
        if (outcome.answer != joined(outcome.refusedRecipients))  // refused at MAIL or DATA
            refused.push_back(outcome.answer);
        return fail(joined(refused), outcome.permanent);
    case SmtpOutcome::Kind::ServerUnavailable:
        break;
    }
    // Neither markSent nor recordFailure is called, so this attempt is not counted against the
    // row.
    logLine(row, mail.to.size(), "left queued, SMTP server unavailable: " + outcome.answer);
    return Delivery::ServerUnavailable;
}

void Dispatcher::logLine(const QueuedMail& row, std::size_t recipients, const std::string& result)
{
    // Stored addresses and server answers: one line whatever they hold, as they are stored.
    const std::string line = utf8::escapedControls(result);
    // A row 12 sent to one address gives "notificacao 12: 1 recipient, sent". endl flushes, so
    // each line is out before the next mail is tried.
    log_ << "notificacao " << row.id << ": " << recipients << (recipients == 1 ? " recipient, " : " recipients, ")
         << line << std::endl;
}

}  // namespace mailer
