#pragma once

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <functional>
#include <variant>

namespace report {

// What a laid-out page holds: items in report units (1/96 inch), measured from the top-left
// corner of the paper (or, before they are placed, of the band they belong to).

struct TextItem {
    QRectF rect;
    QString text;
    QFont font;
    int flags = Qt::AlignLeft | Qt::AlignTop;  // alignment and Qt::TextFlag values
    // Page numbers are known only when the document is complete: (page, page count) -> text.
    std::function<QString(int, int)> pageText;
};

struct LineItem {
    QLineF line;
    qreal width = 1;
};

struct BoxItem {
    QRectF rect;
    qreal width = 1;
};

struct ImageItem {
    QRectF rect;
    QImage image;
};

using PageItem = std::variant<TextItem, LineItem, BoxItem, ImageItem>;

QRectF boundsOf(const PageItem& item);
void translate(PageItem& item, const QPointF& offset);
// Text and pictures cannot be cut in two when a band splits across pages; lines and boxes can.
bool isCuttable(const PageItem& item);

}  // namespace report
