/*
 * Prints values of the print run itself. Dates, times and record numbers take the usual text path,
 * while page numbers are laid out as a placeholder carrying a function to be called with the real
 * numbers later.
 */
#include "system_data.h"

#include "platform/display_format.h"
#include "render_context.h"

namespace report {

namespace {

QString defaultFormat(SystemData::Kind kind)
{
    switch (kind) {
    case SystemData::Kind::PrintDate:
        return QStringLiteral("dd/mm/yyyy");
    case SystemData::Kind::PrintTime:
        return QStringLiteral("hh:nn:ss");
    default:
        return QStringLiteral("dd/mm/yyyy hh:nn:ss");
    }
}

}  // namespace

Fragment SystemData::render(RenderContext& context)
{
    if (kind_ != Kind::PageNumber && kind_ != Kind::PageCount)
        return TextElement::render(context);
    // The placeholder must not be empty, since layoutText() creates no item for empty text and
    // there would be nothing to attach the function to.
    Fragment out = layoutText(QStringLiteral("0"));
    const bool count = kind_ == Kind::PageCount;
    for (PageItem& item : out.items)
        std::get<TextItem>(item).pageText = [count](int page, int pageCount) {
            return QString::number(count ? pageCount : page);
        };
    return out;
}

QString SystemData::text(const RenderContext& context) const
{
    switch (kind_) {
    case Kind::PrintDate:
    case Kind::PrintTime:
    case Kind::PrintDateTime:
        return platform::formatDateTime(displayFormat_.isEmpty() ? defaultFormat(kind_) : displayFormat_,
                                        context.printTime);
    case Kind::RecordNumber:
        return QString::number(context.recordNumber);
    // render() handles these kinds without calling text(), so asking for their text directly gives
    // an empty string.
    case Kind::PageNumber:
    case Kind::PageCount:
        break;
    }
    return {};
}

}  // namespace report
