/*
 * Paints finished pages by scaling the painter, so the items keep their unit coordinates at any
 * zoom; an image is the same painting on a white bitmap.
 */
#include "document.h"

#include "page_painter.h"
#include "units.h"

#include <QPainter>

namespace report {

QSizeF Document::pageSize() const
{
    const QSizeF paper = layout_.fullRect(QPageLayout::Millimeter).size();
    return {mm(paper.width()), mm(paper.height())};
}

void Document::paintPage(QPainter& painter, int index, qreal scale) const
{
    painter.save();
    painter.scale(scale, scale);
    paintItems(painter, page(index).items);
    painter.restore();
}

QImage Document::pageImage(int index, qreal scale) const
{
    // The size is rounded to whole pixels. A new QImage is uninitialised, hence the fill before
    // painting.
    QImage image((pageSize() * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPage(painter, index, scale);
    return image;
}

}  // namespace report
