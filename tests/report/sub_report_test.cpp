// Sub-reports: a list of another query's rows inside a band, moving what lies below it.
#include "platform/report/calculation.h"
#include "platform/report/data_text.h"
#include "platform/report/label.h"
#include "platform/report/report.h"
#include "platform/report/sub_report.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

class SubReportTest : public ReportTest {};

TEST_F(SubReportTest, InstallmentsListTakesTheRoomOfItsRowsInTheOrderBand)
{
    // Order 1 has three installments, order 2 none and order 3 one, so the list is tried long,
    // empty and short.
    exec("create temp table ordem (numero numeric);"
         "create temp table parcela (numero numeric, dias numeric, valor numeric);"
         "insert into ordem values (1), (2), (3);"
         "insert into parcela values (1, 30, 1000.5), (1, 60, 1000.5), (1, 90, 1000.5), (3, 30, 250)");
    auto orders = open("select * from ordem order by numero");
    db::Query installments;
    // The query is only prepared here; the band's hook binds the order number and opens it.
    installments.setSqlText("select * from parcela where numero = :numero order by dias");

    report::Report r;
    r.setDataSource(orders.get());
    report::Band& band = r.detail();
    band.setHeight(50);
    band.addDataText("numero", QRectF(0, 0, 100, 14)).setDisplayFormat("'Ordem '0");
    // The list is designed from 20 to 30 and the label below starts at 34. What the list prints
    // beyond 10 units must push the label down and lengthen the band by the same amount.
    report::SubReport& list = band.addSubReport(QRectF(20, 20, 300, 10));
    list.setDataSource(&installments);
    list.header().setHeight(14);
    list.header().addLabel("Valor Parcela", QRectF(60, 0, 100, 14));
    list.detail().setHeight(14);
    list.detail().addDataText("dias", QRectF(0, 0, 50, 14));
    list.detail().addDataText("valor", QRectF(60, 0, 100, 14)).setDisplayFormat(",0.00");
    list.footer().setHeight(14);
    // The sum covers one run of the list and starts again for the next order: 3 * 1000.50 =
    // 3001.50, then 0.00, then 250.00.
    list.footer().addCalculation(report::Calculation::Function::Sum, "valor", QRectF(60, 0, 100, 14)).setDisplayFormat("'Total '#,0.00");
    band.addLabel("Processo de Compra:", QRectF(0, 34, 100, 14));
    // Runs before each order prints, with orders on that order's row. The installments are closed,
    // given the new number and reopened, so the list finds the right rows when the band is laid
    // out; without this it would not follow the order.
    band.beforePrint = [&](report::Band&) {
        installments.close();
        installments.paramByName("numero").setAsFloat(orders->fieldByName("numero").asFloat());
        installments.open();
    };

    const report::Document document = r.render();

    // Order 2 has no rows, but its list still prints the header and a footer with a total of zero.
    EXPECT_EQ(allTexts(document),
              (QStringList{"Ordem 1", "Valor Parcela", "30", "1.000,50", "60", "1.000,50", "90", "1.000,50", "Total 3.001,50",
                           "Processo de Compra:", "Ordem 2", "Valor Parcela", "Total 0,00", "Processo de Compra:",
                           "Ordem 3", "Valor Parcela", "30", "250,00", "Total 250,00", "Processo de Compra:"}));
    // The list is 10 units tall in design; it prints a header, its rows and a footer of 14 each.
    std::vector<qreal> processTops, orderTops;
    // The three bands together take 110 + 68 + 82 = 260 units and stay on the first page, so their
    // tops can be subtracted directly.
    for (const PrintedText& t : printedTexts(document)) {
        if (t.text == "Processo de Compra:")
            processTops.push_back(t.rect.top());
        if (t.text.startsWith("Ordem "))
            orderTops.push_back(t.rect.top());
    }
    ASSERT_EQ(processTops.size(), 3u);
    const qreal top = kMargin;
    // Order 1 prints a header, three rows and a footer, 5 * 14 = 70 units where 10 were designed.
    // The label moves down by 60, from 34 to 94.
    EXPECT_NEAR(processTops[0] - orderTops[0], 34 + (14 * 5 - 10), 0.01);
    // An empty list still takes 2 * 14 = 28 units, so the label moves by 18, to 52.
    EXPECT_NEAR(processTops[1] - orderTops[1], 34 + (14 * 2 - 10), 0.01);
    EXPECT_NEAR(orderTops[0], top, 0.01);
    EXPECT_NEAR(orderTops[1] - orderTops[0], 50 + (14 * 5 - 10), 0.01) << "the band grows with the list";
    // The band of order 2 measures 50 + 18 = 68 units, so it does not keep the 110 that order 1
    // grew to.
    EXPECT_NEAR(orderTops[2] - orderTops[1], 50 + (14 * 2 - 10), 0.01);
}

}  // namespace
