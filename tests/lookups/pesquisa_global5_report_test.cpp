/*
 * Runs the multi-selection lookup as a user would and checks which strings it hands back. A test
 * first adjusts form.parametrosPesquisa, then registers with dialogs.expectForm the clicks to
 * make, and only then calls Open(), since the registered lambda acts on the form while Open() is
 * still waiting. SetUp supplies the shared statement with multiple selection on, so a test states
 * just what differs.
 */
#include "framework/pesquisa_global5_report.h"
#include "lookup_fixture.h"
#include "platform/widgets/db_grid.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

namespace {

class PesquisaGlobal5Report : public LookupTest {
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        // ORDER BY codigo ties grid rows to codes: rows 0 to 4 hold 1, 2, 3, 4 and 12, and the
        // tests pick rows by number.
        form.parametrosPesquisa.Sql =
            QStringLiteral("SELECT codigo \"Código\", nome \"Descrição\", ativo FROM material_pesquisa ORDER BY codigo");
        form.parametrosPesquisa.DefaultField = 2;
        form.parametrosPesquisa.DefaultOperator = 3;
        form.parametrosPesquisa.utilizaMultiplasSelecao = true;
    }

    static void seleciona(TF_PesquisaGlobal5Report& f, int row)
    {
        const QModelIndex cell = f.DBGrid1->view()->model()->index(row, 0);
        // Select adds to what is already selected, where ClearAndSelect would drop it; Rows widens
        // the single cell to its whole row.
        f.DBGrid1->view()->selectionModel()->select(cell, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    TF_PesquisaGlobal5Report form;
};

TEST_F(PesquisaGlobal5Report, ReturnsTheResultColumnOfEverySelectedRow)
{
    dialogs.expectForm<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
        EXPECT_TRUE(f.DBGrid1->isMultiSelect());
        EXPECT_FALSE(f.b_SelecionarTodos->isHidden());
        seleciona(f, 2);
        seleciona(f, 4);
        f.B_OK->click();
    });
    EXPECT_EQ(form.Open(), QStringList({"1", "3", "12"})) << "the current row is selected from the start";
}

TEST_F(PesquisaGlobal5Report, SelectionButtonsSelectClearAndInvertTheRows)
{
    dialogs.expectForm<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
        f.b_SelecionarTodos->click();
        EXPECT_EQ(f.DBGrid1->selectedRows().size(), 5);
        f.b_DesmarcarTodos->click();
        EXPECT_TRUE(f.DBGrid1->selectedRows().isEmpty());
        seleciona(f, 1);
        // Only row 1 is selected here, so inverting leaves 0, 2, 3 and 4, whose codes are 1, 3, 4
        // and 12.
        f.b_InverterSelecao->click();
        EXPECT_EQ(f.DBGrid1->selectedRows(), QList<int>({0, 2, 3, 4}));
        f.B_OK->click();
    });
    EXPECT_EQ(form.Open(), QStringList({"1", "3", "4", "12"}));
}

TEST_F(PesquisaGlobal5Report, WithoutMultipleSelectionReturnsTheCurrentRowAndNothingOnCancel)
{
    form.parametrosPesquisa.utilizaMultiplasSelecao = false;
    // Result columns count from 1, so 2 is nome; next() moves from code 1 to code 2 and PORCA
    // comes back.
    form.parametrosPesquisa.ResultField = 2;
    dialogs.expectForm<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
        EXPECT_TRUE(f.Panel_Selecao->isHidden());
        f.Query.next();
        f.B_OK->click();
    });
    EXPECT_EQ(form.Open(), QStringList({"PORCA"}));

    dialogs.expectForm<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) { f.B_Cancela->click(); });
    EXPECT_TRUE(form.Open().isEmpty());
}

TEST_F(PesquisaGlobal5Report, TheActiveAndInactiveTicksFilterByTheFlagColumn)
{
    form.parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ativo");
    dialogs.expectForm<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
        EXPECT_EQ(codigos(f.Query), QString("1 2 3 4 12"));
        // The list follows the ticks with no button to press.
        f.cbInativos->setChecked(false);
        EXPECT_EQ(codigos(f.Query), QString("1 2 4"));
        f.cbAtivos->setChecked(false);
        f.cbInativos->setChecked(true);
        EXPECT_EQ(codigos(f.Query), QString("3 12"));
        f.B_Cancela->click();
    });
    form.Open();
}

}  // namespace
