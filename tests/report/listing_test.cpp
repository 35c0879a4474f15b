// A listing over many rows: pages, repeated column captions, page numbers, formats.
#include "platform/report/report.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

class ListingTest : public ReportTest {};

TEST_F(ListingTest, RunsOverPagesWithCaptionsOnEachAndNumbersAtTheFoot)
{
    createItems(150);
    auto items = open("select * from item order by id");
    report::Report listing;
    listing.setDataSource(items.get());
    buildItemListing(listing);

    // A4 upright leaves about 1046.9 units between the margins. The first page gives 30 to the
    // title, 18 to the captions and 20 to the footer, so 978.9 / 16 holds 61 rows. Later pages
    // have no title, and 1008.9 / 16 holds 63. That leaves 150 - 61 - 63 = 26.
    const report::Document document = listing.render();

    // 61 rows under the title on the first page, 63 on the next, 26 on the last.
    ASSERT_EQ(document.pageCount(), 3);
    QStringList rows;
    for (int page = 0; page < document.pageCount(); ++page) {
        const QStringList texts = pageTexts(document, page);
        for (const char* caption : {"Código", "Nome", "Preço"})
            EXPECT_EQ(texts.count(caption), 1) << caption << " on page " << page + 1;
        // The footer's texts are expected last among the page's items, in the order they were
        // added to the band. The count is already the final 3 on page 1.
        EXPECT_EQ(texts.mid(texts.size() - 4), (QStringList{"Pag.:", QString::number(page + 1), "/", "3"}));
        const qreal captionsBottom = findText(document, page, "Código")->rect.bottom();
        const qreal footerTop = findText(document, page, "Pag.:")->rect.top();
        // Rows are gathered page by page in print order, so the comparison with expected below
        // catches a row lost, repeated or moved at a page break.
        for (const PrintedText& t : printedTexts(document))
            if (t.page == page && t.text.startsWith("Item ")) {
                EXPECT_GE(t.rect.top(), captionsBottom) << t.text.toStdString();
                EXPECT_LE(t.rect.bottom(), footerTop) << t.text.toStdString();
                rows << t.text;
            }
    }
    QStringList expected;
    for (int id = 1; id <= 150; ++id)
        expected << QStringLiteral("Item %1").arg(id);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(pageTexts(document, 0).count("Relação de Itens"), 1);
    EXPECT_EQ(pageTexts(document, 1).count("Relação de Itens"), 0) << "the title prints on the first page only";
    EXPECT_TRUE(pageTexts(document, 0).contains("1.234,56"));
    // The last row's price is 150 * 1234.56 = 185184.00, printed with Brazilian separators.
    EXPECT_TRUE(pageTexts(document, 2).contains("185.184,00"));
    EXPECT_TRUE(items->eof()) << "the query is walked to its end";
}

TEST_F(ListingTest, SameDataGivesTheSamePages)
{
    createItems(80);
    auto items = open("select * from item order by id");
    report::Report listing;
    listing.setDataSource(items.get());
    buildItemListing(listing);

    const auto first = printedTexts(listing.render());
    // The second render uses the same report and the same query, which the first one has already
    // walked, so it must start again from the first row to give equal pages.
    const auto second = printedTexts(listing.render());

    // Sizes are asserted first because the loop indexes both vectors with the same i.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].page, second[i].page);
        EXPECT_EQ(first[i].rect, second[i].rect);
        EXPECT_EQ(first[i].text, second[i].text);
    }
}

}  // namespace
