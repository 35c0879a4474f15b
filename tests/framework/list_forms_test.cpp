/*
 * Works the material list forms and their detail form by clicks and typed keys, then compares the
 * table, the query and the widgets. What is to happen inside a form or message is registered with
 * dialogs before the click that opens it, because the click comes back after that form has closed.
 * User rights are rows in kolmo.direito_usuario, inserted ahead of the form that must obey them
 * and removed by the fixture. ListForm is also the base of the parametrised closing tests.
 */
#include "material_forms.h"
#include "module/erro.h"
#include "platform/gui/action_guard.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "scripted_dialogs.h"
#include "test_database.h"

#include <QAction>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace {

using platform::Button;
using platform::MessageIcon;

class ListForm : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        criaTabelaMaterial(connection());
    }

    void TearDown() override
    {
        // This table is schema-qualified and so not a temporary one; rows left here could restrict
        // the forms of a later test.
        exec("delete from kolmo.direito_usuario");
        DatabaseTest::TearDown();
    }

    // Asks the database directly instead of the form's query, so changes still waiting in the
    // cache do not show. The rows come in codigo order as one string, such as "1=PARAFUSO 2=PORCA
    // 3=ARRUELA".
    QString tabela() { return scalar("select string_agg(codigo || '=' || descricao, ' ' order by codigo) from material").toString(); }

    // Selecting the old text first makes the keys replace it. The focus stays in the editor
    // afterwards, so the caller's next action meets text that no focus change has pushed on.
    static void digita(ui::DbEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    testsupport::ScriptedDialogs dialogs;
};

TEST_F(ListForm, NewAlterAndDeleteGoThroughTheDetailForm)
{
    F_Material lista;
    lista.show();
    ASSERT_TRUE(lista.Q_Material.isActive());

    dialogs.expectForm<F_MaterialDetalhe>([](F_MaterialDetalhe& detalhe) {
        digita(detalhe.E_Codigo, "4");
        digita(detalhe.E_Descricao, "BUCHA");
        detalhe.B_Grava->click();
        EXPECT_FALSE(detalhe.isVisible());
    });
    lista.B_Novo->click();
    EXPECT_EQ(tabela(), QString("1=PARAFUSO 2=PORCA 3=ARRUELA 4=BUCHA"));

    // The detail form edits the query's current row, so the list is moved to PORCA first; the
    // deletion further down takes the same row.
    ASSERT_TRUE(lista.Q_Material.locate({"codigo"}, {2}));
    dialogs.expectForm<F_MaterialDetalhe>([](F_MaterialDetalhe& detalhe) {
        EXPECT_EQ(detalhe.E_Descricao->text(), QString("PORCA"));
        digita(detalhe.E_Descricao, "PORCA SEXTAVADA");
        detalhe.B_Grava->click();
    });
    lista.B_Altera->click();
    EXPECT_EQ(tabela(), QString("1=PARAFUSO 2=PORCA SEXTAVADA 3=ARRUELA 4=BUCHA"));

    dialogs.expectMessage("Deseja excluir registro?", MessageIcon::Question, Button::Yes);
    lista.B_Exclui->click();
    EXPECT_EQ(tabela(), QString("1=PARAFUSO 3=ARRUELA 4=BUCHA"));
    EXPECT_FALSE(lista.Q_Material.updatesPending());
}

TEST_F(ListForm, FailedSaveRollsBackKeepsTheTypedValuesAndReportsThroughTheErrorForm)
{
    TF_Erro erro;
    platform::setExceptionHandler([&erro](QObject* sender, const std::exception& e) { erro.Translate(sender, e); });
    F_Material lista;
    lista.show();
    dialogs.expectForm<F_MaterialDetalhe>([this](F_MaterialDetalhe& detalhe) {
        // Code 1 already exists, so the insert breaks the primary key and the exception goes to
        // the handler set above.
        digita(detalhe.E_Codigo, "1");
        digita(detalhe.E_Descricao, "DUPLICADO");
        detalhe.B_Grava->click();
        EXPECT_TRUE(detalhe.isVisible()) << "a failed save leaves the form open";
        // After the failed insert the record is in Edit, not Insert, with the typed values still
        // in both editor and field.
        EXPECT_EQ(detalhe.MainTable->state(), db::State::Edit);
        EXPECT_EQ(detalhe.E_Descricao->text(), QString("DUPLICADO"));
        EXPECT_EQ(detalhe.MainTable->fieldByName("descricao").asString(), QString("DUPLICADO"));
        EXPECT_FALSE(connection().inTransaction()) << "rolled back";
    });
    dialogs.expectForm<TF_Erro>([](TF_Erro& form) {
        EXPECT_EQ(form.Memo1->toPlainText(), QString("Já existe um registro com estes dados (material_pkey)."));
    });
    // The function above leaves the detail form open with unsaved values, so closing it raises
    // this question; No drops the record, and three rows remain.
    dialogs.expectMessage("Dados alterados. Deseja gravar o registro?", MessageIcon::Question, Button::No);
    lista.B_Novo->click();
    // The handler refers to the local erro, so it is removed before erro is destroyed.
    platform::setExceptionHandler({});
    EXPECT_EQ(tabela(), QString("1=PARAFUSO 2=PORCA 3=ARRUELA"));
    EXPECT_EQ(lista.Q_Material.recordCount(), 3);
}

TEST_F(ListForm, TitleClicksSortAscendingDescendingAscendingWrappingOnce)
{
    F_Material lista;
    lista.show();
    QHeaderView* header = lista.G_Material->view()->horizontalHeader();
    const auto clickTitle = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(section) + 5, 5));
    };
    const auto primeira = [&] {
        lista.Q_Material.first();
        return lista.Q_Material.fieldByName("descricao").asString();
    };
    clickTitle(1);
    EXPECT_EQ(primeira(), QString("ARRUELA"));
    EXPECT_TRUE(lista.Q_Material.sqlText().endsWith("/* Clausula ORDER BY */\nORDER BY \"descricao\" ASC /* ORDER ASC */"));
    clickTitle(1);
    EXPECT_EQ(primeira(), QString("PORCA"));
    EXPECT_TRUE(lista.Q_Material.sqlText().endsWith("ORDER BY \"descricao\" DESC /* ORDER DESC */"));
    clickTitle(1);
    EXPECT_EQ(primeira(), QString("ARRUELA"));
    // Three clicks leave one wrapper: later sorts change the ORDER BY of the select already
    // wrapped instead of nesting it again.
    EXPECT_EQ(lista.Q_Material.sqlText().count("SELECT * FROM ("), 1);
    EXPECT_EQ(lista.ULTIMO_ORDER_BY_Filtro, QString("\"descricao\""));
}

TEST_F(ListForm, WithoutUpdateRightTheDetailOpensViewOnlyUntilTheNextNewRecord)
{
    exec("insert into kolmo.direito_usuario (usuario, tela, no_update) values (upper(current_user), 'COMPRA_SUPRIMENTOS', 1)");
    F_Material lista;
    lista.show();
    EXPECT_EQ(lista.B_Altera->text(), QString("&Visualiza"));
    EXPECT_TRUE(lista.B_Altera->isEnabled());

    dialogs.expectForm<F_MaterialDetalhe>([](F_MaterialDetalhe& detalhe) {
        for (QToolButton* button : detalhe.findChildren<QToolButton*>())
            EXPECT_EQ(button->isEnabled(), button == detalhe.B_Sair) << button->objectName().toStdString();
        for (QAction* item : {detalhe.Novo1, detalhe.Grava1, detalhe.Adiciona1, detalhe.Modifica1, detalhe.Exclui1})
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
        EXPECT_TRUE(detalhe.Sair1->isEnabled());
        EXPECT_TRUE(detalhe.G_Historico->isReadOnly());
        digita(detalhe.E_Descricao, "NAO GRAVA");
    });  // closing asks nothing
    lista.B_Altera->click();
    EXPECT_EQ(lista.Detalhe->vezesMostrado, 1);

    // The list and its detail form stay alive while the right is restored. What viewing had
    // disabled must come back with the new record, in the same detail object.
    exec("delete from kolmo.direito_usuario");
    dialogs.expectForm<F_MaterialDetalhe>([](F_MaterialDetalhe& detalhe) {
        EXPECT_TRUE(detalhe.B_Grava->isEnabled());
        EXPECT_TRUE(detalhe.B_Novo->isEnabled());
        EXPECT_TRUE(detalhe.Grava1->isEnabled());
        EXPECT_FALSE(detalhe.G_Historico->isReadOnly());
    });
    lista.B_Novo->click();
    EXPECT_EQ(lista.Detalhe->vezesMostrado, 2) << "the show handler is back";
    EXPECT_EQ(tabela(), QString("1=PARAFUSO 2=PORCA 3=ARRUELA"));
}

struct CloseCase {
    const char* name;
    Button answer;
    const char* table;
};

class ClosingWithChanges : public ListForm, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingWithChanges, AsksAndDoesWhatTheUserAnswers)
{
    F_Material lista;
    lista.show();
    lista.Q_Material.locate({"codigo"}, {3});
    const bool cancel = GetParam().answer == Button::Cancel;
    dialogs.expectForm<F_MaterialDetalhe>([&](F_MaterialDetalhe& detalhe) {
        digita(detalhe.E_Descricao, "ARRUELA LISA");
        // Raises the question at once: Yes and No let the form close, Cancel keeps it visible in
        // Edit with the text intact.
        detalhe.close();
        EXPECT_EQ(detalhe.isVisible(), cancel);
        if (cancel) {
            EXPECT_EQ(detalhe.MainTable->state(), db::State::Edit);
            EXPECT_EQ(detalhe.E_Descricao->text(), QString("ARRUELA LISA"));
        }
    });
    dialogs.expectMessage("Dados alterados. Deseja gravar o registro?", MessageIcon::Question, GetParam().answer);
    // After Cancel the form is still open when the function ends, so closing it asks a second
    // time. That No discards the text, which is why the Cancel case expects the unchanged table.
    if (cancel)
        dialogs.expectMessage("Dados alterados. Deseja gravar o registro?", MessageIcon::Question, Button::No);
    lista.B_Altera->click();
    EXPECT_EQ(tabela(), QString(GetParam().table));
    // The list must stand on material 3 with its final description, cut out of the expected table:
    // in the Yes case section(' ', 2, -1) gives "3=ARRUELA LISA", the blank in the name included,
    // and section('=', 1) leaves "ARRUELA LISA".
    EXPECT_EQ(lista.Q_Material.fieldByName("descricao").asString(), QString(GetParam().table).section(' ', 2, -1).section('=', 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosingWithChanges,
                         ::testing::Values(CloseCase{"YesSaves", Button::Yes, "1=PARAFUSO 2=PORCA 3=ARRUELA LISA"},
                                           CloseCase{"NoDiscards", Button::No, "1=PARAFUSO 2=PORCA 3=ARRUELA"},
                                           CloseCase{"CancelKeepsEditing", Button::Cancel, "1=PARAFUSO 2=PORCA 3=ARRUELA"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListForm, NewRecordButtonSavesTextStillInTheEditor)
{
    F_Material lista;
    lista.show();
    dialogs.expectForm<F_MaterialDetalhe>([](F_MaterialDetalhe& detalhe) {
        digita(detalhe.E_Codigo, "5");
        digita(detalhe.E_Descricao, "BUCHA");  // the focus stays here
        // B_Novo has to take over the text in the focused editor before it saves; otherwise
        // descricao would be missing from row 5.
        detalhe.B_Novo->click();
        EXPECT_EQ(detalhe.MainTable->state(), db::State::Insert) << "a new record follows";
        EXPECT_EQ(detalhe.vezesMostrado, 2) << "the show handler runs again";
    });
    lista.B_Novo->click();
    EXPECT_EQ(tabela(), QString("1=PARAFUSO 2=PORCA 3=ARRUELA 5=BUCHA"));
}

TEST_F(ListForm, NewerGenerationWithNoRowsDisablesAllButNew)
{
    exec("delete from material");
    F_Material5 lista;
    lista.show();
    EXPECT_TRUE(lista.B_Novo->isEnabled());
    for (QToolButton* button : {lista.B_Altera, lista.B_Exclui, lista.B_Print})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    for (QAction* item : {lista.Altera1, lista.Exclui1, lista.Imprime1})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_TRUE(lista.Novo1->isEnabled());
}

TEST_F(ListForm, NewerGenerationKeepsAlterWithoutUpdateRightAndSortsWithIndicators)
{
    // Without the update right this generation leaves the alter button as it is, where F_Material
    // relabels it &Visualiza; the missing delete right does disable B_Exclui.
    exec("insert into kolmo.direito_usuario (usuario, tela, no_update, no_delete) values (upper(current_user), 'COMPRA_SUPRIMENTOS', 1, 1)");
    F_Material5 lista;
    lista.show();
    EXPECT_EQ(lista.B_Altera->text(), QString("&Altera"));
    EXPECT_TRUE(lista.B_Altera->isEnabled());
    EXPECT_FALSE(lista.B_Exclui->isEnabled());

    lista.CliqueTituloCxGrid(lista.G_Material, 1);
    EXPECT_TRUE(lista.MainTable->sqlText().endsWith("/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"descricao\" ASC"));
    EXPECT_EQ(lista.G_Material->column(1).sortOrder, ui::SortOrder::Ascending);
    lista.CliqueTituloCxGrid(lista.G_Material, 1);
    EXPECT_TRUE(lista.MainTable->sqlText().endsWith("ORDER BY \"descricao\" DESC"));
    // The marker comes from the form's own select, so two sorts must reuse it and not add another.
    EXPECT_EQ(lista.MainTable->sqlText().count("/* Clausula WHERE */"), 1);
    lista.MainTable->first();
    EXPECT_EQ(lista.MainTable->fieldByName("descricao").asString(), QString("PORCA"));
}

}  // namespace
