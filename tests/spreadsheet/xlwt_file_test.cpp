// A file written by another program's BIFF8 writer (xlwt) is read cell by cell: its packed
// numbers, booleans, errors, dates, styled blanks and continued string table.
#include "platform/spreadsheet/xls_reader.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace spreadsheettest {
namespace {

using spreadsheet::CellError;
using spreadsheet::Value;

// The script writes the workbook to the given path and the reader loads it from there. The first
// sheet is compared in full, the second by its cell count and three sample rows.
TEST(ReaderReadsOtherWritersFile, EveryCellOfAnXlwtWorkbook)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("xlwt.xls"));
    QProcess python;
    python.start(QStringLiteral(SYSTEM_PYTHON), {QStringLiteral(XLWT_WRITE_SCRIPT), path});
    // Asserted, since without a finished script there is no file worth reading.
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();

    const spreadsheet::Workbook book = spreadsheet::readXlsFile(path);
    ASSERT_EQ(book.sheets.size(), 2u);
    const spreadsheet::Sheet& quotation = book.sheets[0];
    EXPECT_EQ(quotation.name, QStringLiteral("Cotação"));
    // Each entry is row, column, value and whether the cell has a date format. Whole numbers are
    // expected as doubles too, and a date as its serial number with the flag set.
    const std::vector<std::tuple<int, int, Value, bool>> expected{
        {0, 0, QStringLiteral("Ação"), false}, {0, 1, 42.0, false},    {0, 2, 1234.56, false},
        {0, 3, -17.5, false},                  {0, 4, 1e15, false},    {0, 5, true, false},
        {0, 6, 46371.0, true},                 {0, 7, 0.1, false},     {1, 0, QStringLiteral("Ω € “aspas”"), false},
        {1, 1, -7.0, false},                   {1, 2, 0.015, false},   {1, 3, false, false},
        {3, 0, CellError{0x07}, false},
    };
    // The loop looks up only expected positions; the count makes an extra cell, such as one kept
    // for a styled blank, fail as well.
    EXPECT_EQ(quotation.cells.size(), expected.size());
    for (const auto& [row, column, value, date] : expected) {
        SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(row).arg(column).toStdString());
        const spreadsheet::Cell* cell = quotation.cell(row, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->value, value);
        EXPECT_EQ(cell->dateFormat, date);
    }
    // The serial counts days: 1 January 2026 is 46023 in the 1900 date system, and 348 days later,
    // 46371, is 15 December.
    EXPECT_EQ(book.dateTime(*quotation.cell(0, 6)).date(), QDate(2026, 12, 15));

    const spreadsheet::Sheet& items = book.sheets[1];
    ASSERT_EQ(items.cells.size(), 3000u);
    // The row number is padded with zeros to four digits, so row 0 reads 0000 and row 1234 stays
    // as it is.
    for (int row : {0, 1234, 2999})
        EXPECT_EQ(items.cell(row, 0)->value, Value(QStringLiteral("Descrição %1 – peça").arg(row, 4, 10, QLatin1Char('0'))));
}

}  // namespace
}  // namespace spreadsheettest
