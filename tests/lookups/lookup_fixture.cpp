/*
 * Gives the lookup tests a small table of materials, a way to read which of them a query lists and
 * a way to click a grid title.
 */
#include "lookup_fixture.h"

#include "platform/db/query.h"
#include "platform/widgets/db_grid.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <algorithm>

void LookupTest::SetUp()
{
    DatabaseTest::SetUp();
    // The rows include mixed letter case, a quote inside a name and a missing date.
    exec("create temp table material_pesquisa (codigo numeric(6), nome varchar(40), data date, ativo numeric(1));"
         "insert into material_pesquisa values"
         " (1, 'PARAFUSO SEXTAVADO', '2024-05-10', 1), (2, 'PORCA', '2024-06-01', 1),"
         " (3, 'ARRUELA LISA', '2024-06-15', 0), (4, 'CAIXA D''AGUA', '2024-07-20', 1),"
         " (12, 'Parafuso Fino', null, 0)");
}

QString LookupTest::codigos(const db::Query& query)
{
    const db::Field& codigo = query.fieldByName(QStringLiteral("Código"));
    QList<int> lidos;
    for (int row = 0; row < query.recordCount(); ++row)
        lidos << query.valueAt(row, codigo.index()).toInt();
    // Sorted as numbers before they become text, so 12 comes after 4; no rows give an empty
    // string.
    std::sort(lidos.begin(), lidos.end());
    QStringList texto;
    for (int lido : lidos)
        texto << QString::number(lido);
    return texto.join(QLatin1Char(' '));
}

void LookupTest::clicaTitulo(ui::DbGrid& grid, int column)
{
    QHeaderView* header = grid.view()->horizontalHeader();
    // The position already allows for sideways scrolling, and the middle of the title keeps clear
    // of the edges that resize columns.
    const QPoint meio(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, meio);
}
