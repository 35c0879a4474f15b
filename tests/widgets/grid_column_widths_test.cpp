/*
 * Checks how DbGrid sizes its columns: a declared width grows for numbers, dates, captions,
 * footers and buttons, while plain text keeps its width and appears whole in a hint. Tests build
 * their grid with GridWidths::grid(), which opens the query and lets the event loop run, and then
 * act on data, size, font or caption. Results are read as pixel widths from the view and as the
 * cut texts that testsupport::cutTexts() finds in window_. Tests that bring rows into sight or
 * change the font process events again before measuring.
 */
#include "platform/widgets/db_grid.h"
#include "platform/widgets/query_model.h"
#include "readability.h"
#include "widget_test.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>
#include <functional>

namespace {

using widgettest::WidgetTest;

class GridWidths : public WidgetTest {
protected:
    ui::DbGrid* grid(std::initializer_list<ui::GridColumn> columns, int width = 600, int height = 300)
    {
        auto* g = add<ui::DbGrid>();
        g->setObjectName("grade");
        g->setGeometry(0, 0, width, height);
        for (const ui::GridColumn& column : columns)
            g->addColumn(column);
        g->setQuery(&items_);
        openItems();
        // The rows are measured once the work after the opening is done, as the window's event
        // loop goes on.
        QCoreApplication::processEvents();
        return g;
    }
    int sum(const ui::DbGrid& g)
    {
        int total = 0;
        for (int column = 0; column < g.columnCount(); ++column)
            total += g.view()->columnWidth(column);
        return total;
    }
};

struct WholeCase {
    const char* what;
    ui::GridColumn column;
    // Runs after the grid has opened; left empty by cases whose first contents are already too
    // wide.
    std::function<void(db::Query&)> change;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const WholeCase& c, std::ostream* out) { *out << c.what; }

class GridKeepsWhole : public GridWidths, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(GridKeepsWhole, ColumnGrowsInsteadOfCuttingIt)
{
    ui::DbGrid* g = grid({GetParam().column});
    g->setFooterVisible(true);
    if (GetParam().change)
        GetParam().change(items_);
    EXPECT_EQ(testsupport::cutTexts(window_), QStringList());
    // An empty list of cut texts would also come from a declared width that happened to suffice;
    // the growth shows that it did not.
    EXPECT_GT(g->view()->columnWidth(0), GetParam().column.width);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridKeepsWhole,
    ::testing::Values(
        WholeCase{"a number", {.caption = "P", .fieldName = "preco", .width = 20, .displayFormat = ",0.0000"}, {}},
        WholeCase{"a date", {.caption = "E", .fieldName = "entrega", .width = 20}, {}},
        WholeCase{"a caption", {.caption = "Fornecedor Principal", .fieldName = "fornecedor", .width = 20}, {}},
        WholeCase{"a footer", {.caption = "P", .fieldName = "id", .width = 8, .footer = {ui::FooterSummary::Count, "Total: ,0", {}}}, {}},
        WholeCase{"a text kept whole", {.caption = "N", .fieldName = "nome", .width = 10, .keepWhole = true}, {}},
        WholeCase{"a button", {.caption = "Compras", .width = 10, .button = true}, {}},
        WholeCase{"a number typed later",
                  {.caption = "Preço", .fieldName = "preco", .width = 60, .displayFormat = ",0.00"},
                  [](db::Query& items) {
                      items.edit();
                      // 987.654.321,50 needs more than 60 pixels. The value is not posted, so the
                      // column has to grow with the edit itself.
                      items.fieldByName("preco").setValue(987654321.5);
                  }}));

// A row out of sight when the grid opened, with a number wider than the others.
struct IntoSightCase {
    const char* what;
    std::function<void(ui::DbGrid&, db::Query&)> bring;
};

void PrintTo(const IntoSightCase& c, std::ostream* out) { *out << c.what; }

class GridRowIntoSight : public GridWidths, public ::testing::WithParamInterface<IntoSightCase> {};

TEST_P(GridRowIntoSight, ColumnGrowsForANumberThatComesIntoSight)
{
    // Written before the grid opens, so the query reads the long number from the start, but in row
    // 2, below what a height of 70 pixels shows.
    exec("update item set preco = 987654321.5 where id = 3");
    ui::DbGrid* g = grid({{.caption = "P", .fieldName = "preco", .width = 60, .displayFormat = ",0.00"}}, 200, 70);
    // The row under the viewport's lowest pixel, so a partly visible row counts as seen. rowAt()
    // gives -1 where there is no row, which fails the assertion too: the test needs row 2 to be
    // unseen.
    const int lastInSight = g->view()->rowAt(g->view()->viewport()->height() - 1);
    ASSERT_TRUE(lastInSight == 0 || lastInSight == 1) << "the last row is out of sight";
    const int before = g->view()->columnWidth(0);
    GetParam().bring(*g, items_);
    QCoreApplication::processEvents();
    EXPECT_GT(g->view()->columnWidth(0), before);
    EXPECT_EQ(testsupport::cutTexts(window_), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridRowIntoSight,
    ::testing::Values(
        IntoSightCase{"scrolled", [](ui::DbGrid& g, db::Query&) { g.view()->scrollToBottom(); }},
        IntoSightCase{"the grid made taller", [](ui::DbGrid& g, db::Query&) { g.resize(200, 300); }},
        // The rows seen before are other rows now.
        IntoSightCase{"the first row deleted",
                      [](ui::DbGrid& g, db::Query& items) {
                          // Item 3 moves from row 2 to row 1, a row number that may already have
                          // been measured for item 2. If the grid went by remembered row numbers,
                          // it would pass over the long price.
                          items.first();
                          items.deleteRecord();
                          g.resize(200, 300);
                      }},
        IntoSightCase{"the query opened again, then the grid made taller", [](ui::DbGrid& g, db::Query& items) {
                          items.close();
                          items.open();
                          g.resize(200, 300);
                      }}));

// Translating a screen gives its columns their captions after they were made.
TEST_F(GridWidths, CaptionGivenLaterWidensItsColumnAndNoOther)
{
    ui::DbGrid* g = grid({{.caption = "P", .fieldName = "preco", .width = 60, .displayFormat = ",0.00"},
                          {.caption = "F", .fieldName = "fornecedor", .width = 20}});
    const int preco = g->view()->columnWidth(0);
    g->setColumnCaption(1, QString::fromUtf8("Fornecedor Principal"));
    EXPECT_GT(g->view()->columnWidth(1), 20);
    EXPECT_EQ(g->view()->columnWidth(0), preco);
    EXPECT_EQ(testsupport::cutTexts(window_), QStringList());
}

TEST_F(GridWidths, BiggerFontWidensTheCaptionsAndNumbersColumns)
{
    ui::DbGrid* g = grid({{.caption = "Fornecedor Principal", .fieldName = "fornecedor", .width = 20},
                          {.caption = "P", .fieldName = "preco", .width = 20, .displayFormat = ",0.00"}});
    // Taken after opening, when the contents have already had their effect, so a further increase
    // comes from the font.
    const int caption = g->view()->columnWidth(0);
    const int number = g->view()->columnWidth(1);
    QFont bigger = g->view()->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 2);
    g->view()->setFont(bigger);
    QCoreApplication::processEvents();
    EXPECT_GT(g->view()->columnWidth(0), caption);
    EXPECT_GT(g->view()->columnWidth(1), number);
    EXPECT_EQ(testsupport::cutTexts(window_), QStringList());
}

// The readability checks of the screens stand on this.
TEST_F(GridWidths, ColumnNarrowedByHandIsFoundCut)
{
    ui::DbGrid* g = grid({{.name = "colPreco", .caption = "Preço", .fieldName = "preco", .width = 80, .displayFormat = ",0.0000"}});
    // A width set by hand is left as it is, even below the content. The third item has no price
    // and so adds no entry; the list counts rows from 1.
    g->view()->setColumnWidth(0, 30);
    EXPECT_EQ(testsupport::cutTexts(window_),
              (QStringList{QString::fromUtf8("grade.colPreco title: Preço"), "grade.colPreco row 1: 1.234,5000",
                           "grade.colPreco row 2: 7,2500"}));
}

TEST_F(GridWidths, TextColumnKeepsItsWidthAndShowsTheWholeTextInItsHint)
{
    ui::DbGrid* g = grid({{.caption = "N", .fieldName = "nome", .width = 24}});
    EXPECT_EQ(g->view()->columnWidth(0), 24);
    const QPoint cell = g->view()->visualRect(g->model()->index(1, 0)).center();
    // Sent directly to the viewport in place of a resting mouse; the event carries the same point
    // in viewport and in screen coordinates.
    QHelpEvent help(QEvent::ToolTip, cell, g->view()->viewport()->mapToGlobal(cell));
    QApplication::sendEvent(g->view()->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Feijão"));
    // The tooltip is shared by the whole application and could stay up into the next test.
    QToolTip::hideText();
}

TEST_F(GridWidths, FittedColumnsShareTheWidthInProportionNoneNarrowerThanItsContent)
{
    ui::DbGrid* g = grid({{.caption = "Nome", .fieldName = "nome", .width = 100},
                          {.caption = "Preço", .fieldName = "preco", .width = 50, .displayFormat = ",0.0000"},
                          {.caption = "Frete", .fieldName = "frete", .width = 50},
                          {.caption = "...", .width = 22, .button = true}},
                         400);
    g->setFitColumnsToWidth(true);
    const QTableView* view = g->view();
    EXPECT_EQ(sum(*g), view->viewport()->width());
    // The button keeps its 22 pixels and the others share the rest 100:50:50. Were the viewport
    // 400 wide, 378 would be left, giving about 189, 94 and 94; the tolerance of 2 covers
    // rounding.
    EXPECT_NEAR(view->columnWidth(0), 2 * view->columnWidth(2), 2);
    EXPECT_EQ(view->columnWidth(3), 22) << "a button keeps its width";

    g->resize(150, 300);  // "1.234,5000" needs more than a quarter of it
    EXPECT_EQ(sum(*g), view->viewport()->width());
    // Both declare 50, so the difference shows that the price column was held at its content's
    // width while the other gave way.
    EXPECT_GT(view->columnWidth(1), view->columnWidth(2));
    EXPECT_EQ(testsupport::cutTexts(window_), QStringList());

    g->resize(100, 300);  // not even the contents fit: the grid scrolls sideways
    EXPECT_GT(sum(*g), view->viewport()->width());
    EXPECT_EQ(testsupport::cutTexts(window_), QStringList());
}

}  // namespace
