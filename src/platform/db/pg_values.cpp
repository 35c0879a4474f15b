/*
 * Carries values to and from libpq. BoundValues::add() turns a parameter into a type oid, a text
 * or binary form and a null flag, held in parallel vectors that must stay equally long, because
 * PQexecParams reads them side by side. In the other direction dataTypeOfOid() picks the DataType
 * of a result column, and decode() reads a cell's text as that type.
 */
#include "pg_values.h"

#include <QDateTime>
#include <charconv>
#include <cmath>

namespace db::pg {

namespace {

// Type oids of the server's built-in types (pg_type.dat).
enum : Oid {
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26,
    kFloat4 = 700, kFloat8 = 701, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700,
};

QByteArray doubleText(double d)
{
    if (std::isnan(d))
        return "NaN";
    if (std::isinf(d))
        return d > 0 ? "Infinity" : "-Infinity";
    // The shortest text that reads back as the same double fits easily in 32 characters. to_chars
    // writes no terminator, so the length comes from result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    return QByteArray(buffer, static_cast<int>(result.ptr - buffer));
}

// Checks nothing: the caller must know that p holds that many decimal digits. "05" with 2 digits
// gives 5.
int number(const char* p, int digits)
{
    int n = 0;
    for (int i = 0; i < digits; ++i)
        n = n * 10 + (p[i] - '0');
    return n;
}

}  // namespace

void BoundValues::add(DataType type, const QVariant& value)
{
    const bool null = isNullValue(value);
    QByteArray text;
    Oid oid = 0;
    int format = 0;
    switch (type) {
    case DataType::Float:
        // As numeric, 0.1 reaches the server as the decimal 0.1, not as its nearest binary
        // fraction.
        oid = kNumeric;
        if (!null)
            text = doubleText(value.toDouble());
        break;
    case DataType::Integer:
        oid = kInt8;
        if (!null)
            text = QByteArray::number(value.toLongLong());
        break;
    case DataType::Boolean:
        oid = kBool;
        if (!null)
            text = value.toBool() ? "t" : "f";
        break;
    case DataType::Date:
        oid = kDate;
        if (!null)
            text = value.toDate().toString(Qt::ISODate).toLatin1();
        break;
    case DataType::DateTime:
        oid = kTimestamp;
        if (!null)
            text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        break;
    case DataType::Blob:
        oid = kBytea;
        // Binary format, so the bytes go out unescaped; libpq needs the length here, while it
        // reads text values up to their terminator.
        format = 1;
        if (!null)
            text = value.toByteArray();
        break;
    case DataType::String:
    case DataType::Unknown:
        // Untyped, so that the server reads the text as the type the statement needs there.
        if (!null)
            text = value.toString().toUtf8();
        break;
    }
    types_.push_back(oid);
    lengths_.push_back(static_cast<int>(text.size()));
    formats_.push_back(format);
    // An empty text and a null both have length 0; this flag is what lets values() tell them
    // apart.
    nulls_.push_back(null);
    storage_.push_back(std::move(text));
}

const char* const* BoundValues::values() const
{
    // Rebuilt on each call, so call it after the last add(); the pointers lead into storage_ and
    // need this object alive.
    pointers_.resize(storage_.size());
    for (size_t i = 0; i < storage_.size(); ++i)
        pointers_[i] = nulls_[i] ? nullptr : storage_[i].constData();
    return pointers_.data();
}

DataType dataTypeOfOid(Oid oid)
{
    switch (oid) {
    case kBool:
        return DataType::Boolean;
    case kInt8:
    case kInt2:
    case kInt4:
    case kOid:
    case kFloat4:
    case kFloat8:
    case kNumeric:
        // Whole-number columns are read as Float as well, so no result column gets
        // DataType::Integer.
        return DataType::Float;
    case kDate:
        return DataType::Date;
    case kTimestamp:
    case kTimestampTz:
        return DataType::DateTime;
    case kBytea:
        return DataType::Blob;
    default:
        return DataType::String;
    }
}

QVariant decode(DataType type, const char* text, int length)
{
    switch (type) {
    case DataType::Float:
    case DataType::Integer: {
        double d = 0;
        const auto result = std::from_chars(text, text + length, d);
        if (result.ec != std::errc())
            return QString::fromUtf8(text, length).toDouble();
        return d;
    }
    case DataType::Boolean:
        return length > 0 && text[0] == 't';
    case DataType::Date:
        // In 2024-05-17 the year starts at 0, the month at 5 and the day at 8. A shorter text such
        // as "infinity" is returned as it is.
        if (length >= 10)
            return QDate(number(text, 4), number(text + 5, 2), number(text + 8, 2));
        return QString::fromUtf8(text, length);
    case DataType::DateTime: {
        if (length < 19)
            return QString::fromUtf8(text, length);
        int ms = 0;
        // Milliseconds come from at most three digits, padded on the right: ".25" gives 25, then
        // 250, and ".123456" gives 123. A zone offset after the seconds is not read.
        if (length > 20 && text[19] == '.') {
            int digits = 0;
            for (int i = 20; i < length && digits < 3 && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
                ms = ms * 10 + (text[i] - '0');
            for (; digits < 3; ++digits)
                ms *= 10;
        }
        return naive(QDate(number(text, 4), number(text + 5, 2), number(text + 8, 2)),
                     QTime(number(text + 11, 2), number(text + 14, 2), number(text + 17, 2), ms));
    }
    case DataType::Blob: {
        size_t size = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
        QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
        // libpq allocated the bytes, so they are copied into data first and then released with its
        // own function.
        PQfreemem(bytes);
        return data;
    }
    case DataType::String:
    case DataType::Unknown:
        break;
    }
    return QString::fromUtf8(text, length);
}

}  // namespace db::pg
