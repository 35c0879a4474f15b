#pragma once

#include <QString>

namespace db { class Query; }

// Title-click sorting of the newer forms: the statement's ORDER BY, kept after the marker line
// "/* Clausula ORDER BY */", is replaced by the given one and the query reopened. The last line
// holding the marker goes with every line after it (a marker on the first line does not count).
// The marker "/* Clausula WHERE */" is added first when the statement had no ORDER BY marker
// (WhereMarker::WhenNoOrderBy) or no WHERE marker (WhereMarker::WhenNoWhere).
enum class WhereMarker { WhenNoOrderBy, WhenNoWhere };
void reordenaConsulta(db::Query& query, const QString& orderBy, WhereMarker whereMarker);

// "ORDER BY" followed by the field name in double quotes.
QString orderByCampo(const QString& fieldName);
