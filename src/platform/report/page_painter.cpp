/*
 * Draws items in list order, so later ones cover earlier ones, and gives the painter back in the
 * state it came in. Text is drawn from `text` alone, so page numbers must be filled in beforehand.
 */
#include "page_painter.h"

#include "text_measure.h"

#include <QPainter>

namespace report {

namespace {

class ItemPainter {
public:
    explicit ItemPainter(QPainter& painter) : painter_(painter) {}

    void operator()(const TextItem& item)
    {
        // The font is converted for the device only when it differs from the previous item's. The
        // flag is needed because the first item's font may equal a default QFont.
        if (!fontSet_ || !(item.font == font_)) {
            font_ = item.font;
            fontSet_ = true;
            painter_.setFont(fontForUnits(item.font, *painter_.device()));
        }
        painter_.setPen(Qt::black);
        painter_.drawText(item.rect, item.flags, item.text);
    }

    void operator()(const LineItem& item)
    {
        painter_.setPen(QPen(Qt::black, item.width));
        painter_.drawLine(item.line);
    }

    void operator()(const BoxItem& item)
    {
        painter_.setPen(QPen(Qt::black, item.width));
        // Without this, a brush set on the painter would fill the box and hide what lies beneath.
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(item.rect);
    }

    void operator()(const ImageItem& item) { painter_.drawImage(item.rect, item.image); }

private:
    QPainter& painter_;
    QFont font_;
    bool fontSet_ = false;
};

}  // namespace

void paintItems(QPainter& painter, const std::vector<PageItem>& items)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    ItemPainter paint(painter);
    // One visitor serves the whole list, which is what carries the font from item to item.
    for (const PageItem& item : items)
        std::visit(paint, item);
    painter.restore();
}

}  // namespace report
