/*
 * Judges the text after each edit by the field's data type, refusing foreign characters in numbers
 * and dates and rewriting the letter case of other texts in place.
 */
#include "field_validator.h"

#include "platform/display_format.h"

#include <algorithm>

namespace ui {

namespace {

bool onlyCharacters(const QString& input, const QString& allowed)
{
    return std::all_of(input.begin(), input.end(), [&allowed](QChar c) { return c.isDigit() || allowed.contains(c); });
}

}  // namespace

QValidator::State FieldValidator::validate(QString& input, int&) const
{
    switch (type_) {
    case db::DataType::Float:
    case db::DataType::Integer:
        if (!onlyCharacters(input, QStringLiteral("-+.,")))
            return Invalid;
        // Text of allowed characters that does not parse yet is Intermediate, so typing can go on.
        return input.isEmpty() || platform::parseFloat(input, nullptr) ? Acceptable : Intermediate;
    case db::DataType::Date:
    case db::DataType::DateTime:
        // Only characters are checked: "99/99/9999" is Acceptable here and fails later, in
        // parseText.
        return onlyCharacters(input, QStringLiteral("/: ")) ? Acceptable : Invalid;
    default:
        if (charCase_ == CharCase::Upper)
            input = input.toUpper();
        else if (charCase_ == CharCase::Lower)
            input = input.toLower();
        return Acceptable;
    }
}

}  // namespace ui
