#include "sql_ordering.h"

#include "platform/db/query.h"
#include "platform/gui/wait_cursor.h"

namespace {
const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");
}  // namespace

QString orderByCampo(const QString& fieldName) { return QStringLiteral("ORDER BY \"") + fieldName + QLatin1Char('"'); }

void reordenaConsulta(db::Query& query, const QString& orderBy, WhereMarker whereMarker)
{
    platform::WaitCursor wait;
    QStringList sql = query.sql();
    const bool hadWhere = sql.join(QLatin1Char('\n')).contains(kWhereMarker);
    qsizetype marker = -1;
    for (qsizetype i = sql.size() - 1; i > 0; --i) {
        if (sql[i].contains(kOrderByMarker)) {
            marker = i;
            break;
        }
    }
    if (marker > 0)
        sql.erase(sql.begin() + marker, sql.end());
    const bool addWhere = whereMarker == WhereMarker::WhenNoOrderBy ? marker < 0 : !hadWhere;
    if (addWhere)
        sql << kWhereMarker;
    sql << kOrderByMarker << orderBy;
    query.setSql(sql);
    query.open();
}
