/*
 * Wraps one libpq connection: it opens it, runs parameterised statements and waits for
 * notifications. Failures reported by libpq become DatabaseError carrying the server's message,
 * and results are freed by their smart pointer. Notifications only serve to wake the caller: they
 * are taken and dropped without reading their payload.
 */
#include "pg_session.h"

#include <poll.h>

namespace mailer {

namespace {

std::string serverMessage(PGconn* connection)
{
    std::string message = PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    return message;
}

}  // namespace

PgSession::PgSession(const std::string& conninfo)
    : connection_(PQconnectdb(conninfo.c_str()))
{
    // A failed connection still leaves a handle to free, and the destructor does not run when a
    // constructor throws. The message is copied first, because PQfinish frees its buffer.
    if (PQstatus(connection_) != CONNECTION_OK || PQsetClientEncoding(connection_, "UTF8") != 0) {
        const std::string message = serverMessage(connection_);
        PQfinish(connection_);
        throw DatabaseError("cannot connect to the database: " + message);
    }
}

PgSession::~PgSession() { PQfinish(connection_); }

PgResult PgSession::exec(const char* sql, const std::vector<std::optional<std::string>>& params, bool binary)
{
    // The pointers refer to the strings in params, which outlive the call. Values travel as C
    // strings, so a parameter ends at its first zero byte.
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const auto& param : params)
        values.push_back(param ? param->c_str() : nullptr);
    PgResult result(PQexecParams(connection_, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                                 nullptr, binary ? 1 : 0),
                    &PQclear);
    // A query that finds no rows still reports PGRES_TUPLES_OK and is no error. When throwing, the
    // result is freed by its owner.
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw DatabaseError(serverMessage(connection_));
    return result;
}

void PgSession::waitForNotification(int otherDescriptor, int timeoutMilliseconds)
{
    pollfd descriptors[] = {{PQsocket(connection_), POLLIN, 0}, {otherDescriptor, POLLIN, 0}};
    // Checked before polling: a notice libpq has already read no longer makes the socket readable,
    // so poll could sleep through it.
    PGnotify* early = PQnotifies(connection_);  // one that came in with a statement's result
    if (early)
        PQfreemem(early);
    else if (poll(descriptors, otherDescriptor < 0 ? 1 : 2, timeoutMilliseconds) > 0 && descriptors[0].revents != 0
             && !PQconsumeInput(connection_))
        throw DatabaseError(serverMessage(connection_));
    // Empties the queue, so several notices lead to one wake-up.
    while (PGnotify* notification = PQnotifies(connection_))
        PQfreemem(notification);
}

std::string cell(const PGresult* result, int row, int column)
{
    // Uses the reported length rather than the terminator, so binary values keep their zero bytes.
    return std::string(PQgetvalue(result, row, column), static_cast<std::size_t>(PQgetlength(result, row, column)));
}

}  // namespace mailer
