/*
 * Creates a temporary table of numbered items and two forms that list it with the same statement
 * and the same grid columns. criaItens() has to run before a query over item_listagem opens,
 * because it creates the table.
 */
#include "listing_fixture.h"

#include "platform/widgets/db_grid.h"

namespace listingtest {

namespace {

// The middle line is an SQL comment, so the statement runs as it stands while keeping a separate
// line between the table and the order.
const QStringList kItens{"select * from item_listagem", "/* Clausula WHERE */", "order by codigo"};

ui::DbGrid* gradeDeItens(QWidget* parent, db::Query* query)
{
    auto* grid = new ui::DbGrid(parent);
    grid->setObjectName("G_Itens");
    grid->setQuery(query);
    grid->addColumn(coluna("Código", "codigo", 60));
    grid->addColumn(coluna("Descrição", "descricao", 200));
    // Hidden on purpose, so tests can tell the listings that print hidden columns from those that
    // do not.
    grid->addColumn(coluna("Saldo", "saldo", 80, false));
    return grid;
}

}  // namespace

ui::GridColumn coluna(const QString& caption, const QString& field, int width, bool visible)
{
    ui::GridColumn column;
    column.caption = caption;
    column.fieldName = field;
    column.width = width;
    column.visible = visible;
    return column;
}

void ListingTest::SetUp()
{
    DatabaseTest::SetUp();
    connection().startTransaction();
}

void ListingTest::criaItens(int quantidade)
{
    // A second call in the same test fails, as the table already exists.
    exec("create temp table item_listagem (codigo numeric primary key, descricao varchar(60), unidade varchar(4),"
         " saldo numeric(15,2), preco numeric(15,2), entrega date, registro timestamp(0), ativo boolean)");
    // Item 2, for example, gets balance 20, price 3, delivery 03/03/2026, 10:30 and active; a
    // quantity of 0 leaves the table empty.
    exec(QStringLiteral("insert into item_listagem select g, 'Item ' || g, 'UN', g * 10, g * 1.5, date '2026-03-01' + g,"
                        " timestamp '2026-03-01 08:30' + g * interval '1 hour', g % 2 = 0 from generate_series(1, %1) g")
             .arg(quantidade));
}

std::unique_ptr<db::Query> ListingTest::abreItens()
{
    auto query = std::make_unique<db::Query>();
    query->setSql(kItens);
    query->open();
    return query;
}

F_Itens::F_Itens()
{
    setWindowTitle("Itens");
    Q_Itens.setSql(kItens);
    // This form brings its own query and points MainTable at it, while F_Itens5 puts the statement
    // into the MainTable it inherits.
    MainTable = &Q_Itens;
    G_Itens = gradeDeItens(Panel_Client, &Q_Itens);
    clientLayout()->addWidget(G_Itens);
    Grid = G_Itens;
    B_Print->setEnabled(true);
}

F_Itens5::F_Itens5()
{
    setWindowTitle("Itens");
    MainTable->setSql(kItens);
    G_Itens = gradeDeItens(Panel_Client, MainTable);
    clientLayout()->addWidget(G_Itens);
    Grid = G_Itens;
}

}  // namespace listingtest
