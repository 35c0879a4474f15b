// Word-wrapped texts: growing bands, pushing what lies below, continuing on the next pages.
#include "platform/report/data_text.h"
#include "platform/report/label.h"
#include "platform/report/report.h"
#include "platform/report/system_data.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

// The note goes into an SQL literal between single quotes, so it must hold no apostrophe. Its
// words are parted by single spaces, which lets the tests join the wrapped lines with one space
// and get the same text back.
const QString kLongNote = "Entregar o material no almoxarifado central em dias úteis, das oito às dezessete horas, "
                          "com nota fiscal e certificado de qualidade anexos ao pedido de compra.";

class MemoTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        exec("create temp table nota (id numeric, obs text)");
    }
};

TEST_F(MemoTest, StretchingTextGrowsItsBandAndPushesDownWhatLiesBelow)
{
    exec(QStringLiteral("insert into nota values (1, '%1'), (2, 'curta')").arg(kLongNote));
    auto notes = open("select * from nota order by id");
    report::Report r;
    r.setDataSource(notes.get());
    // In design the memo ends at 16 and the label starts at 18, a gap of 2. From the label's top
    // to the band's end there are 34 - 18 = 16 units. Both distances must survive the growth and
    // are checked below.
    r.detail().setHeight(34);
    r.detail().addDataText("id", QRectF(0, 0, 30, 16));
    report::DataText& memo = r.detail().addDataText("obs", QRectF(40, 0, 150, 16));
    memo.setWordWrap(true);
    memo.setStretch(true);
    r.detail().addLabel("fim", QRectF(0, 18, 30, 14));

    const report::Document document = r.render();

    const std::vector<PrintedText> texts = printedTexts(document);
    QStringList lines;
    qreal lastLineBottom = 0;
    // Only the memo starts 40 units in from the margin; the id and the label start at 0. The
    // second row's "curta" stands in the same column and is left out, so lastLineBottom ends on
    // the first row's last line.
    for (const PrintedText& t : texts)
        if (t.rect.left() >= kMargin + 40 && t.text != "curta") {
            lines << t.text;
            lastLineBottom = t.rect.bottom();
        }
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.join(' '), kLongNote);
    // The search stops at the first "fim", which belongs to row 1, the row with the long note.
    const auto firstEnd = std::find_if(texts.begin(), texts.end(), [](const PrintedText& t) { return t.text == "fim"; });
    ASSERT_NE(firstEnd, texts.end());
    EXPECT_NEAR(firstEnd->rect.top(), lastLineBottom + 2, 0.01) << "the label keeps its distance from the memo";
    const auto second = std::find_if(texts.begin(), texts.end(), [](const PrintedText& t) { return t.text == "2"; });
    ASSERT_NE(second, texts.end());
    // The label's top is already shifted by the growth, so adding the 16 units designed below it
    // gives the end of the grown band, where row 2 begins.
    EXPECT_NEAR(second->rect.top(), firstEnd->rect.top() + 16, 0.01) << "the next row follows the grown band";
}

TEST_F(MemoTest, WrappedTextThatDoesNotStretchShowsTheLinesThatFit)
{
    exec(QStringLiteral("insert into nota values (1, '%1')").arg(kLongNote));
    auto notes = open("select * from nota");
    report::Report r;
    r.setDataSource(notes.get());
    r.detail().setHeight(40);
    report::DataText& memo = r.detail().addDataText("obs", QRectF(0, 0, 150, 30));  // room for two lines
    memo.setWordWrap(true);

    const report::Document document = r.render();

    const QStringList lines = allTexts(document);
    ASSERT_EQ(lines.size(), 2);
    // The two lines must be the beginning of the note; what does not fit in the 30 units is
    // dropped and the band does not grow.
    EXPECT_TRUE(kLongNote.startsWith(lines.join(' ')));
}

TEST_F(MemoTest, TextLongerThanAPageContinuesOnTheNextPagesBetweenLines)
{
    // Each line is short enough for the memo's 300 units, so wrapping adds no breaks and each
    // number should print as one text of its own.
    QStringList numbered;
    for (int n = 1; n <= 250; ++n)
        numbered << QStringLiteral("linha %1").arg(n);
    exec(QStringLiteral("insert into nota values (1, '%1')").arg(numbered.join('\n')));
    auto notes = open("select * from nota");
    report::Report r;
    r.setDataSource(notes.get());
    r.detail().setHeight(40);
    r.detail().addLabel("Observação:", QRectF(0, 0, 100, 14));
    report::DataText& memo = r.detail().addDataText("obs", QRectF(0, 20, 300, 14));
    memo.setWordWrap(true);
    memo.setStretch(true);
    r.pageFooter().setHeight(20);
    r.pageFooter().addSystemData(report::SystemData::Kind::PageNumber, QRectF(0, 4, 30, 14));

    const report::Document document = r.render();

    // With three pages or more, at least one page in the middle is filled by the continued text
    // alone, with a break both before and after it.
    ASSERT_GE(document.pageCount(), 3);
    QStringList lines;
    for (const PrintedText& t : printedTexts(document))
        if (t.text.startsWith("linha ")) {
            lines << t.text;
            // The footer stands on the bottom margin and is 20 units tall, so its top is the page
            // height less both. The 0.01 added below absorbs rounding.
            const qreal footerTop = document.pageSize().height() - kMargin - 20;
            EXPECT_LE(t.rect.bottom(), footerTop + 0.01) << t.text.toStdString() << " runs into the page footer";
        }
    // Equal lists mean that no line was lost, printed twice or split at a page break.
    EXPECT_EQ(lines, numbered);
    EXPECT_EQ(pageTexts(document, 0).first(), "Observação:");
    EXPECT_TRUE(pageTexts(document, 1).first().startsWith("linha ")) << "the second page goes on with the text";
}

}  // namespace
