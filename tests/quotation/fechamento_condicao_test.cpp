// The installment editor of the closing dialog: a new due date within the company's tolerance
// around the installment's reference date, postponed to a business day.
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation/cotacao_compra_detalhe_fechamento.h"
#include "quotation/cotacao_compra_detalhe_fechamento_condicao.h"
#include "readability.h"
#include "vencedor_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using platform::Button;
using platform::MessageIcon;
using Dialogo = TF_CotacaoCompraDetalheFechamento;
using Editor = TF_CotacaoCompraDetalheFechamentoCondicao;

// The reference date of the 30-day installment: Monday 01/06/2026; Monday 08/06 is a holiday.
const QDate kReferencia(2026, 6, 1);

// Builds the warning text expected when the tolerance is counted in days; the limit replaces %1,
// so 5 gives "(5 dias)".
QString recusaEmDias(int dias)
{
    return QStringLiteral("Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (%1 dias) nos "
                          "parâmetros de Compra.")
        .arg(dias);
}

// Same text for a tolerance in percent. QString::arg replaces %1 and leaves the lone percent sign
// after it, so 10 gives "(10 %)".
QString recusaEmPercentual(int percentual)
{
    return QStringLiteral("Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (%1 %) nos "
                          "parâmetros de Compra.")
        .arg(percentual);
}

// Types through key events instead of setText, so the widget's own input handling takes part.
// Selecting everything first makes the new text replace the old one rather than extend it.
void digita(QLineEdit* editor, const QString& texto)
{
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, texto);
}

// A due date typed in the editor: accepted and stored as `gravada`, or refused with `recusa`.
struct Caso {
    // Signed offset from kReferencia; a negative value types an earlier date.
    int diasAposReferencia;
    // Compared only when recusa is empty, so the refused cases leave it null.
    QDate gravada;
    // Empty means the date must be accepted; otherwise this is the exact warning to expect.
    QString recusa;
};

// Every participant pays half at 30 and half at 60 days (average 45); the closing makes the
// orders of suppliers 10 and 20.
class DueDateTolerance : public WinnersTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the update below works on supplier rows that this
        // method does not insert.
        WinnersTest::SetUp();
        exec("insert into kolmo_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, data)"
             "  values (1, '30 DIAS', 30, '0'), (2, '60 DIAS', 60, '0');"
             "insert into kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) values (1, '30/60 DIAS');"
             "insert into kolmo_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra, codigo_forma_pagamento,"
             "  percentual_pagamento) values (1, 1, 50), (1, 2, 50);"
             "update kolmo_mat.cotacao_compra_fornecedor set id_condicao_pagamento_compra = 1;"
             "insert into kolmo_fin.feriado (codigo_empresa, data, descricao) values (1, '2026-06-08', 'FERIADO')");
    }

    // Type "D" counts days and "P" a percentage of the average term. The update has no where
    // clause, so it sets all parameter rows; the tests call it before opening the dialogs.
    void tolerancia(const char* tipo, int valor)
    {
        exec(QStringLiteral("update kolmo_mat.parametro_materiais set tipo_tolerancia_prazo_pagto = '%1', valor_tolerancia_prazo_pagto = %2")
                 .arg(QLatin1String(tipo))
                 .arg(valor));
    }

    // The closing dialog of process 1, the orders delivered on 02/05/2026.
    void noFechamento(const std::function<void(Dialogo&)>& act)
    {
        // The question and the form are announced before the click that raises them, and act runs
        // inside the closing dialog while the map is still open.
        abreMapa(1, [&](TF_CotacaoCompraDetalhe& mapa) {
            apura(mapa);
            dialogs.expectMessage(QStringLiteral("Deseja fechar a compra?"), MessageIcon::Question, Button::Yes);
            dialogs.expectForm<Dialogo>([&](Dialogo& d) {
                // The orders exist only once the closing has run, so their delivery date is set
                // here and not in SetUp. 02/05/2026 plus 30 days gives 01/06/2026, which is
                // kReferencia.
                exec("update kolmo_mat.ordem_compra set previsao_entrega = '2026-05-02'");
                act(d);
            });
            mapa.B_FecharCompra->click();
        });
    }

    // Reads the date from the table, not from the dialog, so the checks see what was really saved.
    QDate vencimentoGravado()
    {
        return scalar("select data_vencimento from kolmo_mat.pagamento_compra where codigo_fornecedor = 10 and codigo_forma_pagamento = 1")
            .toDate();
    }

    // "Alterar Vencimentos" on the 30-day installment of supplier 10, the date typed and saved.
    void altera(Dialogo& d, const Caso& caso)
    {
        SCOPED_TRACE(caso.diasAposReferencia);
        // Taken before the editor opens, since a refusal must leave this date in place. In a run
        // of cases it is the result of the last accepted one.
        const QDate antes = vencimentoGravado();
        dialogs.expectForm<Editor>([&](Editor& e) {
            EXPECT_EQ(e.edtDescricao->text(), QString("30/60 DIAS"));
            // The warning is raised by the save click, so it has to be announced before that click
            // and inside the editor's callback.
            if (!caso.recusa.isEmpty())
                dialogs.expectMessage(caso.recusa, MessageIcon::Warning);
            digita(e.edtVencimento, kReferencia.addDays(caso.diasAposReferencia).toString("dd/MM/yyyy"));
            e.B_Grava->click();
            EXPECT_EQ(e.isVisible(), !caso.recusa.isEmpty()) << "a refusal leaves the editor open";
            e.MainTable->cancel();
        });
        d.btnAlterarVencimentos->click();
        // An accepted date is compared after postponement, a refused one with the date read at the
        // start.
        EXPECT_EQ(vencimentoGravado(), caso.recusa.isEmpty() ? caso.gravada : antes);
        // The closing dialog's own dataset must show the stored date as well, which fails if the
        // dialog is not refreshed after the editor closes.
        EXPECT_EQ(d.Q_CondicaoPagamento.fieldByName("DATA_VENCIMENTO").asDate(), vencimentoGravado());
    }
};

TEST_F(DueDateTolerance, DaysAllowAsManyDaysEitherWayAndMoveTheDateToABusinessDay)
{
    tolerancia("D", 5);
    noFechamento([this](Dialogo& d) {
        ASSERT_TRUE(d.btnAlterarVencimentos->isEnabled());
        // The limit is inclusive on both sides: 5 passes and 6 does not. It applies to the date
        // typed, not to the postponed one: 06/06 is stored as 09/06, eight days from the
        // reference, and still passes. The order matters, as the refusal at -6 must leave the
        // 27/05 stored by the case before it.
        const Caso casos[] = {
            {5, QDate(2026, 6, 9), {}},  // Saturday, past Sunday and the Monday holiday
            {6, {}, recusaEmDias(5)},
            {-5, QDate(2026, 5, 27), {}},
            {-6, {}, recusaEmDias(5)},
        };
        for (const Caso& caso : casos)
            altera(d, caso);
    });
}

TEST_F(DueDateTolerance, PercentOfTheAverageDaysAllowsFourDaysOnThirtyAndSixty)
{
    tolerancia("P", 10);
    noFechamento([this](Dialogo& d) {
        // The average is (30 * 50 + 60 * 50) / 100 = 45 days and 10 % of it is 4.5, so 4 days pass
        // and 5 do not. Taking the percentage of the installment's own 30 days would give 3 and
        // refuse the first case.
        const Caso casos[] = {
            {4, QDate(2026, 6, 5), {}},
            {5, {}, recusaEmPercentual(10)},
        };
        for (const Caso& caso : casos)
            altera(d, caso);
    });
}

TEST_F(DueDateTolerance, TheEditorShowsNoCaptionCut)
{
    noFechamento([this](Dialogo& d) {
        dialogs.expectForm<Editor>([](Editor& e) {
            // Pending layout events are handled first, so that the captions are measured at their
            // final size.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            EXPECT_EQ(testsupport::cutTexts(e), QStringList());
            // Saving a pixmap does not create missing folders, so the folder is made first.
            QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
            EXPECT_TRUE(e.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/fechamento_condicao.png")));
        });
        d.btnAlterarVencimentos->click();
        QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
        EXPECT_TRUE(d.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/fechamento_alterar_vencimentos.png")));
    });
}

// Supplier 20 pays on another condition, whose description sorts after supplier 10's: each
// order's installments name the condition its own supplier chose.
TEST_F(DueDateTolerance, EachOrdersInstallmentsNameItsOwnSuppliersCondition)
{
    // Runs before the closing, so the orders are generated with the new condition. Supplier 10
    // keeps condition 1 from SetUp, while supplier 20 gets a single installment of 100 % at 60
    // days.
    exec("insert into kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) values (2, '60 DIAS');"
         "insert into kolmo_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra, codigo_forma_pagamento,"
         "  percentual_pagamento) values (2, 2, 100);"
         "update kolmo_mat.cotacao_compra_fornecedor set id_condicao_pagamento_compra = 2 where codigo_fornecedor = 20");
    noFechamento([this](Dialogo& d) {
        // Both tabs must exist before the loop selects them by index. A failed ASSERT inside the
        // lambda leaves only the lambda, not the test.
        ASSERT_EQ(d.tabOC->count(), 2);
        const struct {
            int aba;
            const char* fornecedor;
            const char* condicao;
        } ordens[] = {{0, "10", "30/60 DIAS"}, {1, "20", "60 DIAS"}};
        for (const auto& ordem : ordens) {
            SCOPED_TRACE(ordem.fornecedor);
            d.tabOC->setCurrentIndex(ordem.aba);
            // Confirms that changing the tab moved the order dataset to the expected supplier;
            // without that the condition checks below would compare the wrong order.
            ASSERT_EQ(d.Q_OrdemCompra.fieldByName("CODIGO_FORNECEDOR").asString(), QString(ordem.fornecedor));
            EXPECT_EQ(d.Q_OrdemCompra.fieldByName("CONDICAO_PAGAMENTO").asString(), QString(ordem.condicao));
            dialogs.expectForm<Editor>([&](Editor& e) {
                EXPECT_EQ(e.edtDescricao->text(), QString(ordem.condicao));
                e.MainTable->cancel();
            });
            d.btnAlterarVencimentos->click();
        }
    });
}

TEST_F(DueDateTolerance, ChangingOnlyTheValueKeepsADueDateOutsideTheTolerance)
{
    tolerancia("D", 5);
    noFechamento([this](Dialogo& d) {
        const QDate gerada = vencimentoGravado();
        // Guards the premise: if the generated date lay within 5 days of the reference, the save
        // would pass anyway and the test would prove nothing.
        ASSERT_GT(std::abs(gerada.daysTo(kReferencia)), 5);
        // No warning is announced here, because a save that leaves the date untouched must not
        // trigger the tolerance check.
        dialogs.expectForm<Editor>([](Editor& e) {
            digita(e.edtValorParcela, "49,90");
            e.B_Grava->click();
        });
        d.btnAlterarVencimentos->click();
        EXPECT_EQ(vencimentoGravado(), gerada);
        // Multiplying by 100 allows an exact integer comparison: 49,90 typed must be stored as
        // 4990 cents.
        EXPECT_EQ(scalar("select valor_parcela * 100 from kolmo_mat.pagamento_compra where codigo_fornecedor = 10 and codigo_forma_pagamento = 1")
                      .toInt(),
                  4990);
    });
}

}  // namespace
