// Groups: headers and footers where the key changes, per-group totals, nesting, new pages.
#include "platform/report/calculation.h"
#include "platform/report/data_text.h"
#include "platform/report/label.h"
#include "platform/report/report.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;
using Function = report::Calculation::Function;

struct GroupCase {
    bool newPagePerGroup;
    // Pages count from zero.
    std::vector<int> footerPages;  // the page of each group's footer
};

class GroupTotals : public ReportTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupTotals, FooterShowsTheGroupSumAndTheDetailCountsWithinTheGroup)
{
    createItems(25);  // groups A (1-10), B (11-20), C (21-25)
    auto items = open("select * from item order by id");
    report::Report r;
    r.setDataSource(items.get());
    report::Group& group = r.addGroup("grupo");
    // The only setting that differs between the two cases; texts and sums must be the same in
    // both.
    group.setStartsNewPage(GetParam().newPagePerGroup);
    group.header().setHeight(16);
    group.header().addLabel("Grupo:", QRectF(0, 0, 40, 14));
    group.header().addDataText("grupo", QRectF(40, 0, 40, 14));
    r.detail().setHeight(14);
    // Without a field name the calculation counts rows, and the reset group makes it start again
    // at 1 in each group.
    r.detail().addCalculation(Function::Count, {}, QRectF(0, 0, 30, 14)).setResetGroup(&group);
    r.detail().addDataText("nome", QRectF(40, 0, 100, 14));
    group.footer().setHeight(16);
    report::Calculation& groupSum = group.footer().addCalculation(Function::Sum, "preco", QRectF(200, 0, 100, 14));
    groupSum.setResetGroup(&group);
    groupSum.setDisplayFormat("'Total do grupo: ',0.00");
    r.summary().setHeight(16);
    // With no reset group, this sum runs over the whole report: 67.900,80 + 191.356,80 +
    // 141.974,40 = 401.232,00.
    r.summary().addCalculation(Function::Sum, "preco", QRectF(200, 0, 100, 14)).setDisplayFormat("'Total geral: ',0.00");
    r.summary().addCalculation(Function::Count, {}, QRectF(320, 0, 100, 14)).setDisplayFormat("0' itens'");

    const report::Document document = r.render();

    std::vector<int> footerPages;
    QStringList totals, counts;
    for (const PrintedText& t : printedTexts(document)) {
        if (t.text.startsWith("Total do grupo: ")) {
            totals << t.text;
            footerPages.push_back(t.page);
        }
        // The header's caption also starts at the left edge and is collected too, while the key at
        // offset 40 falls outside. Each group therefore yields "Grupo:" followed by its counts.
        if (t.rect.left() < kMargin + 40)  // the running count at the left of each detail
            counts << t.text;
    }
    EXPECT_EQ(totals, (QStringList{"Total do grupo: 67.900,80", "Total do grupo: 191.356,80", "Total do grupo: 141.974,40"}));
    EXPECT_EQ(footerPages, GetParam().footerPages);
    // The summary must fit below the last footer: a footer on page index 2 means 3 pages in all.
    EXPECT_EQ(document.pageCount(), footerPages.back() + 1);
    QStringList expectedCounts;
    for (int size : {10, 10, 5}) {
        expectedCounts << "Grupo:";
        for (int n = 1; n <= size; ++n)
            expectedCounts << QString::number(n);
    }
    EXPECT_EQ(counts, expectedCounts);
    const QStringList last = pageTexts(document, document.pageCount() - 1);
    EXPECT_TRUE(last.contains("Total geral: 401.232,00"));
    EXPECT_TRUE(last.contains("25 itens"));
}

// With a page per group the first footer is still on page 0, so the first group must not leave an
// empty page ahead of it.
INSTANTIATE_TEST_SUITE_P(PageBreaks, GroupTotals,
                         ::testing::Values(GroupCase{false, {0, 0, 0}}, GroupCase{true, {0, 1, 2}}),
                         [](const auto& info) { return info.param.newPagePerGroup ? "NewPagePerGroup" : "SamePage"; });

class NestedGroups : public ReportTest {};

TEST_F(NestedGroups, InnerGroupClosesBeforeItsOuterGroupAndRestartsWithIt)
{
    // F1 ends and F2 begins with the same currency, US$. The inner key does not change there, so
    // only the change of supplier can close the inner group; otherwise 5 and 7 would be added
    // together.
    exec("create temp table credito (fornecedor text, moeda text, valor numeric);"
         "insert into credito values ('F1', 'R$', 10), ('F1', 'R$', 20), ('F1', 'US$', 5), ('F2', 'US$', 7)");
    // Groups break where the key changes from one row to the next, so the rows must be sorted by
    // the outer key and then the inner one.
    auto credits = open("select * from credito order by fornecedor, moeda, valor");
    report::Report r;
    r.setDataSource(credits.get());
    // The group added first is the outer one.
    report::Group& supplier = r.addGroup("fornecedor");
    report::Group& currency = r.addGroup("moeda");
    for (report::Group* group : {&supplier, &currency}) {
        group->header().setHeight(14);
        group->header().addDataText(group->keyField(), QRectF(0, 0, 60, 14));
        group->footer().setHeight(14);
        report::Calculation& sum = group->footer().addCalculation(Function::Sum, "valor", QRectF(0, 0, 100, 14));
        sum.setResetGroup(group);
        sum.setDisplayFormat(group == &supplier ? "'Fornecedor: '0.00" : "'Moeda: '0.00");
        // A footer prints only once its group has ended, yet it must show the key of the group it
        // closes: "R$" after 30,00, not the "US$" that follows.
        group->footer().addDataText(group->keyField(), QRectF(100, 0, 60, 14));  // of the group's last row
    }
    r.detail().setHeight(14);
    r.detail().addDataText("valor", QRectF(100, 0, 60, 14)).setDisplayFormat("0.00");

    const report::Document document = r.render();

    // At the end of F1 the currency footer (5,00) comes before the supplier's, whose 35,00 is 10 +
    // 20 + 5. F2 then prints both headers again, although its currency is unchanged.
    EXPECT_EQ(allTexts(document),
              (QStringList{"F1", "R$", "10,00", "20,00", "Moeda: 30,00", "R$", "US$", "5,00", "Moeda: 5,00", "US$",
                           "Fornecedor: 35,00", "F1", "F2", "US$", "7,00", "Moeda: 7,00", "US$", "Fornecedor: 7,00", "F2"}));
}

}  // namespace
