// What prints without rows: an empty query, or no query at all (a one-page form).
#include "platform/clock.h"
#include "platform/report/calculation.h"
#include "platform/report/data_text.h"
#include "platform/report/label.h"
#include "platform/report/report.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

class DataSourceTest : public ReportTest {};

TEST_F(DataSourceTest, EmptyQueryStillPrintsTitleCaptionsAndSummary)
{
    // The table exists but holds no rows, so the query opens with its fields and nothing to step
    // through.
    createItems(0);
    auto items = open("select * from item");
    report::Report r;
    r.setDataSource(items.get());
    // Without a row there is no key to start a group, so this caption must be missing from the
    // output.
    r.addGroup("grupo").header().addLabel("Grupo", QRectF(0, 0, 100, 14));
    r.title().setHeight(20);
    r.title().addLabel("Relação de Itens", QRectF(0, 0, 200, 14));
    r.columnHeader().setHeight(16);
    r.columnHeader().addLabel("Nome", QRectF(0, 0, 100, 14));
    r.detail().setHeight(14);
    r.detail().addDataText("nome", QRectF(0, 0, 100, 14));
    r.summary().setHeight(14);
    r.summary().addLabel("Total:", QRectF(0, 0, 50, 14));
    // A sum over no rows prints as zero in the display format, "0,00", rather than as a blank.
    r.summary().addCalculation(report::Calculation::Function::Sum, "preco", QRectF(50, 0, 100, 14)).setDisplayFormat(",0.00");
    // With no current row this field adds no text at all, not even an empty one.
    r.summary().addDataText("nome", QRectF(150, 0, 100, 14));

    const report::Document document = r.render();

    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_EQ(allTexts(document), (QStringList{"Relação de Itens", "Nome", "Total:", "0,00"}));
}

TEST_F(DataSourceTest, FormWithoutQueryPrintsItsDetailOnce)
{
    // No data source is set, which is what makes the detail print exactly once.
    report::Report form;
    form.detail().setHeight(30);
    form.detail().addLabel("Solicitamos proposta para fornecimento de materiais abaixo relacionados.", QRectF(0, 0, 500, 14));
    // Counts that single pass as record 1, although no record exists.
    form.detail().addSystemData(report::SystemData::Kind::RecordNumber, QRectF(0, 16, 20, 14));
    form.summary().setHeight(14);
    form.summary().addSystemData(report::SystemData::Kind::PrintDateTime, QRectF(0, 0, 200, 14)).setDisplayFormat("dd/mm/yyyy h:nn");
    // A fixed time makes the output predictable: 09:07 prints as "9:07", since h has no leading
    // zero and nn has two digits.
    platform::setLocalClock([] { return db::naive(QDate(2026, 3, 5), QTime(9, 7)); });

    const report::Document document = form.render();
    // The clock is shared by the whole program, so it is reset before the checks and cannot affect
    // later tests.
    platform::setLocalClock({});

    EXPECT_EQ(allTexts(document),
              (QStringList{"Solicitamos proposta para fornecimento de materiais abaixo relacionados.", "1", "05/03/2026 9:07"}));
}

}  // namespace
