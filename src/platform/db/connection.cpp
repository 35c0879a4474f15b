/*
 * Runs SQL through libpq on a session that is either owned or borrowed, and turns failures into
 * DatabaseError. Both exec() and execScript() pass through send(), which counts and times the
 * call, and then checked(), which takes the result and throws unless it succeeded. Adopting a
 * handle also sets its date style and encoding, because results are read as text. A registry
 * shared by the whole program maps lower-case aliases to connections it does not own.
 */
#include "connection.h"

#include "database_error.h"
#include "pg_values.h"

#include <QHash>
#include <chrono>

namespace db {

namespace {

QString field(const PGresult* result, int code)
{
    const char* text = PQresultErrorField(result, code);
    return text ? QString::fromUtf8(text) : QString();
}

[[noreturn]] void throwResultError(PGconn* conn, const PGresult* result)
{
    DatabaseError::Parts parts;
    // A null result, or one without a primary message, takes the branch below, where the text
    // comes from the connection instead. PQresultErrorField gives null for a missing field, which
    // field() turns into an empty string.
    if (result && field(result, PG_DIAG_MESSAGE_PRIMARY).size()) {
        parts.sqlState = field(result, PG_DIAG_SQLSTATE);
        parts.primary = field(result, PG_DIAG_MESSAGE_PRIMARY);
        parts.detail = field(result, PG_DIAG_MESSAGE_DETAIL);
        parts.hint = field(result, PG_DIAG_MESSAGE_HINT);
        parts.constraint = field(result, PG_DIAG_CONSTRAINT_NAME);
        const QString schema = field(result, PG_DIAG_SCHEMA_NAME);
        const QString table = field(result, PG_DIAG_TABLE_NAME);
        parts.table = schema.isEmpty() || table.isEmpty() ? table : schema + QLatin1Char('.') + table;
        parts.column = field(result, PG_DIAG_COLUMN_NAME);
        // An error carrying a message but no SQLSTATE is reported as a connection failure only if
        // the connection is in fact down; otherwise the state stays empty.
        if (parts.sqlState.isEmpty() && conn && PQstatus(conn) == CONNECTION_BAD)
            parts.sqlState = QStringLiteral("08006");
    } else {
        // No server message: the connection itself failed.
        parts.sqlState = QStringLiteral("08006");
        parts.primary = conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QStringLiteral("sem conexão");
        if (parts.primary.isEmpty())
            parts.primary = QStringLiteral("conexão com o banco de dados perdida");
    }
    throw DatabaseError(std::move(parts));
}

QHash<QString, Connection*>& registry()
{
    static QHash<QString, Connection*> connections;
    return connections;
}

}  // namespace

Connection::~Connection()
{
    if (owned_ && handle_)
        PQfinish(handle_);
}

std::unique_ptr<Connection> Connection::open(const QString& conninfo)
{
    PGconn* handle = PQconnectdb(conninfo.toUtf8().constData());
    // PQconnectdb can return a handle even when connecting fails, and that handle must still be
    // finished. The message is copied first, since it belongs to the handle.
    if (PQstatus(handle) != CONNECTION_OK) {
        DatabaseError::Parts parts;
        parts.sqlState = QStringLiteral("08001");
        parts.primary = QString::fromUtf8(PQerrorMessage(handle)).trimmed();
        PQfinish(handle);
        throw DatabaseError(std::move(parts));
    }
    auto connection = std::make_unique<Connection>();
    connection->adopt(handle);
    // Set after adopt(), which clears owned_; in the reverse order the destructor would leave this
    // connection open.
    connection->owned_ = true;
    return connection;
}

void Connection::adopt(PGconn* handle)
{
    // Checked before anything is changed, so a refused handle leaves the current one and its
    // ownership as they were.
    if (!handle || PQstatus(handle) != CONNECTION_OK)
        throwResultError(handle, nullptr);
    // Adopting the very handle already held must not finish it, as it is about to be used again;
    // it only stops being owned.
    if (owned_ && handle_ && handle_ != handle)
        PQfinish(handle_);
    owned_ = false;
    handle_ = handle;
    prepareSession();
}

// An own handle is finished here, while an adopted one is merely forgotten. Afterwards handle_ is
// null, so the destructor does nothing and send() throws.
void Connection::release()
{
    if (owned_ && handle_)
        PQfinish(handle_);
    handle_ = nullptr;
    owned_ = false;
}

// Results are read in ISO dates and UTF-8 whatever the session that opened the handle chose.
void Connection::prepareSession()
{
    const char* dateStyle = PQparameterStatus(handle_, "DateStyle");
    // Only the first three letters count, so a session reporting "ISO, MDY" is left alone. The SET
    // goes through exec() and therefore adds one to statementsSent().
    if (!dateStyle || qstrncmp(dateStyle, "ISO", 3) != 0)
        exec(QByteArrayLiteral("SET DateStyle = ISO, DMY"));
    const char* encoding = PQparameterStatus(handle_, "client_encoding");
    if (!encoding || qstrcmp(encoding, "UTF8") != 0)
        PQsetClientEncoding(handle_, "UTF8");
}

Result Connection::exec(const QString& sql, const pg::BoundValues* params)
{
    return exec(sql.toUtf8(), params);
}

Result Connection::exec(const QByteArray& sql, const pg::BoundValues* params)
{
    // Zero parameters still go as one extended-protocol statement: never several.
    const bool bound = params && params->count() > 0;
    return send([&sql, params, bound](PGconn* handle) {
        // The final 0 asks for text results, whose dates follow the DateStyle set in
        // prepareSession(). Null arrays are allowed because the parameter count is then 0.
        return PQexecParams(handle, sql.constData(), bound ? params->count() : 0, bound ? params->types() : nullptr,
                            bound ? params->values() : nullptr, bound ? params->lengths() : nullptr,
                            bound ? params->formats() : nullptr, 0);
    });
}

Result Connection::execScript(const QString& script)
{
    return execScript(script.toUtf8());
}

Result Connection::execScript(const QByteArray& script)
{
    return send([&script](PGconn* handle) { return PQexec(handle, script.constData()); });
}

Result Connection::send(const std::function<PGresult*(PGconn*)>& sending)
{
    if (!handle_)
        throwResultError(nullptr, nullptr);
    // Counted before sending and timed before checked() can throw, so failed statements are
    // included in both figures.
    ++statementsSent_;
    const auto start = std::chrono::steady_clock::now();
    PGresult* raw = sending(handle_);
    secondsInStatements_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return checked(raw);
}

Result Connection::checked(PGresult* raw)
{
    // Taking ownership before looking at the status means PQclear also runs when the default
    // branch throws. A null result reads as a fatal error in libpq and ends in that branch too.
    Result result(raw, &PQclear);
    switch (PQresultStatus(raw)) {
    case PGRES_COMMAND_OK:
    case PGRES_TUPLES_OK:
    case PGRES_EMPTY_QUERY:
        return result;
    default:
        throwResultError(handle_, raw);
    }
}

void Connection::startTransaction() { exec(QByteArrayLiteral("BEGIN")); }
void Connection::commit() { exec(QByteArrayLiteral("COMMIT")); }
void Connection::rollback() { exec(QByteArrayLiteral("ROLLBACK")); }

bool Connection::inTransaction() const
{
    if (!handle_)
        return false;
    const PGTransactionStatusType status = PQtransactionStatus(handle_);
    // A failed block still waiting for its ROLLBACK counts as a transaction, and so does a command
    // in progress. Idle and unknown states do not.
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void registerDatabase(const QString& alias, Connection* connection)
{
    // Registering an alias again replaces its entry. The registry keeps a bare pointer, so the
    // alias must be unregistered or replaced before the connection is destroyed.
    registry().insert(alias.toLower(), connection);
}

void unregisterDatabase(const QString& alias) { registry().remove(alias.toLower()); }

Connection& database(const QString& alias)
{
    Connection* connection = registry().value(alias.toLower());
    if (!connection)
        throw platform::Error(QStringLiteral("Banco de dados '%1' não está conectado").arg(alias));
    return *connection;
}

}  // namespace db
