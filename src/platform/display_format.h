#pragma once

#include <QDateTime>
#include <QString>

namespace platform {

// Numbers and dates as the screens show them: Brazilian separators (decimal comma, thousands
// dot) and the format strings the screens were written with.

// Format like ",0.00" (thousands separator, two decimals), "0.###", "Total: ,0" (literal text
// around the number), '...' or "..." quoted literals, and up to three sections
// "positive;negative;zero". An empty format gives the shortest exact text with a decimal comma.
QString formatFloat(const QString& format, double value);

// Format with d, dd, m, mm, mmm, yy, yyyy, h, hh, n, nn (minutes), s, ss; an empty format gives
// "dd/mm/yyyy", with " hh:nn:ss" when the time is not midnight.
QString formatDateTime(const QString& format, const QDateTime& value);

// Parses a number typed by a user: "1.234,56", "1234,56" or "1234.56". Returns false when the
// text is not a number.
bool parseFloat(const QString& text, double* value);

}  // namespace platform
