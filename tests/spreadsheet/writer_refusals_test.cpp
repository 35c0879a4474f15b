// What the format cannot hold is refused when it is set, with a message; nothing is cut short
// or written wrong in silence.
#include "platform/errors.h"
#include "platform/spreadsheet/xls_writer.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace spreadsheettest {
namespace {

using spreadsheet::SheetWriter;
using spreadsheet::XlsWriter;

// The action gets an empty writer and is expected to throw by itself; the message is compared by
// its beginning only.
struct Refusal {
    const char* name;
    std::function<void(XlsWriter&)> action;
    QString messageStart;
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

const QString kOutside = QStringLiteral("Célula fora dos limites de uma planilha");
const QString kBadName = QStringLiteral("Nome de folha de planilha inválido");

// Adds a sheet with an acceptable name first, so a refusal can only come from the cell call under
// test.
void onSheet(XlsWriter& book, const std::function<void(SheetWriter&)>& action) { action(book.addSheet(QStringLiteral("Folha"))); }

// The size cases sit one step past what is allowed: row 65536 and column 256 counted from 0,
// 32,768 characters of text, 256 of number format and 32 of sheet name. Widening a limit in the
// writer means moving the matching case here and the accepted values in the last test.
const std::vector<Refusal>& refusals()
{
    static const std::vector<Refusal> cases{
        {"row_past_65536", [](XlsWriter& b) { onSheet(b, [](SheetWriter& s) { s.setNumber(65536, 0, 1); }); }, kOutside},
        {"column_past_256", [](XlsWriter& b) { onSheet(b, [](SheetWriter& s) { s.setText(0, 256, "x"); }); }, kOutside},
        {"negative_row", [](XlsWriter& b) { onSheet(b, [](SheetWriter& s) { s.setDate(-1, 0, QDate(2026, 1, 1)); }); }, kOutside},
        {"text_over_32767_characters",
         [](XlsWriter& b) { onSheet(b, [](SheetWriter& s) { s.setText(0, 0, QString(32768, u'a')); }); },
         QStringLiteral("Texto longo demais para uma célula de planilha: 32768 caracteres")},
        {"number_not_finite",
         [](XlsWriter& b) { onSheet(b, [](SheetWriter& s) { s.setNumber(0, 0, std::numeric_limits<double>::quiet_NaN()); }); },
         QStringLiteral("Número inválido para uma planilha")},
        {"date_before_1900",
         [](XlsWriter& b) { onSheet(b, [](SheetWriter& s) { s.setDate(0, 0, QDate(1899, 12, 31)); }); },
         QStringLiteral("Data fora do intervalo de uma planilha: 31/12/1899.")},
        {"invalid_date", [](XlsWriter& b) { onSheet(b, [](SheetWriter& s) { s.setDate(0, 0, QDate()); }); },
         QStringLiteral("Data fora do intervalo de uma planilha")},
        {"number_format_over_255_characters",
         [](XlsWriter& b) { onSheet(b, [](SheetWriter& s) { s.setNumber(0, 0, 1, {.numberFormat = QString(256, u'0')}); }); },
         QStringLiteral("Formato de número longo demais")},
        {"empty_sheet_name", [](XlsWriter& b) { b.addSheet(QString()); }, kBadName},
        {"sheet_name_over_31_characters", [](XlsWriter& b) { b.addSheet(QString(32, u'a')); }, kBadName},
        {"sheet_name_with_bracket", [](XlsWriter& b) { b.addSheet(QStringLiteral("Cotação [1]")); }, kBadName},
        {"sheet_name_with_slash", [](XlsWriter& b) { b.addSheet(QStringLiteral("2026/2")); }, kBadName},
        {"sheet_name_starting_with_apostrophe", [](XlsWriter& b) { b.addSheet(QStringLiteral("'Itens")); }, kBadName},
        {"sheet_name_twice_in_other_case",
         [](XlsWriter& b) {
             // The first call must succeed. Names are compared without regard to case, and the
             // message quotes the second spelling, the one refused.
             b.addSheet(QStringLiteral("Itens"));
             b.addSheet(QStringLiteral("ITENS"));
         },
         QStringLiteral("A planilha já tem uma folha chamada \"ITENS\".")},
        {"save_into_a_missing_folder",
         [](XlsWriter& b) {
             // The temporary folder exists but "nao/existe" inside it does not, and save is
             // expected to report that instead of creating it. The folder is removed when the
             // action ends, also when save throws.
             QTemporaryDir folder;
             b.save(folder.filePath(QStringLiteral("nao/existe/COTACAO.XLS")));
         },
         QStringLiteral("Não foi possível gravar o arquivo")},
    };
    return cases;
}

class WriterRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(WriterRefuses, WithAMessage)
{
    // Each case starts with a new writer, so sheets added by one action cannot affect another.
    XlsWriter book;
    try {
        GetParam().action(book);
        FAIL() << "accepted";
    } catch (const platform::Error& error) {
        // On a mismatch the real message is printed, which shows whether the wrong check refused
        // the input or only the wording changed.
        EXPECT_TRUE(error.message().startsWith(GetParam().messageStart)) << error.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WriterRefuses, ::testing::ValuesIn(refusals()),
                         [](const auto& info) { return std::string(info.param.name); });

// The other side of the refusals: a 31-character name, row 65535, column 255, 32,767 characters
// and the last day of 9999 must all pass, so a limit set one too low fails here.
TEST(WriterLimits, LastRowAndColumnAndLongestTextAreAccepted)
{
    XlsWriter book;
    SheetWriter& sheet = book.addSheet(QString(31, u'ç'));
    // ã takes two bytes in UTF-8, as does the ç in the sheet name, so these values pass only if
    // the limits count characters and not encoded bytes.
    sheet.setText(65535, 255, QString(32767, u'ã'));
    sheet.setDate(0, 0, QDate(9999, 12, 31));
    // Producing the bytes checks that the extremes can also be written out, not merely accepted
    // when they are set.
    EXPECT_FALSE(book.toBytes().isEmpty());
}

}  // namespace
}  // namespace spreadsheettest
