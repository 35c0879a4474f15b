/*
 * Pins how numbers and dates become screen text and how typed text becomes a number again, with a
 * comma for decimals and dots between thousands. The number cases are tables fed to parameterized
 * tests. The table of typed texts runs twice, through parseFloat, which refuses by returning
 * false, and through convertTo, which refuses by throwing. Both must therefore agree on which
 * texts are numbers.
 */
#include "platform/db/data_type.h"
#include "platform/display_format.h"
#include "platform/errors.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

// The format may have three sections separated by semicolons, for positive, negative and zero
// values; both texts are UTF-8.
struct FloatCase {
    const char* format;
    double value;
    const char* text;
};

class NumberFormats : public ::testing::TestWithParam<FloatCase> {};

TEST_P(NumberFormats, ShowTheValueAsTheScreensDid)
{
    const FloatCase& c = GetParam();
    EXPECT_EQ(platform::formatFloat(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.text));
}

// Rounding goes by the decimal number as written: the double nearest 2.675 lies slightly below it,
// and still "2,68" is expected. The value -0.001 rounds to zero and must lose its sign. In "0.##"
// the second decimal appears only if needed, so 3.1 gives "3,1", and an empty format shows just
// the digits the number has.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormats,
    ::testing::Values(FloatCase{",0.00", 1234567.891, "1.234.567,89"},
                      FloatCase{",0.00", 0.005, "0,01"},
                      FloatCase{",0.00", 2.675, "2,68"},
                      FloatCase{",0.00", -1234.5, "-1.234,50"},
                      FloatCase{",0.00", -0.001, "0,00"},
                      FloatCase{",0.00000", 1.5, "1,50000"},
                      FloatCase{"Total: ,0", 12345, "Total: 12.345"},
                      FloatCase{"Total:,0", 7, "Total:7"},
                      FloatCase{"0.##", 3.1, "3,1"},
                      FloatCase{"#,##0.00;(#,##0.00);zero", -5, "(5,00)"},
                      FloatCase{"#,##0.00;(#,##0.00);zero", 0, "zero"},
                      FloatCase{"", 10.25, "10,25"},
                      FloatCase{"", 3, "3"}));

TEST(DateFormats, FollowTheScreensPictures)
{
    const QDateTime moment(QDate(2026, 1, 5), QTime(9, 7, 3));
    EXPECT_EQ(platform::formatDateTime("dd/mm/yyyy", moment), QString("05/01/2026"));
    // Minutes are "nn", because "mm" is the month.
    EXPECT_EQ(platform::formatDateTime("dd/mm/yyyy hh:nn", moment), QString("05/01/2026 09:07"));
    EXPECT_EQ(platform::formatDateTime("", moment), QString("05/01/2026 09:07:03"));
    // With an empty format the time is left out at midnight, so a plain date shows without
    // "00:00:00".
    EXPECT_EQ(platform::formatDateTime("", QDate(2026, 1, 5).startOfDay()), QString("05/01/2026"));
}

TEST(TypedNumbers, AcceptCommaOrDot)
{
    double v = 0;
    ASSERT_TRUE(platform::parseFloat("1.234,56", &v));
    EXPECT_DOUBLE_EQ(v, 1234.56);
    // A dot followed by two digits, with no comma in the text, is the decimal separator and not a
    // thousands mark.
    ASSERT_TRUE(platform::parseFloat("1234.56", &v));
    EXPECT_DOUBLE_EQ(v, 1234.56);
    EXPECT_FALSE(platform::parseFloat("doze", &v));
    EXPECT_FALSE(platform::parseFloat("", &v));
}

// A text read as a number, or refused (value unused).
struct NumberTextCase {
    const char* text;
    bool accepted;
    double value;
};

// The quotes make the empty and the blank case visible in a failure report.
void PrintTo(const NumberTextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class NumberTexts : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberTexts, AreReadWithOneDecimalSeparatorAndWholeThousandGroupsOrRefused)
{
    const NumberTextCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    // Starts at a value no accepted case expects, so a call that returns true without storing its
    // result is noticed.
    double parsed = -1;
    EXPECT_EQ(platform::parseFloat(text, &parsed), c.accepted);
    if (c.accepted) {
        EXPECT_DOUBLE_EQ(parsed, c.value);
    }
}

TEST_P(NumberTexts, ConvertToAFloatOrAnErrorNamingTheText)
{
    const NumberTextCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    if (c.accepted) {
        EXPECT_DOUBLE_EQ(db::convertTo(db::DataType::Float, text).toDouble(), c.value);
        // The accepted texts end here; what follows expects an exception.
        return;
    }
    try {
        const QVariant converted = db::convertTo(db::DataType::Float, text);
        // Reached only if a refused text was converted; the number is shown to help find which
        // rule let it through.
        ADD_FAILURE() << "converted to " << converted.toDouble();
    } catch (const platform::Error& error) {
        // The message quotes the text without its outer spaces, so three blanks give an empty pair
        // of quotes.
        EXPECT_EQ(error.message(), QString::fromUtf8("Número inválido: \"%1\"").arg(text.trimmed()));
    }
}

// Dots count as thousands marks only with exactly three digits after each: "1.234.567" is 1234567,
// while "1.23,4" and "1.2345,6" are refused. The opposite convention, "12,345.6", is refused
// rather than guessed. "1e400" has a valid form but exceeds the range of a double, and the words
// for infinity and not-a-number are refused though the C library's conversion accepts them.
INSTANTIATE_TEST_SUITE_P(
    AcceptedAndHostile, NumberTexts,
    ::testing::Values(NumberTextCase{"1234,56", true, 1234.56}, NumberTextCase{"1.234,56", true, 1234.56},
                      NumberTextCase{"-12", true, -12}, NumberTextCase{"12,5", true, 12.5},
                      NumberTextCase{" +7 ", true, 7}, NumberTextCase{"-1.234.567,5", true, -1234567.5},
                      NumberTextCase{"1.234.567", true, 1234567}, NumberTextCase{"1234.56", true, 1234.56},
                      NumberTextCase{"0,05", true, 0.05}, NumberTextCase{"1e5", true, 100000},
                      NumberTextCase{"1.2.3", false, 0}, NumberTextCase{"1,2,3", false, 0},
                      NumberTextCase{"1.2,3", false, 0}, NumberTextCase{"1.23,4", false, 0},
                      NumberTextCase{"1.2345,6", false, 0}, NumberTextCase{"12,345.6", false, 0},
                      NumberTextCase{"1.234,5.6", false, 0}, NumberTextCase{"NaN", false, 0},
                      NumberTextCase{"nan", false, 0}, NumberTextCase{"inf", false, 0},
                      NumberTextCase{"-inf", false, 0}, NumberTextCase{"Infinity", false, 0},
                      NumberTextCase{"1e400", false, 0}, NumberTextCase{"", false, 0},
                      NumberTextCase{"   ", false, 0}, NumberTextCase{"-", false, 0},
                      NumberTextCase{",", false, 0}, NumberTextCase{".", false, 0},
                      NumberTextCase{"--1", false, 0}, NumberTextCase{"1-2", false, 0},
                      NumberTextCase{"1 234", false, 0}, NumberTextCase{"0x10", false, 0},
                      NumberTextCase{"doze", false, 0}));

}  // namespace
