// The print-options base: its buttons run the concrete form's actions one at a time.
#include "framework/print_form.h"
#include "listing_fixture.h"
#include "platform/db/update_sql.h"
#include "platform/errors.h"
#include "platform/widgets/db_edit.h"

#include <QApplication>
#include <QPrintDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace listingtest;
using platform::MessageIcon;

class PrintForm : public ListingTest {
protected:
    TF_Print_Form form;
};

// The action itself clicks both buttons, which stands in for a user clicking again while it runs.
TEST_F(PrintForm, ASecondClickWhileTheFirstRunsDoesNothing)
{
    int visualizacoes = 0, impressoes = 0;
    form.EventoImprimeFilho = [&] { ++impressoes; };
    form.EventoVisualizaFilho = [&] {
        ++visualizacoes;
        EXPECT_TRUE(form.BotaoClicado);
        // Without the BotaoClicado guard this click would call the same action again and recurse
        // without end.
        form.B_Visualiza->click();
        form.B_Imprime->click();
    };
    form.show();
    EXPECT_EQ(form.windowTitle(), QString("Relatorio"));
    // The buttons must be enabled, or the ignored clicks would prove nothing about the guard.
    ASSERT_TRUE(form.B_Visualiza->isEnabled() && form.B_Imprime->isEnabled());

    form.B_Visualiza->click();
    EXPECT_EQ(visualizacoes, 1);
    EXPECT_EQ(impressoes, 0);
    EXPECT_FALSE(form.BotaoClicado);

    form.B_Imprime->click();
    EXPECT_EQ(impressoes, 1) << "the buttons are free again once the action ends";
}

TEST_F(PrintForm, FailedActionReportsItsErrorAndFreesTheButtons)
{
    int impressoes = 0;
    form.EventoImprimeFilho = [&] {
        ++impressoes;
        throw platform::Error("Impressora indisponível");
    };
    form.show();
    // Two messages are expected because the action fails twice, once from the button and once from
    // the menu action.
    dialogs.expectMessage("Impressora indisponível", MessageIcon::Error).expectMessage("Impressora indisponível", MessageIcon::Error);

    form.B_Imprime->click();
    // The flag must be cleared on the failure path as well; if it stayed set, the trigger below
    // would be ignored and the count would remain 1.
    EXPECT_FALSE(form.BotaoClicado);
    form.Imprime1->trigger();
    EXPECT_EQ(impressoes, 2);
}

// click() does not move the focus, so the editor never loses it by itself and the form has to make
// it hand over the typed text.
TEST_F(PrintForm, TheEditorBeingTypedInHandsItsValueOverBeforeTheAction)
{
    criaItens(1);
    db::UpdateSql updates;
    updates.modifySql = {"update item_listagem set descricao = :descricao where codigo = :old_codigo"};
    db::Query itens;
    itens.setSqlText("select * from item_listagem");
    itens.setCachedUpdates(true);
    itens.setUpdateObject(&updates);
    itens.open();
    auto* descricao = new ui::DbEdit(form.Panel_Client);
    descricao->setField(&itens, "descricao");
    form.clientLayout()->addWidget(descricao);
    QString visto;
    // Reads the query's field, not the table, at the moment the action runs.
    form.EventoVisualizaFilho = [&] { visto = itens.fieldByName("descricao").asString(); };
    form.show();
    // A widget only gets the keyboard focus in the active window.
    QApplication::setActiveWindow(&form);
    descricao->setFocus();
    // Typing then replaces "Item 1" instead of adding to it.
    descricao->selectAll();
    QTest::keyClicks(descricao, "Parafuso");

    form.B_Visualiza->click();

    EXPECT_EQ(visto, QString("Parafuso"));
}

TEST_F(PrintForm, PrinterDialogChoosesThePrinter)
{
    dialogs.expectForm<QPrintDialog>([](QPrintDialog& dialog) {
        EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
        dialog.done(QDialog::Accepted);
    });
    // Accepting the dialog is what makes the call return true.
    EXPECT_TRUE(form.B_ConfiguraClick());
}

}  // namespace
