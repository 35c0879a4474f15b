/*
 * Runs SQL over libpq connections and lends these out from a pool with a fixed number of slots. A
 * slot is an idle connection, one not yet opened, or one on loan; borrow and giveBack move slots
 * between these under mutex_. Failures come out as DatabaseError, with the server's SQLSTATE, or
 * 08000 when there is none.
 */
#include "connection_pool.h"

namespace portal {

namespace {

std::string field(const PGresult* result, int code)
{
    const char* value = PQresultErrorField(result, code);
    return value ? value : "";
}

}  // namespace

PgConnection::PgConnection(const std::string& conninfo)
    : connection_(PQconnectdb(conninfo.c_str()))
{
    if (PQstatus(connection_) != CONNECTION_OK || PQsetClientEncoding(connection_, "UTF8") != 0) {
        // Copied before PQfinish, which frees the text. The destructor does not run when a
        // constructor throws, so the connection is finished here.
        std::string message = PQerrorMessage(connection_);
        PQfinish(connection_);
        while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
            message.pop_back();
        throw DatabaseError("08000", "cannot connect to the database: " + message, {});
    }
}

PgConnection::~PgConnection() { PQfinish(connection_); }

PgResult PgConnection::exec(const char* sql, const Params& params, const std::vector<bool>& binary)
{
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (std::size_t i = 0; i < params.size(); ++i) {
        // A null pointer sends SQL NULL. The arrays point into params, and a parameter beyond the
        // end of binary goes as text.
        values.push_back(params[i] ? params[i]->data() : nullptr);
        lengths.push_back(params[i] ? static_cast<int>(params[i]->size()) : 0);
        formats.push_back(i < binary.size() && binary[i] ? 1 : 0);
    }
    PgResult result(PQexecParams(connection_, sql, static_cast<int>(values.size()), nullptr, values.data(), lengths.data(),
                                 formats.data(), 0),
                    &PQclear);
    const auto status = PQresultStatus(result.get());
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        return result;
    // A lost connection may leave no result or one without an SQLSTATE; the message then comes
    // from the connection.
    if (!result || field(result.get(), PG_DIAG_SQLSTATE).empty())
        throw DatabaseError("08000", PQerrorMessage(connection_), {});
    throw DatabaseError(field(result.get(), PG_DIAG_SQLSTATE), field(result.get(), PG_DIAG_MESSAGE_PRIMARY),
                        field(result.get(), PG_DIAG_MESSAGE_DETAIL));
}

ConnectionPool::ConnectionPool(std::string conninfo, int size)
    : conninfo_(std::move(conninfo)), unopened_(size)
{
}

ConnectionPool::Lease ConnectionPool::borrow()
{
    std::unique_ptr<PgConnection> connection;
    std::unique_lock lock(mutex_);
    if (waiting_.empty() && (!idle_.empty() || unopened_ > 0)) {
        if (!idle_.empty()) {
            connection = std::move(idle_.back());
            idle_.pop_back();
        } else {
            // Reserves the slot under the lock, so the slow opening can run outside it without
            // exceeding the pool's size.
            --unopened_;
        }
    } else {
        // First come, first served: a session given back goes to the longest waiting request.
        Waiter waiter;
        // The waiter lives on this stack. giveBack takes it off the queue and notifies while
        // holding the mutex, so it is not used after this call goes on.
        waiting_.push_back(&waiter);
        waiter.handedOver.wait(lock, [&waiter] { return waiter.ready; });
        connection = std::move(waiter.connection);
    }
    lock.unlock();
    if (connection && !connection->broken())
        return Lease(*this, std::move(connection));
    // A broken connection is replaced within the same slot.
    connection.reset();
    try {
        return Lease(*this, std::make_unique<PgConnection>(conninfo_));
    } catch (...) {
        // Returns the slot, or hands it to the next waiter, who then tries to open; otherwise each
        // failure would shrink the pool by one.
        giveBack(nullptr);
        throw;
    }
}

void ConnectionPool::giveBack(std::unique_ptr<PgConnection> connection)
{
    std::lock_guard lock(mutex_);
    if (!waiting_.empty()) {
        Waiter* next = waiting_.front();
        waiting_.pop_front();
        next->connection = std::move(connection);  // none: the waiter opens one in this slot
        next->ready = true;
        next->handedOver.notify_one();
    } else if (connection) {
        idle_.push_back(std::move(connection));
    } else {
        ++unopened_;
    }
}

std::size_t ConnectionPool::waiting()
{
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

// Takes the length from libpq, so zero bytes are kept. SQL NULL reads as an empty string here;
// isNull tells them apart.
std::string cell(const PGresult* result, int row, int column)
{
    return std::string(PQgetvalue(result, row, column), static_cast<std::size_t>(PQgetlength(result, row, column)));
}

bool isNull(const PGresult* result, int row, int column) { return PQgetisnull(result, row, column) != 0; }

}  // namespace portal
