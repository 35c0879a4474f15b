#pragma once

#include <libpq-fe.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mailer {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using PgResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The dispatcher's own libpq session: statements with bound text parameters, one at a time.
class PgSession {
public:
    // Opens the session (UTF-8 client encoding). Throws DatabaseError.
    explicit PgSession(const std::string& conninfo);
    ~PgSession();
    PgSession(const PgSession&) = delete;
    PgSession& operator=(const PgSession&) = delete;

    // Runs one statement; a null parameter is SQL null. binary asks for binary columns (bytea as
    // its bytes). Throws DatabaseError unless the server reports success.
    PgResult exec(const char* sql, const std::vector<std::optional<std::string>>& params = {}, bool binary = false);

    // Waits until a notification arrives on a listened channel, the other descriptor becomes
    // readable, or the time runs out; takes every notification that arrived.
    void waitForNotification(int otherDescriptor, int timeoutMilliseconds);

    PGconn* handle() const { return connection_; }

private:
    PGconn* connection_ = nullptr;
};

// The text of a result's cell (empty when null); its bytes for binary columns.
std::string cell(const PGresult* result, int row, int column);

}  // namespace mailer
