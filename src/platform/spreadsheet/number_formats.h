#pragma once

// Number formats: which of them show a number as a date or a time.

#include <QString>

namespace spreadsheet {

// The first index a workbook may give a format of its own (the ones below are built in).
constexpr int kFirstCustomFormat = 164;

// The format the writer gives dates without a format of their own.
inline const QString kDefaultDateFormat = QStringLiteral("dd/mm/yyyy");

// Whether a built-in format index shows dates or times.
bool isBuiltInDateFormat(int index);

// Whether a format code shows dates or times: it has day, month, year, hour or second parts
// outside quoted text, escaped characters and bracketed colours or locales.
bool isDateFormatCode(const QString& code);

}  // namespace spreadsheet
