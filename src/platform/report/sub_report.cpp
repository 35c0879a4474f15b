/*
 * Renders a nested list into one fragment by stacking its bands downwards. Each call builds its
 * own calculations and context, so the outer report's record number and totals are not touched.
 */
#include "sub_report.h"

#include "calculations.h"
#include "controls_disabled.h"
#include "render_context.h"

namespace report {

SubReport::SubReport(const QRectF& geometry, const QFont* textFont)
    : Element(geometry), header_(textFont), detail_(textFont), footer_(textFont)
{
}

SubReport::~SubReport() = default;

Fragment SubReport::render(RenderContext& context)
{
    Calculations calculations({&header_, &detail_, &footer_});
    calculations.resetAll();
    // Shares the outer print time but counts its own rows from 0.
    RenderContext inner{dataSource_, context.printTime, 0};
    Fragment out;
    const auto append = [&](Band& band) {
        if (std::optional<Fragment> part = band.render(inner)) {
            // The height is read before the part is moved away. out.height is both the next band's
            // top and the running total, so it grows only after the add.
            const qreal height = part->height;
            out.add(std::move(*part), QPointF(0, out.height));
            out.height += height;
        }
    };
    append(header_);
    if (!dataSource_) {
        inner.recordNumber = 1;
        append(detail_);
    } else {
        ControlsDisabled quiet(*dataSource_);
        for (dataSource_->first(); !dataSource_->eof(); dataSource_->next()) {
            calculations.add(*dataSource_);
            ++inner.recordNumber;
            append(detail_);
        }
    }
    append(footer_);
    return out;
}

}  // namespace report
