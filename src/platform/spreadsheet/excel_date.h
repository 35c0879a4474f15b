#pragma once

// Dates as spreadsheets store them: a number of days (with the time as the fraction) since the
// workbook's base date. In the usual 1900 system, day 1 is 1900-01-01 and day 60 is the
// 1900-02-29 that never was, kept for compatibility; the 1904 system counts from 1904-01-01.

#include <QDate>
#include <QDateTime>
#include <optional>

namespace spreadsheet {

// The 1900-system serial of a date from 1900-01-01 to 9999-12-31; nothing outside that range.
std::optional<double> serialOf(QDate date);

// The date and time of a serial (to the millisecond), or an invalid QDateTime for a serial no
// date has (negative, past 9999-12-31, day 60 of the 1900 system). Qt::UTC spec: wall-clock.
QDateTime dateTimeOf(double serial, bool dates1904);

}  // namespace spreadsheet
