#pragma once

#include <QDateTime>
#include <QVariant>

namespace db {

// Types of fields and parameters. Every number travels as a double (Float) except where a
// caller asks for an Integer parameter; dates keep no time, date-times keep theirs.
enum class DataType { Unknown, String, Integer, Float, Boolean, Date, DateTime, Blob };

// Date-times are wall-clock values without a time zone, as the database keeps them. They are
// held as QDateTime in UTC spec so that no time-zone rule ever shifts or slows them; naive()
// turns any QDateTime (the local clock, say) into that form.
QDateTime naive(const QDateTime& value);
QDateTime naive(const QDate& date, const QTime& time = QTime(0, 0));

// The type a value of this QVariant would get when bound without an explicit type.
DataType dataTypeOf(const QVariant& value);

// Converts a value to the representation the type uses in memory (double for Float, QDate for
// Date, QDateTime for DateTime, QString for String...). Null stays null. Throws platform::Error
// when the value cannot be converted.
QVariant convertTo(DataType type, const QVariant& value);

// Null in the sense of the database: an invalid or null QVariant, or a date or date-time that
// is none (what asDate() gives for a NULL, or for a query that is closed). Such a date is never
// sent as an empty text the server would refuse, nor shown as one.
inline bool isNullValue(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QDate:
        return !v.toDate().isValid();
    case QMetaType::QDateTime:
        return !v.toDateTime().isValid();
    default:
        return false;
    }
}

// Text of a value as the old screens compared them: numbers without exponent or trailing
// zeros, dates as dd/MM/yyyy, date-times with the time when it is not midnight.
QString valueToText(const QVariant& value);

}  // namespace db
