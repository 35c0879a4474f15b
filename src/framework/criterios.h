#pragma once

namespace db {
class Query;
struct UpdateSql;
}

// The in-memory table of filter criteria (conector, campo, operador, valor1, valor2): a query
// that is always empty when opened, whose rows live only in its cache.
void configuraTabelaCriterios(db::Query& criterios, db::UpdateSql& update);

// Replaces the rows of one criteria table by those of another, field by field in column order.
void copiaCriterios(db::Query& origem, db::Query& destino);
