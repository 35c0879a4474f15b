/*
 * Prints the outline at the element's own origin and always takes the design height.
 */
#include "box.h"

namespace report {

Fragment Box::render(RenderContext&)
{
    Fragment out;
    out.height = geometry().height();
    out.items.push_back(BoxItem{QRectF(QPointF(0, 0), geometry().size()), width_});
    return out;
}

}  // namespace report
