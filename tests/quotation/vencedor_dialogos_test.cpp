/*
 * Plays a buyer choosing winners and quantities for material 100 in the quotation map, and checks
 * the dialogs shown and the rows left in the database. A test opens the map with abreMapa, usually
 * runs apura to get a first winner, then queues the expected forms and messages in dialogs before
 * the click or post that raises them. Handlers run while their dialog is open and queue whatever
 * the next click will bring up. Once the map is closed, the winners, the item log and the audit
 * are read back by SQL. The same bidder goes by three numbers: position 1, supplier 10 and
 * participant 11, or position 3, supplier 30 and participant 13.
 */
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/widgets/db_grid.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation/cotacao_compra_detalhe_justificativa.h"
#include "quotation/cotacao_compra_detalhe_vencedores.h"
#include "quotation/cotacao_compra_detalhe_vencedores_justificativa.h"
#include "quotation/memo_justificativa.h"
#include "test_database.h"
#include "vencedor_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace {

using platform::Button;
using platform::MessageIcon;

// Compared word for word, with the description of material 100 filled in.
const char* const kMudaVencedor = "Deseja mudar o vencedor do material PARAFUSO SEXTAVADO ?";
const char* const kQuantidadeDiferente =
    "Deseja realmente informar uma quantidade diferente da solicitada do material PARAFUSO SEXTAVADO ?";

class WinnerDialogs : public WinnersTest {
protected:
    // The item log of material 100: "participant field previous>new [note]" per row.
    QString log(const char* campo)
    {
        // A change of winner from participant 11 to 13 reads "11 1>0 [note]; 13 0>1 [note]".
        // Without the coalesce a null value would make the whole row null, and string_agg would
        // skip it. No matching rows gives an empty string.
        return scalar(QStringLiteral("select string_agg(cast(cm.id_cotacao_compra_fornecedor as text) || ' ' || coalesce(l.valor_anterior, '')"
                                     " || '>' || coalesce(l.valor_atual, '') || ' [' || coalesce(l.observacao, '') || ']', '; '"
                                     " order by cm.id_cotacao_compra_fornecedor)"
                                     " from kolmo_mat.cotacao_compra_material_log l"
                                     " join kolmo_mat.cotacao_compra_material cm using (id_cotacao_compra_material)"
                                     " where cm.codigo_material = 100 and l.nome_campo = '%1'")
                          .arg(QLatin1String(campo)))
            .toString();
    }
    QString auditoria()
    {
        // The rows are joined without an order, so the result is predictable for at most one audit
        // entry, which is what the tests expect.
        return scalar("select string_agg(form || ': ' || observacao, '; ') from kolmo.log_kolmo where action = 'UPDATE'").toString();
    }
    QString item(const char* coluna, int participante)
    {
        // The column text is pasted into the select, so an expression works too:
        // trim_scale(quantidade) drops trailing zeros and lets a quantity be compared as "20". The
        // number is the participant's id, such as 11, not its position in the map.
        return scalar(QStringLiteral("select cast(%1 as text) from kolmo_mat.cotacao_compra_material"
                                     " where codigo_material = 100 and id_cotacao_compra_fornecedor = %2")
                          .arg(QLatin1String(coluna))
                          .arg(participante))
            .toString();
    }
    // Edits one row of the winners dialog as the buyer would in the grid. The row is found by
    // supplier code (10, 20 or 30), not by participant. Posting a quantity writes it to the
    // database at once, while a winner tick waits for the justification.
    static void linha(TF_CotacaoCompraDetalheVencedores& f, int codigoFornecedor, const char* campo, double valor)
    {
        ASSERT_TRUE(f.Q_Vencedores.locate({"codigo_fornecedor"}, {codigoFornecedor}));
        f.Q_Vencedores.edit();
        f.Q_Vencedores.fieldByName(campo).setValue(valor);
        f.Q_Vencedores.post();
    }
    // Position 1 offers another quantity of the screws than the 20 requested.
    void mudaQuantidade(TF_CotacaoCompraDetalhe& mapa)
    {
        // Posting the new quantity is what opens the justification dialog, so the caller must have
        // queued that form beforehand.
        ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
        mapa.Q_Material.edit();
        mapa.Q_Material.fieldByName("quantidade_compra_1").setValue(25);
        mapa.Q_Material.post();
    }
};

TEST_F(WinnerDialogs, ChangingTheWinnerMovesTheFlagAndLeavesTheJustificationInTheLogAndAudit)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        ASSERT_EQ(vencedores(100), QString("11"));
        ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
        // Queued before the click on btnVencedor, because the dialog opens and closes within that
        // click.
        dialogs.expectForm<TF_CotacaoCompraDetalheJustificativa>([this](TF_CotacaoCompraDetalheJustificativa& f) {
            EXPECT_EQ(f.windowTitle(), QString("Justificativa"));
            EXPECT_EQ(f.lblJustificativa->text(), QString("Digite a justificativa para mudar o vencedor da proposta de compra"));
            EXPECT_TRUE(f.B_Cancela->isVisible());
            EXPECT_EQ(f.mmJustificativa->maximo(), 500);
            // Exactly 15 characters once trimmed, the least that is accepted. The log below shows
            // that the spaces around the text are kept when it is stored.
            f.mmJustificativa->setPlainText("  entrega rapida!  ");
            dialogs.expectMessage(kMudaVencedor, MessageIcon::Question, Button::Yes);
            f.B_OK->click();
            EXPECT_FALSE(f.isVisible());
        });
        mapa.coluna(3)->btnVencedor->click();
        EXPECT_EQ(mapa.Q_Material.fieldByName("codigo_material").asInteger(), 100) << "back on the material";
        // This field holds the position in the map, 3, whereas the table marks participant 13.
        EXPECT_EQ(mapa.Q_Material.fieldByName("vencedor").asInteger(), 3);
    });
    EXPECT_EQ(vencedores(100), QString("13"));
    // Moving the flag changes two items, the one that loses it and the one that gains it, and both
    // log rows carry the justification.
    EXPECT_EQ(log("VENCEDOR"), QString("11 1>0 [  entrega rapida!  ]; 13 0>1 [  entrega rapida!  ]"));
    // The audit names the winners by supplier code, 10 and 30, and doesn't repeat the
    // justification.
    EXPECT_EQ(auditoria(), QString("F_CotacaoCompraDetalheJustificativa: (Alteração) Alterado o Vencedor do Processo de Compra: 2026/1"
                                   " (Material: 100 - Vencedor Anterior: 10 - Vencedor Atual: 30)"));
}

TEST_F(WinnerDialogs, ChangingTheWinnerAnsweredNoChangesNothing)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
        dialogs.expectForm<TF_CotacaoCompraDetalheJustificativa>([this](TF_CotacaoCompraDetalheJustificativa& f) {
            // Long enough to pass the minimum, so the answer No is what stops the change.
            f.mmJustificativa->setPlainText("uma justificativa longa");
            dialogs.expectMessage(kMudaVencedor, MessageIcon::Question, Button::No);
            f.B_OK->click();
        });
        mapa.coluna(3)->btnVencedor->click();
    });
    // Answering No leaves the winner found by apura and writes neither a log row nor an audit
    // entry.
    EXPECT_EQ(vencedores(100), QString("11"));
    EXPECT_EQ(log("VENCEDOR"), QString());
    EXPECT_EQ(auditoria(), QString());
}

TEST_F(WinnerDialogs, AParticipantWithoutATotalCannotWin)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
        // Just the error is queued: the refusal comes before any justification is asked for.
        dialogs.expectMessage("Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !",
                              MessageIcon::Error);
        mapa.coluna(2)->btnVencedor->click();
    });
    EXPECT_EQ(vencedores(100), QString("11"));
}

// The justification's minimum, in each of the two uses; the texts differ in one accent.
struct Limite {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* nome;
    // True for the justification of a changed quantity, false for that of a changed winner.
    bool quantidade;
    // Typed as it stands, with its outer spaces, and expected back unchanged when it is accepted.
    const char* texto;
    const char* recusa;  // none: accepted
};

// Each case gets a fresh fixture, so an accepted text can't leave a winner or a quantity behind
// for the next one.
class JustificationLimits : public WinnerDialogs, public ::testing::WithParamInterface<Limite> {};

TEST_P(JustificationLimits, FifteenCharactersAfterTrimmingAreAccepted)
{
    const Limite& p = GetParam();
    // The quantity cases set encerrada to 0 on participant 11 before the map opens, and they don't
    // run apura; the winner cases need apura to have a winner to change.
    if (p.quantidade)
        exec("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 0 where id_cotacao_compra_fornecedor = 11");
    abreMapa(1, [&](TF_CotacaoCompraDetalhe& mapa) {
        if (!p.quantidade)
            apura(mapa);
        dialogs.expectForm<TF_CotacaoCompraDetalheJustificativa>([&](TF_CotacaoCompraDetalheJustificativa& f) {
            f.mmJustificativa->setPlainText(QString::fromUtf8(p.texto));
            // The question is queued ahead of the refusal because the text is checked after the
            // buyer has answered Yes.
            dialogs.expectMessage(p.quantidade ? kQuantidadeDiferente : kMudaVencedor, MessageIcon::Question, Button::Yes);
            if (p.recusa)
                dialogs.expectMessage(QString::fromUtf8(p.recusa), MessageIcon::Error);
            f.B_OK->click();
            EXPECT_EQ(f.isVisible(), p.recusa != nullptr) << "a refusal keeps the dialog open with the text";
        });
        // Each use has its own trigger: posting 25 in position 1's quantity, or clicking the
        // winner button of position 3.
        if (p.quantidade) {
            mudaQuantidade(mapa);
        } else {
            ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
            mapa.coluna(3)->btnVencedor->click();
        }
    });
    if (p.quantidade) {
        // A refused text also holds back the quantity it was meant to justify: the item keeps 20
        // instead of 25.
        EXPECT_EQ(item("trim_scale(quantidade_compra)", 11), QString(p.recusa ? "20" : "25"));
        EXPECT_EQ(item("justificativa_quantidade", 11), QString(p.recusa ? "" : p.texto));
        // The user is stored in upper case, and is left empty when the text was refused.
        EXPECT_EQ(item("usuario_justificativa_qtd", 11), p.recusa ? QString() : scalar("select upper(current_user)").toString());
        // The one argument fills both %1 marks, since the justification is at once the new value
        // of the field and the note of the log row. The previous value is empty.
        EXPECT_EQ(log("JUSTIFICATIVA_QUANTIDADE"), p.recusa ? QString() : QString("11 >%1 [%1]").arg(p.texto));
    } else {
        EXPECT_EQ(vencedores(100), QString(p.recusa ? "11" : "13"));
    }
}

// The letters a to n make 14 characters and a to o make 15. With the outer spaces the 14-letter
// text is 16 long, so it would pass if the length were taken before trimming.
INSTANTIATE_TEST_SUITE_P(
    Cases, JustificationLimits,
    ::testing::Values(Limite{"WinnerEmpty", false, "   ", "É necessário informar a justificativa!"},
                      Limite{"Winner14", false, " abcdefghijklmn ", "A justificativa deve ter no minimo 15 caracteres"},
                      Limite{"Winner15", false, " abcdefghijklmno ", nullptr},
                      Limite{"QuantityEmpty", true, "", "É necessário informar a justificativa!"},
                      Limite{"Quantity14", true, " abcdefghijklmn ", "A justificativa deve ter no mínimo 15 caracteres"},
                      Limite{"Quantity15", true, " abcdefghijklmno ", nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

// Unlike a refused text, which keeps the dialog open, the answer No closes it and the typed
// quantity is undone.
TEST_F(WinnerDialogs, AChangedQuantityAnsweredNoIsPutBack)
{
    // Done before the map opens, as in the quantity cases above.
    exec("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 0 where id_cotacao_compra_fornecedor = 11");
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraDetalheJustificativa>([this](TF_CotacaoCompraDetalheJustificativa& f) {
            EXPECT_EQ(f.lblJustificativa->text(), QString("Digite a justificativa para informar quantidade diferente da solicitada"));
            f.mmJustificativa->setPlainText("compra maior por economia");
            dialogs.expectMessage(kQuantidadeDiferente, MessageIcon::Question, Button::No);
            f.B_OK->click();
            EXPECT_FALSE(f.isVisible());
        });
        mudaQuantidade(mapa);
        // The grid itself goes back from 25 to 20, before the map is closed, and the flag for a
        // given justification stays false.
        EXPECT_EQ(mapa.Q_Material.fieldByName("quantidade_compra_1").asFloat(), 20.0);
        EXPECT_FALSE(mapa.v_informouJustificativa);
    });
    EXPECT_EQ(item("trim_scale(quantidade_compra)", 11), QString("20"));
    EXPECT_EQ(log("JUSTIFICATIVA_QUANTIDADE"), QString());
}

// The same dialogs with more than one winner allowed per material. The map then offers
// btnAlteraVencedor, which opens a list of the bidders instead of moving a single flag.
class SeveralWinners : public WinnerDialogs {
protected:
    void SetUp() override
    {
        // The base fixture comes first so that its setup can't undo the option; the tests open the
        // map afterwards.
        WinnerDialogs::SetUp();
        exec("update kolmo_mat.parametro_materiais set permite_varios_vencedores = 1");
    }
};

// Position 3 joins position 1 buying its 20 too: 40 of the 20 requested need a justification.
TEST_F(SeveralWinners, AddingAWinnerAboveTheRequestAsksBothJustificationsAndAppliesThem)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
        dialogs.expectForm<TF_CotacaoCompraDetalheVencedores>([this](TF_CotacaoCompraDetalheVencedores& f) {
            EXPECT_EQ(f.windowTitle(), QString("Vencedores"));
            EXPECT_TRUE(f.FAlteraVencedor);
            QStringList linhas;
            for (f.Q_Vencedores.first(); !f.Q_Vencedores.eof(); f.Q_Vencedores.next())
                linhas << f.Q_Vencedores.fieldByName("codigo_fornecedor").asString() + " "
                              + f.Q_Vencedores.fieldByName("nome_fantasia").asString() + " "
                              + f.Q_Vencedores.fieldByName("quantidade").asString() + " "
                              + f.Q_Vencedores.fieldByName("vencedor").asString();
            // Each entry is supplier code, name, quantity and winner flag. Supplier 20 is listed
            // even though it has no total and couldn't win in the single-winner test.
            EXPECT_EQ(linhas.join("; "),
                      QString("10 ALFA FERRAGENS LTDA 20 1; 20 BETA DISTRIBUIDORA SA 20 0; 30 GAMA COMERCIO LTDA 20 0"));
            // Ticks supplier 30 and leaves its quantity at 20, which brings the winners' sum to 20
            // + 20 = 40.
            linha(f, 30, "vencedor", 1);
            EXPECT_EQ(vencedores(100), QString("11")) << "the tick waits for the justification";
            // Queued from inside the first dialog's handler, because its OK button is what opens
            // this second one.
            dialogs.expectForm<TF_CotacaoCompraDetalheVencedoresJustificativa>([this](TF_CotacaoCompraDetalheVencedoresJustificativa& j) {
                EXPECT_TRUE(j.gbVencedores->isVisible());
                EXPECT_TRUE(j.gbQuantidade->isVisible());
                EXPECT_FALSE(j.B_Cancela->isVisible()) << "the excess must be justified";
                // With both memos empty, the one about the winners is reported first. The quantity
                // message appears on the next click, once the first memo is filled.
                dialogs.expectMessage("É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!",
                                      MessageIcon::Error);
                j.B_OK->click();
                j.mmVencedores->setPlainText("dois fornecedores");
                dialogs.expectMessage("É necessário informar a justificativa por informar quantidade maior que a solicitada!",
                                      MessageIcon::Error);
                j.B_OK->click();
                EXPECT_TRUE(j.isVisible());
                j.mmQuantidade->setPlainText("estoque de seguranca");
                // Both texts are now present, so this third click is accepted and closes the
                // dialog.
                j.B_OK->click();
                EXPECT_FALSE(j.isVisible());
            });
            f.B_OK->click();
        });
        mapa.coluna(3)->btnAlteraVencedor->click();
        EXPECT_EQ(mapa.Q_Material.fieldByName("vencedor_3").asInteger(), 1) << "the map shows the new winner";
    });
    EXPECT_EQ(vencedores(100), QString("11,13"));
    // Participant 11 was a winner before and still is, so just 13 gets a log row for the flag.
    EXPECT_EQ(log("VENCEDOR"), QString("13 0>1 [dois fornecedores]"));
    // The quantity justification goes to both winners, not just to the one added, since the excess
    // comes from their sum.
    EXPECT_EQ(log("JUSTIFICATIVA_QUANTIDADE"),
              QString("11 >estoque de seguranca [estoque de seguranca]; 13 >estoque de seguranca [estoque de seguranca]"));
    // Each list has three places parted by ", ", and unused ones stay blank: "10, , " before and
    // "10, 30, " after. Winners fill the places from the left, so supplier 30 stands second
    // although its position in the map is 3.
    EXPECT_EQ(auditoria(), QString("F_CotacaoCompraDetalheVencedoresJustificativa: (Alteração) Adicionado/Removido Vencedor no Processo"
                                   " de Compra: 2026/1 (Material: 100 - Vencedor(es) Anterior(es): 10, ,  - Vencedores Atuais: 10, 30, )"));
}

// Split 12 + 8, the request is met: no quantity justification, and cancelling keeps the winners
// while the quantities already written stay.
TEST_F(SeveralWinners, ASplitWithinTheRequestNeedsNoQuantityJustificationAndCancelKeepsTheWinners)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
        dialogs.expectForm<TF_CotacaoCompraDetalheVencedores>([this](TF_CotacaoCompraDetalheVencedores& f) {
            // Both quantities have to be lowered: with 12 for supplier 10 and an unchanged 20 for
            // supplier 30 the sum would be 32, above the 20 requested. 12 + 8 meets it exactly,
            // which doesn't count as an excess.
            linha(f, 10, "quantidade", 12);
            linha(f, 30, "quantidade", 8);
            linha(f, 30, "vencedor", 1);
            EXPECT_EQ(item("trim_scale(quantidade)", 11), QString("12")) << "a quantity is written at once";
            dialogs.expectForm<TF_CotacaoCompraDetalheVencedoresJustificativa>([](TF_CotacaoCompraDetalheVencedoresJustificativa& j) {
                EXPECT_TRUE(j.gbVencedores->isVisible());
                // Without an excess the quantity box is hidden and Cancel is offered, the reverse
                // of the test above.
                EXPECT_FALSE(j.gbQuantidade->isVisible());
                EXPECT_TRUE(j.B_Cancela->isVisible());
                j.B_Cancela->click();
            });
            f.B_OK->click();
            EXPECT_FALSE(f.FQuantidadeMaior);
            // The dialog has already gathered the new choice when the justification is cancelled,
            // so this text names supplier 30 although nothing was applied.
            EXPECT_EQ(f.FVencedoresAtuais, QString("10, 30, "));
        });
        mapa.coluna(1)->btnAlteraVencedor->click();
    });
    // The tick is dropped, but the two quantities were written when their rows were posted and
    // stay.
    EXPECT_EQ(vencedores(100), QString("11"));
    EXPECT_EQ(item("trim_scale(quantidade)", 11) + " " + item("trim_scale(quantidade)", 13), QString("12 8"));
    // These log rows have an empty note, because a quantity within the request is written without
    // asking for a justification.
    EXPECT_EQ(log("QUANTIDADE"), QString("11 20>12 []; 13 20>8 []"));
}

// Buyer B clears the winners or changes a quantity on a second live connection while A's dialog
// is open: A's write is refused and nothing of it stays.
class WinnerDialogsTwoBuyers : public SeveralWinners {
protected:
    // B connects after the data and the option are in place.
    void SetUp() override
    {
        SeveralWinners::SetUp();
        b = testsupport::TestDatabase::instance().connect();
    }

    // B's own connection, opened anew for each test and closed with the fixture.
    std::unique_ptr<db::Connection> b;
};

TEST_F(WinnerDialogsTwoBuyers, ChangingTheWinnerAfterBClearedIsRefused)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
        dialogs.expectForm<TF_CotacaoCompraDetalheJustificativa>([this](TF_CotacaoCompraDetalheJustificativa& f) {
            f.mmJustificativa->setPlainText("entrega mais rapida");
            // B clears the winners while A's justification is already typed but not confirmed, so
            // A's map still shows a state the database no longer has.
            b->exec(QStringLiteral("call kolmo_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(1)"));
            dialogs.expectMessage(kMudaVencedor, MessageIcon::Question, Button::Yes);
            // A is still asked the usual question, and the refusal appears after the Yes, when the
            // change is attempted. It comes in the error form rather than as a plain message.
            dialogs.expectForm<TF_Erro>([](TF_Erro& e) {
                EXPECT_EQ(e.Memo1->toPlainText(), QString("O processo de cancelamento da Apuração do Vencedor já foi feito por outro "
                                                          "usuário! Por favor, saia e entre novamente neste Processo de Compra para "
                                                          "Atualizar sua tela! "));
            });
            f.B_OK->click();
        });
        mapa.coluna(3)->btnVencedor->click();
    });
    // No winner is left: B's clearing stands, and A's attempt leaves neither a flag nor a log or
    // audit row.
    EXPECT_EQ(vencedores(100), QString());
    EXPECT_EQ(log("VENCEDOR"), QString());
    EXPECT_EQ(auditoria(), QString());
}

TEST_F(WinnerDialogsTwoBuyers, AQuantityBChangedMeanwhileIsNotOverwritten)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
        dialogs.expectForm<TF_CotacaoCompraDetalheVencedores>([this](TF_CotacaoCompraDetalheVencedores& f) {
            // A's dialog was loaded with 20 for this item, so the row on screen is out of date
            // from here on.
            b->exec(QStringLiteral("update kolmo_mat.cotacao_compra_material set quantidade = 15"
                                   " where id_cotacao_compra_fornecedor = 11 and codigo_material = 100"));
            ASSERT_TRUE(f.Q_Vencedores.locate({"codigo_fornecedor"}, {10}));
            f.Q_Vencedores.edit();
            f.Q_Vencedores.fieldByName("quantidade").setValue(12);
            // The refusal reaches the caller as an exception from post, so the line after it runs
            // only if the write went through.
            try {
                f.Q_Vencedores.post();
                ADD_FAILURE() << "B's quantity was overwritten";
            } catch (const platform::Error& e) {
                EXPECT_EQ(e.message(), QString("O registro não foi gravado: ele foi alterado ou excluído por outro usuário."));
            }
            // Drops the edit that couldn't be posted, so the dialog doesn't close with a row still
            // being edited.
            f.Q_Vencedores.cancel();
        });
        mapa.coluna(1)->btnAlteraVencedor->click();
    });
    // B's 15 is kept, neither replaced by A's 12 nor put back to the 20 A had loaded.
    EXPECT_EQ(item("trim_scale(quantidade)", 11), QString("15"));
}

}  // namespace
