// Pages per second of the listing a list form prints: a 2,000-row, 8-column grid turned into a
// report by TF_Listagem5.CriaRelatorio and rendered to PDF. Best of three runs, each a new
// listing (as each click on "&Imprime" builds one). A second argument keeps the PDF.
#include "framework/listagem5.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/pdf_export.h"
#include "platform/widgets/db_grid.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {

const char* const kStatement =
    "select g as codigo, 'MATERIAL DE CONSUMO ' || g as descricao, 'UN' as unidade, g * 0.75 as quantidade,"
    "       g * 12.3456 as preco, g * 9.2592 as total, date '2026-01-01' + g % 365 as entrega, g % 97 as grupo"
    "  from generate_series(1, 2000) g";

struct Column {
    const char* caption;
    const char* field;
    int width;
    const char* format;
};

void addColumns(ui::DbGrid& grid)
{
    const Column columns[] = {{"Código", "codigo", 60, ""},          {"Descrição", "descricao", 200, ""},
                              {"Und", "unidade", 30, ""},            {"Quantidade", "quantidade", 75, ",0.00"},
                              {"Preço", "preco", 80, ",0.00"},       {"Total", "total", 90, ",0.00"},
                              {"Entrega", "entrega", 70, "dd/mm/yyyy"}, {"Grupo", "grupo", 50, "0"}};
    for (const Column& c : columns) {
        ui::GridColumn column;
        column.caption = QString::fromUtf8(c.caption);
        column.fieldName = QString::fromLatin1(c.field);
        column.width = c.width;
        column.displayFormat = QString::fromLatin1(c.format);
        grid.addColumn(column);
    }
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const QString conninfo = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    const QString kept = argc > 2 ? QString::fromUtf8(argv[2]) : QString();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto connection = db::Connection::open(conninfo);
    db::registerDatabase(db::kMainDatabase, connection.get());
    db::Query query;
    query.setSqlText(QString::fromLatin1(kStatement));
    query.open();
    ui::DbGrid grid;
    grid.setQuery(&query);
    addColumns(grid);
    const QTemporaryDir dir;
    const QString file = kept.isEmpty() ? dir.filePath("listagem.pdf") : kept;

    double bestBuild = 1e9, bestLayout = 1e9, bestWrite = 1e9, bestTotal = 1e9;
    int pages = 0;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        TF_Listagem5 listing;
        listing.CriaRelatorio(grid);
        const double build = seconds(start);
        const auto laying = std::chrono::steady_clock::now();
        const report::Document document = listing.render();
        const double layout = seconds(laying);
        const auto writing = std::chrono::steady_clock::now();
        report::exportPdf(document, file);
        const double write = seconds(writing);
        pages = document.pageCount();
        bestBuild = std::min(bestBuild, build);
        bestLayout = std::min(bestLayout, layout);
        bestWrite = std::min(bestWrite, write);
        bestTotal = std::min(bestTotal, build + layout + write);
    }
    db::unregisterDatabase(db::kMainDatabase);

    std::printf("rows: %d, columns: 8, pages: %d, PDF: %lld bytes\n", query.recordCount(), pages,
                static_cast<long long>(QFileInfo(file).size()));
    std::printf("from the grid: %8.3f s\n", bestBuild);
    std::printf("layout       : %8.1f pages/s (%.3f s)\n", pages / bestLayout, bestLayout);
    std::printf("PDF writing  : %8.1f pages/s (%.3f s)\n", pages / bestWrite, bestWrite);
    std::printf("grid to PDF  : %8.1f pages/s (%.3f s)\n", pages / bestTotal, bestTotal);
    return 0;
}
