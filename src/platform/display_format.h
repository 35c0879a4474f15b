#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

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

// Reads a number typed by a user or kept as text, blanks around it ignored: "1.234,56",
// "1234,56", "-12", "12,5", or with a decimal point "1234.56" (also with an exponent, "1e-05").
// One decimal separator at most; thousands dots only between whole groups of three digits
// ("1.234,56", "1.234.567"), a single dot without a comma being a decimal point ("1.234" is
// 1.234, as a machine writes it); no NaN, no infinity, nothing empty. Anything else is no number:
// nullopt, never a guess ("1.2.3" is not 123).
std::optional<double> parseNumber(const QString& text);

// Whether a text is written as a number would be, though it may be no number: only digits, signs,
// separators, "_" and the letters of exponents and bases ("1.2.3", "0x10", "1e5"), or NaN or an
// infinity in any case. Such a text given for a number column goes through parseNumber, never to
// the database's own looser reading of it.
bool writtenAsNumber(const QString& text);

// parseNumber as a yes or no; value is set only when the text is a number.
bool parseFloat(const QString& text, double* value);

// The error a text that is no number gives: Número inválido: "1.2.3".
QString invalidNumberMessage(const QString& text);

// parseNumber, throwing platform::Error with invalidNumberMessage when the text is no number.
double readNumber(const QString& text);

}  // namespace platform
