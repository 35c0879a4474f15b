/*
 * Defines a fixed set of workbooks as plain data and replays them into the writer. Tests pick a
 * workbook by name or run through all of them, get its bytes, and compare what they read with the
 * same data. The list is built on first use and shared, so its cells serve as both the input and
 * the expected result.
 */
#include "workbook_cases.h"

#include "platform/spreadsheet/number_formats.h"

#include <QStringList>

namespace spreadsheettest {

namespace {

using spreadsheet::CellFormat;

// Sets no number format, so bold cells keep the default for their type; a bold date must still
// come back as a date.
const CellFormat kBold{.bold = true, .numberFormat = {}};
const CellFormat kMoney{.numberFormat = QStringLiteral("#,##0.00")};

WrittenSheet quotationSheet()
{
    WrittenSheet sheet{QStringLiteral("Cotação"), {}, {{1, 40.0}, {3, 12.5}}};
    const QStringList headers{QStringLiteral("Material"), QStringLiteral("Descrição"), QStringLiteral("Quantidade"),
                              QStringLiteral("Preço"), QStringLiteral("Entrega")};
    for (int c = 0; c < headers.size(); ++c)
        sheet.cells.push_back({0, c, headers[c], kBold});
    // Chosen for the edges: a gap in the rows and columns, text outside Latin-1, large, negative
    // and zero numbers, a leap day, and 1 March 1900, the first date after the serial that matches
    // no real day.
    const std::vector<WrittenCell> rows{
        {1, 0, QStringLiteral("Ação")}, {1, 1, QStringLiteral("Cotação de peças")}, {1, 2, 42.0},
        {1, 3, 1234.56, kMoney}, {1, 4, QDate(2026, 12, 15)},
        {2, 0, QStringLiteral("ç")}, {2, 1, QStringLiteral("ã")}, {2, 2, -17.5}, {2, 3, 0.1},
        {2, 4, QDate(2000, 2, 29), {.numberFormat = QStringLiteral("yyyy-mm-dd")}},
        // Row 3 and column 1 of row 4 stay empty.
        {4, 0, QStringLiteral("Ω € 日本 – “aspas”")}, {4, 2, 1e15}, {4, 3, -0.0001, kMoney},
        {4, 4, QDate(1900, 3, 1)},
        {5, 2, 123456789.125, kBold}, {5, 3, 0.0}, {5, 4, QDate(1999, 12, 31), kBold},
    };
    sheet.cells.insert(sheet.cells.end(), rows.begin(), rows.end());
    return sheet;
}

WrittenSheet itemsSheet()
{
    // Two texts repeat from the quotation sheet, so strings are shared between sheets, and the
    // last cell sits in the grid's final row and column, counted from 0.
    return {QStringLiteral("Itens"),
            {{0, 0, QStringLiteral("Cotação")}, {0, 1, QStringLiteral("Ação")}, {2, 5, 7.0},
             {65535, 255, QStringLiteral("último canto")}}};
}

WrittenSheet largeSheet()
{
    WrittenSheet sheet{QStringLiteral("Grande"), {}};
    for (int r = 0; r < 300; ++r) {
        // r % 40 leaves 40 distinct texts over 300 rows, so each is used seven or eight times. The
        // multiples of 1.25 are exact in binary.
        sheet.cells.push_back({r, 0, QStringLiteral("Item %1 – peça").arg(r % 40)});
        sheet.cells.push_back({r, 1, r * 1.25});
        sheet.cells.push_back({r, 2, QDate(2026, 1, 1).addDays(r)});
    }
    return sheet;
}

// Thousands of distinct strings and two longer than a record: the table goes on in CONTINUE
// records, one string split in compressed and one in two-byte characters.
WrittenSheet manyStringsSheet()
{
    WrittenSheet sheet{QStringLiteral("Textos"), {}};
    for (int r = 0; r < 6000; ++r)
        sheet.cells.push_back({r, 0, QStringLiteral("Descrição do material %1 – ç").arg(r, 5, 10, QLatin1Char('0'))});
    // 17 characters 700 times is 11,900 bytes at one byte each. The next text has 10,000
    // characters and needs two bytes for each because of the Ω, so 20,000 bytes. Both stay under
    // the 32,767 characters a cell accepts.
    sheet.cells.push_back({0, 1, QStringLiteral("Observação longa ").repeated(700)});
    sheet.cells.push_back({1, 1, QStringLiteral("Ωç").repeated(5000)});
    // The same text as row 7 of column 0, so the table gets a repeated string as well.
    sheet.cells.push_back({2, 1, QStringLiteral("Descrição do material 00007 – ç")});
    return sheet;
}

}  // namespace

// The names are also used as test name suffixes, so they need to be unique and made of letters,
// digits and underscores.
const std::vector<WorkbookCase>& workbookCases()
{
    static const std::vector<WorkbookCase> cases{
        {"texts_numbers_dates_on_two_sheets", {quotationSheet(), itemsSheet(), {QStringLiteral("Vazia"), {}}}},
        {"one_cell_in_the_mini_stream", {{QStringLiteral("A"), {{0, 0, QStringLiteral("Só")}}}}},
        {"sheet_over_4096_bytes", {largeSheet()}},
        {"shared_strings_in_continue_records", {manyStringsSheet()}},
    };
    return cases;
}

const WorkbookCase& workbookCase(const char* name)
{
    for (const WorkbookCase& c : workbookCases())
        if (QByteArray(c.name) == name)
            return c;
    // A misspelt name stops the test at once instead of running it on some other workbook.
    throw std::invalid_argument(name);
}

// Adds to the writer it is given, so a caller can keep that writer and both save it and take its
// bytes.
void write(const WorkbookCase& workbook, spreadsheet::XlsWriter& writer)
{
    for (const WrittenSheet& sheet : workbook.sheets) {
        spreadsheet::SheetWriter& out = writer.addSheet(sheet.name);
        for (const auto& [column, width] : sheet.widths)
            out.setColumnWidth(column, width);
        for (const WrittenCell& cell : sheet.cells) {
            if (const auto* text = std::get_if<QString>(&cell.value))
                out.setText(cell.row, cell.column, *text, cell.format);
            else if (const auto* number = std::get_if<double>(&cell.value))
                out.setNumber(cell.row, cell.column, *number, cell.format);
            else
                out.setDate(cell.row, cell.column, std::get<QDate>(cell.value), cell.format);
        }
    }
}

QByteArray writtenBytes(const WorkbookCase& workbook)
{
    spreadsheet::XlsWriter writer;
    write(workbook, writer);
    return writer.toBytes();
}

QString expectedFormat(const WrittenCell& cell)
{
    // An explicit format wins whatever the type; the type decides only when the code is empty.
    if (!cell.format.numberFormat.isEmpty())
        return cell.format.numberFormat;
    return std::holds_alternative<QDate>(cell.value) ? spreadsheet::kDefaultDateFormat : QStringLiteral("General");
}

}  // namespace spreadsheettest
