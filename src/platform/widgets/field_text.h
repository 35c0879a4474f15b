#pragma once

#include "platform/db/data_type.h"

#include <QString>
#include <QVariant>

namespace ui {

// The text of a value while it is being edited: numbers with a decimal comma and no thousands
// separators, dates as dd/mm/yyyy (with the time when it is not midnight).
QString editText(db::DataType type, const QVariant& value);

// A typed text as a value of the type. An empty text is NULL, and so is a date with no digit
// (an empty date mask). Throws platform::Error naming the text when it is not a value of the type.
QVariant parseText(db::DataType type, const QString& text);

}  // namespace ui
