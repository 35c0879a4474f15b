#pragma once

// Reads an Excel 97-2003 workbook (.xls): the worksheets of its BIFF8 "Workbook" (or "Book")
// stream with the text, number, boolean and error cells they hold, formulas by their last
// computed value. Anything that is not such a file, or a damaged one, throws platform::Error
// with a message for the user.

#include "workbook.h"

#include <QByteArray>
#include <QString>

namespace spreadsheet {

Workbook readXls(const QByteArray& file);
Workbook readXlsFile(const QString& path);

}  // namespace spreadsheet
