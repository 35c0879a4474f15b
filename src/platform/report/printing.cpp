/*
 * Sends the document's pages, or the chosen range of them, to a QPrinter through one painter.
 */
#include "printing.h"

#include "document.h"
#include "platform/errors.h"
#include "units.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace report {

void print(const Document& document, QPrinter& printer)
{
    // Full-page mode puts the origin at the paper's corner, not at the printable area's.
    printer.setFullPage(true);
    printer.setPageSize(document.pageLayout().pageSize());
    printer.setPageOrientation(document.pageLayout().orientation());
    int first = 0, last = document.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange) {
        // The printer counts pages from 1 and the loop from 0: pages 2 to 3 become indices 1 to 2.
        // The upper end is held to the last page that exists.
        first = std::max(0, printer.fromPage() - 1);
        last = std::min(last, printer.toPage() - 1);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw platform::Error(QStringLiteral("Não foi possível iniciar a impressão."));
    const qreal scale = printer.resolution() / kUnitsPerInch;
    for (int i = first; i <= last; ++i) {
        if (i > first)
            printer.newPage();
        document.paintPage(painter, i, scale);
    }
    painter.end();
}

}  // namespace report
