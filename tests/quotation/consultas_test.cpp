// The look-ups of the map and the process list: a material's purchases, stock and adjusted
// quantities, a participant's notes and change log, a supplier's open credits, and a
// quotation's change history.
#include "demo_fixture.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_memo.h"
#include "credits/identificacao_credito_pagar_detalhe.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation/cotacao_compra_detalhe_credito.h"
#include "quotation/cotacao_compra_detalhe_justificativa.h"
#include "quotation/cotacao_compra_historico.h"
#include "quotation/cotacao_compra_observacao.h"
#include "quotation/cotacao_compra_ultimas_compras.h"
#include "quotation/mapa_cotacao.h"
#include "quotation/memo_justificativa.h"
#include "quotation/instrucoes.h"
#include "quotation/relatorio_observacoes.h"
#include "readability.h"
#include "../report/report_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using platform::Button;
using platform::MessageIcon;

// Saves a picture of the window as nome.png, then checks that no text in it is cut off. Both
// checks are EXPECTs, so a failed save or a cut text is reported and the calling test still goes
// on to its remaining checks.
void guarda(QWidget& tela, const char* nome)
{
    // Pending layout and paint events are handled before the picture is taken; otherwise it could
    // show a window that was just opened and is not yet laid out.
    QCoreApplication::processEvents();
    // Saving a picture does not create its folder, so the folder is made here. mkpath also
    // succeeds when the folder already exists.
    QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
    // The folder macro is joined to "/%1.png" at compile time, so it has to stay a string literal;
    // a variable or an expression would not compile here.
    EXPECT_TRUE(tela.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(nome))));
    EXPECT_EQ(testsupport::cutTexts(tela), QStringList()) << nome;
}

// Fixture of the look-up tests, which work on the demo's process 2026/2. A test first writes the
// rows it needs with exec, then opens the map or the look-up form itself. A dialog that a click
// will open is announced to dialogs before that click, with a handler that makes the checks while
// the dialog is open.
class Lookups : public DemoTest {
protected:
    // The map of process 2026/2 on the row of material 1001.
    void noMaterial1001(std::function<void(TF_CotacaoCompraDetalhe&)> act)
    {
        abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
            // AbreUltimasCompras takes no argument, so the row selected here is what ties the
            // look-up to material 1001. A failed ASSERT leaves just this lambda: act is skipped,
            // but the test carries on after abreMapa.
            ASSERT_TRUE(mapa.Q_Material.locate({QStringLiteral("codigo_material")}, {1001}));
            act(mapa);
        });
        // Asked after the map has been left, so it also covers the dialogs that act announced.
        // Tests that call abreMapa directly have to make this check themselves.
        EXPECT_TRUE(dialogs.done());
    }
};

// The unit value is the invoice total divided by the converted quantity, or the plain total when
// that quantity is zero. Invoice 12 has total 112 and quantity 0, giving 112; invoice 11 has total
// 111 and quantity 10, giving 11.1.
TEST_F(Lookups, TheLastTenPurchasesNewestFirstAndAZeroConvertedQuantityGivesTheTotal)
{
    // The demo's own purchases of the material are removed first. Any that stayed could take a
    // place among the ten newest and shift the rows checked below.
    exec("delete from kolmo_mat.item_entrada where codigo_material = 1001");
    // Twelve invoices, one a month; the newest has no converted quantity.
    exec("insert into kolmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, numero_nota, data_emissao, data_entrada)"
         " select 90000 + m, 1, 1, 7000 + m, timestamp '2025-06-10' + make_interval(months => m), timestamp '2025-06-11' + make_interval(months => m)"
         " from generate_series(1, 12) m");
    // Item m belongs to invoice header m through the shared key 90000 + m. The totals rise with m
    // (101 to 112), so each row can be recognised by its value as well as by its invoice number.
    exec("insert into kolmo_mat.item_entrada (sequencial_nota_entrada, codigo_material, codigo_unidade_medida, quantidade, quantidade_conversao, valor_total)"
         " select 90000 + m, 1001, 'KG', 10, case m when 12 then 0 else 10 end, 100 + m from generate_series(1, 12) m");
    noMaterial1001([&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraUltimasCompras>([&](TF_CotacaoCompraUltimasCompras& d) {
            EXPECT_EQ(d.windowTitle(), QString("Detalhes"));
            EXPECT_EQ(d.PageControl1->currentIndex(), 0);
            db::Query& q = d.Q_UltimasCompras;
            // Twelve purchases exist, so 10 shows that the list is limited. Newest first it holds
            // m = 12 down to m = 3, which makes 7003 the last invoice and leaves out 7001 and
            // 7002.
            EXPECT_EQ(q.recordCount(), 10);
            q.first();
            EXPECT_EQ(q.fieldByName("NOTA_ENTRADA").asInteger(), 7012);
            EXPECT_DOUBLE_EQ(q.fieldByName("VALOR_ULTIMA_COMPRA").asFloat(), 112) << "no converted quantity: the total";
            q.next();
            EXPECT_DOUBLE_EQ(q.fieldByName("VALOR_ULTIMA_COMPRA").asFloat(), 11.1);
            q.last();
            EXPECT_EQ(q.fieldByName("NOTA_ENTRADA").asInteger(), 7003) << "the two oldest are left out";
            guarda(d, "consulta-ultimas-compras");
        });
        mapa.AbreUltimasCompras();
    });
}

TEST_F(Lookups, AlterarRemessaEditsTheSelectedParticipantsQuantityJustification)
{
    // The joins narrow the update to participant 1 of process 2026/2. Its purchase quantity
    // becomes 5 more than the quantity asked for, which is the situation the justification
    // explains; the stored text is what the dialog must show at first.
    exec("update kolmo_mat.cotacao_compra_material cm set quantidade_compra = quantidade + 5, justificativa_quantidade = 'Embalagem fechada do fornecedor'"
         "  from kolmo_mat.cotacao_compra_fornecedor cf, kolmo_mat.cotacao_compra c"
         " where cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor and c.id_cotacao_compra = cf.id_cotacao_compra"
         "   and c.ano_processo = 2026 and c.numero_processo = 2 and cm.codigo_material = 1001 and cf.ordem = 1");
    noMaterial1001([&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraUltimasCompras>([&](TF_CotacaoCompraUltimasCompras& d) {
            ASSERT_EQ(d.Q_Ajustadas.recordCount(), 1);
            EXPECT_EQ(d.Q_Ajustadas.fieldByName("JUSTIFICATIVA_QUANTIDADE").asString(), QString("Embalagem fechada do fornecedor"));
            // Announced inside the outer handler because the justification dialog opens from a
            // button of the form that is being checked. This handler runs during the click on
            // btnAlterarRemessa further down.
            dialogs.expectForm<TF_CotacaoCompraDetalheJustificativa>([&](TF_CotacaoCompraDetalheJustificativa& j) {
                EXPECT_EQ(j.lblJustificativa->text(), QString("Digite a justificativa para informar quantidade diferente da solicitada"));
                EXPECT_EQ(j.mmJustificativa->toPlainText(), QString("Embalagem fechada do fornecedor"));
                // This text has 14 characters, one short of the minimum of 15, so it tests the
                // limit itself. Lengthening it by a single character would make the refusal
                // disappear.
                j.mmJustificativa->setPlainText(QStringLiteral("Fardos de 25kg"));
                dialogs.expectMessage(QStringLiteral("A justificativa deve ter no mínimo 15 caracteres"), MessageIcon::Error);
                j.B_OK->click();
                EXPECT_TRUE(j.isVisible()) << "a short justification is refused and the dialog stays open";
                // Recorded as it stands, without a question.
                j.mmJustificativa->setPlainText(QStringLiteral("Fornecedor entrega em fardos de 25 kg"));
                j.B_OK->click();
                EXPECT_FALSE(j.isVisible());
            });
            // The click returns after the justification dialog has closed, so the next check
            // already sees the list as read again, with the new text.
            d.btnAlterarRemessa->click();
            EXPECT_EQ(d.Q_Ajustadas.fieldByName("JUSTIFICATIVA_QUANTIDADE").asString(), QString("Fornecedor entrega em fardos de 25 kg"))
                << "the list is read again";
        });
        mapa.AbreUltimasCompras();
    });
}

TEST_F(Lookups, TheCreditNoticeListsTheSuppliersOpenCreditsWithWhatIsPending)
{
    // One credit of 300.00 of supplier 1, 120.50 of it already identified.
    exec("delete from kolmo_fin.credito_pagar_identificado where id_credito_pagar in (select id_credito_pagar from kolmo_fin.credito_pagar where codigo_fornecedor = 1)");
    // The identifications had to go before the credits: their delete finds the supplier's credits
    // through a subquery on this table, which would match nothing once these rows are gone.
    exec("delete from kolmo_fin.credito_pagar where codigo_fornecedor = 1");
    // The credit has no document number of its own. It leads to a return note, which leads to this
    // outgoing note, and 4455 is the number the list must show as DOCUMENTO.
    exec("insert into kolmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota_saida, codigo_indice, data_emissao)"
         " values (95001, 1, 4455, 1, timestamp '2026-05-02')");
    exec("insert into kolmo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_fornecedor, data) values (95001, 95001, 1, timestamp '2026-05-02')");
    exec("insert into kolmo_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, id_nota_devolucao, data, valor) values (95001, 1, 95001, timestamp '2026-05-03', 300)");
    // The payment is hung on the lowest existing payable title, since the test does not depend on
    // which title it is. The demo data must contain at least one; on an empty table min would give
    // null.
    exec("insert into kolmo_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, valor_bruto, valor_liquido)"
         " select 95001, min(sequencial_titulo_pagar), timestamp '2026-05-04', 120.50, 120.50 from kolmo_fin.titulo_pagar");
    // This row just links credit and payment and carries no amount. The identified 120.50
    // therefore comes from the payment, and the pending value is 300.00 - 120.50 = 179.50.
    exec("insert into kolmo_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura) values (95001, 95001)");
    // The form is built directly for supplier 1 and shown without the map, so no map row or column
    // has to be selected first.
    TF_CotacaoCompraDetalheCredito creditos(1);
    creditos.show();
    EXPECT_EQ(creditos.windowTitle(), QString("Detalhes Créditos"));
    ASSERT_EQ(creditos.Q_Creditos.recordCount(), 1);
    EXPECT_EQ(creditos.Q_Creditos.fieldByName("DOCUMENTO").asInteger(), 4455);
    EXPECT_DOUBLE_EQ(creditos.Q_Creditos.fieldByName("VALOR_PENDENTE").asFloat(), 179.5);
    guarda(creditos, "consulta-creditos");
    dialogs.expectForm<TF_IdentificacaoCreditoPagarDetalhe>([](TF_IdentificacaoCreditoPagarDetalhe& detalhe) {
        EXPECT_FALSE(detalhe.B_Grava->isEnabled()) << "the credit is shown view-only";
        EXPECT_TRUE(detalhe.B_Sair->isEnabled());
    });
    creditos.B_Detalhes->click();
    EXPECT_TRUE(dialogs.done());
}

TEST_F(Lookups, AClosedParticipantsNotesAndLogAreReadOnlyAndAPortalChangeShowsTheSupplier)
{
    // The change is recorded under the user KOLMO_WEB, the name that the form must show as
    // "Fornecedor". The select finds the material row of participant 2, so the log entry hangs on
    // the right participant without a fixed id.
    exec("insert into kolmo_mat.cotacao_compra_material_log (id_cotacao_compra_material, data_alteracao, usuario, nome_campo, valor_anterior, valor_atual)"
         " select cm.id_cotacao_compra_material, timestamp '2026-06-14 09:30', 'KOLMO_WEB', 'VALOR_UNITARIO', '0', '3.2'"
         "   from kolmo_mat.cotacao_compra_material cm join kolmo_mat.cotacao_compra_fornecedor cf using (id_cotacao_compra_fornecedor)"
         "   join kolmo_mat.cotacao_compra c on c.id_cotacao_compra = cf.id_cotacao_compra"
         "  where c.ano_processo = 2026 and c.numero_processo = 2 and cf.ordem = 2 and cm.codigo_material = 1001");
    // encerrada = 1 closes the participant, and the read-only checks below depend on it. The
    // supplier's note is written here too, since the form offers no way to type it once closed.
    exec("update kolmo_mat.cotacao_compra_fornecedor cf set encerrada = 1, observacao_fornecedor = 'Preço CIF'"
         "  from kolmo_mat.cotacao_compra c where c.id_cotacao_compra = cf.id_cotacao_compra"
         "   and c.ano_processo = 2026 and c.numero_processo = 2 and cf.ordem = 2");
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraObservacao>([&](TF_CotacaoCompraObservacao& o) {
            EXPECT_TRUE(o.windowTitle().startsWith(QStringLiteral("Observações e Histórico - "))) << o.windowTitle().toStdString();
            EXPECT_FALSE(o.B_Grava->isEnabled());
            EXPECT_TRUE(o.edtObservacao->isReadOnly());
            EXPECT_TRUE(o.edtObservacaoFornecedor->isReadOnly());
            EXPECT_FALSE(o.B_Novo->isVisible());
            // The log may hold other changes as well, so the entry is found by its new value.
            // locate also makes it the current row, which the next check reads.
            ASSERT_TRUE(o.Q_Log.locate({QStringLiteral("valor_atual")}, {QStringLiteral("3.2")}));
            EXPECT_EQ(o.Q_Log.fieldByName("USUARIO").asString(), QString("Fornecedor"));
            EXPECT_EQ(o.edtObservacaoFornecedor->toPlainText(), QString("Preço CIF"));
            guarda(o, "consulta-observacoes");
        });
        // Columns are counted from 1 like ordem, so coluna(2) is the participant that was closed
        // above.
        mapa.coluna(2)->btnObservacao->click();
    });
    EXPECT_TRUE(dialogs.done());
}

TEST_F(Lookups, ANoteTypedInTheChangeLogIsWrittenToItsRowAtOnce)
{
    exec("insert into kolmo_mat.cotacao_compra_material_log (id_cotacao_compra_material, data_alteracao, usuario, nome_campo, valor_anterior, valor_atual)"
         " select cm.id_cotacao_compra_material, timestamp '2026-06-14 09:30', 'COMPRADOR', 'MARCA', 'ACME', 'ZETA ALIMENTOS'"
         "   from kolmo_mat.cotacao_compra_material cm join kolmo_mat.cotacao_compra_fornecedor cf using (id_cotacao_compra_fornecedor)"
         "   join kolmo_mat.cotacao_compra c on c.id_cotacao_compra = cf.id_cotacao_compra"
         "  where c.ano_processo = 2026 and c.numero_processo = 2 and cf.ordem = 1 and cm.codigo_material = 1001");
    // The participant is opened explicitly, because a closed one has its notes and log read-only.
    // The update runs before the map is opened, so the map reads the participant as open.
    exec("update kolmo_mat.cotacao_compra_fornecedor cf set encerrada = 0 from kolmo_mat.cotacao_compra c"
         " where c.id_cotacao_compra = cf.id_cotacao_compra and c.ano_processo = 2026 and c.numero_processo = 2 and cf.ordem = 1");
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraObservacao>([&](TF_CotacaoCompraObservacao& o) {
            EXPECT_TRUE(o.B_Grava->isEnabled());
            ASSERT_TRUE(o.Q_Log.locate({QStringLiteral("valor_atual")}, {QStringLiteral("ZETA ALIMENTOS")}));
            // The note is written by post alone. B_Grava is never clicked, so the value found in
            // the table after the map closes cannot come from saving the form.
            o.Q_Log.edit();
            o.Q_Log.fieldByName("OBSERVACAO").setValue(QStringLiteral("Marca trocada a pedido do cliente"));
            o.Q_Log.post();
        });
        mapa.coluna(1)->btnObservacao->click();
    });
    EXPECT_TRUE(dialogs.done());
    // The row is picked by its new value alone, so the check relies on no other log entry holding
    // the same text.
    EXPECT_EQ(scalar("select observacao from kolmo_mat.cotacao_compra_material_log where valor_atual = 'ZETA ALIMENTOS'").toString(),
              QString("Marca trocada a pedido do cliente"));
}

TEST_F(Lookups, TheNotesPrintoutShowsEachPartUnderItsOwnHeading)
{
    const double participante = scalar("select cf.id_cotacao_compra_fornecedor from kolmo_mat.cotacao_compra_fornecedor cf"
                                       " join kolmo_mat.cotacao_compra c on c.id_cotacao_compra = cf.id_cotacao_compra"
                                       " where c.ano_processo = 2026 and c.numero_processo = 2 and cf.ordem = 1").toDouble();
    // The supplier's note is set to null on purpose: the heading "Observações Fornecedor" is still
    // expected in the printout, even with no text to print under it.
    exec(QStringLiteral("update kolmo_mat.cotacao_compra_fornecedor set observacao = 'Entrega em dois lotes', observacao_fornecedor = null"
                        " where id_cotacao_compra_fornecedor = %1").arg(participante));
    exec(QStringLiteral("insert into kolmo_mat.cotacao_compra_material_log (id_cotacao_compra_material, data_alteracao, usuario, nome_campo, valor_anterior, valor_atual, observacao)"
                        " select id_cotacao_compra_material, timestamp '2026-06-14 09:30', 'KOLMO_WEB', 'MARCA', 'ACME', 'ZETA', 'pedido do cliente'"
                        "   from kolmo_mat.cotacao_compra_material where id_cotacao_compra_fornecedor = %1 and codigo_material = 1001")
             .arg(participante));
    // The statement is loaded by name, and its parameter has to be set before open runs it. The
    // report then works on the opened query, which is declared first and so outlives it.
    const auto dados = InstrucaoCotacao(QStringLiteral("consultas/relatorio_observacoes"));
    dados->paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setAsFloat(participante);
    dados->open();
    RelatorioObservacoes relatorio(*dados, QStringLiteral("2026/2"), QStringLiteral("MOINHO PAULISTA"));
    const QStringList textos = reporttest::allTexts(relatorio.render());
    // The captions hold accented letters, so they are converted with fromUtf8; a Latin-1
    // conversion would garble them and no match would be found. "Fornecedor" is the printed form
    // of KOLMO_WEB, and the date 2026-06-14 appears as 14/06/2026.
    for (const char* texto : {"Observações e Histórico do Processo 2026/2", "Histórico Alterações Materiais", "Observações Proposta",
                              "Observações Fornecedor", "Entrega em dois lotes", "pedido do cliente", "Fornecedor", "14/06/2026 09:30",
                              "Kolmo - Sistemas Corporativos - RB"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(texto))) << texto;
    // contains would also pass if a heading were repeated over another part, so the number of
    // occurrences is checked as well.
    EXPECT_EQ(textos.count(QStringLiteral("Histórico Alterações Materiais")), 1) << "each heading only over its own part";
    EXPECT_EQ(textos.count(QStringLiteral("Observações Proposta")), 1);
}

TEST_F(Lookups, TheChangeHistoryIsNewestFirstAndAnEmptyValueShowsZero)
{
    const double cotacao = scalar("select id_cotacao_compra from kolmo_mat.cotacao_compra where ano_processo = 2026 and numero_processo = 2").toDouble();
    // The older change is inserted first, so the newest-first order has to come from sorting, not
    // from the order of insertion. The values are texts: '' must be read as 0 and ' 12 ', with its
    // blanks, as 12. The single arg call fills both places marked %1.
    exec(QStringLiteral("insert into kolmo_mat.hist_alt_cotacao_compra (id_cotacao_compra, data_alteracao, usuario, nome_campo, valor_anterior, valor_atual)"
                        " values (%1, timestamp '2026-06-10 08:00', 'COMPRADOR', 'PRAZO_ENTREGA', '', '12'),"
                        "        (%1, timestamp '2026-06-12 08:00', 'COMPRADOR', 'PRAZO_ENTREGA', ' 12 ', '15')")
             .arg(cotacao));
    TF_CotacaoCompraHistorico historico(cotacao);
    historico.show();
    EXPECT_EQ(historico.windowTitle(), QString("Histórico de Alterações Efetuadas"));
    db::Query& q = historico.Q_Historico;
    ASSERT_EQ(q.recordCount(), 2);
    q.first();
    EXPECT_DOUBLE_EQ(q.fieldByName("VALOR_ANTERIOR").asFloat(), 12);
    EXPECT_DOUBLE_EQ(q.fieldByName("VALOR_ATUAL").asFloat(), 15);
    q.next();
    // Null is ruled out separately from the number, so a missing value that merely reads as 0
    // would not pass.
    EXPECT_FALSE(q.fieldByName("VALOR_ANTERIOR").isNull());
    EXPECT_DOUBLE_EQ(q.fieldByName("VALOR_ANTERIOR").asFloat(), 0);
    guarda(historico, "consulta-historico");
}

}  // namespace
