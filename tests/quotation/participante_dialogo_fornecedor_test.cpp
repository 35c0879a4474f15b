/*
 * Tests the dialog where a buyer changes a supplier's seller and contacts from the map: which
 * fields can be edited, what a save writes, and what happens on leaving or when another user
 * changed the record first. Each test goes through noDialogo, which opens the map, clicks the
 * supplier name, runs the test's actions on the open dialog and keeps the seller text the column
 * shows afterwards. The stored result is then read back with SQL, using the entity id found in
 * SetUp.
 */
#include "demo_fixture.h"
#include "platform/db/connection.h"
#include "platform/errors.h"
#include "platform/widgets/db_edit.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation/cotacao_compra_detalhe_fornecedor.h"
#include "test_database.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

namespace {

using platform::MessageIcon;

// The supplier-data dialog of participant 1 of process 2026/2 (supplier 1, a supplier entity),
// opened by a click on the column's supplier name.
class SupplierData : public DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        entidade = scalar("select id_entidade from kolmo_mat.fornecedor where codigo_fornecedor = 1").toString();
    }

    // The dialog is announced before the click that opens it, and done() is checked straight
    // after. A test whose checks all sit in act therefore fails if the dialog never came up.
    void noDialogo(const std::function<void(ColunaFornecedor&, TF_CotacaoCompraDetalheFornecedor&)>& act)
    {
        abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
            ColunaFornecedor& c = *mapa.coluna(1);
            dialogs.expectForm<TF_CotacaoCompraDetalheFornecedor>(
                [&](TF_CotacaoCompraDetalheFornecedor& dialogo) { act(c, dialogo); });
            QTest::mouseClick(c.txtRazaoFornecedor, Qt::LeftButton);
            EXPECT_TRUE(dialogs.done());
            // Copied once the dialog has closed, because the column is reached through the map and
            // the tests compare its text after abreMapa has returned.
            colunaDepois = c.txtVendedorFornecedor->text();
        });
    }

    // Sends key events, so the editor's own input handling runs as it would for a buyer. selectAll
    // makes the first key replace the old value; an empty texto sends no key and leaves the old
    // value in place.
    static void digita(ui::DbEdit* editor, const QString& texto)
    {
        editor->setFocus();
        editor->selectAll();
        QTest::keyClicks(editor, texto);
    }

    // The sql marks the place of the entity id with %1.
    QString valor(const QString& sql) { return scalar(sql.arg(entidade)).toString(); }

    QString entidade;
    QString colunaDepois;
};

// Two kinds of lock are told apart here: the names are disabled, while the code and the CNPJ are
// read-only.
TEST_F(SupplierData, OnlySellerAndContactsAreEditableAndTheSellerHasTheFocus)
{
    noDialogo([](ColunaFornecedor&, TF_CotacaoCompraDetalheFornecedor& d) {
        EXPECT_EQ(d.windowTitle(), QString("Detalhes Participante"));
        EXPECT_EQ(d.edtCodigo->text(), QString("1"));
        EXPECT_FALSE(d.edtRazaoSocial->isEnabled());
        EXPECT_FALSE(d.edtNomeFantasia->isEnabled());
        EXPECT_TRUE(d.edtCodigo->isReadOnly());
        EXPECT_TRUE(d.edtCnpj->isReadOnly());
        EXPECT_FALSE(d.B_Novo->isVisible());
        // focusWidget gives the child that holds the focus within the dialog, even if the window
        // system has not activated the window.
        EXPECT_EQ(d.focusWidget(), d.edtVendedor);
    });
}

// Saving writes the supplier by its code, its entity and the entity's role records, in one go;
// the supplier is written even when its entity lacks the supplier relationship.
TEST_F(SupplierData, SavingWritesTheSupplierItsEntityAndEveryRoleRecord)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* verificacao;
    };
    // The cases share one database and build on each other: the second deletes the entity's
    // relationships, and the third then inserts its own. The customer query supplies the seller as
    // a literal, since that case looks at the phone, which must change from '0'.
    const Caso casos[] = {
        {"supplier relationship", "select 1", "select nome_vendedor || '|' || fone from kolmo_mat.fornecedor where id_entidade = %1"},
        {"no supplier relationship", "delete from kolmo_ven.relacionamento_entidade where id_entidade = %1",
         "select nome_vendedor || '|' || fone from kolmo_mat.fornecedor where id_entidade = %1"},
        {"also a customer",
         "insert into kolmo_ven.relacionamento_entidade values (%1, 1);"
         " insert into kolmo_fin.cliente (codigo_cliente, id_entidade, razao_social, fone) values (900, %1, 'X', '0')",
         "select 'NOVO VENDEDOR|' || fone from kolmo_fin.cliente where id_entidade = %1"},
    };
    for (const Caso& caso : casos) {
        exec(QString::fromLatin1(caso.preparo).arg(entidade));
        noDialogo([](ColunaFornecedor&, TF_CotacaoCompraDetalheFornecedor& d) {
            digita(d.edtVendedor, QStringLiteral("novo vendedor"));
            digita(d.edtTelefone, QStringLiteral("(11) 5555-0001"));
            d.B_Grava->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(valor(QString::fromLatin1(caso.verificacao)), QString("NOVO VENDEDOR|(11) 5555-0001")) << caso.nome;
        EXPECT_EQ(valor("select fone from kolmo_ven.entidade where id_entidade = %1"), QString("(11) 5555-0001")) << caso.nome;
        EXPECT_EQ(colunaDepois, QString("NOVO VENDEDOR - (11) 5555-0001")) << "the column shows the new seller";
        // Overwrites the saved seller so that the next case cannot pass on the value this one
        // wrote.
        exec(QStringLiteral("update kolmo_mat.fornecedor set nome_vendedor = 'X' where id_entidade = %1").arg(entidade));
    }
}

TEST_F(SupplierData, LeavingWithoutSavingChangesNothingAndAsksNothing)
{
    const QString antes = valor("select nome_vendedor from kolmo_mat.fornecedor where id_entidade = %1");
    noDialogo([](ColunaFornecedor&, TF_CotacaoCompraDetalheFornecedor& d) {
        digita(d.edtVendedor, QStringLiteral("outro"));
        d.B_Sair->click();
    });
    EXPECT_EQ(valor("select nome_vendedor from kolmo_mat.fornecedor where id_entidade = %1"), antes);
}

// Another buyer changes the supplier while the dialog is open: the save is refused, nothing of it
// is written, and the dialog keeps what was typed.
TEST_F(SupplierData, AChangeByAnotherUserIsNotOverwritten)
{
    // A second connection plays the other user.
    auto b = testsupport::TestDatabase::instance().connect();
    noDialogo([&](ColunaFornecedor&, TF_CotacaoCompraDetalheFornecedor& d) {
        digita(d.edtVendedor, QStringLiteral("vendedor de a"));
        // B changes the phone while A has typed only a seller. The save must still be refused, so
        // a conflict counts for the record and not just for the fields both users touched.
        b->exec(QStringLiteral("update kolmo_mat.fornecedor set fone = '(11) 9999-0000' where codigo_fornecedor = 1"));
        try {
            // Called directly, not through B_Grava, so that the exception reaches this try block
            // without passing through Qt's event handling.
            d.Grava();
            ADD_FAILURE() << "A's save should have been refused";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), QString("O registro não foi gravado: ele foi alterado ou excluído por outro usuário."));
        }
        EXPECT_EQ(d.Q_Fornecedor.fieldByName(QStringLiteral("nome_vendedor")).asString(), QString("VENDEDOR DE A"));
        d.B_Sair->click();
    });
    // The seller is the one from before A typed, and the phone is the one B wrote.
    EXPECT_EQ(valor("select nome_vendedor || '|' || fone from kolmo_mat.fornecedor where id_entidade = %1"),
              QString("ANDRE MOREIRA|(11) 9999-0000"));
    EXPECT_NE(valor("select fone from kolmo_ven.entidade where id_entidade = %1"), QString("(11) 9999-0000"))
        << "the entity was not written either";
}

}  // namespace
