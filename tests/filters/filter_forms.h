#pragma once

// Two small list forms over a table of products, one of each generation, as a concrete screen
// builds them on the framework.

#include "framework/entry_grid2.h"
#include "framework/entry_grid5.h"
#include "platform/db/query.h"

namespace db { class Connection; }

// Creates the table the forms filter (temporary: each test connection has its own).
void criaTabelaProduto(db::Connection& connection);

// The codes of the query's rows, in the query's order.
QString codigos(db::Query& query);

class F_Produto : public TF_EntryGrid2 {
    Q_OBJECT

public:
    F_Produto();

    static const QStringList kSelect;

    db::Query Q_Produto;
    int aberturas = 0;  // times the list's query opened
};

class F_Produto5 : public TF_EntryGrid5 {
    Q_OBJECT

public:
    explicit F_Produto5(const QStringList& sql = kSelect);

    static const QStringList kSelect;
};
