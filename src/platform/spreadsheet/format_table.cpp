#include "format_table.h"

#include "biff_records.h"
#include "number_formats.h"
#include "platform/errors.h"
#include "platform/translation.h"

namespace spreadsheet {

using namespace biff;

namespace {

constexpr int kStyleXfs = 15;  // XF 0-14 are style formats, then the default cell format
constexpr int kStandardFonts = 4;  // font 4 does not exist: the bold font is font 5
constexpr std::uint16_t kBoldFont = 5;
constexpr int kMaxFormatLength = 255;
constexpr std::uint16_t kTwips10Points = 200;
constexpr std::uint16_t kNormalWeight = 400;
constexpr std::uint16_t kBoldWeight = 700;
constexpr std::uint16_t kAutomaticColour = 0x7FFF;
// Bottom alignment; no borders; automatic pattern colours (0x40 foreground, 0x41 background).
constexpr std::uint8_t kAlignBottom = 0x20;
constexpr std::uint16_t kPatternColours = 0x20C0;
constexpr std::uint16_t kStyleXfFlags = 0xFFF5;  // locked, a style, no parent
constexpr std::uint16_t kCellXfFlags = 0x0001;   // locked, child of style XF 0
constexpr std::uint8_t kCellXfAttributes = 0xF8; // its own font, alignment, border, pattern, protection
constexpr std::uint8_t kNumberAttribute = 0x04;

QByteArray font(bool bold)
{
    Body body;
    // The old bold bit goes with the weight: readers of the earlier layout look only at it.
    body.u16(kTwips10Points).u16(bold ? 0x0001 : 0).u16(kAutomaticColour).u16(bold ? kBoldWeight : kNormalWeight);
    body.u16(0).u8(0).u8(0).u8(0).u8(0);  // script, underline, family, character set, reserved
    body.string8(QStringLiteral("Arial"));
    QByteArray out;
    appendRecord(out, Font, body);
    return out;
}

QByteArray xf(std::uint16_t fontIndex, std::uint16_t numberFormat, std::uint16_t flags, std::uint8_t attributes)
{
    Body body;
    body.u16(fontIndex).u16(numberFormat).u16(flags).u8(kAlignBottom).u8(0).u8(0).u8(attributes);
    body.u32(0).u32(0).u16(kPatternColours);
    QByteArray out;
    appendRecord(out, Xf, body);
    return out;
}

}  // namespace

std::uint16_t FormatTable::xfOf(const CellFormat& format)
{
    if (format == CellFormat())
        return kDefaultCellXf;
    for (std::size_t i = 0; i < formats_.size(); ++i)
        if (formats_[i] == format)
            return static_cast<std::uint16_t>(kDefaultCellXf + 1 + i);
    const std::uint16_t numberFormat = numberFormatOf(format.numberFormat);
    formats_.push_back(format);
    xfs_.push_back({format.bold, numberFormat});
    return static_cast<std::uint16_t>(kDefaultCellXf + formats_.size());
}

std::uint16_t FormatTable::numberFormatOf(const QString& code)
{
    if (code.isEmpty())
        return 0;  // General
    if (code.size() > kMaxFormatLength)
        throw platform::Error(Plataforma::tr("Formato de número longo demais para uma planilha: %1").arg(code));
    qsizetype index = customFormats_.indexOf(code);
    if (index < 0) {
        index = customFormats_.size();
        customFormats_.append(code);
    }
    return static_cast<std::uint16_t>(kFirstCustomFormat + index);
}

QByteArray FormatTable::records() const
{
    QByteArray out;
    for (int i = 0; i < kStandardFonts; ++i)
        out += font(false);
    out += font(true);
    for (qsizetype i = 0; i < customFormats_.size(); ++i) {
        Body body;
        body.u16(static_cast<std::uint16_t>(kFirstCustomFormat + i)).string16(customFormats_[i]);
        appendRecord(out, Format, body);
    }
    for (int i = 0; i < kStyleXfs; ++i)
        out += xf(0, 0, kStyleXfFlags, 0);
    out += xf(0, 0, kCellXfFlags, kCellXfAttributes);
    for (const CellXf& cell : xfs_)
        out += xf(cell.bold ? kBoldFont : 0, cell.numberFormat, kCellXfFlags,
                  kCellXfAttributes | (cell.numberFormat ? kNumberAttribute : 0));
    // The built-in style "Normal" on XF 0.
    appendRecord(out, Style, Body().u16(0x8000).u8(0).u8(0xFF));
    return out;
}

}  // namespace spreadsheet
