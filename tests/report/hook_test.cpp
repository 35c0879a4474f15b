// Before-print hooks: run as each band prints, change texts, hide elements and bands.
#include "platform/report/data_text.h"
#include "platform/report/label.h"
#include "platform/report/report.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

class HookTest : public ReportTest {};

// The test data and hook work on ids 1 to 6: rows 3 and 6 give id % 3 == 0 and drop out, while the
// other four print with a text the hook set, so the "?" from the design appears nowhere.
TEST_F(HookTest, DetailHookChangesALabelAndHidesItForSomeRows)
{
    createItems(6);
    auto items = open("select * from item order by id");
    report::Report r;
    r.setDataSource(items.get());
    r.detail().setHeight(14);
    report::Label& label = r.detail().addLabel("?", QRectF(0, 0, 100, 14));
    // The hook runs during render() with the query standing on the row about to print, which is
    // why it can read the field straight from items. It captures the query and the label by
    // reference, so both must live until render() returns.
    r.detail().beforePrint = [&](report::Band&) {
        const qlonglong id = items->fieldByName("id").asInteger();
        label.setText(QStringLiteral("Nº %1").arg(id));
        // Visibility is set on each run, to true as well as false, because one label object serves
        // all the rows: row 4 has to show again what row 3 hid.
        label.setVisible(id % 3 != 0);
    };

    EXPECT_EQ(allTexts(r.render()), (QStringList{"Nº 1", "Nº 2", "Nº 4", "Nº 5"}));
}

TEST_F(HookTest, HiddenBandTakesNoRoomAndCanBeShownAgain)
{
    createItems(25);
    auto items = open("select * from item order by id");
    report::Report r;
    r.setDataSource(items.get());
    r.detail().setHeight(14);
    r.detail().addDataText("nome", QRectF(0, 0, 100, 14));
    // Rows 11 to 20 carry the letter B. The hook has to run for a hidden band too, otherwise row
    // 21 could not switch it back on.
    r.detail().beforePrint = [&](report::Band& band) { band.setVisible(items->fieldByName("grupo").asString() != "B"); };

    const report::Document document = r.render();

    QStringList expected;
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23, 24, 25})
        expected << QStringLiteral("Item %1").arg(id);
    EXPECT_EQ(allTexts(document), expected);
    // Band and text are both 14 units tall, so touching edges show that the ten hidden rows left
    // no gap of 140 units.
    EXPECT_NEAR(findText(document, 0, "Item 21")->rect.top(), findText(document, 0, "Item 10")->rect.bottom(), 0.01);
}

TEST_F(HookTest, GroupHeaderHookRunsOnceForEachGroupWithItsFirstRowCurrent)
{
    exec("create temp table ordem (numero numeric primary key, enviada numeric default 0);"
         "create temp table item_ordem (numero numeric, material text);"
         "insert into ordem (numero) values (7), (8), (9);"
         "insert into item_ordem select o, 'Material ' || g from generate_series(7, 9) o, generate_series(1, 30) g");
    auto rows = open("select * from item_ordem order by numero, material");
    report::Report r;
    r.setDataSource(rows.get());
    // Each order needs 400 units of header and 30 rows of 16, which makes 880. An A4 page has
    // about 1027 between its margins above the footer, so the 147 left cannot take the next header
    // and it moves to a new page.
    report::Group& order = r.addGroup("numero");
    order.header().setHeight(400);  // too tall for what the first order leaves of its page
    order.header().addDataText("numero", QRectF(0, 0, 100, 14)).setDisplayFormat("'Ordem de Compra Nº '0");
    QStringList marked;
    order.header().beforePrint = [&](report::Band&) {
        marked << rows->fieldByName("material").asString();
        db::Query mark;
        // The update adds 1 instead of setting a flag, so a hook run a second time, for instance
        // when the header moves to a new page, would leave 2 in enviada.
        mark.setSqlText("update ordem set enviada = enviada + 1 where numero = :numero");
        mark.paramByName("numero").setAsFloat(rows->fieldByName("numero").asFloat());
        mark.execSql();
    };
    r.detail().setHeight(16);
    r.detail().addDataText("material", QRectF(0, 0, 200, 14));
    int footers = 0;
    r.pageFooter().setHeight(20);
    r.pageFooter().beforePrint = [&](report::Band&) { ++footers; };

    const report::Document document = r.render();

    EXPECT_EQ(marked, (QStringList{"Material 1", "Material 1", "Material 1"}));
    EXPECT_EQ(scalar("select string_agg(numero || '=' || enviada, ' ' order by numero) from ordem").toString(),
              QString("7=1 8=1 9=1"));
    EXPECT_EQ(footers, document.pageCount()) << "the page footer's hook runs once per page";
    EXPECT_EQ(pageTexts(document, 0).first(), "Ordem de Compra Nº 7");
}

}  // namespace
