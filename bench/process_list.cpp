// Refreshing "Compra de Suprimentos" over the scaled demo (10,000 processes and more): the list
// form's refresh (key list, statement, rows into the grid) next to the same statement read through
// libpq on the same open session, in the same run. Best of five each.
#include "bench_support.h"
#include "platform/sql_resource.h"
#include "purchase_list.h"

#include <QApplication>
#include <cstdio>
#include <functional>

int main(int argc, char** argv)
{
    bench::preferOffscreenPlatform();
    QApplication app(argc, argv);
    const QString conninfo = bench::argument(argc, argv, 1);
    const auto connection = bench::connectAsCompany1(conninfo);
    TF_CotacaoCompra list;
    bench::showEveryProcess(list);
    const double form = bench::bestSeconds([&] { list.B_LocalizaClick(); });
    const int rows = list.Q_Maintable.recordCount();

    QString statement = platform::sqlResource(QStringLiteral(":/sql/quotation/processos.sql")).join(QLatin1Char('\n'));
    statement.replace(QStringLiteral(":codigo_empresa"), QStringLiteral("1"))
        .replace(QStringLiteral(":data_inicial"), QStringLiteral("date '2000-01-01'"))
        .replace(QStringLiteral(":data_final"), QStringLiteral("date '2100-01-01'"));
    // The situations the list's boxes put in the session's key list (all of them ticked).
    connection->exec(QStringLiteral("insert into kolmo.clausula_in (chave, numero) select 99, generate_series(1, 9)"));
    const double read = bench::bestSeconds([&] { connection->exec(statement); });

    std::printf("processes listed: %d\n", rows);
    std::printf("list refresh (form) : %.3f s\n", form);
    std::printf("same statement, libpq: %.3f s (same session)\n", read);
    std::printf("form / statement: %.2fx\n", form / read);
    return 0;
}
