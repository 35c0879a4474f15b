/*
 * Sends the session's statements one by one through run, which turns a failed one into an
 * exception; rows written before the failure stay, unless the caller has opened a transaction.
 */
#include "session_rows.h"

#include <stdexcept>
#include <vector>

namespace {

void run(PGconn* connection, const char* sql, const QList<QByteArray>& parameters = {})
{
    // These pointers refer to the caller's byte arrays, which outlive the call.
    std::vector<const char*> values;
    for (const QByteArray& parameter : parameters)
        values.push_back(parameter.constData());
    PGresult* result = PQexecParams(connection, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                                    nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    PQclear(result);
    // The message belongs to the connection, not to the result, so it can still be read after
    // PQclear.
    if (!ok)
        throw std::runtime_error(PQerrorMessage(connection));
}

}  // namespace

void prepareSession(PGconn* connection, const QString& company)
{
    run(connection, "call kolmo.set_nls_parameters()");
    run(connection, "call kolmo.pkg_kolmo__set_empresa($1)", {company.toUtf8()});
}

void writeSessionRows(PGconn* connection, const QList<QPair<QString, QString>>& parameters)
{
    int line = 0;
    // The first pair, LANGUAGE with 1, becomes name *BDE*LANGUAGE, c_value 1, n_value 1; the
    // second gets n_value 2.
    for (const auto& [name, value] : parameters)
        run(connection, "insert into kolmo.kolmo_session (name, c_value, n_value) values ($1, $2, $3)",
            {("*BDE*" + name).toUtf8(), value.toUtf8(), QByteArray::number(++line)});
}
