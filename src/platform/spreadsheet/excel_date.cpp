/*
 * Converts between dates and day serials. Both directions of the 1900 system step around serial
 * 60, the day that does not exist: serials below it sit one off the plain day count from
 * 1899-12-30, later ones match it.
 */
#include "excel_date.h"

#include <cmath>

namespace spreadsheet {

namespace {

constexpr qint64 kMsPerDay = 86'400'000;
constexpr int kPhantomLeapDay = 60;
const QDate kFirst1900(1900, 1, 1);
const QDate kFirstAfterPhantom(1900, 3, 1);
const QDate kLastDate(9999, 12, 31);
const QDate kBase1900(1899, 12, 30);  // day 0 for dates after the phantom day
const QDate kBase1904(1904, 1, 1);

}  // namespace

std::optional<double> serialOf(QDate date)
{
    if (!date.isValid() || date < kFirst1900 || date > kLastDate)
        return std::nullopt;
    // Before the phantom day every serial is one less than the day count suggests.
    const qint64 days = kBase1900.daysTo(date) - (date < kFirstAfterPhantom ? 1 : 0);
    return static_cast<double>(days);
}

QDateTime dateTimeOf(double serial, bool dates1904)
{
    const double maxSerial = static_cast<double>(dates1904 ? kBase1904.daysTo(kLastDate) : kBase1900.daysTo(kLastDate)) + 1;
    if (!std::isfinite(serial) || serial < 0 || serial >= maxSerial)
        return {};
    // Rounding to whole milliseconds before splitting off the day lets a time just short of
    // midnight carry into the next day. In the 1900 system, serial 61.5 gives day 61 and
    // 43,200,000 ms: 1900-03-01 12:00.
    const qint64 totalMs = std::llround(serial * kMsPerDay);
    const qint64 day = totalMs / kMsPerDay;
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(totalMs % kMsPerDay));
    QDate date;
    if (dates1904)
        date = kBase1904.addDays(day);
    else if (day == kPhantomLeapDay)
        return {};
    else
        date = kBase1900.addDays(day < kPhantomLeapDay ? day + 1 : day);
    // That carry can push a serial at the very end of the last day past 9999-12-31.
    if (date > kLastDate)
        return {};
    return QDateTime(date, time, Qt::UTC);
}

}  // namespace spreadsheet
