// Day serials of the 1900 and 1904 systems, and which number formats show dates.
#include "platform/spreadsheet/excel_date.h"
#include "platform/spreadsheet/number_formats.h"

#include <gtest/gtest.h>

namespace spreadsheettest {
namespace {

using spreadsheet::dateTimeOf;
using spreadsheet::serialOf;

// The 1900 system gives serial 60 to a 29 February that year never had. So 28 February is 59, 1
// March is 61, and every later date is one higher than a plain day count.
TEST(ExcelDate, SerialsOfThe1900System)
{
    const std::vector<std::pair<QDate, double>> cases{
        {QDate(1900, 1, 1), 1},         {QDate(1900, 2, 28), 59},    {QDate(1900, 3, 1), 61},
        {QDate(2000, 1, 1), 36526},     {QDate(2026, 12, 15), 46371}, {QDate(9999, 12, 31), 2958465},
    };
    for (const auto& [date, serial] : cases) {
        EXPECT_EQ(serialOf(date), serial) << date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(dateTimeOf(serial, false), QDateTime(date, QTime(0, 0), Qt::UTC)) << serial;
    }
    EXPECT_EQ(serialOf(QDate(1899, 12, 31)), std::nullopt);
    EXPECT_EQ(serialOf(QDate(10000, 1, 1)), std::nullopt);
}

TEST(ExcelDate, TimesAndSerialsThatAreNoDate)
{
    EXPECT_EQ(dateTimeOf(36526.75, false), QDateTime(QDate(2000, 1, 1), QTime(18, 0), Qt::UTC));
    // A billionth of a day short of midnight is about 86 microseconds, which must round up into
    // the next day and not stay at 23:59:59.
    EXPECT_EQ(dateTimeOf(36526.999999999, false), QDateTime(QDate(2000, 1, 2), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(dateTimeOf(0, true), QDateTime(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC));
    // The two systems lie 1,462 days apart: 36526 - 1462 = 35064.
    EXPECT_EQ(dateTimeOf(35064, true), QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
    // 60 and 60.5 fall on the missing day, and 2958466 is one past 31 December 9999.
    for (double noDate : {-1.0, 60.0, 60.5, 2958466.0, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(dateTimeOf(noDate, false).isValid()) << noDate;
}

TEST(NumberFormats, DateCodes)
{
    // Letters count only outside quotes, escapes and colour names: the d in "d" or [Red] and the m
    // after a backslash make no date, while [h] does.
    const std::vector<std::pair<const char*, bool>> cases{
        {"dd/mm/yyyy", true},      {"yyyy-mm-dd", true},     {"hh:mm", true},        {"[h]:mm:ss", true},
        {"[$-416]d/m/yy", true},   {"General", false},       {"#,##0.00", false},    {"0.00\"d\"", false},
        {"[Red]#,##0.00", false},  {"0\\m", false},          {"@", false},           {"_(* #,##0_)", false},
        {"0.00E+00", false},       {"", false},              {"\"sem fim", false},
    };
    for (const auto& [code, date] : cases)
        EXPECT_EQ(spreadsheet::isDateFormatCode(QString::fromUtf8(code)), date) << code;
}

TEST(NumberFormats, BuiltInDateIndexes)
{
    for (int index : {14, 15, 22, 45, 47})
        EXPECT_TRUE(spreadsheet::isBuiltInDateFormat(index)) << index;
    // 13, 23, 44 and 48 sit directly beside accepted indexes, so a range one too wide fails.
    for (int index : {0, 1, 4, 13, 23, 44, 48, 164})
        EXPECT_FALSE(spreadsheet::isBuiltInDateFormat(index)) << index;
}

}  // namespace
}  // namespace spreadsheettest
