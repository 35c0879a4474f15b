#pragma once

// Workbooks the writer writes, cell by cell, for the tests that read them back (xlrd and our
// reader) to compare against.

#include "platform/spreadsheet/cell_format.h"
#include "platform/spreadsheet/xls_writer.h"

#include <QDate>
#include <QString>
#include <map>
#include <ostream>
#include <variant>
#include <vector>

namespace spreadsheettest {

using Written = std::variant<QString, double, QDate>;

struct WrittenCell {
    int row;
    int column;
    Written value;
    spreadsheet::CellFormat format = {};
};

struct WrittenSheet {
    QString name;
    std::vector<WrittenCell> cells;
    std::map<int, double> widths = {};
};

struct WorkbookCase {
    const char* name;
    std::vector<WrittenSheet> sheets;
};

const std::vector<WorkbookCase>& workbookCases();
inline void PrintTo(const WorkbookCase& c, std::ostream* out) { *out << c.name; }
const WorkbookCase& workbookCase(const char* name);

// The case written with the writer.
void write(const WorkbookCase& workbook, spreadsheet::XlsWriter& writer);
QByteArray writtenBytes(const WorkbookCase& workbook);

// The number format the file gives a written cell.
QString expectedFormat(const WrittenCell& cell);

}  // namespace spreadsheettest
