// Closing the purchase from the map and the closing dialog: orders, release and undo, with the
// stale-screen checks against a second live connection.
#include "platform/db/connection.h"
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation/cotacao_compra_detalhe_fechamento.h"
#include "test_database.h"
#include "vencedor_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <libpq-fe.h>
#include <thread>

namespace {

using platform::Button;
using platform::MessageIcon;

// Expected when the winners were cleared after the map had been loaded.
const QString kSemVencedor = QStringLiteral("Não é possível Fechar a Compra sem antes Apurar o Vencedor! Por favor, saia e entre novamente "
                                            "neste Processo de Compra para Atualizar sua tela! ");
// Compared in full with the error form's memo in the concurrent test, so the trailing space is
// part of the expected text.
const QString kFechada = QStringLiteral("Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de "
                                        "Compra para Atualizar sua tela! ");
// Expected when the button that reopens the purchase is clicked after the orders have already been
// removed elsewhere.
const QString kReaberta = QStringLiteral("Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de "
                                         "Compra para Atualizar sua tela! ");
const QString kFechar = QStringLiteral("Deseja fechar a compra?");
const QString kEnviar = QStringLiteral("Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! Confirma?");
const QString kDesfazer = QStringLiteral("Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja continuar ?");

using Dialogo = TF_CotacaoCompraDetalheFechamento;

// Every participant pays half at 30 and half at 60 days; the winners are 11 (screws, supplier 10)
// and 12 (flour, supplier 20). Buyer B works on a second live connection.
class Closing : public WinnersTest {
protected:
    void SetUp() override
    {
        // The base fixture runs first, since the last statement updates supplier rows that are not
        // inserted here.
        WinnersTest::SetUp();
        exec("insert into kolmo_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, data)"
             "  values (1, '30 DIAS', 30, '0'), (2, '60 DIAS', 60, '0');"
             "insert into kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) values (1, '30/60 DIAS');"
             "insert into kolmo_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra, codigo_forma_pagamento,"
             "  percentual_pagamento, data) values (1, 1, 50, null), (1, 2, 50, null);"
             "update kolmo_mat.cotacao_compra_fornecedor set id_condicao_pagamento_compra = 1");
        // A separate session, so what it commits reaches the open map only if the map asks the
        // database again.
        b = testsupport::TestDatabase::instance().connect();
    }

    // Counts the whole table with no filter by process, so a stray order would show up too.
    int ordens() { return scalar("select count(*) from kolmo_mat.ordem_compra").toInt(); }

    // Determines the winners and closes, acting inside the closing dialog.
    void fecha(TF_CotacaoCompraDetalhe& mapa, std::function<void(Dialogo&)> act = {})
    {
        // The winners must already be determined, so the tests call apura before this. Question
        // and dialog are announced in the order they appear, ahead of the click that opens them;
        // act then runs while the closing dialog is open.
        dialogs.expectMessage(kFechar, MessageIcon::Question, Button::Yes);
        dialogs.expectForm<Dialogo>(std::move(act));
        mapa.B_FecharCompra->click();
    }

    // Owned by the fixture, which GoogleTest builds anew for each test, so no transaction or
    // session carries over to the next one.
    std::unique_ptr<db::Connection> b;
};

TEST_F(Closing, TwoWinningSuppliersGiveTwoOrdersShownWithTheirTotals)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        fecha(mapa, [](Dialogo& d) {
            // Asserted first because the checks below read and select tabs by index.
            ASSERT_EQ(d.tabOC->count(), 2);
            EXPECT_EQ(d.Q_OrdemCompra.fieldByName("OC").asString(), d.tabOC->tabText(0));
            EXPECT_EQ(d.Q_OrdemCompra.fieldByName("FORNECEDOR").asString().left(5), QString("10 - "));
            // The total is compared in cents, 10000 for 100,00, which avoids rounding. The two
            // installments come from the 30/60 condition.
            EXPECT_EQ(d.Q_OrdemCompra.fieldByName("centavos_ordem").asInteger(), 10000);
            EXPECT_EQ(d.Q_Materiais.recordCount(), 1);
            EXPECT_EQ(d.Q_CondicaoPagamento.recordCount(), 2);
            // Selecting the tab must move the same order dataset to the second supplier; no other
            // step loads it.
            d.tabOC->setCurrentIndex(1);
            EXPECT_EQ(d.Q_OrdemCompra.fieldByName("FORNECEDOR").asString().left(5), QString("20 - "));
            EXPECT_EQ(d.Q_OrdemCompra.fieldByName("centavos_ordem").asInteger(), 20000);
            EXPECT_TRUE(d.B_EnviarAprovacao->isEnabled());
        });
        // After the dialog closes, the map itself must have switched to the closed state: the same
        // button now reopens, and winners and redispatch can no longer be changed.
        EXPECT_EQ(mapa.estado(), TF_CotacaoCompraDetalhe::Estado::Encerrada);
        EXPECT_EQ(mapa.B_FecharCompra->text(), QString("&Reabrir Compra"));
        EXPECT_FALSE(mapa.B_ObterVencedor->isEnabled());
        EXPECT_FALSE(mapa.DBCheckBoxRedespacho->isEnabled());
        // The expected text is built from the table because order numbers are generated. Orders 1
        // and 2 of 2026 would give "2026/1; 2026/2", sorted by number.
        EXPECT_EQ(mapa.MainTable->fieldByName("ORDEM_COMPRA").asString(),
                  scalar("select string_agg(ano_ordem_compra || '/' || numero_ordem_compra, '; ' order by numero_ordem_compra)"
                         " from kolmo_mat.ordem_compra").toString());
        EXPECT_EQ(mapa.MainTable->fieldByName("processo_compra").asString(), QString("2026/1")) << "the list stands on the process";
    });
    EXPECT_EQ(ordens(), 2);
}

TEST_F(Closing, WinnersClearedByAnotherBuyerRefuseTheClosing)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        // Runs outside an explicit transaction, so it is committed at once, while the open map
        // still shows its winners.
        b->exec(QStringLiteral("call kolmo_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(1)"));
        // The closing question is not announced: the refusal has to come before the buyer is asked
        // anything.
        dialogs.expectMessage(kSemVencedor, MessageIcon::Error);
        mapa.B_FecharCompra->click();
        // The caption stays as it was, since a refusal does not reload the map; the message tells
        // the buyer to reopen the process.
        EXPECT_EQ(mapa.B_FecharCompra->text(), QString("&Fechar Compra"));
    });
    EXPECT_EQ(ordens(), 0);
}

TEST_F(Closing, ClosedByAnotherBuyerRefusesTheClosing)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        // Buyer B closes through the database procedure, so the orders exist while this map still
        // offers to close.
        b->exec(QStringLiteral("call kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 1)"));
        dialogs.expectMessage(kFechada, MessageIcon::Error);
        mapa.B_FecharCompra->click();
        EXPECT_EQ(mapa.B_FecharCompra->text(), QString("&Fechar Compra"));
    });
    // Both orders are B's; the refused click must add none.
    EXPECT_EQ(ordens(), 2);
}

TEST_F(Closing, ReopenedByAnotherBuyerRefusesTheReopening)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        fecha(mapa);
        // Removes the orders behind a map that is already closed, the mirror case of the test
        // above. The same button is clicked, now with its reopening role.
        b->exec(QStringLiteral("call kolmo_mat.pkg_cotacao_compra__excluir_ordem_compra(2026, 1)"));
        dialogs.expectMessage(kReaberta, MessageIcon::Error);
        mapa.B_FecharCompra->click();
        EXPECT_EQ(mapa.B_FecharCompra->text(), QString("&Reabrir Compra"));
    });
    EXPECT_EQ(ordens(), 0);
}

// B's closing holds the process's lock when A's call arrives; A waits, then is refused.
TEST_F(Closing, TwoBuyersClosingAtOnceMakeOneSetOfOrders)
{
    // Identifies the backend whose wait is watched below; this works because the query runs on the
    // session that later makes the blocked call.
    const QString pidA = scalar("select pg_backend_pid()").toString();
    abreMapa(1, [&](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        // The open transaction keeps B's locks held and its orders invisible to others, so A's
        // check before the question still finds the purchase open.
        b->exec(QStringLiteral("begin"));
        b->exec(QStringLiteral("call kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 1)"));
        // The click further down blocks this thread until B commits, so the commit has to come
        // from another thread.
        std::thread bConfirma([&] {
            // The observer needs its own session, because A's is stuck in the blocked call.
            auto observador = testsupport::TestDatabase::instance().connect();
            const QString espera =
                QStringLiteral("select count(*) from pg_stat_activity where pid = %1 and wait_event_type = 'Lock'").arg(pidA);
            // Polls until A is seen waiting on a lock, at most 500 times 20 ms, about 10 seconds.
            // It then commits in either case, so the test cannot hang on A's wait.
            for (int i = 0; i < 500; ++i) {
                db::Result r = observador->exec(espera);
                if (QByteArray(PQgetvalue(r.get(), 0, 0)) == "1")
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            b->exec(QStringLiteral("commit"));
        });
        // A is still asked, as B's orders are not committed yet. The refusal comes from the
        // procedure once the lock is released, hence the error form in place of the closing
        // dialog.
        dialogs.expectMessage(kFechar, MessageIcon::Question, Button::Yes);
        dialogs.expectForm<TF_Erro>([](TF_Erro& form) { EXPECT_EQ(form.Memo1->toPlainText(), kFechada); });
        mapa.B_FecharCompra->click();
        // Joined inside the lambda: destroying a joinable std::thread ends the program, and the
        // thread uses local variables by reference.
        bConfirma.join();
        EXPECT_EQ(mapa.B_FecharCompra->text(), QString("&Fechar Compra"));
    });
    EXPECT_EQ(ordens(), 2) << "one per winning supplier";
}

TEST_F(Closing, ReleaseRefusesInstallmentsNotMatchingTheTotalAndReleasesWhenTheyMatch)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        fecha(mapa, [this](Dialogo& d) {
            // Supplier 20's order of 200,00 has two installments of 100,00. One cent more on the
            // second makes the sum 200,01, the smallest difference the check has to notice.
            exec("update kolmo_mat.pagamento_compra set valor_parcela = valor_parcela + 0.01"
                 " where codigo_fornecedor = 20 and codigo_forma_pagamento = 2");
            // Supplier 20's order is on the second tab, and the warning must name that order.
            const QString oc = d.tabOC->tabText(1);
            // The confirmation comes first and the totals are checked after it, so both messages
            // are announced in that order.
            dialogs.expectMessage(kEnviar, MessageIcon::Question, Button::Yes);
            dialogs.expectMessage(QStringLiteral("Atenção! Ordem de Compra (%1), não confere os valores das parcelas com os valores da "
                                                 "compra, total das parcelas (200,01), total da compra (200,00).").arg(oc),
                                  MessageIcon::Warning);
            d.B_EnviarAprovacao->click();
            EXPECT_TRUE(d.isVisible());
            // Supplier 10's order does match its installments, yet the process keeps its status:
            // one mismatch stops the release of all orders.
            EXPECT_EQ(scalar("select situacao from kolmo_mat.processo_compra").toString(), QString("D")) << "nothing released";

            // Takes the cent back, so the second attempt differs from the first only in the
            // matching totals.
            exec("update kolmo_mat.pagamento_compra set valor_parcela = valor_parcela - 0.01"
                 " where codigo_fornecedor = 20 and codigo_forma_pagamento = 2");
            dialogs.expectMessage(kEnviar, MessageIcon::Question, Button::Yes);
            d.B_EnviarAprovacao->click();
            EXPECT_FALSE(d.isVisible());
        });
        // A successful release closes the dialog, and the map's dataset must show the new status
        // while still standing on the same process.
        EXPECT_EQ(mapa.MainTable->fieldByName("situacao_compra").asString(), QString("Liberado Aprovação"));
        EXPECT_EQ(mapa.MainTable->fieldByName("processo_compra").asString(), QString("2026/1"));
    });
    EXPECT_EQ(scalar("select situacao from kolmo_mat.processo_compra").toString(), QString("E"));
    EXPECT_TRUE(lista().ckbLiberadoAprovacao->isChecked());
}

TEST_F(Closing, UndoRemovesTheOrdersAndBringsTheMapBackToItsWinners)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        QString ocs;
        fecha(mapa, [&](Dialogo& d) {
            // The numbers are read before the undo, because the orders are deleted by it and the
            // log entry must still list them. The separator has to match the one used in the log.
            ocs = d.tabOC->tabText(0) + "; " + d.tabOC->tabText(1);
            dialogs.expectMessage(kDesfazer, MessageIcon::Question, Button::Yes);
            d.B_DesfazerFechamento->click();
            EXPECT_FALSE(d.isVisible());
        });
        // The undo goes back one step only: the winners remain determined, so the purchase can be
        // closed again at once.
        EXPECT_EQ(mapa.estado(), TF_CotacaoCompraDetalhe::Estado::VencedoresApurados);
        EXPECT_EQ(mapa.B_FecharCompra->text(), QString("&Fechar Compra"));
        EXPECT_TRUE(mapa.B_ObterVencedor->isEnabled());
        EXPECT_FALSE(mapa.DBEditOrdemCompra->isVisible());
        EXPECT_EQ(scalar("select observacao from kolmo.log_kolmo where form = 'F_CotacaoCompraDetalhe' and action = 'UPDATE'").toString(),
                  "Reaberto a cotaçao do Processo de Compra: 2026/1.\nExcluída as ordens de compra: " + ocs);
    });
    EXPECT_EQ(ordens(), 0);
    // Installments must go with their orders, and the purchase requests must lose their link to an
    // order item.
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.pagamento_compra").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.solicitacao_compra where id_item_compra is not null").toInt(), 0);
    EXPECT_EQ(vencedores(100), QString("11")) << "the winners stay";
}

TEST_F(Closing, UndoOfAnApprovedOrderIsRefusedAndRemovesNothing)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        fecha(mapa, [this](Dialogo& d) {
            // Only supplier 10's order is approved, through B's session, while the dialog is
            // already open with both orders.
            b->exec(QStringLiteral("update kolmo_mat.ordem_compra set aprovado = 'S' where codigo_fornecedor = 10"));
            dialogs.expectMessage(kDesfazer, MessageIcon::Question, Button::Yes);
            // The order number is generated, so only its year prefix is looked for in the error
            // text.
            dialogs.expectForm<TF_Erro>([](TF_Erro& form) { EXPECT_TRUE(form.Memo1->toPlainText().contains("2026/")); });
            d.B_DesfazerFechamento->click();
            EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        });
        EXPECT_EQ(mapa.estado(), TF_CotacaoCompraDetalhe::Estado::Encerrada);
    });
    // Supplier 10's approval blocks the whole undo, so supplier 20's unapproved order has to
    // survive as well.
    EXPECT_EQ(ordens(), 2);
}

// The closed map and the closing dialog as pictures in the build folder.
TEST_F(Closing, ClosedMapAndClosingDialogRender)
{
    QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        fecha(mapa, [](Dialogo& d) {
            // Lets pending layout and paint events finish before the picture is taken. The test
            // checks that the file was written, not what it shows.
            QCoreApplication::processEvents();
            EXPECT_TRUE(d.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/fechamento-dialogo.png")));
        });
        QCoreApplication::processEvents();
        EXPECT_TRUE(mapa.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/fechamento-mapa.png")));
    });
}

}  // namespace
