/*
 * Supplies the filter tests with a table of five products and two list forms that read it, leaving
 * the filtering to the framework classes they derive from. The table is temporary, so it must be
 * created on the forms' connection before they open.
 */
#include "filter_forms.h"

#include "platform/db/connection.h"

void criaTabelaProduto(db::Connection& connection)
{
    // Row 2 has no date, row 3 no balance, and row 4 holds a quote, doubled here for the SQL
    // literal.
    connection.execScript(QStringLiteral(
        "create temp table produto (codigo numeric primary key, descricao varchar(40) not null, saldo numeric, validade date);"
        "insert into produto values (1, 'PARAFUSO', 10, '2024-12-31'), (2, 'PORCA', 20, null), (3, 'ARRUELA', null, '2025-01-15'),"
        "                           (4, 'D''AGUA', 5, '2024-12-31'), (5, 'PINO', 30, '2025-02-01')"));
}

QString codigos(db::Query& query)
{
    QStringList codes;
    for (query.first(); !query.eof(); query.next())
        codes << query.fieldByName("codigo").asString();
    return codes.join(' ');
}

const QStringList F_Produto::kSelect{"select codigo, descricao, saldo, validade", "  from produto", " where codigo <= :ultimo",
                                     " order by codigo"};

F_Produto::F_Produto()
{
    setWindowTitle("Produtos");
    Q_Produto.setSql(kSelect);
    // 5 is the highest code, so the list starts complete.
    Q_Produto.paramByName("ultimo").setAsFloat(5);
    Q_Produto.afterOpen = [this](db::Query&) { ++aberturas; };
    MainTable = &Q_Produto;
}

// The filter writes its WHERE lines between the two marker comments, which keeps the ordering
// last.
const QStringList F_Produto5::kSelect{"select codigo, descricao, saldo, validade", "  from produto", "/* Clausula WHERE */",
                                      "/* Clausula ORDER BY */", "ORDER BY \"codigo\""};

F_Produto5::F_Produto5(const QStringList& sql)
{
    setWindowTitle("Produtos");
    MainTable->setSql(sql);
}
