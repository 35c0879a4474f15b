/*
 * Exercises the determination of a purchase's winners from the buyer's side: the map's button, the
 * server's refusals and two buyers competing for one process. Each test prepares rows in SQL,
 * opens the map and compares three things: the winner flags in the tables, the enabled buttons
 * condensed into one string, and the style of the grid cells. Whether a change is made before or
 * after the map opens matters, since a later one leaves the screen out of date, which is how the
 * refusals and the races are produced.
 */
#include "platform/db/connection.h"
#include "platform/gui/action_guard.h"
#include "platform/widgets/db_grid.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "test_database.h"
#include "vencedor_fixture.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <libpq-fe.h>
#include <thread>

namespace {

using platform::Button;
using platform::MessageIcon;

// Both texts are compared whole, so the blank at the end of each counts.
const QString kJaApurado = QStringLiteral("O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste "
                                          "Processo de Compra para Atualizar sua tela! ");
const QString kCancelada = QStringLiteral("O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por "
                                          "favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ");

// The toolbar and column buttons of one state, as the buyer sees them.
QString botoes(TF_CotacaoCompraDetalhe& mapa)
{
    // Joins the button's caption and the enabled flags, 1 or 0, into one line, so a single
    // comparison covers the whole state and a failure prints all of it.
    QString s = mapa.B_ObterVencedor->text() + QStringLiteral(" convites=%1 fechar=%2 participante=%3")
                                                   .arg(mapa.B_EnviarConvites->isEnabled())
                                                   .arg(mapa.B_FecharCompra->isEnabled())
                                                   .arg(mapa.btnIncluirParticipante->isEnabled());
    for (int k = 1; k <= 3; ++k) {
        // The three digits after a position are, in order, closing the quotation, the winner
        // button and changing the winner: "1:100" means that only closing is enabled in column 1.
        ColunaFornecedor& c = *mapa.coluna(k);
        s += QStringLiteral(" %1:%2%3%4").arg(k).arg(c.btnEncerrarCotacao->isEnabled()).arg(c.btnVencedor->isEnabled())
                 .arg(c.btnAlteraVencedor->isEnabled());
    }
    return s;
}

// The two states are opposites: while quoting, invitations, new participants and closing
// quotations are open; once winners exist, only closing the purchase and the winner buttons are.
const QString kCotando = QStringLiteral("&Obter Vencedor convites=1 fechar=0 participante=1 1:100 2:100 3:100");
const QString kApurados = QStringLiteral("Limpar Venced&or convites=0 fechar=1 participante=0 1:011 2:011 3:011");

// Position k's "Total" cell of a material row: whether it shows in the winner style.
bool celulaVencedora(TF_CotacaoCompraDetalhe& mapa, int k, int material)
{
    // Moves the query to the material first, because its current row then serves as the row index
    // in the grid's model.
    EXPECT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {material}));
    ui::DbGrid& grade = *mapa.coluna(k)->cxGridFor;
    const QModelIndex celula = grade.view()->model()->index(mapa.Q_Material.currentRow(),
                                                             grade.findColumn(QStringLiteral("VALOR_TOTAL_%1").arg(k)));
    const QColor fundo = celula.data(Qt::BackgroundRole).value<QColor>();
    const bool negrito = celula.data(Qt::FontRole).value<QFont>().bold();
    // Bold and background must agree, so a half-styled cell fails here even where the caller
    // expects false.
    EXPECT_EQ(fundo, negrito ? mapa.coluna(k)->corVencedor() : mapa.coluna(k)->corColuna()) << k << " " << material;
    return negrito && celula.data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::blue);
}

class Winners : public WinnersTest {};

// Position 3 quotes in dollars (5.1234 reais on the opening date): 19 dollars are 97.34 reais,
// less than position 1's 100. On the flour positions 1 and 2 tie at 250: the lower position wins.
TEST_F(Winners, LowestConvertedTotalWinsATieGoesToTheLowerPositionAndClearingUndoesIt)
{
    exec("update kolmo_mat.cotacao_compra_fornecedor set codigo_moeda = 2 where id_cotacao_compra_fornecedor = 13;"
         "update kolmo_mat.cotacao_compra_material set valor_total = 19 where id_cotacao_compra_fornecedor = 13 and codigo_material = 100;"
         "update kolmo_mat.cotacao_compra_material set valor_total = 250 where id_cotacao_compra_fornecedor = 12 and codigo_material = 200");
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        EXPECT_EQ(botoes(mapa), kCotando);
        EXPECT_TRUE(mapa.B_ObterVencedor->isEnabled());
        apura(mapa);
        // Participants 11, 12 and 13 stand at positions 1, 2 and 3, so winner 13 must light up
        // column 3 below.
        EXPECT_EQ(vencedores(100), QString("13"));
        EXPECT_EQ(vencedores(200), QString("11"));
        EXPECT_EQ(mapa.estado(), TF_CotacaoCompraDetalhe::Estado::VencedoresApurados);
        EXPECT_EQ(botoes(mapa), kApurados);
        EXPECT_TRUE(mapa.B_ObterVencedor->isEnabled());
        EXPECT_TRUE(celulaVencedora(mapa, 3, 100));
        EXPECT_FALSE(celulaVencedora(mapa, 1, 100));
        EXPECT_TRUE(celulaVencedora(mapa, 1, 200));
        EXPECT_FALSE(celulaVencedora(mapa, 2, 200));
        // isVisibleTo asks whether the button would show if its column did, so the answer does not
        // depend on the column itself being on screen.
        EXPECT_FALSE(mapa.coluna(1)->btnAlteraVencedor->isVisibleTo(mapa.coluna(1))) << "one winner per material";

        // The same button now cancels, so a second click asks a different question; answering No
        // must change neither the rows nor the buttons.
        dialogs.expectMessage("Deseja cancelar o processo de apuração do vencedor deste processo de compra ?", MessageIcon::Question,
                              Button::No);
        mapa.B_ObterVencedor->click();
        EXPECT_EQ(vencedores(100), QString("13")) << "No keeps the winners";
        EXPECT_EQ(botoes(mapa), kApurados);

        dialogs.expectMessage("Deseja cancelar o processo de apuração do vencedor deste processo de compra ?", MessageIcon::Question,
                              Button::Yes);
        mapa.B_ObterVencedor->click();
        EXPECT_EQ(vencedores(100), QString());
        EXPECT_EQ(vencedores(200), QString());
        EXPECT_EQ(botoes(mapa), kCotando);
        EXPECT_FALSE(celulaVencedora(mapa, 3, 100));
    });
}

TEST_F(Winners, WithSeveralWinnersAllowedTheRowsOwnFlagMarksTheCellAndAddingShows)
{
    // The parameter is set before the map opens. The determination itself still picks one winner
    // for material 100, participant 11 with 100 against 120.
    exec("update kolmo_mat.parametro_materiais set permite_varios_vencedores = 1");
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        // Flags participant 13 too, although its 120 is not the lowest total. A cell marked by
        // comparing prices would stay plain, so this shows that the row's flag decides.
        exec("update kolmo_mat.cotacao_compra_material set vencedor = 1 where id_cotacao_compra_fornecedor = 13 and codigo_material = 100");
        // The update went past the screen, so the map has to search again before its cells are
        // examined.
        mapa.B_LocalizaClick();
        EXPECT_TRUE(celulaVencedora(mapa, 1, 100));
        EXPECT_TRUE(celulaVencedora(mapa, 3, 100));
        EXPECT_FALSE(celulaVencedora(mapa, 2, 100));
        for (int k = 1; k <= 3; ++k)
            EXPECT_TRUE(mapa.coluna(k)->btnAlteraVencedor->isVisibleTo(mapa.coluna(k))) << k;
    });
}

TEST_F(Winners, NoOpenParticipantIsDeterminedTheirNamesInUpperCase)
{
    // Participant 11 stays closed and must not be named. The name is stored in mixed case, so the
    // capitals in the message cannot come from the table.
    exec("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 0 where id_cotacao_compra_fornecedor in (12, 13);"
         "update kolmo_mat.fornecedor set razao_social = 'Gama Comercio Ltda' where codigo_fornecedor = 30");
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        EXPECT_FALSE(mapa.B_ObterVencedor->isEnabled()) << "the button waits for every participant";
        dialogs.expectMessage("Os participantes (BETA DISTRIBUIDORA SA; GAMA COMERCIO LTDA) ainda não encerraram a cotação !",
                              MessageIcon::Error);
        // click() does nothing on a disabled button, so the handler is called directly to reach
        // its own check.
        platform::guard(&mapa, [&] { mapa.B_ObterVencedorClick(); });
        EXPECT_EQ(botoes(mapa), kCotando);
    });
    EXPECT_EQ(vencedores(100), QString());
}

// What the server refuses under its lock, with the text the buyer reads; nothing is written.
struct Recusa {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* nome;
    // SQL run once the map is already open.
    const char* preparo;
    const char* mensagem;
};

class WinnersRefused : public WinnersTest, public ::testing::WithParamInterface<Recusa> {};

TEST_P(WinnersRefused, ShowItsTextAndLeaveNoWinner)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        // Runs after the map has opened with every quotation closed, so the button is still
        // enabled and the refusal has to come from the server. Made earlier, the reopened
        // participant would simply disable the button.
        exec(GetParam().preparo);
        apura(mapa, GetParam().mensagem);
        EXPECT_EQ(botoes(mapa), kCotando);
    });
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.cotacao_compra_material where vencedor = 1").toInt(), 0);
}

// Every case breaks one condition of an otherwise valid process. In the band case, totals from 0
// to 10000 require 3 participants; 11 and 12 get 8000 and 5000, while the case expression without
// an else leaves 13 with a null total. The last case turns on a parameter that concerns material
// 200, the traced one.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinnersRefused,
    ::testing::Values(
        Recusa{"ParticipantReopenedMeanwhile",
               "update kolmo_mat.cotacao_compra_fornecedor set encerrada = 0 where id_cotacao_compra_fornecedor = 12",
               "Os participantes (BETA DISTRIBUIDORA SA) ainda não encerraram a cotação !"},
        Recusa{"MaterialWithEveryTotalZero", "update kolmo_mat.cotacao_compra_material set valor_total = 0 where codigo_material = 200",
               "ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material FARINHA DE TRIGO."},
        Recusa{"TooFewParticipantsForTheBand",
               "insert into kolmo_mat.parametro_cotacao_participante (id_parametro_materiais, valor_inicial, valor_final,"
               "  quantidade_participante) values (1, 0, 10000, 3);"
               "update kolmo_mat.cotacao_compra_fornecedor set valor_total = case id_cotacao_compra_fornecedor"
               "  when 11 then 8000 when 12 then 5000 end",
               "ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver 3 fornecedores participantes. "
               "Por favor, adicione mais participantes ao processo para prosseguir"},
        Recusa{"TracedMaterialWithoutHomologatedQuoter",
               "update kolmo_mat.parametro_materiais set utiliza_normativa_brc = 1",
               "ATENÇÃO. Não foi possível obter o Vendedor para o Material (200-FARINHA DE TRIGO, não há fornecedor(es) "
               "informado(s) com homologação BRC Vigente."}),
    [](const auto& info) { return std::string(info.param.nome); });

// Buyer A works in the map; buyer B on a second live connection.
class WinnersTwoBuyers : public WinnersTest {
protected:
    void SetUp() override
    {
        WinnersTest::SetUp();
        b = testsupport::TestDatabase::instance().connect();
    }

    // A session of its own, so its transactions and locks are separate from those of the
    // connection the tests use for A.
    std::unique_ptr<db::Connection> b;
};

TEST_F(WinnersTwoBuyers, BDeterminedFirstAsPressTellsHimToReenter)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        // B calls the procedure directly after A's map has opened, so A's screen still offers to
        // determine the winners.
        b->exec(QStringLiteral("call kolmo_mat.pkg_cotacao_compra__apurar_vencedor(1, null, 'N')"));
        // Only the error is expected, not the usual question: the press notices the existing
        // winners before asking for confirmation.
        dialogs.expectMessage(kJaApurado, MessageIcon::Error);
        mapa.B_ObterVencedor->click();
        EXPECT_EQ(botoes(mapa), kCotando) << "the screen stays as it was";
    });
    EXPECT_EQ(vencedores(100), QString("11"));
}

TEST_F(WinnersTwoBuyers, BClearedFirstAsPressTellsHimToReenter)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        apura(mapa);
        // A's screen still shows the winners it determined itself, while the tables no longer hold
        // them.
        b->exec(QStringLiteral("call kolmo_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(1)"));
        dialogs.expectMessage(kCancelada, MessageIcon::Error);
        mapa.B_ObterVencedor->click();
        EXPECT_EQ(botoes(mapa), kApurados);
    });
    EXPECT_EQ(vencedores(100), QString());
}

// B's determination holds the quotation's lock when A's call arrives; A waits, then is refused.
TEST_F(WinnersTwoBuyers, BothPressingAtOnceDetermineOnce)
{
    // The thread below recognises A's wait by this backend's pid, so the map's call has to run on
    // this same connection.
    const QString pidA = scalar("select pg_backend_pid()").toString();
    abreMapa(1, [&](TF_CotacaoCompraDetalhe& mapa) {
        // The open transaction keeps B's locks until the commit and hides its winners from A,
        // whose screen therefore goes on to ask the question.
        b->exec(QStringLiteral("begin"));
        b->exec(QStringLiteral("call kolmo_mat.pkg_cotacao_compra__apurar_vencedor(1, null, 'N')"));
        std::atomic<bool> confirmou{false};
        // A's click blocks this thread until B commits, so the commit must come from another one.
        std::thread bConfirma([&] {
            // A's connection is busy with the blocked call, so the polling uses a third one.
            auto observador = testsupport::TestDatabase::instance().connect();
            const QString espera =
                QStringLiteral("select count(*) from pg_stat_activity where pid = %1 and wait_event_type = 'Lock'").arg(pidA);
            // Waits at least 500 times 20 ms, about 10 seconds, before giving up; the commit
            // follows either way, so A is not left blocked.
            for (int i = 0; i < 500; ++i) {
                db::Result r = observador->exec(espera);
                if (QByteArray(PQgetvalue(r.get(), 0, 0)) == "1")
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            b->exec(QStringLiteral("commit"));
            confirmou = true;
        });
        // The refusal arrives in the error form, as it comes from the server after the question,
        // unlike the message box raised when B had already committed.
        apura(mapa, kJaApurado);
        // The thread uses local variables by reference, so it has to end before they go out of
        // scope.
        bConfirma.join();
        EXPECT_TRUE(confirmou);
        EXPECT_EQ(botoes(mapa), kCotando);
    });
    // Two materials with one winner each make 2 rows, all from B's determination.
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.cotacao_compra_material where vencedor = 1").toInt(), 2) << "one per material";
}

}  // namespace
