#pragma once

#include "page_item.h"

#include <vector>

namespace report {

// Items laid out relative to the top-left corner of an element, a band or a part of a band,
// with the height they take.
struct Fragment {
    std::vector<PageItem> items;
    qreal height = 0;

    void add(Fragment&& other, const QPointF& offset);
    // The lowest position, at most `limit`, where a cut leaves every line of text and every
    // picture whole; `limit` itself when only a cut through one of them is possible.
    qreal cutPosition(qreal limit) const;
    // Removes and returns the part above `cut`; the rest moves up to start at 0. Lines and boxes
    // across the cut are split; other items go to the part where they begin.
    Fragment takeTop(qreal cut);
};

}  // namespace report
