#include "session_rows.h"

#include <stdexcept>

void writeSessionRows(PGconn* connection, const QList<QPair<QString, QString>>& parameters)
{
    int line = 0;
    for (const auto& [name, value] : parameters) {
        const QByteArray row = ("*BDE*" + name).toUtf8();
        const QByteArray text = value.toUtf8();
        const QByteArray order = QByteArray::number(++line);
        const char* values[] = {row.constData(), text.constData(), order.constData()};
        PGresult* result = PQexecParams(connection,
                                        "insert into kolmo.kolmo_session (name, c_value, n_value) values ($1, $2, $3)",
                                        3, nullptr, values, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        if (!ok)
            throw std::runtime_error(PQerrorMessage(connection));
    }
}
