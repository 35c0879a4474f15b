#pragma once

#include "connection.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace db {

// A named database component: the alias its queries use, its connection parameters (lines
// "NAME=VALUE") and its session, either a handle adopted from the host program or a connection
// of its own opened from the parameters "SERVER NAME" (a libpq connection string, or a database
// name), "USER NAME" and "PASSWORD".
class Database {
public:
    explicit Database(QString alias) : alias_(std::move(alias)) {}
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& alias() const { return alias_; }

    const QStringList& params() const { return params_; }
    void setParams(const QStringList& lines) { params_ = lines; }
    // The value of the line "name=..." (name without regard to letter case), empty when absent.
    QString param(const QString& name) const;

    // Shares the host's open connection. The after-connect handler does not run. Given while
    // queries are open (the host reconnected), the same Connection takes the new handle: the
    // queries keep their rows, edits and cached changes and run their next statements on it.
    // A null handle closes the database as close() does.
    void setHandle(PGconn* handle);
    PGconn* handle() const { return connection_ ? connection_->handle() : nullptr; }
    bool isConnected() const { return connection_ && connection_->isConnected(); }
    Connection& connection();

    // Opens a connection of its own from the parameters, then runs afterConnect.
    void open();
    // Closes the queries on this database and its own connection; lets go of an adopted handle.
    void close();
    // Closes every open query that runs on this database.
    void closeDataSets();

    std::function<void(Database&)> afterConnect;

private:
    QString conninfo() const;

    QString alias_;
    QStringList params_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace db
