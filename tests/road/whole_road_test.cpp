// The whole road of one purchase on the demo data, as a buyer walks it in one run of the module:
// loaded and synchronised as the host does, the list opened, the map of a process being quoted
// (invitations, prices typed, the last quotation closed, winners, closing, undo, closing again
// and the release for approval), the approved orders sent, a supplier's credits looked at, and
// the module left as the host leaves it. Its worth is in what runs, under the sanitizers above
// all: every screen made and freed in the order of a long working day.
#include "demo_fixture.h"

#include "credits/identificacao_credito_pagar_detalhe.h"
#include "entry/module_entry.h"
#include "module/datamodule_library.h"
#include "notifications/notify.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/query_model.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation/cotacao_compra_detalhe_credito.h"
#include "quotation/cotacao_compra_detalhe_fechamento.h"
#include "quotation/cotacao_compra_enviar_ordem_compra.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>

namespace {

using platform::Button;
using platform::MessageIcon;
using Fechamento = TF_CotacaoCompraDetalheFechamento;

class WholeRoad : public DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        // The session's user is the buyer MARINA SOUZA, who sends the e-mails.
        exec("update kolmo_rh.funcionario set username = null where upper(username) = upper(current_user);"
             "update kolmo_rh.funcionario set username = upper(current_user) where codigo_funcionario = 1");
        processo = scalar("select numero_processo from kolmo_mat.processo_compra"
                          " where descricao = 'INGREDIENTES PARA BISCOITOS - PRODUCAO DE MARCO'").toInt();
    }

    static void entregaEventos()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The list the host opened, standing on the process.
    TF_CotacaoCompra& naLista()
    {
        EXPECT_NE(F_CotacaoCompra, nullptr);
        TF_CotacaoCompra& l = *F_CotacaoCompra;
        l.B_LocalizaClick();
        EXPECT_TRUE(l.Q_Maintable.locate({"numero_processo"}, {processo})) << processo;
        return l;
    }

    void abreMapa(const std::function<void(TF_CotacaoCompraDetalhe&)>& act)
    {
        TF_CotacaoCompra& l = naLista();
        dialogs.expectForm<TF_CotacaoCompraDetalhe>(act);
        l.B_Altera->click();
        EXPECT_TRUE(dialogs.done());
    }

    // The third participant is the one still quoting: the buyer invites it by e-mail.
    void convida(TF_CotacaoCompraDetalhe& mapa)
    {
        dialogs.expectForm<TF_Notify>([this](TF_Notify& d) {
            EXPECT_EQ(d.Q_Destinatarios.recordCount(), 1);
            dialogs.expectMessage(QStringLiteral("Deseja Enviar as Notificações?"), MessageIcon::Question, Button::Yes);
            dialogs.expectMessage(QStringLiteral("Notificações Geradas com Sucesso!"), MessageIcon::Warning);
            d.B_Enviar->click();
        });
        mapa.B_EnviarConvites->click();
    }

    // Types a unit price for the third participant on every material, row by row.
    void digitaPrecos(TF_CotacaoCompraDetalhe& mapa)
    {
        ui::DbGrid* grade = mapa.coluna(3)->cxGridFor;
        const int coluna = grade->findColumn(QStringLiteral("VALOR_UNITARIO_3"));
        ASSERT_GE(coluna, 0);
        const int linhas = mapa.Q_Material.recordCount();
        ASSERT_GT(linhas, 0);
        mapa.Q_Material.first();
        for (int linha = 0; linha < linhas; ++linha, mapa.Q_Material.next()) {
            const QModelIndex celula = grade->model()->index(mapa.Q_Material.currentRow(), coluna);
            ASSERT_TRUE(grade->model()->setData(celula, QStringLiteral("%1,25").arg(3 + linha)));
            mapa.Q_Material.post();
        }
    }

    void fecha(TF_CotacaoCompraDetalhe& mapa, const std::function<void(Fechamento&)>& act)
    {
        dialogs.expectMessage(QStringLiteral("Deseja fechar a compra?"), MessageIcon::Question, Button::Yes);
        dialogs.expectForm<Fechamento>(act);
        mapa.B_FecharCompra->click();
    }

    QVariant doProcesso(const QString& expressao, const QString& tabela)
    {
        return scalar(QStringLiteral("select %1 from %2 where ano_processo = 2026 and numero_processo = %3")
                          .arg(expressao, tabela)
                          .arg(processo));
    }

    int processo = 0;
};

TEST_F(WholeRoad, AProcessFromQuotingToSentOrdersAndTheModuleLeftAsTheHostLeavesIt)
{
    module_entry::load();
    module_entry::dbSync(connection().handle());
    module_entry::openPurchaseList(false);
    QPointer<TF_CotacaoCompra> lista = F_CotacaoCompra;
    ASSERT_NE(lista, nullptr);

    abreMapa([this](TF_CotacaoCompraDetalhe& mapa) {
        convida(mapa);
        digitaPrecos(mapa);
        mapa.coluna(3)->btnEncerrarCotacao->click();
        EXPECT_EQ(mapa.coluna(3)->btnEncerrarCotacao->text(), QString("Desfazer Encerramento Cotação"));

        dialogs.expectMessage(QStringLiteral("Deseja apurar o vencedor deste processo de compra ?"), MessageIcon::Question,
                              Button::Yes);
        mapa.B_ObterVencedor->click();
        EXPECT_EQ(mapa.estado(), TF_CotacaoCompraDetalhe::Estado::VencedoresApurados);

        fecha(mapa, [this](Fechamento& d) {
            EXPECT_GT(d.tabOC->count(), 0);
            dialogs.expectMessage(QStringLiteral("Este processo, cancelará as ordens de compra que foram liberadas para aprovação, "
                                                 "deseja continuar ?"),
                                  MessageIcon::Question, Button::Yes);
            d.B_DesfazerFechamento->click();
        });
        EXPECT_EQ(mapa.estado(), TF_CotacaoCompraDetalhe::Estado::VencedoresApurados);

        fecha(mapa, [this](Fechamento& d) {
            dialogs.expectMessage(QStringLiteral("Todas as Ordens de Compra relacionadas a esse processo serão enviados para "
                                                 "aprovação! Confirma?"),
                                  MessageIcon::Question, Button::Yes);
            d.B_EnviarAprovacao->click();
        });
    });
    EXPECT_EQ(doProcesso("situacao", "kolmo_mat.processo_compra").toString(), QString("E"));
    const int ordens = doProcesso("count(*)", "kolmo_mat.ordem_compra").toInt();
    EXPECT_GT(ordens, 0);

    // Approval happens outside the module; the approved orders go out by e-mail.
    exec(QStringLiteral("update kolmo_mat.ordem_compra set aprovado = 'S', data_aprovado = kolmo.sysdate()"
                        " where ano_processo = 2026 and numero_processo = %1").arg(processo));
    exec(QStringLiteral("update kolmo_mat.cotacao_compra_fornecedor cf set formato_envio = 'E' from kolmo_mat.cotacao_compra c"
                        " where c.id_cotacao_compra = cf.id_cotacao_compra and c.numero_processo = %1").arg(processo));
    const int naFila = scalar("select count(*) from kolmo.notificacao").toInt();
    TF_CotacaoCompra& l = *lista;
    l.ckbAprovado->setChecked(true);
    TF_CotacaoCompra& naTela = naLista();
    ASSERT_TRUE(naTela.b_EnviarOrdemCompra->isEnabled());
    dialogs.expectForm<TF_CotacaoCompraEnviarOrdemCompra>([this, ordens](TF_CotacaoCompraEnviarOrdemCompra& tela) {
        EXPECT_EQ(tela.Q_Fornecedor.recordCount(), ordens);
        dialogs.expectMessage(QStringLiteral("Deseja enviar o E-Mail para todos os fornecedores selecionados ?"),
                              MessageIcon::Question, Button::Yes);
        tela.B_Enviar->click();
    });
    naTela.b_EnviarOrdemCompra->click();
    EXPECT_EQ(scalar("select count(*) from kolmo.notificacao").toInt(), naFila + ordens) << "one e-mail per order";
    EXPECT_EQ(doProcesso("count(*) filter (where enviada = 1)", "kolmo_mat.ordem_compra").toInt(), ordens);

    // A supplier's credits, and one of them in the credit screens, view-only.
    {
        TF_CotacaoCompraDetalheCredito creditos(30);
        creditos.show();
        EXPECT_GT(creditos.Q_Creditos.recordCount(), 0);
        dialogs.expectForm<TF_IdentificacaoCreditoPagarDetalhe>(
            [](TF_IdentificacaoCreditoPagarDetalhe& detalhe) { EXPECT_FALSE(detalhe.B_Grava->isEnabled()); });
        creditos.B_Detalhes->click();
    }
    EXPECT_TRUE(dialogs.done());

    // The host closes the list and unloads the module.
    lista->close();
    entregaEventos();
    EXPECT_TRUE(lista.isNull()) << "the list frees itself when closed";
    module_entry::libExit();
    EXPECT_EQ(DataModule_Library, nullptr);
    entregaEventos();
}

}  // namespace
