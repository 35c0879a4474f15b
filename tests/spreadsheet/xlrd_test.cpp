// Files the writer saves, read back by xlrd (an independent reader of the format and of its
// compound document), cell by cell.
#include "workbook_cases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

namespace spreadsheettest {
namespace {

// Runs the dump script in a separate Python process and parses what it prints as a JSON array. The
// checks here do not stop the test: if the output is no JSON array the result is empty, and the
// caller's sheet count assertion then ends any case that has sheets.
QJsonArray readWithXlrd(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral(SYSTEM_PYTHON), {QStringLiteral(XLRD_DUMP_SCRIPT), path});
    EXPECT_TRUE(python.waitForFinished(120000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// The alternative held by the variant decides which type name the dump must carry. The last branch
// takes the value as a date, and std::get throws if it is anything else.
void expectCell(const WrittenCell& written, const QJsonObject& read)
{
    SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(written.row).arg(written.column).toStdString());
    if (const auto* text = std::get_if<QString>(&written.value)) {
        EXPECT_EQ(read["type"].toString(), "text");
        EXPECT_EQ(read["value"].toString(), *text);
    } else if (const auto* number = std::get_if<double>(&written.value)) {
        EXPECT_EQ(read["type"].toString(), "number");
        // Compared without tolerance, so the number has to survive both the saved file and the
        // JSON text exactly.
        EXPECT_EQ(read["value"].toDouble(), *number);
    } else {
        EXPECT_EQ(read["type"].toString(), "date");
        EXPECT_EQ(read["value"].toString(), std::get<QDate>(written.value).toString(Qt::ISODate));
    }
    EXPECT_EQ(read["bold"].toBool(), written.format.bold);
    EXPECT_EQ(read["format"].toString(), expectedFormat(written));
}

class XlrdReadsWrittenFile : public ::testing::TestWithParam<WorkbookCase> {};

TEST_P(XlrdReadsWrittenFile, EveryCellWithItsTypeValueAndFormat)
{
    const WorkbookCase& workbook = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("COTACAO.XLS"));
    spreadsheet::XlsWriter writer;
    write(workbook, writer);
    writer.save(path);

    const QJsonArray sheets = readWithXlrd(path);
    // Asserted because the loop indexes the written sheets by the number of sheets read.
    ASSERT_EQ(sheets.size(), static_cast<qsizetype>(workbook.sheets.size()));
    for (qsizetype s = 0; s < sheets.size(); ++s) {
        const WrittenSheet& written = workbook.sheets[s];
        const QJsonObject read = sheets[s].toObject();
        SCOPED_TRACE(written.name.toStdString());
        EXPECT_EQ(read["name"].toString(), written.name);
        // xlrd lists cells by row and column, empty ones left out: the written cells in order.
        std::vector<WrittenCell> expected = written.cells;
        // Pairs compare by row first, so (0, 5) comes before (1, 0).
        std::sort(expected.begin(), expected.end(),
                  [](const WrittenCell& a, const WrittenCell& b) { return std::pair(a.row, a.column) < std::pair(b.row, b.column); });
        const QJsonArray cells = read["cells"].toArray();
        ASSERT_EQ(cells.size(), static_cast<qsizetype>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const QJsonObject cell = cells[static_cast<qsizetype>(i)].toObject();
            // Position is asserted before content: after one missing or misplaced cell, every
            // later comparison would pair the wrong cells.
            ASSERT_EQ(std::pair(cell["row"].toInt(), cell["column"].toInt()), std::pair(expected[i].row, expected[i].column));
            expectCell(expected[i], cell);
        }
        const QJsonObject widths = read["widths"].toObject();
        // The loop below looks up only the written columns; this count catches widths the file has
        // beyond them.
        EXPECT_EQ(widths.size(), static_cast<qsizetype>(written.widths.size()));
        // JSON keys are strings, hence the column number as text. Widths are read in 1/256 of a
        // character: 10.5 characters must come back as 2688.
        for (const auto& [column, characters] : written.widths)
            EXPECT_EQ(widths[QString::number(column)].toInt(), std::lround(characters * 256)) << "column " << column;
    }
}

// Each case runs as its own test named after it, so case names must be unique and valid in a
// GoogleTest name.
INSTANTIATE_TEST_SUITE_P(Cases, XlrdReadsWrittenFile, ::testing::ValuesIn(workbookCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spreadsheettest
