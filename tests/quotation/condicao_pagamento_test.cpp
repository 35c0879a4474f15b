// The register of purchase payment conditions: shares that add up to exactly 100 %, and the
// map's supplier column that opens it and offers what it holds afterwards.
#include "framework/pesquisa_global2.h"
#include "platform/gui/action_guard.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_lookup_combo_box.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/condicao_pagamento_compra.h"
#include "quotation/condicao_pagamento_compra_detalhe.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "readability.h"
#include "vencedor_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

using platform::MessageIcon;
using Detalhe = TF_CondicaoPagamentoCompraDetalhe;

const QString kExcedido = QStringLiteral("Soma do percentual não deve ultrapassar 100%");
const QString kIncompleto = QStringLiteral("Soma do percentual das parcelas não atingiu 100%");
const QString kInativado = QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
const QString kInexistente = QStringLiteral("Fornecedor inexistente ou inativo!");

// The shares typed one per installment (payment forms 1, 2, 3...); a refusal when the last share
// is posted, or when the condition is left; the last share that then completes the 100 %.
struct Caso {
    std::vector<double> parcelas;
    QString recusaNaParcela;
    QString recusaAoFechar;
    double correcao = 0;
};

// The screen as a picture in the build folder, and no text on it cut short.
void confereTela(QWidget& tela, const char* nome)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(testsupport::cutTexts(tela), QStringList()) << nome;
    QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
    EXPECT_TRUE(tela.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(nome))));
}

class PaymentConditions : public WinnersTest {
protected:
    void SetUp() override
    {
        WinnersTest::SetUp();
        exec("insert into kolmo_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, data)"
             "  values (1, '30 DIAS', 30, '0'), (2, '60 DIAS', 60, '0'), (3, '90 DIAS', 90, '0');"
             // An active supplier, one of an inactivated entity and one inactive itself.
             "insert into kolmo_ven.entidade (id_entidade, nome, ativa) values (9001, 'ACME ATIVA', 1), (9002, 'BETA INATIVADA', 0);"
             "insert into kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade, situacao)"
             "  values (9001, 'ACME PARAFUSOS', 9001, 'A'), (9002, 'BETA INATIVADA', 9002, 'A'), (9003, 'GAMA SUSPENSA', 9001, 'I')");
        F_PesquisaGlobal2 = &pesquisa;
    }
    void TearDown() override
    {
        F_PesquisaGlobal2 = nullptr;
        WinnersTest::TearDown();
    }

    // The lookup that is expected next: the typed end searched with "Finalizado" (the operator
    // these lookups open on) in the column the lookup preselects, the only row found picked.
    void escolheNaPesquisa(const char* digitado)
    {
        dialogs.expectForm<PesquisaLivre>([this, digitado](PesquisaLivre& f) {
            EXPECT_EQ(f.ComboBox2->currentText(), QString("Finalizado"));
            f.Word_Search->setText(QString::fromUtf8(digitado));
            pesquisa.B_Pesquisa->click();
            ASSERT_EQ(f.Query.recordCount(), 1);
            f.B_OK->click();
        });
    }

    // The detail of a new condition "NOVA", shown from the list for `acao`.
    void naNovaCondicao(const std::function<void(Detalhe&)>& acao)
    {
        TF_CondicaoPagamentoCompra lista;
        lista.show();
        dialogs.expectForm<Detalhe>([&](Detalhe& d) {
            d.edtDescricao->setFocus();
            QTest::keyClicks(d.edtDescricao, "NOVA");
            acao(d);
        });
        lista.B_Novo->click();
        EXPECT_TRUE(dialogs.done());
    }

    TF_PesquisaGlobal2 pesquisa;

    // Adds an installment through "Inclui Itens Pedido" and posts it as leaving the row does.
    static bool parcela(Detalhe& d, int forma, double percentual)
    {
        d.btnIncluiParcela->click();
        d.Q_Parcelas.fieldByName("CODIGO_FORMA_PAGAMENTO").setValue(forma);
        d.Q_Parcelas.fieldByName("PERCENTUAL_PAGAMENTO").setValue(percentual);
        return platform::guard([&] { d.Q_Parcelas.post(); });
    }

    // A new condition "NOVA" with the case's installments, entered in the list's detail.
    void cadastra(const Caso& caso)
    {
        TF_CondicaoPagamentoCompra lista;
        lista.show();
        dialogs.expectForm<Detalhe>([&](Detalhe& d) {
            d.edtDescricao->setFocus();
            QTest::keyClicks(d.edtDescricao, "NOVA");
            for (size_t i = 0; i < caso.parcelas.size(); ++i) {
                const bool ultima = i + 1 == caso.parcelas.size();
                if (ultima && !caso.recusaNaParcela.isEmpty())
                    dialogs.expectMessage(caso.recusaNaParcela, MessageIcon::Error);
                EXPECT_EQ(parcela(d, int(i) + 1, caso.parcelas[i]), !ultima || caso.recusaNaParcela.isEmpty());
            }
            if (!caso.recusaAoFechar.isEmpty()) {
                dialogs.expectMessage(caso.recusaAoFechar, MessageIcon::Error);
                d.close();
                EXPECT_TRUE(d.isVisible()) << "the condition is left only at 100 %";
            }
            if (caso.correcao > 0) {
                if (d.Q_Parcelas.state() == db::State::Browse)
                    d.Q_Parcelas.edit();
                d.Q_Parcelas.fieldByName("PERCENTUAL_PAGAMENTO").setValue(caso.correcao);
                d.Q_Parcelas.post();
            }
            d.close();
            EXPECT_FALSE(d.isVisible());
        });
        lista.B_Novo->click();
        EXPECT_TRUE(dialogs.done());
    }

    // The shares stored for "NOVA", in whole hundredths.
    QString gravadas()
    {
        return scalar("select string_agg(cast(cast(i.percentual_pagamento * 100 as bigint) as text), ',' order by i.codigo_forma_pagamento)"
                      "  from kolmo_mat.condicao_pagamento_compra c"
                      "  join kolmo_mat.condicao_pagamento_compra_item i using (id_condicao_pagamento_compra)"
                      " where c.descricao = 'NOVA'")
            .toString();
    }
};

TEST_F(PaymentConditions, SharesMustAddUpToExactlyHundred)
{
    const std::pair<Caso, const char*> casos[] = {
        {{{50, 50}, {}, {}, 0}, "5000,5000"},
        {{{39.7, 28.57, 31.73}, {}, {}, 0}, "3970,2857,3173"},
        {{{50, 49.99}, {}, kIncompleto, 50}, "5000,5000"},
        {{{60, 41}, kExcedido, {}, 40}, "6000,4000"},
    };
    for (const auto& [caso, esperado] : casos) {
        SCOPED_TRACE(esperado);
        cadastra(caso);
        EXPECT_EQ(gravadas(), QString(esperado));
        exec("delete from kolmo_mat.condicao_pagamento_compra_item; delete from kolmo_mat.condicao_pagamento_compra");
    }
}

TEST_F(PaymentConditions, ListAndDetailShowNoCaptionCut)
{
    exec("insert into kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao, desconto) values (1, '30/60/90 DDL', 2.5);"
         "insert into kolmo_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra, codigo_forma_pagamento, percentual_pagamento)"
         "  values (1, 1, 39.7), (1, 2, 28.57), (1, 3, 31.73)");
    TF_CondicaoPagamentoCompra lista;
    lista.show();
    confereTela(lista, "condicao_pagamento_lista");
    dialogs.expectForm<Detalhe>([](Detalhe& d) {
        EXPECT_EQ(d.Q_Parcelas.recordCount(), 3);
        confereTela(d, "condicao_pagamento_detalhe");
    });
    lista.B_Altera->click();
    EXPECT_TRUE(dialogs.done());
}

TEST_F(PaymentConditions, TheMapsButtonOpensTheRegisterAndTheColumnOffersItsNewConditions)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        ColunaFornecedor& c = *mapa.coluna(1);
        EXPECT_FALSE(c.Q_PrazoPagamento.locate({"DESCRICAO"}, {"28 DDL"}));
        dialogs.expectForm<TF_CondicaoPagamentoCompra>([this](TF_CondicaoPagamentoCompra& lista) {
            EXPECT_EQ(lista.cmbGrupo->currentText(), QString("Globais"));
            exec("insert into kolmo_mat.condicao_pagamento_compra (descricao) values ('28 DDL')");
        });
        c.btnCadastroPrazoPagamento->click();
        EXPECT_TRUE(c.Q_PrazoPagamento.locate({"DESCRICAO"}, {"28 DDL"}));
    });
}

// The supplier of a condition is picked in the lookup, by its button or by F3 in the code.
TEST_F(PaymentConditions, SupplierIsPickedByTheButtonOrF3)
{
    for (const bool f3 : {false, true}) {
        SCOPED_TRACE(f3 ? "F3" : "button");
        naNovaCondicao([&](Detalhe& d) {
            escolheNaPesquisa("9001");
            if (f3)
                QTest::keyClick(d.edtFornecedor, Qt::Key_F3);
            else
                d.btnFornecedor->click();
            EXPECT_EQ(d.MainTable->fieldByName("CODIGO_FORNECEDOR").asFloat(), 9001);
            EXPECT_EQ(d.MainTable->fieldByName("razao_social_fornecedor").asString(), QString("ACME PARAFUSOS"));
            d.MainTable->cancel();
        });
    }
}

// A supplier typed in the code is checked when the field is left, and again when the condition
// is saved: an unknown or inactive supplier is cleared, one of an inactivated entity refused.
TEST_F(PaymentConditions, TypedSupplierMustBeActiveWithAnActiveEntity)
{
    struct CasoFornecedor {
        const char* digitado;
        QString aoSair;
        QString nome;
        QString aoGravar;
    };
    const CasoFornecedor casos[] = {
        {"9001", {}, "ACME PARAFUSOS", {}},
        {"9002", kInativado, "BETA INATIVADA", kInativado},
        {"9003", kInexistente, {}, {}},
        {"777", kInexistente, {}, {}},
    };
    for (const CasoFornecedor& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        naNovaCondicao([&](Detalhe& d) {
            d.edtFornecedor->setFocus();
            QTest::keyClicks(d.edtFornecedor, caso.digitado);
            if (!caso.aoSair.isEmpty())
                dialogs.expectMessage(caso.aoSair, MessageIcon::Error);
            d.edtDescricao->setFocus();
            EXPECT_EQ(d.MainTable->fieldByName("razao_social_fornecedor").asString(), caso.nome);
            if (!caso.aoGravar.isEmpty())
                dialogs.expectMessage(caso.aoGravar, MessageIcon::Error);
            EXPECT_EQ(platform::guard([&] { d.Grava(); }), caso.aoGravar.isEmpty());
            EXPECT_EQ(scalar("select count(*) from kolmo_mat.condicao_pagamento_compra where descricao = 'NOVA'").toInt(),
                      caso.aoGravar.isEmpty() ? 1 : 0);
            if (d.MainTable->state() != db::State::Browse)
                d.MainTable->cancel();
        });
        exec("delete from kolmo_mat.condicao_pagamento_compra");
    }
}

// F3 in the "Forma Pagamento" cell writes the form picked into the installment.
TEST_F(PaymentConditions, PaymentFormIsPickedByF3InItsCell)
{
    naNovaCondicao([&](Detalhe& d) {
        d.btnIncluiParcela->click();
        escolheNaPesquisa("60 DIAS");
        QTest::keyClick(d.grdParcelas->view(), Qt::Key_F3);
        EXPECT_EQ(d.Q_Parcelas.fieldByName("CODIGO_FORMA_PAGAMENTO").asFloat(), 2);
        EXPECT_EQ(d.Q_Parcelas.fieldByName("descricao_forma_pagamento").asString(), QString("60 DIAS"));
        d.Q_Parcelas.cancel();
    });
}

// Typed in the current cell of the grid as the buyer does, then Enter.
void digitaNaCelula(QTableView* grade, const QString& texto)
{
    QTest::keyClick(grade, texto.at(0).toLatin1());
    QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Enter on the share: a payment form without a date ends the installment there (stored at once)
// and the next one begins in "Forma Pagamento"; a form with a date goes on to "Data" first.
TEST_F(PaymentConditions, EnterOnTheShareStoresAnInstallmentWithoutADateAndBeginsTheNext)
{
    exec("insert into kolmo_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, data) values (4, 'DATA FIXA', 0, '1')");
    naNovaCondicao([&](Detalhe& d) {
        QTableView* grade = d.grdParcelas->view();
        const int forma = d.grdParcelas->findColumn("grdParcelasFORMA");
        const int percentual = d.grdParcelas->findColumn("grdParcelasPERCENTUAL");
        const int data = d.grdParcelas->findColumn("grdParcelasDATA");
        d.btnIncluiParcela->click();
        digitaNaCelula(grade, "1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // over the description
        ASSERT_EQ(grade->currentIndex().column(), percentual);
        digitaNaCelula(grade, "40");
        EXPECT_EQ(gravadas(), QString("4000"));
        EXPECT_EQ(d.Q_Parcelas.recordCount(), 2);
        EXPECT_EQ(d.Q_Parcelas.state(), db::State::Insert);
        EXPECT_EQ(grade->currentIndex(), grade->model()->index(1, forma));

        digitaNaCelula(grade, "4");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        digitaNaCelula(grade, "60");
        EXPECT_EQ(grade->currentIndex(), grade->model()->index(1, data));
        EXPECT_EQ(d.Q_Parcelas.state(), db::State::Insert);
        EXPECT_EQ(gravadas(), QString("4000"));
        digitaNaCelula(grade, "01/07/2026");
        d.Q_Parcelas.post();
        EXPECT_EQ(gravadas(), QString("4000,6000"));
        EXPECT_EQ(scalar("select data from kolmo_mat.condicao_pagamento_compra_item where codigo_forma_pagamento = 4").toDate(),
                  QDate(2026, 7, 1));
    });
}

// A single dot without a comma is the decimal point ("1.234" is one and a bit, never a thousand):
// once the box or the cell is left it shows the value read in its own format, so the buyer sees
// what was understood.
TEST_F(PaymentConditions, ANumberTypedWithASingleDotShowsTheValueReadOnceLeft)
{
    naNovaCondicao([&](Detalhe& d) {
        d.edtDesconto->setFocus();
        d.edtDesconto->selectAll();
        QTest::keyClicks(d.edtDesconto, "1.234");
        d.edtDescricao->setFocus();
        EXPECT_DOUBLE_EQ(d.MainTable->fieldByName("DESCONTO").asFloat(), 1.234);
        EXPECT_EQ(d.edtDesconto->text(), QString("1,234"));

        QTableView* grade = d.grdParcelas->view();
        d.btnIncluiParcela->click();
        digitaNaCelula(grade, "1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        digitaNaCelula(grade, "1.234");
        EXPECT_EQ(gravadas(), QString("123")) << "1.234 % stored, in whole hundredths";
        const QModelIndex celula = grade->model()->index(0, d.grdParcelas->findColumn("grdParcelasPERCENTUAL"));
        EXPECT_EQ(celula.data(Qt::DisplayRole).toString(), QString("1,23%"));

        d.Q_Parcelas.cancel();
        d.Q_Parcelas.first();
        d.Q_Parcelas.edit();
        d.Q_Parcelas.fieldByName("PERCENTUAL_PAGAMENTO").setValue(100);
        d.Q_Parcelas.post();
        d.MainTable->cancel();
    });
}

// A share that passes 100 % is refused on leaving it; the grid stays on the share to correct.
TEST_F(PaymentConditions, LeavingAShareThatPassesHundredKeepsTheGridOnIt)
{
    naNovaCondicao([&](Detalhe& d) {
        EXPECT_TRUE(parcela(d, 1, 60));
        QTableView* grade = d.grdParcelas->view();
        d.btnIncluiParcela->click();
        digitaNaCelula(grade, "2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        dialogs.expectMessage(kExcedido, MessageIcon::Error);
        digitaNaCelula(grade, "41");
        EXPECT_TRUE(dialogs.done());
        EXPECT_EQ(grade->currentIndex(), grade->model()->index(1, d.grdParcelas->findColumn("grdParcelasPERCENTUAL")));
        EXPECT_EQ(d.Q_Parcelas.state(), db::State::Insert);
        EXPECT_EQ(gravadas(), QString("6000"));
        digitaNaCelula(grade, "40");
        EXPECT_EQ(gravadas(), QString("6000,4000"));
    });
}

// A payment form appears in one installment of a condition only.
TEST_F(PaymentConditions, PaymentFormRepeatedInTheConditionIsRefused)
{
    naNovaCondicao([&](Detalhe& d) {
        EXPECT_TRUE(parcela(d, 1, 50));
        dialogs.expectMessage("A Condição de Pagamento (NOVA) repete a mesma Forma de Pagamento em mais de uma parcela. Por favor, verifique!",
                              MessageIcon::Error);
        EXPECT_FALSE(parcela(d, 1, 50));
        d.Q_Parcelas.fieldByName("CODIGO_FORMA_PAGAMENTO").setValue(2);
        EXPECT_TRUE(platform::guard([&] { d.Q_Parcelas.post(); }));
    });
    EXPECT_EQ(gravadas(), QString("5000,5000"));
}

// "&Localiza" reloads the groups and the conditions of the group chosen, keeping the choice.
TEST_F(PaymentConditions, FindReloadsTheGroupsAndTheChosenGroupsConditions)
{
    exec("insert into kolmo_mat.condicao_pagamento_compra (descricao, codigo_fornecedor) values ('GLOBAL', 0), ('ACME 1', 9001)");
    TF_CondicaoPagamentoCompra lista;
    lista.show();
    EXPECT_EQ(lista.cmbGrupo->count(), 2);
    lista.cmbGrupo->setCurrentIndex(1);
    emit lista.cmbGrupo->activated(1);
    EXPECT_EQ(lista.MainTable->recordCount(), 1);
    exec("insert into kolmo_mat.condicao_pagamento_compra (descricao, codigo_fornecedor) values ('ACME 2', 9001), ('BETA', 9002)");
    lista.B_Localiza->click();
    EXPECT_EQ(lista.cmbGrupo->count(), 3);
    EXPECT_EQ(lista.cmbGrupo->currentText(), QString("ACME PARAFUSOS"));
    EXPECT_EQ(lista.MainTable->recordCount(), 2);
    lista.cmbGrupo->setCurrentIndex(0);
    emit lista.cmbGrupo->activated(0);
    lista.B_Localiza->click();
    EXPECT_EQ(lista.cmbGrupo->currentText(), QString("Globais"));
    EXPECT_EQ(lista.MainTable->recordCount(), 1);
}

}  // namespace
