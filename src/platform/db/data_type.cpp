#include "data_type.h"

#include "platform/display_format.h"
#include "platform/errors.h"

#include <QDateTime>
#include <cmath>

namespace db {

QDateTime naive(const QDateTime& value)
{
    // The date and clock digits are kept and only relabelled as UTC, with no conversion: 14:30
    // local time becomes 14:30 UTC. An invalid input gives a null date-time.
    return value.isValid() ? QDateTime(value.date(), value.time(), Qt::UTC) : QDateTime();
}

QDateTime naive(const QDate& date, const QTime& time) { return QDateTime(date, time, Qt::UTC); }

DataType dataTypeOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return DataType::Float;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return DataType::Integer;
    case QMetaType::Bool:
        return DataType::Boolean;
    case QMetaType::QDate:
        return DataType::Date;
    case QMetaType::QDateTime:
        return DataType::DateTime;
    case QMetaType::QByteArray:
        return DataType::Blob;
    case QMetaType::QString:
    case QMetaType::QChar:
        return DataType::String;
    default:
        return DataType::Unknown;
    }
}

namespace {

[[noreturn]] void cannotConvert(const QVariant& value, const char* type)
{
    throw platform::Error(QStringLiteral("'%1' não é um valor válido do tipo %2")
                              .arg(value.toString(), QLatin1String(type)));
}

double toDouble(const QVariant& value)
{
    // Text goes through readNumber() rather than QVariant's own conversion, so typed numbers
    // follow the platform's reading rules.
    if (value.typeId() == QMetaType::QString)
        return platform::readNumber(value.toString());
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok)
        throw platform::Error(platform::invalidNumberMessage(value.toString()));
    return d;
}

QDateTime toDateTime(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return naive(value.toDate());
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        // The formats are tried in order and must match the whole trimmed text. "05/03/2024 14:30"
        // fails the first for lack of seconds and matches the second, giving 5 March, as slashed
        // dates are read day first.
        for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
            const QDateTime dt = QDateTime::fromString(text, QLatin1String(format));
            if (dt.isValid())
                return naive(dt);
        }
        cannotConvert(value, "data");
    }
    const QDateTime dt = value.toDateTime();
    if (!dt.isValid())
        cannotConvert(value, "data");
    return naive(dt);
}

}  // namespace

QVariant convertTo(DataType type, const QVariant& value)
{
    if (isNullValue(value))
        return {};
    switch (type) {
    case DataType::Unknown:
        return value;
    case DataType::String:
        return value.typeId() == QMetaType::QString ? value : QVariant(valueToText(value));
    case DataType::Float:
        return toDouble(value);
    case DataType::Integer:
        // llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
        return static_cast<qlonglong>(std::llround(toDouble(value)));
    case DataType::Boolean:
        if (value.typeId() == QMetaType::QString) {
            const QString t = value.toString().trimmed().toUpper();
            // Letter case and outer spaces are ignored. Other text, such as "yes", gives false
            // instead of an error, unlike the number and date conversions.
            return t == QLatin1String("TRUE") || t == QLatin1String("T") || t == QLatin1String("1") || t == QLatin1String("S");
        }
        return value.toBool();
    case DataType::Date:
        return toDateTime(value).date();
    case DataType::DateTime:
        return toDateTime(value);
    case DataType::Blob:
        return value.toByteArray();
    }
    return value;
}

QString valueToText(const QVariant& value)
{
    if (isNullValue(value))
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // Whole numbers below 1e15 fit a qlonglong exactly and print as plain digits, so 150000.0
        // gives "150000". The rest use 15 significant digits, which hides binary noise: 0.1 + 0.2
        // gives "0.3". From 1e15 upwards this form may carry an exponent.
        if (d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(static_cast<qlonglong>(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A date-time at exactly midnight reads the same as a plain date, so the text alone cannot
        // tell the two apart.
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                         : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

}  // namespace db
