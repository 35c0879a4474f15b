/*
 * Runs deletions and a consultation through TF_DetailGrid5 against a real three-row table. The
 * fixture opens a cached-update query on it, and the tests hand that query to a form, then compare
 * the row count read by separate SQL with what the query still holds. Answers to dialogs are
 * scripted before the call that opens them.
 */
#include "framework/detail_grid5.h"
#include "material_forms.h"
#include "scripted_dialogs.h"
#include "test_database.h"

namespace {

using platform::Button;
using platform::MessageIcon;

class NewerDetailForm : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        criaTabelaMaterial(connection());
        upd.deleteSql = {"delete from material where codigo = :old_codigo"};
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.setSqlText("select * from material order by codigo");
        q.open();
    }

    int linhas() { return scalar("select count(*) from material").toInt(); }

    db::UpdateSql upd;
    db::Query q;
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(NewerDetailForm, DeletesWithoutAskingWhenTheAnswerIsGiven)
{
    TF_DetailGrid5 form;
    // With false, the third argument stands in for the user's answer: 7 leaves three rows, 6
    // leaves two, and no dialog is scripted.
    form.ExcluiRegistro(&q, false, 7);
    EXPECT_EQ(linhas(), 3) << "7 is No";
    form.ExcluiRegistro(&q, false, 6);
    EXPECT_EQ(linhas(), 2);
    EXPECT_FALSE(q.updatesPending());
}

TEST_F(NewerDetailForm, AsksInTheScreensLanguageWhenTold)
{
    TF_DetailGrid5 form;
    dialogs.expectMessage("Deseja excluir registro?", MessageIcon::Question, Button::No);
    form.ExcluiRegistro(&q, true, 0);
    EXPECT_EQ(linhas(), 3);
}

TEST_F(NewerDetailForm, FailedDeleteRollsBackAndDiscardsTheCache)
{
    exec("create temp table uso (codigo numeric references material)");
    // This reference to material 1, the first row in codigo order, makes the database refuse the
    // delete.
    exec("insert into uso values (1)");
    TF_DetailGrid5 form;
    bool hookRan = false;
    form.OnCommit = [&](bool excluindo) { hookRan = excluindo; };
    EXPECT_ANY_THROW(form.ExcluiRegistro(&q, false, 6));
    EXPECT_FALSE(hookRan);
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.recordCount(), 3) << "the row is back in the list";
    EXPECT_FALSE(connection().inTransaction());
}

TEST_F(NewerDetailForm, ConsultingDisablesSavingAndRestoresItsStates)
{
    TF_DetailGrid5 form;
    // Disabled beforehand to tell restoring from plain enabling: afterwards B_Grava is enabled
    // again but B_Novo stays off.
    form.B_Novo->setEnabled(false);
    dialogs.expectForm<TF_DetailGrid5>([](TF_DetailGrid5& shown) {
        EXPECT_FALSE(shown.B_Grava->isEnabled());
        EXPECT_FALSE(shown.Grava1->isEnabled());
    });
    form.ConsultaRegistro(&q);
    EXPECT_TRUE(form.B_Grava->isEnabled());
    EXPECT_FALSE(form.B_Novo->isEnabled()) << "the newer generation restores each state";
}

}  // namespace
