#pragma once

#include <QFont>
#include <QStringList>

class QPaintDevice;

namespace report {

// Fonts are given in points; report coordinates are units of 1/96 inch. Text is measured once,
// at layout, on a fixed 96-dpi reference without hinting, so that a page breaks its lines the
// same way on every device.

// The font to set on a painter of `device` whose coordinates are report units.
QFont fontForUnits(const QFont& font, const QPaintDevice& device);

// Distance between the baselines of two lines of text, in units.
qreal lineSpacing(const QFont& font);

// The text broken at its line breaks and word-wrapped to `width` units.
QStringList wrapText(const QString& text, const QFont& font, qreal width);

}  // namespace report
