/*
 * Sends key presses, button clicks and title clicks to dialog forms and checks the focus,
 * visibility, result or SQL text that follows. The memo tests share one template, so the two form
 * classes receive identical input and differ just in how they treat Enter. The sorting test runs
 * on the database fixture, the others without it.
 */
#include "framework/consult_form5.h"
#include "framework/filter_form.h"
#include "framework/single_form.h"
#include "framework/single_form5.h"
#include "platform/db/query.h"
#include "test_database.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Types during construction, so a test just inspects the outcome. The form is shown and activated
// before memo takes focus, since Qt gives keyboard focus within the active window. Both editors
// are children of Panel_Client and are freed with the form.
template <class Form>
struct FormWithMemo {
    FormWithMemo()
    {
        memo = new QPlainTextEdit(form.Panel_Client);
        next = new QLineEdit(form.Panel_Client);
        form.clientLayout()->addWidget(memo);
        form.clientLayout()->addWidget(next);
        form.show();
        QApplication::setActiveWindow(&form);
        memo->setFocus();
        QTest::keyClicks(memo, "linha");
        QTest::keyClick(memo, Qt::Key_Return);
    }
    Form form;
    QPlainTextEdit* memo;
    QLineEdit* next;
};

TEST(DialogForms, EnterInAMemoOfTheNewerGenerationAddsALine)
{
    FormWithMemo<TF_Single_Form5> f;
    EXPECT_EQ(f.memo->toPlainText(), QString("linha\n"));
    EXPECT_TRUE(f.memo->hasFocus());
}

TEST(DialogForms, EnterInAMemoOfTheOlderGenerationMovesToTheNextField)
{
    FormWithMemo<TF_Single_Form> f;
    EXPECT_EQ(f.memo->toPlainText(), QString("linha"));
    EXPECT_TRUE(f.next->hasFocus());
}

TEST(DialogForms, EscClosesThroughTheMenuEntry)
{
    TF_Single_Form5 form;
    bool exitClicked = false;
    // Visibility alone would not tell how the window closed; the signal proves that Esc went by
    // way of B_Sair.
    QObject::connect(form.B_Sair, &QToolButton::clicked, [&] { exitClicked = true; });
    form.show();
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(exitClicked);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
}

TEST(DialogForms, FilterOkAndCancelBothReturnCancel)
{
    for (const char* button : {"B_OK", "B_Cancela"}) {
        TFilter filter;
        // QDialog's result starts at 0, which is Rejected, so -1 makes sure that the value was
        // really set.
        filter.setResult(-1);
        filter.show();
        filter.findChild<QToolButton*>(button)->click();
        EXPECT_FALSE(filter.isVisible()) << button;
        EXPECT_EQ(filter.result(), QDialog::Rejected) << button;
    }
}

class ConsultForm : public testsupport::DatabaseTest {};

TEST_F(ConsultForm, TitleClickSortsAndAddsTheWhereMarkerOnce)
{
    exec("create temp table item (codigo numeric, nome varchar(10)); insert into item values (1, 'B'), (2, 'A')");
    TF_Consult_Form5 form;
    db::Query q;
    q.setSqlText("select codigo, nome from item");
    q.open();
    form.CliqueTitulo(q, "nome");
    EXPECT_EQ(q.sqlText(), QString("select codigo, nome from item\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"nome\""));
    EXPECT_EQ(q.fieldByName("nome").asString(), QString("A"));
    // The SQL already has both markers here: they stay single, and the sort column is replaced.
    form.CliqueTitulo(q, "codigo");
    EXPECT_EQ(q.sqlText(), QString("select codigo, nome from item\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"codigo\""));
}

}  // namespace
