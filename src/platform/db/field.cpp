/*
 * Gives typed and formatted access to one column, holding no value itself: reads and writes go to
 * the owning query by column index. The typed readers turn null into 0, false or an empty date, so
 * callers who must tell null from zero need isNull().
 */
#include "field.h"

#include "query.h"
#include "platform/display_format.h"

#include <cmath>

namespace db {

QVariant Field::value() const { return query_->fieldValue(index_); }

QVariant Field::oldValue() const { return query_->fieldOldValue(index_); }

void Field::setValue(const QVariant& value) { query_->setFieldValue(index_, value); }

bool Field::isModified() const
{
    // The flag counts only while the query is editing or inserting; in other states the answer is
    // false whatever the flag holds.
    return (query_->state() == State::Edit || query_->state() == State::Insert) && query_->blobModified_[index_];
}

bool Field::differsFromOld() const
{
    const QVariant now = value();
    const QVariant before = oldValue();
    // Nulls are settled first: null against 0 differs, null against null does not, and an invalid
    // date counts as null.
    if (isNullValue(now) || isNullValue(before))
        return isNullValue(now) != isNullValue(before);
    return now != before;
}

double Field::asFloat() const
{
    const QVariant v = value();
    return isNullValue(v) ? 0.0 : convertTo(DataType::Float, v).toDouble();
}

// Halves round away from zero, so 2.5 reads as 3.
qlonglong Field::asInteger() const { return std::llround(asFloat()); }

bool Field::asBoolean() const
{
    const QVariant v = value();
    if (isNullValue(v))
        return false;
    if (type_ == DataType::Float || type_ == DataType::Integer)
        return v.toDouble() != 0;
    return convertTo(DataType::Boolean, v).toBool();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    return isNullValue(v) ? QDateTime() : convertTo(DataType::DateTime, v).toDateTime();
}

QString Field::displayText() const { return displayText(type_, options_->displayFormat, value()); }

QString Field::displayText(DataType type, const QString& format, const QVariant& value)
{
    if (isNullValue(value))
        return {};
    switch (type) {
    case DataType::Float:
    case DataType::Integer:
        return platform::formatFloat(format, value.toDouble());
    case DataType::Date:
    case DataType::DateTime:
        // A Date is widened to midnight of its day so that one formatter serves both types.
        return platform::formatDateTime(format, convertTo(DataType::DateTime, value).toDateTime());
    case DataType::Blob:
        return QStringLiteral("(BLOB)");
    default:
        return valueToText(value);
    }
}

}  // namespace db
