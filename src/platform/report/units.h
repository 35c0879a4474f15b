#pragma once

#include <QtGlobal>

namespace report {

// Report geometry is measured in units of 1/96 inch, the screen pixel of a grid at 100 %: a
// grid column's width carries over to paper as it is. Inside 10-mm margins an A4 page is 718
// units wide in portrait and 1047 in landscape.
inline constexpr qreal kUnitsPerInch = 96.0;

constexpr qreal mm(qreal millimetres) { return millimetres * kUnitsPerInch / 25.4; }
constexpr qreal inches(qreal value) { return value * kUnitsPerInch; }

}  // namespace report
