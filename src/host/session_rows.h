#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <libpq-fe.h>

// The host's connection parameters as session rows "*BDE*<name>" in kolmo.kolmo_session, in the
// order given (N_VALUE 1, 2...). The module reads and deletes them in DBSync.
void writeSessionRows(PGconn* connection, const QList<QPair<QString, QString>>& parameters);

// What the ERP does when a user logs in: session formats and the user's current company.
void prepareSession(PGconn* connection, const QString& company);
