/*
 * Paints each page of a finished document through one QPainter onto a QPdfWriter.
 */
#include "pdf_export.h"

#include "document.h"
#include "platform/errors.h"
#include "units.h"

#include <QPainter>
#include <QPdfWriter>

namespace report {

void exportPdf(const Document& document, const QString& fileName)
{
    QPdfWriter writer(fileName);
    const QPageLayout& layout = document.pageLayout();
    // Zero margins put the painter's origin at the paper's corner instead of inside the margins.
    writer.setPageLayout(QPageLayout(layout.pageSize(), layout.orientation(), QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(fileName));
    const qreal scale = writer.resolution() / kUnitsPerInch;
    for (int i = 0; i < document.pageCount(); ++i) {
        // The writer already stands on its first page when painting begins.
        if (i > 0)
            writer.newPage();
        document.paintPage(painter, i, scale);
    }
    painter.end();
}

}  // namespace report
