#pragma once

#include "page_item.h"

#include <QImage>
#include <QPageLayout>
#include <vector>

class QPainter;

namespace report {

struct Page {
    std::vector<PageItem> items;  // in units from the paper's top-left corner
};

// A rendered report: its pages, ready to be painted on any device as often as needed.
class Document {
public:
    Document(const QPageLayout& layout, std::vector<Page> pages) : layout_(layout), pages_(std::move(pages)) {}

    const QPageLayout& pageLayout() const { return layout_; }
    // The paper, in units.
    QSizeF pageSize() const;
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const Page& page(int index) const { return pages_.at(index); }

    // Paints page `index` (from 0) with the paper's top-left corner at the painter's origin and
    // `scale` painter coordinates per unit: 1 is 96 per inch (100 % on a common screen).
    void paintPage(QPainter& painter, int index, qreal scale = 1) const;
    // The page on white, `scale` pixels per unit.
    QImage pageImage(int index, qreal scale = 1) const;

private:
    QPageLayout layout_;
    std::vector<Page> pages_;
};

}  // namespace report
