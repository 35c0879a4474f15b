// Damaged or foreign files give a clear error, never a crash or a read outside the bytes.
#include "biff_builder.h"
#include "workbook_cases.h"

#include "platform/errors.h"
#include "platform/spreadsheet/ole_container.h"
#include "platform/spreadsheet/xls_reader.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace spreadsheettest {
namespace {

using namespace spreadsheet::biff;

// Messages are compared by their beginning. kCorrupt stops before any punctuation, so the reader
// may add details after it, while the other two are whole sentences.
const QString kNotXls = QStringLiteral("O arquivo não é uma planilha do Excel 97-2003 (.xls).");
const QString kNotBiff8 = QStringLiteral("A planilha não está no formato do Excel 97-2003 (BIFF8).");
const QString kCorrupt = QStringLiteral("A planilha está corrompida");

// The body is 14 bytes: row, column and XF index at two bytes each, then an eight-byte double. A
// case below counts back over this size.
QByteArray number(int row, int column, double value)
{
    return record(Number, Body().u16(row).u16(column).u16(0).f64(value));
}

QByteArray validStream() { return workbookStream({}, number(0, 0, 1)); }

// Finds the worksheet entry by its record type, 0x0085 in little-endian order, and overwrites the
// offset that opens its body. The rest of the stream stays valid, so a refusal can only come from
// the offset.
QByteArray withBoundSheetOffset(std::uint32_t offset)
{
    QByteArray stream = validStream();
    const qsizetype at = stream.indexOf(QByteArray("\x85\x00", 2));
    qToLittleEndian(offset, stream.data() + at + kHeaderSize);
    return stream;
}

// The one worksheet listed twice in the globals, both entries at its substream.
QByteArray withSheetListedTwice()
{
    QByteArray stream = validStream();
    const qsizetype at = stream.indexOf(QByteArray("\x85\x00", 2));
    // The record's length field, two bytes after its type, counts the body only, so the header is
    // added to copy the entry whole.
    const qsizetype length = kHeaderSize + qFromLittleEndian<std::uint16_t>(stream.constData() + at + 2);
    stream.insert(at + length, stream.mid(at, length));
    // Inserting the copy pushes the worksheet back by the length of one entry. Both offsets need
    // that shift; without it they would miss the BOF and the file would be refused for a wrong
    // offset, not for the repeated sheet.
    const std::uint32_t sheet = qFromLittleEndian<std::uint32_t>(stream.constData() + at + kHeaderSize) + length;
    qToLittleEndian(sheet, stream.data() + at + kHeaderSize);
    qToLittleEndian(sheet, stream.data() + at + length + kHeaderSize);
    return stream;
}

struct MalformedCase {
    const char* name;
    QByteArray file;
    QString messageStart;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of a dump
// of the file's bytes.
void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }

// The string cases each break one thing: index 1 into a table of one string, a count of 10 with
// one string stored, 500 characters announced with three bytes given, and a two-byte character
// whose halves lie on either side of a CONTINUE header. The short number record stops after six
// bytes, before its value.
const std::vector<MalformedCase>& malformedCases()
{
    static const QByteArray valid = validStream();
    // Several cuts rest on the layout of validStream. The globals' BOF takes 20 bytes, so left(20)
    // ends right after it and left(22) leaves two bytes of the next header. From the end, EOF is
    // one header and the number record a header plus 14 bytes, so size() - 2 * kHeaderSize - 14
    // lands on the number record instead of the worksheet's BOF. Changing what validStream writes
    // moves these positions.
    static const std::vector<MalformedCase> cases{
        {"empty_file", {}, kNotXls},
        {"plain_text", "Material;Preço\n1;2\n", kNotXls},
        {"compound_document_without_workbook", xlsFile(valid, "Documento"), kNotXls},
        {"empty_workbook_stream", xlsFile({}), kCorrupt},
        {"older_biff_version", xlsFile(record(Bof, Body().u16(0x0500).u16(kGlobalsStream).u32(0)) + valid.mid(20)), kNotBiff8},
        {"last_record_longer_than_the_stream", xlsFile(valid.chopped(3)), kCorrupt},
        {"header_cut_in_the_middle", xlsFile(valid.left(22)), kCorrupt},
        {"globals_without_end", xlsFile(workbookStream({}, {}).left(20)), kCorrupt},
        {"sheet_offset_past_the_end", xlsFile(withBoundSheetOffset(0x7FFFFFF0)), kCorrupt},
        {"sheet_offset_inside_the_globals", xlsFile(withBoundSheetOffset(0)), kCorrupt},
        {"sheet_offset_not_at_a_bof", xlsFile(withBoundSheetOffset(static_cast<std::uint32_t>(valid.size() - 2 * kHeaderSize - 14))), kCorrupt},
        {"same_sheet_listed_twice", xlsFile(withSheetListedTwice()), kCorrupt},
        {"shared_string_index_out_of_range",
         xlsFile(workbookStream(record(Sst, Body().u32(1).u32(1).string16(QStringLiteral("a"))),
                                record(LabelSst, Body().u16(0).u16(0).u16(0).u32(1)))),
         kCorrupt},
        {"shared_string_table_shorter_than_its_count",
         xlsFile(workbookStream(record(Sst, Body().u32(10).u32(10).string16(QStringLiteral("a"))), {})), kCorrupt},
        {"string_longer_than_its_record",
         xlsFile(workbookStream(record(Sst, Body().u32(1).u32(1).u16(500).u8(0).bytes("abc")), {})), kCorrupt},
        {"two_byte_character_split_across_records",
         xlsFile(workbookStream(record(Sst, Body().u32(1).u32(1).u16(2).u8(kHighByte).bytes("a")) + record(Continue, Body().u8(1).bytes(QByteArray("\0b\0", 3))), {})),
         kCorrupt},
        {"number_record_too_short", xlsFile(workbookStream({}, record(Number, Body().u16(0).u16(0).u16(0)))), kCorrupt},
        {"sheet_without_end", xlsFile(validStream().chopped(kHeaderSize)), kCorrupt},
    };
    return cases;
}

class ReaderRefusesMalformedFile : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(ReaderRefusesMalformedFile, WithAClearError)
{
    try {
        spreadsheet::readXls(GetParam().file);
        // FAIL records the failure and returns; it does not pass through the catch below. An
        // exception of another type is not caught here and fails the test too.
        FAIL() << "read without error";
    } catch (const platform::Error& error) {
        EXPECT_TRUE(error.message().startsWith(GetParam().messageStart)) << error.message().toStdString();
    }
}

// The suite is registered as Cases/ReaderRefusesMalformedFile, apart from the plain tests below
// that use the same name. Case names become part of test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReaderRefusesMalformedFile, ::testing::ValuesIn(malformedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the cut, reading ends in an error or in cells, never in a crash; a workbook stream
// cut anywhere always ends in an error, since its last record is gone.
TEST(ReaderRefusesMalformedFile, CutAtEvery97thByte)
{
    // Here the container itself is cut, and either outcome passes. Since 97 is prime, the cuts
    // drift against power-of-two sector sizes and do not keep hitting the same place in a sector.
    const QByteArray file = writtenBytes(workbookCase("texts_numbers_dates_on_two_sheets"));
    for (qsizetype length = 0; length < file.size(); length += 97) {
        try {
            spreadsheet::readXls(file.left(length));
        } catch (const platform::Error&) {
        }
    }
    const QByteArray stream = spreadsheet::readCompoundStream(writtenBytes(workbookCase("shared_strings_in_continue_records")),
                                                              {QStringLiteral("Workbook")});
    // The shortened stream is packed into a new, well-formed container, so the error has to come
    // from reading records. Length 0 is included; the full length is not.
    for (qsizetype length = 0; length < stream.size(); length += 97)
        EXPECT_THROW(spreadsheet::readXls(xlsFile(stream.left(length))), platform::Error) << "cut at " << length;
}

// Bytes overwritten one at a time in the workbook stream: each read ends in cells or an error.
TEST(ReaderRefusesMalformedFile, OverwrittenBytesInTheStream)
{
    const QByteArray stream = spreadsheet::readCompoundStream(writtenBytes(workbookCase("texts_numbers_dates_on_two_sheets")),
                                                              {QStringLiteral("Workbook")});
    for (qsizetype at = 0; at < stream.size(); at += 7) {
        for (char value : {'\x00', '\xFF', '\x3C'}) {
            // A fresh copy for each value keeps the damage to one byte; writing to it detaches it
            // from the shared data and leaves stream unchanged.
            QByteArray damaged = stream;
            damaged[at] = value;
            try {
                spreadsheet::readXls(xlsFile(damaged));
            } catch (const platform::Error&) {
            }
        }
    }
}

}  // namespace
}  // namespace spreadsheettest
