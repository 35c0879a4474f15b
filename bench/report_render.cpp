// Pages per second of a 2,000-row, 8-column listing (title, column captions, one line per row,
// page footer with "Pag.: n") rendered to PDF: laying out and writing timed apart and together.
// Best of three runs. A second argument keeps the PDF under that name.
#include "bench_support.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/data_text.h"
#include "platform/report/label.h"
#include "platform/report/pdf_export.h"
#include "platform/report/report.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {

// Fills the bands from kListingColumns, giving each caption and its value the same left edge,
// width and alignment so that they line up down the page.
void buildListing(report::Report& listing)
{
    listing.title().setHeight(30);
    listing.title().addLabel("Listagem de Materiais", QRectF(0, 0, 400, 20)).setFontSize(12);
    listing.columnHeader().setHeight(18);
    listing.detail().setHeight(15);
    qreal left = 0;
    for (const bench::ListingColumn& c : bench::kListingColumns) {
        // The first character of the format decides: an empty format or one starting with 'd' goes
        // left, any other goes right. So "dd/mm/yyyy" is left-aligned and ",0.00" right-aligned.
        // The format is dereferenced, so it must not be null.
        const Qt::Alignment alignment = *c.format && *c.format != 'd' ? Qt::AlignRight : Qt::AlignLeft;
        report::Label& caption = listing.columnHeader().addLabel(QString::fromUtf8(c.caption), QRectF(left, 0, c.width, 16));
        caption.setBold(true);
        caption.setAlignment(alignment);
        report::DataText& value = listing.detail().addDataText(c.field, QRectF(left, 0, c.width, 15));
        value.setAlignment(alignment);
        value.setDisplayFormat(c.format);
        // Leaves a gap of 4 between columns: widths of 50 and 80 put the second column at 54 and
        // the third at 138.
        left += c.width + 4;
    }
    listing.pageFooter().setHeight(20);
    listing.pageFooter().addLine(QLineF(0, 0, listing.pageWidth(), 0));
    listing.pageFooter().addLabel("KOLMO - Sistemas Corporativos", QRectF(0, 4, 200, 14));
    listing.pageFooter().addLabel("Emissão:", QRectF(300, 4, 50, 14));
    listing.pageFooter().addSystemData(report::SystemData::Kind::PrintDateTime, QRectF(350, 4, 120, 14));
    listing.pageFooter().addLabel("Pag.:", QRectF(620, 4, 40, 14));
    listing.pageFooter().addSystemData(report::SystemData::Kind::PageNumber, QRectF(660, 4, 50, 14)).setAlignment(Qt::AlignRight);
}

}  // namespace

int main(int argc, char** argv)
{
    const QString conninfo = bench::argument(argc, argv, 1);
    const QString kept = bench::argument(argc, argv, 2);
    // Comes before the application object, because Qt picks its platform plugin while constructing
    // it.
    bench::preferOffscreenPlatform();
    QGuiApplication app(argc, argv);
    auto connection = db::Connection::open(conninfo);
    db::Query query;
    query.setConnection(connection.get());
    query.setSqlText(QString::fromLatin1(bench::kListingStatement));
    // Opened once, ahead of the timed runs, so executing the statement is not part of the layout
    // time.
    query.open();
    report::Report listing;
    listing.setDataSource(&query);
    buildListing(listing);
    // The directory is deleted when main returns, and the PDF with it, unless the second argument
    // names a file elsewhere. The size is read before that.
    const QTemporaryDir dir;
    const QString file = kept.isEmpty() ? dir.filePath("listagem.pdf") : kept;

    double bestLayout = 1e9, bestWrite = 1e9, bestTotal = 1e9;
    int pages = 0;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const report::Document document = listing.render();
        const double layout = bench::secondsSince(start);
        const auto writing = std::chrono::steady_clock::now();
        report::exportPdf(document, file);
        const double write = bench::secondsSince(writing);
        pages = document.pageCount();
        bestLayout = std::min(bestLayout, layout);
        bestWrite = std::min(bestWrite, write);
        // Adds the two times of one run instead of the two minima. Runs of 0.2 + 0.5 and 0.3 + 0.3
        // give a best total of 0.6, not 0.2 + 0.3 = 0.5.
        bestTotal = std::min(bestTotal, layout + write);
    }

    std::printf("rows: %d, columns: 8, pages: %d, PDF: %lld bytes\n", query.recordCount(), pages,
                static_cast<long long>(QFileInfo(file).size()));
    // Rates divide the page count of one document by the best time: 40 pages in 0.5 s print 80.0
    // pages/s.
    std::printf("layout      : %8.1f pages/s (%.3f s)\n", pages / bestLayout, bestLayout);
    std::printf("PDF writing : %8.1f pages/s (%.3f s)\n", pages / bestWrite, bestWrite);
    std::printf("to PDF      : %8.1f pages/s (%.3f s)\n", pages / bestTotal, bestTotal);
    return 0;
}
