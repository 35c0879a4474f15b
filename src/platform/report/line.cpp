/*
 * Prints the stored line, already relative to the element's corner.
 */
#include "line.h"

namespace report {

Fragment Line::render(RenderContext&)
{
    Fragment out;
    out.height = geometry().height();
    out.items.push_back(LineItem{line_, width_});
    return out;
}

}  // namespace report
