/*
 * Converts between field values and the text being edited, choosing the conversion by data type.
 * editText produces the text and parseText reads it back, giving a null value for empty text and
 * throwing for a date that fits none of the accepted formats.
 */
#include "field_text.h"

#include "platform/display_format.h"
#include "platform/errors.h"
#include "platform/translation.h"

#include <QDateTime>
#include <algorithm>

namespace ui {

namespace {

bool hasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QDateTime parseDateTime(const QString& text, bool withTime)
{
    static const char* const dateFormats[] = {"dd/MM/yyyy", "d/M/yyyy"};
    // Tried in order, and the whole text must fit: "05/03/2024 14:30" has no seconds, so it fails
    // the first format and matches the second. A date without a time is taken as midnight.
    static const char* const timeFormats[] = {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "d/M/yyyy"};
    const QString t = text.trimmed();
    const auto tryFormats = [&t](const auto& formats) {
        for (const char* format : formats) {
            const QDateTime value = QDateTime::fromString(t, QLatin1String(format));
            if (value.isValid())
                return value;
        }
        return QDateTime();
    };
    return withTime ? tryFormats(timeFormats) : tryFormats(dateFormats);
}

}  // namespace

QString editText(db::DataType type, const QVariant& value)
{
    if (db::isNullValue(value))
        return {};
    switch (type) {
    case db::DataType::Float:
    case db::DataType::Integer:
        return platform::formatFloat(QString(), value.toDouble());
    default:
        return db::valueToText(value);
    }
}

QVariant parseText(db::DataType type, const QString& text)
{
    switch (type) {
    case db::DataType::Float:
    case db::DataType::Integer: {
        if (text.trimmed().isEmpty())
            return {};
        return platform::readNumber(text);
    }
    case db::DataType::Date:
    case db::DataType::DateTime: {
        if (!hasDigit(text))
            return {};
        const QDateTime value = parseDateTime(text, type == db::DataType::DateTime);
        if (!value.isValid())
            throw platform::Error(Plataforma::tr("'%1' não é uma data válida").arg(text.trimmed()));
        return type == db::DataType::Date ? QVariant(value.date()) : QVariant(db::naive(value));
    }
    case db::DataType::Boolean:
        return text.trimmed().isEmpty() ? QVariant() : db::convertTo(type, text);
    default:
        // Not trimmed, unlike the number and Boolean cases: a text of spaces alone is kept as a
        // value.
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
}

}  // namespace ui
