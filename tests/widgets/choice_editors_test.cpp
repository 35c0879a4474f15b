/*
 * Drives the check box, the radio group and the lookup combo box with simulated clicks and keys
 * and checks what reaches the row they are bound to. In most tests the rows are opened, the editor
 * is bound with setField(), the user's act is played, and the state and fields of items_ are
 * compared. A choice puts the row in Edit and changes the field at once, but the table changes
 * only at post(), so stored() is read after it. The lookup tests add a second query, which
 * supplies the list.
 */
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_lookup_combo_box.h"
#include "platform/widgets/db_radio_group.h"
#include "widget_test.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTest>

namespace {

using widgettest::WidgetTest;

// ---- check box ----

using DbCheckBoxTest = WidgetTest;

// One row of items_, how the box must show it, and what one toggle must leave in the table.
struct CheckCase {
    const char* field;
    ui::CheckValues values;
    int id;
    bool shownTicked;
    bool bySpace;  // else by a click
    // Compared as text, so the number 0 matches a column that comes back as another numeric type.
    QVariant storedAfter;
};

class DbCheckBoxStoredValues : public DbCheckBoxTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(DbCheckBoxStoredValues, ShowsTheFieldAndWritesTheOtherValueWhenToggled)
{
    const CheckCase& c = GetParam();
    openItems();
    // Moves to the case's row before the box is bound, so that the first thing shown is already
    // that row.
    items_.locate({"id"}, {c.id});
    auto* box = add<ui::DbCheckBox>();
    box->setCheckValues(c.values);
    box->setField(&items_, c.field);
    EXPECT_EQ(box->isChecked(), c.shownTicked);

    focus(box);
    if (c.bySpace)
        QTest::keyClick(box, Qt::Key_Space);
    else
        QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(box->isChecked(), !c.shownTicked);
    // The toggle alone must open the edit; the test never calls for it.
    EXPECT_EQ(items_.state(), db::State::Edit);
    items_.post();
    EXPECT_EQ(stored(c.field, c.id).toString(), c.storedAfter.toString());
}

// In the first case row 1 holds S, shows ticked, and a click stores N. In the third, NULL shows
// clear like N does, so the toggle stores S. The last two do the same with 1 and 0.
INSTANTIATE_TEST_SUITE_P(Cases, DbCheckBoxStoredValues,
                         ::testing::Values(CheckCase{"ativo", {"S", "N"}, 1, true, false, "N"},
                                           CheckCase{"ativo", {"S", "N"}, 2, false, true, "S"},
                                           CheckCase{"ativo", {"S", "N"}, 3, false, false, "S"},  // NULL shows clear
                                           CheckCase{"redespacho", {"1", "0"}, 1, true, true, 0},
                                           CheckCase{"redespacho", {"1", "0"}, 2, false, false, 1}));

// Row 1 shows ticked, so a click that got through would clear the box and leave the row in Edit.
TEST_F(DbCheckBoxTest, ReadOnlyBoxRefusesClicks)
{
    openItems();
    auto* box = add<ui::DbCheckBox>();
    box->setCheckValues({"S", "N"});
    box->setField(&items_, "ativo");
    box->setReadOnly(true);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(items_.state(), db::State::Browse);
}

// ---- radio group ----

class DbRadioGroupTest : public WidgetTest {
protected:
    // Labels and stored values pair up by position: the third button, "A Retirar", stands for R.
    ui::DbRadioGroup* freightGroup()
    {
        auto* group = add<ui::DbRadioGroup>();
        group->setColumns(3);
        group->setItems({"Emitente", "Destinatário", "A Retirar"}, {"C", "F", "R"});
        group->setField(&items_, "frete");
        // Set after setField(), so that changes_ counts only what happens once the group is bound.
        group->onChange = [this](QObject*) { ++changes_; };
        group->adjustSize();  // lays the buttons out, to be clicked
        return group;
    }
    // Relies on findChildren() returning the buttons in the order of the items.
    QRadioButton* button(ui::DbRadioGroup* group, int index) { return group->findChildren<QRadioButton*>().at(index); }

    int changes_ = 0;
};

// The rows hold C, F and NULL, so the two moves give the two changes expected at the end; a change
// that comes from the row counts like one made by the user.
TEST_F(DbRadioGroupTest, ShowsTheItemOfTheFieldsValueAndNoneForAnother)
{
    openItems();
    ui::DbRadioGroup* group = freightGroup();
    EXPECT_EQ(group->itemIndex(), 0);
    EXPECT_TRUE(button(group, 0)->isChecked());
    items_.next();
    EXPECT_EQ(group->value(), QString("F"));
    items_.next();  // NULL
    EXPECT_EQ(group->itemIndex(), -1);
    for (QRadioButton* b : group->findChildren<QRadioButton*>())
        EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(changes_, 2);
}

// The field already holds R before post(), unlike the text editors, which keep what is typed until
// the post, Enter or the loss of focus.
TEST_F(DbRadioGroupTest, AClickWritesTheItemsValueAtOnce)
{
    openItems();
    ui::DbRadioGroup* group = freightGroup();
    QTest::mouseClick(button(group, 2), Qt::LeftButton);
    EXPECT_EQ(items_.state(), db::State::Edit);
    EXPECT_EQ(items_.fieldByName("frete").asString(), QString("R"));
    EXPECT_EQ(changes_, 1);
    items_.post();
    EXPECT_EQ(stored("frete", 1), QVariant("R"));
}

TEST_F(DbRadioGroupTest, ReadOnlyGroupRefusesClicks)
{
    openItems();
    ui::DbRadioGroup* group = freightGroup();
    group->setReadOnly(true);
    QTest::mouseClick(button(group, 1), Qt::LeftButton);
    EXPECT_EQ(group->itemIndex(), 0);
    EXPECT_TRUE(button(group, 0)->isChecked());
    EXPECT_EQ(items_.state(), db::State::Browse);
}

// ---- lookup combo box ----

class DbLookupComboBoxTest : public WidgetTest {
protected:
    // The base fixture goes first. The table is dropped before it is created because the database
    // outlives a single test, and the one left by the test before would make the create fail.
    void SetUp() override
    {
        WidgetTest::SetUp();
        exec("drop table if exists fornecedor; create table fornecedor (codigo numeric, razao varchar(40), email text)");
        exec("insert into fornecedor values (100, 'ALFA', 'alfa@x'), (200, 'BETA', 'beta@x'), (300, 'GAMA', 'gama@x')");
        // The order is fixed because the tests count Down keys: ALFA, BETA, GAMA.
        suppliers_.setSqlText("select * from fornecedor order by codigo");
        suppliers_.open();
    }

    ui::DbLookupComboBox* supplierBox()
    {
        auto* box = add<ui::DbLookupComboBox>();
        // "codigo" is the key that goes to the bound field, "razao" the text shown for it.
        box->setListSource(&suppliers_, "codigo", "razao");
        return box;
    }

    // Its current row moves with the choice in the box, so the other columns of the chosen
    // supplier can be read from it.
    db::Query suppliers_;
};

TEST_F(DbLookupComboBoxTest, ShowsTheListTextOfTheKeyAndWritesTheChosenKey)
{
    openItems();
    ui::DbLookupComboBox* box = supplierBox();
    box->setField(&items_, "fornecedor");
    EXPECT_EQ(box->currentText(), QString("ALFA"));
    items_.next();
    EXPECT_EQ(box->currentText(), QString("BETA"));
    EXPECT_EQ(suppliers_.fieldByName("email").asString(), QString("beta@x"));  // the list follows
    items_.next();  // NULL key
    EXPECT_EQ(box->currentIndex(), -1);

    // With nothing selected, the first Down reaches ALFA (100) and the second BETA (200), the key
    // expected in the field.
    focus(box);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentText(), QString("BETA"));
    EXPECT_EQ(items_.fieldByName("fornecedor").asFloat(), 200.0);
    items_.post();
    EXPECT_EQ(stored("fornecedor", 3).toDouble(), 200.0);
}

// The handler reads the key from the box itself, so the box must take the new key before it calls
// onCloseUp. From 100, two Downs pass 200 and stop at 300, and Return accepts it.
TEST_F(DbLookupComboBoxTest, CloseUpHandlerSeesTheKeyChosenInTheList)
{
    ui::DbLookupComboBox* box = supplierBox();
    box->setKeyValue(100);
    QVariant seen;
    box->onCloseUp = [&](QObject*) { seen = box->keyValue(); };
    focus(box);
    box->showPopup();
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    // Lets events still in the queue run before the result is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.toDouble(), 300.0);
    EXPECT_EQ(suppliers_.fieldByName("razao").asString(), QString("GAMA"));
}

// Without setField() there is no row to write to, and the box holds the key alone. Closing and
// reopening the list must neither lose the key nor count as a change, hence one change in total.
TEST_F(DbLookupComboBoxTest, UnboundBoxKeepsItsOwnKeyAndTellsAChange)
{
    ui::DbLookupComboBox* box = supplierBox();
    int changes = 0;
    box->onChange = [&](QObject*) { ++changes; };
    box->setKeyValue(200);
    EXPECT_EQ(box->currentText(), QString("BETA"));
    EXPECT_EQ(box->keyValue().toDouble(), 200.0);

    suppliers_.close();
    suppliers_.open();  // reopening keeps the key shown
    EXPECT_EQ(box->currentText(), QString("BETA"));
    EXPECT_EQ(changes, 1);
}

TEST_F(DbLookupComboBoxTest, ReadOnlyFieldKeepsItsKey)
{
    // Here the field is read-only and not the box, which must find that out through its binding.
    items_.fieldOptions("fornecedor").readOnly = true;
    openItems();
    ui::DbLookupComboBox* box = supplierBox();
    box->setField(&items_, "fornecedor");
    focus(box);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentText(), QString("ALFA"));
    EXPECT_EQ(items_.state(), db::State::Browse);
}

}  // namespace
