/*
 * Turns the queue's operations into SQL statements on one session and their text results into
 * structs. The transaction is the caller's: claim, attachments, markSent and recordFailure neither
 * begin nor commit, so they belong between begin and commit. Ids travel as strings throughout and
 * are packed into an array parameter when a statement takes several.
 */
#include "mail_queue.h"

#include "mailer/statements.h"
#include "utf8/utf8.h"

namespace mailer {

void MailQueue::listen() { session_.exec(sql::listen); }
void MailQueue::begin() { session_.exec("BEGIN"); }
void MailQueue::commit() { session_.exec("COMMIT"); }
void MailQueue::rollback() { session_.exec("ROLLBACK"); }

std::vector<QueuedMail> MailQueue::claim(int batchSize, std::chrono::seconds retryDelay)
{
    const auto result = session_.exec(sql::claim, {std::to_string(retryDelay.count()), std::to_string(batchSize)});
    std::vector<QueuedMail> rows;
    // The columns are read by position, so their order in the claim statement must match the
    // members of QueuedMail. The sixth must hold a number, or stoi throws.
    for (int row = 0; row < PQntuples(result.get()); ++row)
        rows.push_back({cell(result.get(), row, 0), cell(result.get(), row, 1), cell(result.get(), row, 2),
                        cell(result.get(), row, 3), cell(result.get(), row, 4),
                        std::stoi(cell(result.get(), row, 5))});
    return rows;
}

namespace {

// An array parameter of ids ("{12,13}"): numbers the database itself gave.
template <typename Range, typename Id>
std::string idArray(const Range& range, Id id)
{
    std::string text = "{";
    // Only the brace is there before the first id, so the size is 1 and no comma is added: 12
    // gives "{12", then 13 gives "{12,13".
    for (const auto& item : range)
        text += (text.size() > 1 ? "," : "") + id(item);
    return text + "}";
}

}  // namespace

std::map<std::string, std::vector<Attachment>> MailQueue::attachments(const std::vector<QueuedMail>& rows)
{
    const auto result = session_.exec(sql::attachments, {idArray(rows, [](const QueuedMail& row) { return row.id; })},
                                      true);
    // A mail with several attachments has several rows, gathered under its id; a mail with none
    // gets no entry.
    std::map<std::string, std::vector<Attachment>> files;
    for (int row = 0; row < PQntuples(result.get()); ++row)
        files[cell(result.get(), row, 0)].push_back({cell(result.get(), row, 1), cell(result.get(), row, 2)});
    return files;
}

void MailQueue::markSent(const std::vector<std::string>& ids, const std::string& refused)
{
    // drain calls this for every batch, even one in which nothing was sent, and then no statement
    // is run.
    if (ids.empty())
        return;
    // Without refusals the parameter has no value at all, rather than an empty text.
    session_.exec(sql::mark_sent, {idArray(ids, [](const std::string& id) { return id; }),
                                   refused.empty() ? std::nullopt : std::optional(utf8::escapedControls(refused))});
}

MailQueue::Failure MailQueue::recordFailure(const std::string& id, const std::string& answer, int maxAttempts,
                                            bool hopeless)
{
    const auto result = session_.exec(sql::record_failure,
                                      {id, utf8::escapedControls(answer), std::to_string(maxAttempts), hopeless ? "true" : "false"});
    // PostgreSQL writes a true boolean as "t" in text form. Row 0 is read without a check, so the
    // statement has to return a row for the id.
    return {cell(result.get(), 0, 0) == "t", std::stoi(cell(result.get(), 0, 1))};
}

}  // namespace mailer
