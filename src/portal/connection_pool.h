#pragma once

#include <libpq-fe.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace portal {

// A statement the server refused: SQLSTATE, the message and the refusal key (DETAIL) of the
// server's routines. what() is the message; it never carries a statement's parameters.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(std::string sqlState, const std::string& message, std::string key)
        : std::runtime_error(message), sqlState_(std::move(sqlState)), key_(std::move(key)) {}
    const std::string& sqlState() const { return sqlState_; }
    const std::string& key() const { return key_; }
    // A refusal of a server routine (raised with a key), whose message is for the supplier.
    bool refusal() const { return sqlState_ == "P0001" && !key_.empty(); }

private:
    std::string sqlState_;
    std::string key_;
};

using PgResult = std::unique_ptr<PGresult, decltype(&PQclear)>;
using Params = std::vector<std::optional<std::string>>;

// One libpq session: one statement per call with bound parameters; a parameter flagged binary
// is sent as raw bytes (a bytea hash).
class PgConnection {
public:
    explicit PgConnection(const std::string& conninfo);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    PgResult exec(const char* sql, const Params& params, const std::vector<bool>& binary = {});
    bool broken() const { return PQstatus(connection_) != CONNECTION_OK; }

private:
    PGconn* connection_;
};

// A fixed number of sessions that the request threads borrow one at a time, in the order they
// asked (so no request waits behind later ones); a broken session is opened again when it is
// next borrowed.
class ConnectionPool {
public:
    ConnectionPool(std::string conninfo, int size);

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<PgConnection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        ~Lease() { pool_.giveBack(std::move(connection_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        PgConnection* operator->() { return connection_.get(); }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<PgConnection> connection_;
    };

    Lease borrow();
    // Requests waiting for a session now.
    std::size_t waiting();

private:
    void giveBack(std::unique_ptr<PgConnection> connection);

    // A request waiting for a session; giveBack hands it one (or an unopened slot) directly.
    struct Waiter {
        std::condition_variable handedOver;
        std::unique_ptr<PgConnection> connection;
        bool ready = false;
    };

    std::string conninfo_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<PgConnection>> idle_;
    std::deque<Waiter*> waiting_;
    int unopened_;
};

// The text of a result's cell; empty when null.
std::string cell(const PGresult* result, int row, int column);
bool isNull(const PGresult* result, int row, int column);

}  // namespace portal
