#pragma once

#include "result.h"

#include <QString>
#include <functional>
#include <libpq-fe.h>
#include <memory>

namespace db {

namespace pg { class BoundValues; }

// One database session. Either adopts a connection opened by someone else (the host program),
// which it never closes, or opens its own.
class Connection {
public:
    Connection() = default;
    explicit Connection(PGconn* adopted) { adopt(adopted); }
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens a connection of its own (closed with this object). Throws DatabaseError.
    static std::unique_ptr<Connection> open(const QString& conninfo);

    // Shares an open connection instead of the one held (an own one is closed); throws
    // DatabaseError when the handle is not connected, keeping the connection it held.
    void adopt(PGconn* handle);
    // Lets go of the handle without closing it.
    void release();

    PGconn* handle() const { return handle_; }
    bool isConnected() const { return handle_ && PQstatus(handle_) == CONNECTION_OK; }

    // Runs exactly one statement, with or without parameters, through the extended protocol: a
    // text holding a second statement is refused by the server. Throws DatabaseError.
    Result exec(const QString& sql, const pg::BoundValues* params = nullptr);
    Result exec(const QByteArray& sql, const pg::BoundValues* params = nullptr);

    // Runs a script of several statements the program itself wrote (schema and data files, test
    // fixtures). Never for text that comes from a user or from data: that goes through exec().
    // Gives the result of the last statement. Throws DatabaseError.
    Result execScript(const QString& script);
    Result execScript(const QByteArray& script);

    void startTransaction();
    void commit();
    void rollback();
    // True from startTransaction() (or a BEGIN of anyone sharing the handle) to the end.
    bool inTransaction() const;

    // Statements sent through this object since it was created (round trips, for benchmarks).
    long long statementsSent() const { return statementsSent_; }
    // The time spent waiting on them: sending, the server's work and reading the reply (for
    // benchmarks: what of a screen's opening is the database's).
    double secondsInStatements() const { return secondsInStatements_; }

private:
    void prepareSession();
    // Sends one statement (or script) through sending, counts it and the time waited on it, and
    // gives its result as checked() does.
    Result send(const std::function<PGresult*(PGconn*)>& sending);
    // Owns the result; throws DatabaseError unless it reports success.
    Result checked(PGresult* raw);

    PGconn* handle_ = nullptr;
    bool owned_ = false;
    long long statementsSent_ = 0;
    double secondsInStatements_ = 0;
};

// The module's queries name their connection by alias; "Data_Base" is the shared one.
inline const QString kMainDatabase = QStringLiteral("Data_Base");

void registerDatabase(const QString& alias, Connection* connection);
void unregisterDatabase(const QString& alias);
// Throws platform::Error when no connection has the alias (letter case ignored).
Connection& database(const QString& alias = kMainDatabase);

}  // namespace db
