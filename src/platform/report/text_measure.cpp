/*
 * Measures and wraps text against one fixed in-memory device, so line breaks do not depend on the
 * printer or screen. Both measuring functions size their font with fontForUnits().
 */
#include "text_measure.h"

#include "units.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

namespace report {

namespace {

const QPaintDevice& reference()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // Images store their resolution per metre: 96 / 0.0254 rounds to 3780 dots.
        const int dotsPerMeter = qRound(kUnitsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

}  // namespace

QFont fontForUnits(const QFont& font, const QPaintDevice& device)
{
    QFont out(font);
    out.setHintingPreference(QFont::PreferNoHinting);
    // Cancels the device's own resolution. On a 600-dpi device 8 points become 1.28, which is
    // 10.67 pixels there, the same as 8 points at 96 dpi. Fonts sized in pixels report -1 points
    // and stay as they are.
    if (font.pointSizeF() > 0)
        out.setPointSizeF(font.pointSizeF() * kUnitsPerInch / device.logicalDpiY());
    return out;
}

qreal lineSpacing(const QFont& font)
{
    return QFontMetricsF(fontForUnits(font, reference()), &reference()).lineSpacing();
}

QStringList wrapText(const QString& text, const QFont& font, qreal width)
{
    const QFont measured = fontForUnits(font, reference());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QStringList lines;
    QString normalized = text;
    normalized.remove(u'\r');
    for (const QString& paragraph : normalized.split(u'\n')) {
        QTextLayout layout(paragraph, measured, &reference());
        layout.setTextOption(option);
        layout.beginLayout();
        // An empty paragraph still gives one line, so blank lines in the text are kept.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            // Drops the spaces left at a wrap; a line of spaces alone becomes empty but stays in
            // the list.
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
            lines << part;
        }
        layout.endLayout();
    }
    return lines;
}

}  // namespace report
