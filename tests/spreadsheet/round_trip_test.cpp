// The reader gives back every workbook the writer writes, cell by cell.
#include "workbook_cases.h"

#include "platform/spreadsheet/biff_reading.h"
#include "platform/spreadsheet/biff_records.h"
#include "platform/spreadsheet/number_formats.h"
#include "platform/spreadsheet/ole_container.h"
#include "platform/spreadsheet/shared_strings.h"
#include "platform/spreadsheet/xls_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace spreadsheettest {
namespace {

using spreadsheet::Cell;

// Branches on the type that was written, since a date comes back as a number with a date format.
// The ASSERT macros return from this function only, so a bad cell does not stop the caller from
// checking the rest.
void expectCell(const WrittenCell& written, const Cell* read, const spreadsheet::Workbook& book)
{
    SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(written.row).arg(written.column).toStdString());
    ASSERT_NE(read, nullptr);
    if (const auto* text = std::get_if<QString>(&written.value)) {
        ASSERT_TRUE(std::holds_alternative<QString>(read->value));
        EXPECT_EQ(std::get<QString>(read->value), *text);
        EXPECT_FALSE(read->dateFormat);
    } else if (const auto* number = std::get_if<double>(&written.value)) {
        ASSERT_TRUE(std::holds_alternative<double>(read->value));
        EXPECT_EQ(std::get<double>(read->value), *number);
        // A cell written without a format has an empty code, which is no date code, so its flag
        // must be false.
        EXPECT_EQ(read->dateFormat, spreadsheet::isDateFormatCode(written.format.numberFormat));
    } else {
        EXPECT_TRUE(read->dateFormat);
        // The serial alone does not say which date system it belongs to, so the workbook does the
        // conversion.
        const QDateTime date = book.dateTime(*read);
        EXPECT_EQ(date.date(), std::get<QDate>(written.value));
        EXPECT_EQ(date.time(), QTime(0, 0));
    }
}

class ReaderReadsWrittenFile : public ::testing::TestWithParam<WorkbookCase> {};

TEST_P(ReaderReadsWrittenFile, EveryCellBack)
{
    const WorkbookCase& workbook = GetParam();
    const spreadsheet::Workbook book = spreadsheet::readXls(writtenBytes(workbook));
    EXPECT_FALSE(book.dates1904);
    // Has to stop the test on a mismatch, because the loop indexes both lists with the same s.
    ASSERT_EQ(book.sheets.size(), workbook.sheets.size());
    for (std::size_t s = 0; s < book.sheets.size(); ++s) {
        const WrittenSheet& written = workbook.sheets[s];
        SCOPED_TRACE(written.name.toStdString());
        EXPECT_EQ(book.sheets[s].name, written.name);
        // Catches cells the reader invents, which the lookups below would not notice. It also
        // covers the sheet without cells, where the inner loop does nothing.
        EXPECT_EQ(book.sheets[s].cells.size(), written.cells.size());
        for (const WrittenCell& cell : written.cells)
            expectCell(cell, book.sheets[s].cell(cell.row, cell.column), book);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReaderReadsWrittenFile, ::testing::ValuesIn(workbookCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReaderReadsWrittenFile, SavedFileEqualsTheBytes)
{
    const WorkbookCase& workbook = workbookCase("texts_numbers_dates_on_two_sheets");
    spreadsheet::XlsWriter writer;
    write(workbook, writer);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("COTACAO.XLS"));
    writer.save(path);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // toBytes runs after save on the same writer, so this also requires that saving leaves the
    // writer's content intact and that a second pass gives identical bytes.
    EXPECT_EQ(saved.readAll(), writer.toBytes());
    EXPECT_EQ(spreadsheet::readXlsFile(path).sheets.size(), 3u);
}

// The cases above must keep covering a stream small enough for the compound document's
// mini-stream, one above its 4,096-byte threshold, and a string table in CONTINUE records.
TEST(WorkbookCases, CoverBothStreamKindsAndAContinuedStringTable)
{
    const auto stream = [](const char* name) {
        return spreadsheet::readCompoundStream(writtenBytes(workbookCase(name)), {QStringLiteral("Workbook")});
    };
    EXPECT_LT(stream("one_cell_in_the_mini_stream").size(), 4096);
    EXPECT_GT(stream("sheet_over_4096_bytes").size(), 4096);

    const QByteArray strings = stream("shared_strings_in_continue_records");
    spreadsheet::biff::RecordStream records(strings);
    int continues = 0;
    while (!records.atEnd())
        continues += records.next().type == spreadsheet::biff::Continue;
    EXPECT_GE(continues, 3);
}

// The index after the string table points at the first string of every bucket of strings,
// by its stream position and by its offset in the record holding it.
TEST(SharedStringIndex, PointsAtTheFirstStringOfEveryBucket)
{
    using namespace spreadsheet::biff;
    const QByteArray stream = spreadsheet::readCompoundStream(writtenBytes(workbookCase("shared_strings_in_continue_records")),
                                                              {QStringLiteral("Workbook")});
    std::vector<RecordView> records;
    for (RecordStream all(stream); !all.atEnd();)
        records.push_back(all.next());
    const auto sst = std::find_if(records.begin(), records.end(), [](const RecordView& r) { return r.type == Sst; });
    ASSERT_NE(sst, records.end());
    // A second stream starts at the string table itself. takeContinues must come before the
    // following next(): it consumes the CONTINUE records, which leaves the index as the next
    // record.
    RecordStream fromSst(stream, sst->offset);
    RecordCursor table(fromSst.next().body);
    table.takeContinues(fromSst);
    const QStringList strings = spreadsheet::readSharedStrings(table);
    const RecordView extSst = fromSst.next();
    ASSERT_EQ(extSst.type, ExtSst);

    RecordCursor index(extSst.body);
    const int bucketSize = index.u16();
    // After the two-byte bucket size, each bucket takes eight bytes: a four-byte stream position,
    // a two-byte offset and two more bytes.
    const qsizetype buckets = (extSst.body.size() - 2) / 8;
    // Rounds up, so a last bucket that is only partly full still counts: 10 strings in buckets of
    // 8 give (10 + 7) / 8 = 2.
    EXPECT_EQ(buckets, (strings.size() + bucketSize - 1) / bucketSize);
    EXPECT_LE(buckets, 128);
    for (qsizetype b = 0; b < buckets; ++b) {
        const qsizetype position = index.u32();
        const int inRecord = index.u16();
        // Steps over the last two bytes of the entry; without this the next position would be read
        // from the wrong place.
        index.u16();
        // Finds the record whose bytes, header included, contain the position. It may be the SST
        // or one of its CONTINUE records.
        const auto holder = std::find_if(records.begin(), records.end(), [&](const RecordView& r) {
            return r.offset <= position && position < r.offset + kHeaderSize + r.body.size();
        });
        ASSERT_NE(holder, records.end());
        // The offset counts from the start of the record's header, not of its body, which is why
        // kHeaderSize is taken off before slicing the body below.
        EXPECT_EQ(inRecord, position - holder->offset) << "bucket " << b;
        // Placed just after the holder, this stream supplies the CONTINUE records for a first
        // string that runs past the end of its record.
        RecordStream afterHolder(stream, holder->offset);
        afterHolder.next();
        RecordCursor string(holder->body.sliced(inRecord - kHeaderSize));
        string.takeContinues(afterHolder);
        EXPECT_EQ(string.string16(), strings[b * bucketSize]) << "bucket " << b;
    }
}

}  // namespace
}  // namespace spreadsheettest
