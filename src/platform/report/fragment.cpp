/*
 * Merges laid-out items and cuts them in two at a height, which lets a band continue on another
 * page. cutPosition() picks the height and takeTop() performs the cut, leaving the remainder in
 * this fragment for the next round.
 */
#include "fragment.h"

#include <algorithm>

namespace report {

namespace {

constexpr qreal kTolerance = 0.01;

// The parts of a line or box above and below a cut at `y`.
std::pair<PageItem, PageItem> splitAt(const PageItem& item, qreal y)
{
    if (const auto* box = std::get_if<BoxItem>(&item)) {
        BoxItem top = *box, bottom = *box;
        // Both halves are complete rectangles, so each gets an edge along the cut.
        top.rect.setBottom(y);
        bottom.rect.setTop(y);
        return {top, bottom};
    }
    const auto& line = std::get<LineItem>(item);
    // The caller passes only lines that extend both above and below `y`, so a crossing point
    // exists.
    QPointF crossing;
    line.line.intersects(QLineF(-1e9, y, 1e9, y), &crossing);
    const bool firstAbove = line.line.p1().y() < line.line.p2().y();
    LineItem top = line, bottom = line;
    top.line = QLineF(firstAbove ? line.line.p1() : line.line.p2(), crossing);
    bottom.line = QLineF(crossing, firstAbove ? line.line.p2() : line.line.p1());
    return {top, bottom};
}

}  // namespace

void Fragment::add(Fragment&& other, const QPointF& offset)
{
    items.reserve(items.size() + other.items.size());
    for (PageItem& item : other.items) {
        translate(item, offset);
        items.push_back(std::move(item));
    }
}

qreal Fragment::cutPosition(qreal limit) const
{
    qreal cut = limit;
    // Raising the cut for one item can make it cross another, so the scan repeats until nothing
    // moves. With limit 100, a text from 90 to 110 raises the cut to 90; a picture from 60 to 95
    // then raises it to 60.
    for (bool moved = true; moved && cut > 0;) {
        moved = false;
        for (const PageItem& item : items) {
            const QRectF r = boundsOf(item);
            if (!isCuttable(item) && r.top() < cut - kTolerance && r.bottom() > cut + kTolerance) {
                cut = r.top();
                moved = true;
            }
        }
    }
    // A cut at 0 would take nothing off and the caller would make no progress.
    return cut > kTolerance ? cut : limit;
}

Fragment Fragment::takeTop(qreal cut)
{
    Fragment top;
    top.height = cut;
    std::vector<PageItem> rest;
    for (PageItem& item : items) {
        const QRectF r = boundsOf(item);
        if (isCuttable(item) && r.top() < cut - kTolerance && r.bottom() > cut + kTolerance) {
            auto [above, below] = splitAt(item, cut);
            top.items.push_back(std::move(above));
            rest.push_back(std::move(below));
        } else if (r.top() < cut - kTolerance || r.bottom() <= cut + kTolerance) {
            top.items.push_back(std::move(item));
        } else {
            rest.push_back(std::move(item));
        }
    }
    for (PageItem& item : rest)
        translate(item, QPointF(0, -cut));
    items = std::move(rest);
    height = std::max<qreal>(0, height - cut);
    return top;
}

}  // namespace report
