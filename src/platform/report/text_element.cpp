/*
 * Turns an element's text into positioned text items, either one item for the whole box or one per
 * wrapped line.
 */
#include "text_element.h"

#include "text_measure.h"

#include <algorithm>
#include <cmath>

namespace report {

Fragment TextElement::render(RenderContext& context) { return layoutText(text(context)); }

Fragment TextElement::layoutText(const QString& text) const
{
    const qreal width = geometry().width();
    Fragment out;
    out.height = geometry().height();
    if (!wordWrap_) {
        if (!text.isEmpty())
            out.items.push_back(TextItem{QRectF(0, 0, width, out.height), text, font_,
                                         static_cast<int>(alignment_) | Qt::TextSingleLine, {}});
        return out;
    }
    const QStringList lines = wrapText(text, font_, width);
    const qreal spacing = lineSpacing(font_);
    // The 0.01 absorbs rounding: a height of 29.9 with a spacing of 15 gives 1.993, which still
    // counts as two lines. At least one line shows, however low the box.
    const auto fitting = std::max<qsizetype>(1, static_cast<qsizetype>(std::floor(out.height / spacing + 0.01)));
    const qsizetype shown = stretch_ ? lines.size() : std::min(lines.size(), fitting);
    if (stretch_)
        out.height = std::max(out.height, shown * spacing);
    // Each line has its own rectangle, so only the horizontal alignment is kept.
    const int flags = static_cast<int>(alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine
                      | Qt::TextDontClip;
    // Blank lines create no item but still use up their index, so the lines after them keep their
    // distance.
    for (qsizetype i = 0; i < shown; ++i)
        if (!lines[i].isEmpty())
            out.items.push_back(TextItem{QRectF(0, i * spacing, width, spacing), lines[i], font_, flags, {}});
    return out;
}

}  // namespace report
