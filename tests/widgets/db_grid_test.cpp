/*
 * Drives a ui::DbGrid bound to a db::Query from both sides: mouse and key events sent to its table
 * view, and calls made on the query. SetUp adds five columns and opens the three item rows that
 * WidgetTest stores. An edit passes through three stages which the tests tell apart: text in an
 * open editor, the field value of the row being edited, and the record in the database. Posts
 * refused in beforePost end up in errors_. Parameterised suites cover footer formats and refused
 * editing, and a derived fixture adds a button column.
 */
#include "platform/errors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/query_model.h"
#include "widget_test.h"

#include <QApplication>
#include <QHeaderView>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

using widgettest::WidgetTest;

// Column indexes, in the order of the addColumn calls in DbGridTest::SetUp; the two have to change
// together. The enum is unscoped so that its values pass as int, and Frete + 1 is the first free
// index.
enum Column { Id, Nome, Preco, Ativo, Frete };

class DbGridTest : public WidgetTest {
protected:
    void SetUp() override
    {
        // The base has to run first: it fills the item table and gives items_ the SQL that
        // openItems() runs.
        WidgetTest::SetUp();
        grid_ = add<ui::DbGrid>();
        grid_->setGeometry(0, 0, 800, 400);
        grid_->addColumn({.name = "colId", .caption = "Id", .fieldName = "id", .width = 40});
        grid_->addColumn({.caption = "Nome", .fieldName = "nome", .width = 120,
                          .footer = {ui::FooterSummary::Count, "Total: ,0", "id"}});
        grid_->addColumn({.caption = "Preço", .fieldName = "preco", .displayFormat = ",0.00",
                          .footer = {ui::FooterSummary::Sum, ",0.00", {}}});
        grid_->addColumn({.caption = "Ativo", .fieldName = "ativo", .checkBox = true, .checkValues = {"S", "N"}});
        grid_->addColumn({.caption = "Frete", .fieldName = "frete", .readOnly = true});
        grid_->setFooterVisible(true);
        grid_->setQuery(&items_);
        openItems();
    }

    QTableView* view() { return grid_->view(); }
    QModelIndex cell(int row, int column) { return grid_->model()->index(row, column); }
    QVariant shown(int row, int column, int role = Qt::DisplayRole) { return cell(row, column).data(role); }
    void click(int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        // visualRect() gives viewport coordinates, so the click goes to the viewport. The cell has
        // to be in sight.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, modifiers, view()->visualRect(cell(row, column)).center());
    }
    // Clicks a cell and types into it: the first key opens the cell's editor.
    void typeInto(int row, int column, const QString& text)
    {
        click(row, column);
        // Only the first key goes to the view. An opened editor takes the focus, so the rest goes
        // to whatever has it by then; where editing is refused, that is still the view. The first
        // character must exist in Latin-1, as keyClick() takes a char.
        QTest::keyClick(view(), text.at(0).toLatin1());
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    }

    ui::DbGrid* grid_ = nullptr;
};

TEST_F(DbGridTest, ShowsValuesInTheColumnsFormatsAndTicksForCheckBoxColumns)
{
    items_.fieldOptions("preco").displayFormat = ",0.0000";  // the column's format wins
    EXPECT_EQ(shown(0, Preco), QVariant("1.234,50"));
    EXPECT_EQ(shown(2, Preco), QVariant(QString()));
    EXPECT_EQ(shown(1, Nome), QVariant(QString::fromUtf8("Feijão")));
    EXPECT_TRUE(shown(0, Preco, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_TRUE(shown(0, Nome, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft);
    EXPECT_EQ(shown(0, Ativo, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(shown(1, Ativo, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(grid_->model()->headerData(Preco, Qt::Horizontal), QVariant(QString::fromUtf8("Preço")));
    EXPECT_EQ(view()->columnWidth(Nome), 120);
    EXPECT_EQ(grid_->findColumn("colId"), Id);
    EXPECT_EQ(grid_->findColumn("PRECO"), Preco);
}

struct FooterCase {
    ui::FooterSummary summary;
    const char* expected;
};

class DbGridFooter : public DbGridTest, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(DbGridFooter, SummarisesTheColumnInItsFormat)
{
    // A second column on preco with a format of its own, 0.0, which differs from the one in SetUp.
    // Cases that give no footer format fall back on it.
    const int column = grid_->addColumn({.fieldName = "preco", .displayFormat = "0.0", .footer = GetParam().summary});
    EXPECT_EQ(grid_->footerText(column), QString::fromUtf8(GetParam().expected));
}

// The prices are 1234.5, 7.25 and NULL: the sum is 1241.75, which 0.0 rounds to 1241,8. Counting
// the named field id gives 3; with no field named, preco itself is counted and gives 2. The last
// format has a positive and a negative part, and the positive one keeps its leading space.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbGridFooter,
    ::testing::Values(FooterCase{{ui::FooterSummary::Count, "Total: ,0", "id"}, "Total: 3"},
                      FooterCase{{ui::FooterSummary::Count, {}, {}}, "2"},  // NULL prices are not counted
                      FooterCase{{ui::FooterSummary::Sum, ",0.00", {}}, "1.241,75"},
                      FooterCase{{ui::FooterSummary::Sum, {}, {}}, "1241,8"},  // the column's format
                      FooterCase{{ui::FooterSummary::Sum, " ,0.00;- ,0.00", {}}, " 1.241,75"}));

TEST_F(DbGridTest, FootersFollowEditsInsertsAndDeletes)
{
    EXPECT_EQ(grid_->footerText(Nome), QString("Total: 3"));
    EXPECT_EQ(grid_->footerText(Preco), QString("1.241,75"));
    items_.edit();
    items_.fieldByName("preco").setValue(10);
    EXPECT_EQ(grid_->footerText(Preco), QString("17,25"));  // before the post
    items_.post();
    // The new row counts while still unposted: three ids become four, and 10 + 7.25 + 0.75 gives
    // 18,00.
    items_.append();
    items_.fieldByName("id").setValue(4);
    items_.fieldByName("preco").setValue(0.75);
    EXPECT_EQ(grid_->footerText(Nome), QString("Total: 4"));
    EXPECT_EQ(grid_->footerText(Preco), QString("18,00"));
    // Cancelling takes the new row out of the totals. Deleting the first row then leaves items 2
    // and 3, with 7.25 as the one price.
    items_.cancel();
    items_.first();
    items_.deleteRecord();
    EXPECT_EQ(grid_->footerText(Nome), QString("Total: 2"));
    EXPECT_EQ(grid_->footerText(Preco), QString("7,25"));
}

TEST_F(DbGridTest, StyleAndHintHooksReadOtherFieldsOfTheRow)
{
    // The nome cell is styled by another field of the same row: row 0 has ativo S and is styled,
    // row 1 has N and its colour role stays invalid.
    grid_->setCellStyleHook([](const ui::GridCell& cell, ui::CellStyle& style) {
        if (cell.definition().fieldName == "nome" && cell.text("ativo") == "S") {
            style.text = Qt::red;
            style.background = QColor(215, 255, 255);
            style.bold = true;
        }
    });
    // An empty string means no hint: row 2 has no price, so its tooltip role gives an invalid
    // variant.
    grid_->setCellHintHook([](const ui::GridCell& cell) {
        return cell.column() == Preco && !cell.value().isNull() ? QString("Fornecedor %1").arg(cell.number("fornecedor")) : QString();
    });
    EXPECT_EQ(shown(0, Nome, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(shown(0, Nome, Qt::BackgroundRole).value<QColor>(), QColor(215, 255, 255));
    EXPECT_TRUE(shown(0, Nome, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(shown(1, Nome, Qt::ForegroundRole).isValid());
    EXPECT_FALSE(shown(0, Preco, Qt::ForegroundRole).isValid());
    EXPECT_EQ(shown(1, Preco, Qt::ToolTipRole), QVariant("Fornecedor 200"));
    EXPECT_FALSE(shown(2, Preco, Qt::ToolTipRole).isValid());
}

TEST_F(DbGridTest, CurrentRowFollowsClicksAndQueryMoves)
{
    click(2, Nome);
    EXPECT_EQ(items_.currentRow(), 2);
    items_.first();
    EXPECT_EQ(view()->currentIndex().row(), 0);
    items_.locate({"id"}, {2});
    EXPECT_EQ(view()->currentIndex().row(), 1);
    items_.close();
    items_.open();
    EXPECT_EQ(view()->currentIndex().row(), 0);
}

TEST_F(DbGridTest, TitleClickIsReportedAndTheRowsStayAsTheyAre)
{
    QSignalSpy clicked(grid_, &ui::DbGrid::titleClicked);
    click(1, Nome);
    const QHeaderView* header = view()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(Preco) + 5, header->height() / 2));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), Preco);
    EXPECT_EQ(shown(0, Nome), QVariant("Arroz"));
    EXPECT_EQ(items_.currentRow(), 1);

    grid_->setSortOrder(Preco, ui::SortOrder::Descending);
    EXPECT_FALSE(grid_->model()->headerData(Preco, Qt::Horizontal, Qt::DecorationRole).isNull());
    EXPECT_TRUE(grid_->model()->headerData(Nome, Qt::Horizontal, Qt::DecorationRole).isNull());
    EXPECT_EQ(shown(0, Nome), QVariant("Arroz"));
}

TEST_F(DbGridTest, SeveralRowsCanBeSelected)
{
    grid_->setMultiSelect(true);
    click(0, Nome);
    click(2, Nome, Qt::ControlModifier);
    EXPECT_EQ(grid_->selectedRows(), (QList<int>{0, 2}));
    EXPECT_EQ(items_.currentRow(), 2);
    click(1, Nome);
    EXPECT_EQ(grid_->selectedRows(), (QList<int>{1}));
}

TEST_F(DbGridTest, TypingInACellEditsTheRowAndMovingToAnotherRowPostsIt)
{
    typeInto(0, Nome, "Milho");
    EXPECT_EQ(items_.state(), db::State::Edit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();  // the table writes an editor closed by Enter from the event loop
    EXPECT_EQ(items_.fieldByName("nome").asString(), QString("Milho"));
    // Enter moved the text into the field only; the database keeps the old name until the click on
    // another row posts the edit.
    EXPECT_EQ(stored("nome", 1), QVariant("Arroz"));

    click(1, Nome);
    EXPECT_EQ(items_.state(), db::State::Browse);
    EXPECT_EQ(stored("nome", 1), QVariant("Milho"));
}

TEST_F(DbGridTest, TextTypedInACellReachesThePostWithoutLeavingTheCell)
{
    typeInto(1, Preco, "9,5");
    // The editor is still open, so the post has to fetch its text first or 9,5 would be lost. The
    // comma is the decimal separator.
    items_.post();
    EXPECT_DOUBLE_EQ(stored("preco", 2).toDouble(), 9.5);
}

TEST_F(DbGridTest, QueryMovedByCodeTakesTheCellBeingTypedToItsOwnRow)
{
    typeInto(0, Nome, "Centeio");
    int scrolls = 0;
    // Bringing the view to the query's new row must not move the query a second time, hence
    // exactly one scroll.
    items_.afterScroll = [&](db::Query&) { ++scrolls; };
    // The open editor belongs to the row being left: its text has to be posted before the query
    // moves, or Centeio would land in item 2.
    items_.next();
    EXPECT_EQ(stored("nome", 1), QVariant("Centeio"));
    EXPECT_EQ(stored("nome", 2), QVariant(QString::fromUtf8("Feijão")));
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(items_.currentRow(), 1);
    EXPECT_EQ(view()->currentIndex().row(), 1);
    EXPECT_EQ(items_.state(), db::State::Browse);
}

TEST_F(DbGridTest, CancelDropsTheCellBeingTyped)
{
    typeInto(1, Nome, "Cevada");
    items_.cancel();
    EXPECT_EQ(QApplication::focusWidget(), view());  // the editor is gone
    click(2, Nome);
    EXPECT_EQ(items_.state(), db::State::Browse);
    EXPECT_EQ(stored("nome", 2), QVariant(QString::fromUtf8("Feijão")));
}

TEST_F(DbGridTest, RefusedPostKeepsTheGridOnTheRowBeingEdited)
{
    items_.beforePost = [](db::Query&) { throw platform::Error("Preço inválido"); };
    typeInto(0, Preco, "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    click(2, Nome);
    // One refused move gives one error. Afterwards the query, the current index and the selection
    // must agree on row 0, and the typed 5 stays in the field for correction.
    EXPECT_EQ(errors_, QStringList{"Preço inválido"});
    EXPECT_EQ(items_.currentRow(), 0);
    EXPECT_EQ(items_.state(), db::State::Edit);
    EXPECT_EQ(view()->currentIndex().row(), 0);
    EXPECT_EQ(grid_->selectedRows(), QList<int>{0});
    EXPECT_EQ(items_.fieldByName("preco").asFloat(), 5.0);
}

enum class Refusal { ReadOnlyColumn, ReadOnlyField, ReadOnlyGrid };

class DbGridRefusesEditing : public DbGridTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(DbGridRefusesEditing, TypingChangesNothing)
{
    int column = Nome;
    if (GetParam() == Refusal::ReadOnlyColumn)
        column = Frete;
    else if (GetParam() == Refusal::ReadOnlyField)
        items_.fieldOptions("nome").readOnly = true;
    else
        grid_->setReadOnly(true);
    typeInto(0, column, "X");
    EXPECT_EQ(items_.state(), db::State::Browse);
    EXPECT_EQ(QApplication::focusWidget(), view());  // no editor opened
    EXPECT_FALSE(cell(0, column).flags() & Qt::ItemIsEditable);
    EXPECT_EQ(stored("nome", 1), QVariant("Arroz"));
}

INSTANTIATE_TEST_SUITE_P(Cases, DbGridRefusesEditing,
                         ::testing::Values(Refusal::ReadOnlyColumn, Refusal::ReadOnlyField, Refusal::ReadOnlyGrid));

TEST_F(DbGridTest, CheckBoxColumnTogglesWithAClickOrSpace)
{
    click(1, Nome);
    // The row is already current, so this click just toggles: item 2 goes from N to S, and Space
    // takes it back. Nothing is posted, so cancel() can drop it.
    click(1, Ativo);
    EXPECT_EQ(items_.fieldByName("ativo").asString(), QString("S"));
    EXPECT_EQ(items_.state(), db::State::Edit);
    QTest::keyClick(view(), Qt::Key_Space);
    EXPECT_EQ(items_.fieldByName("ativo").asString(), QString("N"));
    items_.cancel();

    // This is a local copy, so the change reaches the grid through setColumn(). With postOnCheck,
    // one click on row 0, not the current row, moves there, toggles S to N and posts.
    ui::GridColumn ativo = grid_->column(Ativo);
    ativo.postOnCheck = true;
    grid_->model()->setColumn(Ativo, ativo);
    click(0, Ativo);
    EXPECT_EQ(items_.state(), db::State::Browse);
    EXPECT_EQ(stored("ativo", 1), QVariant("N"));
}

class DbGridButton : public DbGridTest {
protected:
    void SetUp() override
    {
        DbGridTest::SetUp();
        button_ = grid_->addColumn({.name = "colButton", .caption = "...", .width = 22, .button = true});
    }

    int button_ = -1;
};

TEST_F(DbGridButton, ClickOnAButtonReportsItsColumnOnTheRowItMovedTo)
{
    QSignalSpy clicked(grid_, &ui::DbGrid::buttonClicked);
    // The grid moves to row 1 before it reports the click. Pressing a button starts no edit, and
    // Space presses the button of the current cell again.
    click(1, button_);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), button_);
    EXPECT_EQ(items_.currentRow(), 1);
    EXPECT_EQ(items_.state(), db::State::Browse);
    QTest::keyClick(view(), Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(DbGridButton, ShowsItsCaptionOnTheButtonsAndAnEmptyTitle)
{
    EXPECT_EQ(grid_->model()->headerData(button_, Qt::Horizontal), QVariant(QString()));
    EXPECT_EQ(grid_->column(button_).caption, QString("..."));
    EXPECT_EQ(view()->columnWidth(button_), 22);
    EXPECT_FALSE(cell(0, button_).flags() & Qt::ItemIsEditable);
    // The empty value of the last row draws a blank cell; the button draws a bevel and its text.
    const auto colours = [this](const QModelIndex& index) {
        // Trims the last pixel column and row before counting distinct colours. A blank cell is
        // one flat colour, so more than 3 means something was drawn.
        const QImage image = view()->viewport()->grab(view()->visualRect(index).adjusted(0, 0, -1, -1)).toImage();
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seen.insert(image.pixel(x, y));
        return seen.size();
    };
    EXPECT_EQ(colours(cell(2, Frete)), 1);
    EXPECT_GT(colours(cell(2, button_)), 3);
}

TEST_F(DbGridButton, ButtonOnARowTheGridCannotMoveToIsNotClicked)
{
    items_.beforePost = [](db::Query&) { throw platform::Error("Preço inválido"); };
    typeInto(0, Preco, "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QSignalSpy clicked(grid_, &ui::DbGrid::buttonClicked);
    // The click has to leave row 0, whose pending price beforePost refuses. The move fails, so no
    // click may be reported for row 2.
    click(2, button_);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(items_.currentRow(), 0);
    EXPECT_EQ(errors_, QStringList{"Preço inválido"});
}

TEST_F(DbGridTest, ColumnsAddedInCodeHideAndShowAgainAcrossReopening)
{
    const int fornecedor = grid_->addColumn({.caption = "Fornecedor", .fieldName = "fornecedor", .width = 90, .visible = false});
    EXPECT_TRUE(view()->isColumnHidden(fornecedor));
    grid_->setColumnVisible(fornecedor, true);
    EXPECT_FALSE(view()->isColumnHidden(fornecedor));
    EXPECT_EQ(shown(1, fornecedor), QVariant("200"));
    grid_->setColumnVisible(Frete, false);

    items_.close();
    items_.open();
    EXPECT_TRUE(view()->isColumnHidden(Frete));
    EXPECT_FALSE(grid_->column(Frete).visible);
    EXPECT_EQ(view()->columnWidth(fornecedor), 90);
    grid_->setColumnVisible(Frete, true);
    EXPECT_FALSE(view()->isColumnHidden(Frete));
}

TEST_F(DbGridTest, ColumnsAddedTogetherToAnOpenGridShowTheirFieldsInOrder)
{
    const ui::GridColumn novas[] = {
        {.caption = "Fornecedor", .fieldName = "fornecedor", .width = 90, .visible = false},
        {.caption = "Preço de novo", .fieldName = "preco", .width = 70, .displayFormat = ",0.00"},
        {.caption = "Código", .fieldName = "id", .width = 50},
    };
    const int primeira = grid_->addColumns(novas);
    // Frete is index 4, so the first new column gets 5 and the count becomes 8.
    ASSERT_EQ(primeira, Frete + 1);
    ASSERT_EQ(grid_->columnCount(), Frete + 4);
    EXPECT_TRUE(view()->isColumnHidden(primeira));
    EXPECT_FALSE(view()->isColumnHidden(primeira + 1));
    EXPECT_FALSE(view()->isColumnHidden(primeira + 2));
    // The hidden first column still takes an index, so price and id sit at primeira + 1 and + 2.
    // Comparing them with the columns from SetUp would reveal a shift.
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(shown(r, primeira + 1), shown(r, Preco)) << "row " << r;
        EXPECT_EQ(shown(r, primeira + 2), shown(r, Id)) << "row " << r;
    }
    EXPECT_EQ(grid_->model()->headerData(primeira + 2, Qt::Horizontal).toString(), QString("Código"));
    EXPECT_EQ(grid_->addColumns({}), grid_->columnCount());
}

}  // namespace
