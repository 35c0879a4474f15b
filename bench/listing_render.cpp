// Pages per second of the listing a list form prints: a 2,000-row, 8-column grid turned into a
// report by TF_Listagem5.CriaRelatorio and rendered to PDF. Best of three runs, each a new
// listing (as each click on "&Imprime" builds one). A second argument keeps the PDF.
#include "bench_support.h"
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

// Each field name has to match a column alias in kListingStatement. Captions are decoded as UTF-8
// because some carry accents; names and formats are plain ASCII, so Latin-1 is enough.
void addColumns(ui::DbGrid& grid)
{
    for (const bench::ListingColumn& c : bench::kListingColumns) {
        ui::GridColumn column;
        column.caption = QString::fromUtf8(c.caption);
        column.fieldName = QString::fromLatin1(c.field);
        column.width = c.width;
        column.displayFormat = QString::fromLatin1(c.format);
        grid.addColumn(column);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const QString conninfo = bench::argument(argc, argv, 1);
    const QString kept = bench::argument(argc, argv, 2);
    // Has to come before the QApplication, which picks its platform plugin while it is being
    // constructed.
    bench::preferOffscreenPlatform();
    QApplication app(argc, argv);
    auto connection = db::Connection::open(conninfo);
    // Registered before the query opens, because the query is not handed a connection of its own.
    db::registerDatabase(db::kMainDatabase, connection.get());
    db::Query query;
    query.setSqlText(QString::fromLatin1(bench::kListingStatement));
    query.open();
    ui::DbGrid grid;
    grid.setQuery(&query);
    addColumns(grid);
    // The directory and the PDF in it are deleted when this object goes out of scope, after the
    // file size has been read for the report.
    const QTemporaryDir dir;
    const QString file = kept.isEmpty() ? dir.filePath("listagem.pdf") : kept;

    // Each best is kept on its own and may come from a different run. With build and layout at
    // 0.10 + 0.30 s and then 0.12 + 0.25 s, the bests add up to 0.35 s, though the faster run took
    // 0.37 s.
    double bestBuild = 1e9, bestLayout = 1e9, bestWrite = 1e9, bestTotal = 1e9;
    int pages = 0;
    // The query was opened once, ahead of the clocks, so its first fetch is in none of the
    // figures.
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        TF_Listagem5 listing;
        listing.CriaRelatorio(grid);
        const double build = bench::secondsSince(start);
        const auto laying = std::chrono::steady_clock::now();
        const report::Document document = listing.render();
        const double layout = bench::secondsSince(laying);
        const auto writing = std::chrono::steady_clock::now();
        report::exportPdf(document, file);
        const double write = bench::secondsSince(writing);
        pages = document.pageCount();
        bestBuild = std::min(bestBuild, build);
        bestLayout = std::min(bestLayout, layout);
        bestWrite = std::min(bestWrite, write);
        bestTotal = std::min(bestTotal, build + layout + write);
    }
    // Taken out of the registry while the connection still exists; the connection itself closes at
    // the end of main.
    db::unregisterDatabase(db::kMainDatabase);

    std::printf("rows: %d, columns: 8, pages: %d, PDF: %lld bytes\n", query.recordCount(), pages,
                static_cast<long long>(QFileInfo(file).size()));
    std::printf("from the grid: %8.3f s\n", bestBuild);
    std::printf("layout       : %8.1f pages/s (%.3f s)\n", pages / bestLayout, bestLayout);
    std::printf("PDF writing  : %8.1f pages/s (%.3f s)\n", pages / bestWrite, bestWrite);
    std::printf("grid to PDF  : %8.1f pages/s (%.3f s)\n", pages / bestTotal, bestTotal);
    return 0;
}
