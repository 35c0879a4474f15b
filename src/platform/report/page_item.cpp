/*
 * Gives the item kinds a common way to be measured and moved: a line is handled through its end
 * points, the other kinds through their `rect`.
 */
#include "page_item.h"

namespace report {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace

QRectF boundsOf(const PageItem& item)
{
    // Normalized because a line may be drawn upwards or leftwards, while callers rely on top() not
    // exceeding bottom().
    return std::visit(Overloaded{[](const LineItem& l) { return QRectF(l.line.p1(), l.line.p2()).normalized(); },
                                 [](const auto& other) { return other.rect; }},
                      item);
}

void translate(PageItem& item, const QPointF& offset)
{
    std::visit(Overloaded{[&](LineItem& l) { l.line.translate(offset); }, [&](auto& other) { other.rect.translate(offset); }},
               item);
}

bool isCuttable(const PageItem& item) { return std::holds_alternative<LineItem>(item) || std::holds_alternative<BoxItem>(item); }

}  // namespace report
