/*
 * Rewrites the tail of a query's statement line by line, so that it ends in the ORDER BY marker
 * and the new clause, and reopens it.
 */
#include "sql_ordering.h"

#include "marcadores_sql.h"
#include "platform/db/query.h"
#include "platform/gui/wait_cursor.h"

QString orderByCampo(const QString& fieldName) { return QStringLiteral("ORDER BY \"") + fieldName + QLatin1Char('"'); }

void reordenaConsulta(db::Query& query, const QString& orderBy, WhereMarker whereMarker)
{
    platform::WaitCursor wait;
    QStringList sql = query.sql();
    const bool hadWhere = sql.join(QLatin1Char('\n')).contains(kMarcadorWhere);
    const qsizetype marker = ultimaLinhaCom(sql, kMarcadorOrderBy);
    if (marker > 0)
        sql.erase(sql.begin() + marker, sql.end());
    const bool addWhere = whereMarker == WhereMarker::WhenNoOrderBy ? marker < 0 : !hadWhere;
    if (addWhere)
        sql << kMarcadorWhere;
    sql << kMarcadorOrderBy << orderBy;
    query.setSql(sql);
    query.open();
}
