/*
 * Checks the date editors, the plain one and the one bound to a field, by typing digits, erasing
 * and picking in the calendar. The bound editor hands its text over when the row is posted, so an
 * impossible date stops the post there. The plain editor has no post and complains when the focus
 * leaves it.
 */
#include "platform/errors.h"
#include "platform/widgets/date_edit.h"
#include "platform/widgets/db_date_edit.h"
#include "widget_test.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QTest>

namespace {

using DateEditTest = widgettest::WidgetTest;

// Home puts the cursor on the first digit, so the new digits replace the old date. The slashes are
// not typed: "01042026" gives 01/04/2026.
void typeDate(ui::DateEdit* edit, const char* digits)
{
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, digits);
}

TEST_F(DateEditTest, DbDateEditShowsTheDateAndWritesTheTypedOne)
{
    openItems();
    auto* entrega = add<ui::DbDateEdit>();
    entrega->setField(&items_, "entrega");
    EXPECT_EQ(entrega->text(), QString("15/03/2026"));
    focus(entrega);
    typeDate(entrega, "01042026");
    EXPECT_EQ(items_.state(), db::State::Edit);
    items_.post();
    EXPECT_EQ(stored("entrega", 1).toDate(), QDate(2026, 4, 1));
    // The next row has no date, so the editor must drop the one just typed.
    items_.next();
    EXPECT_TRUE(entrega->isEmpty());
}

TEST_F(DateEditTest, DbDateEditLeftEmptyStoresNull)
{
    openItems();
    auto* entrega = add<ui::DbDateEdit>();
    entrega->setField(&items_, "entrega");
    focus(entrega);
    QTest::keyClick(entrega, Qt::Key_End);
    // Ten strokes from the end cover the ten characters of "15/03/2026".
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(entrega, Qt::Key_Backspace);
    EXPECT_TRUE(entrega->isEmpty());
    items_.post();
    EXPECT_TRUE(stored("entrega", 1).isNull());
}

TEST_F(DateEditTest, DbDateEditWithAnImpossibleDateStopsThePostAndKeepsTheText)
{
    openItems();
    auto* entrega = add<ui::DbDateEdit>();
    entrega->setField(&items_, "entrega");
    focus(entrega);
    // The digits fit the mask, but February has no day 31, so the refusal comes only at the post.
    typeDate(entrega, "31022026");
    EXPECT_THROW(items_.post(), platform::Error);
    EXPECT_EQ(entrega->text(), QString("31/02/2026"));
    EXPECT_EQ(items_.state(), db::State::Edit);
}

TEST_F(DateEditTest, DateEditGivesItsDateNullWhenEmptyAndAnErrorOnLeavingAWrongOne)
{
    auto* date = add<ui::DateEdit>();
    auto* other = add<ui::DateEdit>();
    date->setDate(QDate(2026, 12, 31));
    EXPECT_EQ(date->text(), QString("31/12/2026"));
    EXPECT_EQ(date->date(), QDate(2026, 12, 31));
    date->setDate(QDate());
    EXPECT_TRUE(date->isEmpty());
    EXPECT_TRUE(date->date().isNull());

    int exits = 0;
    date->onExit = [&](QObject*) { ++exits; };
    focus(date);
    // Gives day 30 and month 13 with no year. Leaving reports the error in errors_ and holds back
    // onExit, while a call to date() throws.
    typeDate(date, "3013");
    focus(other);
    EXPECT_EQ(errors_, QStringList{"'30/13/' não é uma data válida"});
    EXPECT_EQ(exits, 0);
    EXPECT_THROW(date->date(), platform::Error);
}

TEST_F(DateEditTest, DatePickedInTheCalendarEditsTheField)
{
    openItems();
    auto* entrega = add<ui::DbDateEdit>();
    entrega->setField(&items_, "entrega");
    focus(entrega);
    // Alt+Down opens the calendar, which must start on the field's date, March 15; Right moves one
    // day and Return takes the 16th.
    QTest::keyClick(entrega, Qt::Key_Down, Qt::AltModifier);
    auto* calendar = entrega->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 15));
    // The calendar's inner day grid handles the keys, so they are sent to it.
    auto* days = calendar->findChild<QAbstractItemView*>();
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_EQ(entrega->text(), QString("16/03/2026"));
    items_.post();
    EXPECT_EQ(stored("entrega", 1).toDate(), QDate(2026, 3, 16));
}

}  // namespace
