// The reader reads the record kinds other programs write and ours does not: packed numbers,
// booleans and errors, formulas' values, inline texts, strings split across CONTINUE records
// with a change of character width, rich and phonetic strings, dates in both date systems.
#include "biff_builder.h"

#include "platform/spreadsheet/biff_records.h"
#include "platform/spreadsheet/xls_reader.h"

#include <gtest/gtest.h>

namespace spreadsheettest {
namespace {

using namespace spreadsheet::biff;
using spreadsheet::CellError;
using spreadsheet::Value;

// dateFormat defaults to false, so a case names it only for cells that must read as dates.
struct ExpectedCell {
    int row;
    int column;
    Value value;
    bool dateFormat = false;
};

struct RecordCase {
    const char* name;
    QByteArray globals;
    QByteArray sheet;
    std::vector<ExpectedCell> cells;
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

// The six bytes that open the single-cell records here. Callers append the value; xf is an index
// into the XF records of the globals, counted from 0 in the order they were added.
Body cell(int row, int column, int xf = 0) { return Body().u16(row).u16(column).u16(xf); }

// Bit 0 of a packed number means "divide by 100" and bit 1 means "the upper 30 bits are a signed
// integer"; without bit 1 they are the top bits of a double. So (12345 << 2) | 3 is 123.45,
// 0x3FF80000 is 1.5, and the same with bit 0 set is 0.015.
QByteArray rk(int row, int column, std::uint32_t value) { return record(Rk, cell(row, column).u32(value)); }

// A formula's cached value with its top two bytes 0xFFFF: kind, then a byte of data.
QByteArray formulaOf(int row, int column, std::uint8_t kind, std::uint8_t data)
{
    // Kind, data, padding and 0xFFFF fill the same eight bytes as the double in formulaNumber.
    // With 0xFFFF on top those bytes would be a NaN, which is how a reader tells them from a
    // number. Kind 0 is a text held in the String record that follows, 1 a boolean, 2 an error
    // code and 3 an empty text.
    return record(Formula, cell(row, column).u8(kind).u8(0).u8(data).u8(0).u16(0).u16(0xFFFF).u16(0).u32(0).u16(0));
}

QByteArray formulaNumber(int row, int column, double value)
{
    return record(Formula, cell(row, column).f64(value).u16(0).u32(0).u16(0));
}

// The one count fills both the total and the distinct count. It must include the strings that
// start in continued, which becomes a CONTINUE record only when it is not empty.
QByteArray sst(const QByteArray& strings, int count, const QByteArray& continued = {})
{
    QByteArray out = record(Sst, Body().u32(count).u32(count).bytes(strings));
    return continued.isEmpty() ? out : out + record(Continue, continued);
}

// In the split-string case the rich string is followed by its four-byte run and the phonetic one
// by its two bytes of data. A reader that did not skip the run would start "Não" at the wrong
// byte, so the order of the strings matters.
const std::vector<RecordCase>& recordCases()
{
    // MulRk gives a row, a first column, pairs of XF index and packed number, and a last column:
    // here row 2, columns 1 to 3. In date_formats the five XFs carry formats 0, 14, 164, 165 and
    // 4, so only XF 1 and 2 make dates, and XF 99, which does not exist, must still give a plain
    // number. In the nested substream, the 99 at row 5 must vanish while the number after its EOF
    // is kept.
    static const std::vector<RecordCase> cases{
        {"packed_numbers",
         {},
         rk(0, 0, (123u << 2) | 2) + rk(0, 1, (12345u << 2) | 3) + rk(0, 2, 0x3FF80000u) + rk(0, 3, 0x3FF80000u | 1)
             + rk(0, 4, static_cast<std::uint32_t>(-7 << 2) | 2)
             + record(MulRk, Body().u16(2).u16(1).u16(0).u32((5u << 2) | 2).u16(0).u32(0x40240000u).u16(0).u32((250u << 2) | 3).u16(3)),
         {{0, 0, 123.0}, {0, 1, 123.45}, {0, 2, 1.5}, {0, 3, 0.015}, {0, 4, -7.0}, {2, 1, 5.0}, {2, 2, 10.0}, {2, 3, 2.5}}},
        {"booleans_and_errors",
         {},
         record(BoolErr, cell(0, 0).u8(1).u8(0)) + record(BoolErr, cell(0, 1).u8(0).u8(0)) + record(BoolErr, cell(0, 2).u8(0x07).u8(1)),
         {{0, 0, true}, {0, 1, false}, {0, 2, CellError{0x07}}}},
        {"formula_values",
         {},
         formulaNumber(0, 0, 2.5) + formulaOf(1, 0, 0, 0) + record(String, Body().string16(QStringLiteral("Cotação")))
             + formulaOf(2, 0, 1, 1) + formulaOf(3, 0, 2, 0x2A) + formulaOf(4, 0, 3, 0),
         {{0, 0, 2.5}, {1, 0, QStringLiteral("Cotação")}, {2, 0, true}, {3, 0, CellError{0x2A}}, {4, 0, QString()}}},
        {"inline_texts",
         {},
         record(Label, cell(0, 0).string16(QStringLiteral("Ação"))) + record(Label, cell(0, 1).string16(QStringLiteral("Ω €")))
             + record(RString, cell(0, 2).string16(QStringLiteral("rico")).u16(1).u32(0)),
         {{0, 0, QStringLiteral("Ação")}, {0, 1, QStringLiteral("Ω €")}, {0, 2, QStringLiteral("rico")}}},
        {"string_split_across_continue_changing_width",
         // "Aç" compressed, then "ão" in two-byte characters after the CONTINUE's flags byte;
         // then a rich string (one run) and a string with phonetic data.
         sst(Body().u16(4).u8(0).bytes(QByteArray("A\xE7", 2)).data(), 3,
             Body().u8(kHighByte).bytes(encodeCharacters(QStringLiteral("ão"), true))
                 .u16(3).u8(kRichString).u16(1).bytes("Sim").u32(0)
                 .u16(3).u8(kExtString).u32(2).bytes(QByteArray("N\xE3o", 3)).u16(0).data()),
         record(LabelSst, cell(0, 0).u32(0)) + record(LabelSst, cell(1, 0).u32(1)) + record(LabelSst, cell(2, 0).u32(2)),
         {{0, 0, QStringLiteral("Ação")}, {1, 0, QStringLiteral("Sim")}, {2, 0, QStringLiteral("Não")}}},
        {"date_formats",
         record(Format, Body().u16(164).string16(QStringLiteral("yyyy-mm-dd")))
             + record(Format, Body().u16(165).string16(QStringLiteral("[Red]#,##0.00")))
             + xfRecord(0) + xfRecord(14) + xfRecord(164) + xfRecord(165) + xfRecord(4),
         record(Number, cell(0, 0, 0).f64(1)) + record(Number, cell(0, 1, 1).f64(2)) + record(Number, cell(0, 2, 2).f64(3))
             + record(Number, cell(0, 3, 3).f64(4)) + record(Number, cell(0, 4, 4).f64(5)) + record(Number, cell(0, 5, 99).f64(6)),
         {{0, 0, 1.0}, {0, 1, 2.0, true}, {0, 2, 3.0, true}, {0, 3, 4.0}, {0, 4, 5.0}, {0, 5, 6.0}}},
        {"substream_inside_sheet_skipped",
         {},
         record(Number, cell(0, 0).f64(1)) + record(Bof, Body().u16(kBiff8).u16(0x0020).u32(0).u32(0).u32(0))
             + record(Number, cell(5, 5).f64(99)) + record(Eof, QByteArray()) + record(Number, cell(1, 0).f64(2)),
         {{0, 0, 1.0}, {1, 0, 2.0}}},
    };
    return cases;
}

class ReaderReadsRecordKind : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ReaderReadsRecordKind, CellsWithTheirValues)
{
    const RecordCase& c = GetParam();
    const spreadsheet::Workbook book = spreadsheet::readXls(xlsFile(workbookStream(c.globals, c.sheet)));
    ASSERT_EQ(book.sheets.size(), 1u);
    const spreadsheet::Sheet& sheet = book.sheets[0];
    // The loop below looks up expected cells only; this count is what catches extra ones, such as
    // a cell leaking out of a skipped substream.
    EXPECT_EQ(sheet.cells.size(), c.cells.size());
    for (const ExpectedCell& expected : c.cells) {
        SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(expected.row).arg(expected.column).toStdString());
        const spreadsheet::Cell* read = sheet.cell(expected.row, expected.column);
        ASSERT_NE(read, nullptr);
        // Variants are equal only when they hold the same type, so true does not pass for 1.0.
        // Doubles are compared exactly: 12345 divided by 100 rounds to the same double as the
        // literal 123.45.
        EXPECT_EQ(read->value, expected.value);
        EXPECT_EQ(read->dateFormat, expected.dateFormat);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReaderReadsRecordKind, ::testing::ValuesIn(recordCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReaderReadsRecordKind, DatesOfThe1904System)
{
    // The cell uses XF 1, which has date format 14. Serial 1.5 is one and a half days after 1
    // January 1904, hence noon on 2 January.
    const QByteArray file = xlsFile(workbookStream(record(DateMode, Body().u16(1)) + xfRecord(0) + xfRecord(14),
                                                   record(Number, cell(0, 0, 1).f64(1.5))));
    const spreadsheet::Workbook book = spreadsheet::readXls(file);
    ASSERT_TRUE(book.dates1904);
    const spreadsheet::Cell* date = book.sheets[0].cell(0, 0);
    ASSERT_NE(date, nullptr);
    EXPECT_TRUE(date->dateFormat);
    EXPECT_EQ(book.dateTime(*date), QDateTime(QDate(1904, 1, 2), QTime(12, 0), Qt::UTC));
}

// The stream may be called "Book" instead of "Workbook"; its contents are built the same way as in
// the other cases.
TEST(ReaderReadsRecordKind, StreamNamedBook)
{
    const QByteArray file = xlsFile(workbookStream({}, record(Number, cell(0, 0).f64(3))), "Book");
    EXPECT_EQ(spreadsheet::readXls(file).sheets[0].cell(0, 0)->value, Value(3.0));
}

}  // namespace
}  // namespace spreadsheettest
