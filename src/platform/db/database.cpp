/*
 * Manages one named database: builds the connection string from its parameter lines, opens or
 * adopts a session, and keeps the alias registry in step with it. Queries find the session through
 * that registry, so each path that sets up a connection registers it, and close() removes the
 * entry before destroying the object.
 */
#include "database.h"

#include "platform/errors.h"
#include "query.h"

namespace db {

namespace {

// A value in a libpq connection string: quoted, with quotes and backslashes escaped.
QString conninfoValue(QString value)
{
    // Backslashes are doubled first; done second, this would also double the ones added before
    // quotes. The value d'or becomes 'd\'or'.
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

}  // namespace

Database::~Database() { close(); }

QString Database::param(const QString& name) const
{
    for (const QString& line : params_) {
        // Only the first "=" separates name from value, so "SERVER NAME=host=x dbname=y" yields
        // "host=x dbname=y".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0 && line.left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return {};
}

void Database::setHandle(PGconn* handle)
{
    if (!handle) {
        close();
        return;
    }
    if (!connection_)
        connection_ = std::make_unique<Connection>();
    connection_->adopt(handle);
    registerDatabase(alias_, connection_.get());
}

Connection& Database::connection()
{
    if (!connection_)
        throw platform::Error(QStringLiteral("Banco de dados '%1' não está conectado").arg(alias_));
    return *connection_;
}

QString Database::conninfo() const
{
    const QString server = param(QStringLiteral("SERVER NAME"));
    // A server text containing "=" is taken as a ready connection string and passed on unquoted; a
    // plain name is quoted as dbname.
    QString info = server.contains(QLatin1Char('=')) ? server
                   : server.isEmpty()                ? QString()
                                                     : QStringLiteral("dbname=") + conninfoValue(server);
    const QString user = param(QStringLiteral("USER NAME"));
    if (!user.isEmpty())
        info += QStringLiteral(" user=") + conninfoValue(user);
    const QString password = param(QStringLiteral("PASSWORD"));
    if (!password.isEmpty())
        info += QStringLiteral(" password=") + conninfoValue(password);
    return info;
}

void Database::open()
{
    if (isConnected())
        return;
    // If opening throws, the old connection_ and its registration remain. On success the old
    // object is destroyed, so the registry must get the new pointer before afterConnect runs
    // queries by alias.
    connection_ = Connection::open(conninfo());
    registerDatabase(alias_, connection_.get());
    if (afterConnect)
        afterConnect(*this);
}

void Database::closeDataSets()
{
    if (connection_)
        Query::closeAllOn(*connection_);
}

void Database::close()
{
    // Queries are closed while their connection still exists.
    closeDataSets();
    if (connection_) {
        unregisterDatabase(alias_);
        connection_->release();
        connection_.reset();
    }
}

}  // namespace db
