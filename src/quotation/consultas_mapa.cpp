// The map's look-ups: the material's purchases and stock, a participant's notes and change log,
// and a supplier's open credits.
#include "clique.h"
#include "coluna_fornecedor.h"
#include "cotacao_compra_detalhe.h"
#include "cotacao_compra_detalhe_credito.h"
#include "cotacao_compra_observacao.h"
#include "cotacao_compra_ultimas_compras.h"
#include "mapa_cotacao.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"

#include <QLabel>
#include <QToolButton>

void TF_CotacaoCompraDetalhe::ligaConsultas(ColunaFornecedor& coluna, int k)
{
    // The position is captured by value, so each column's button and label keep their own k after
    // this call returns.
    connect(coluna.btnObservacao, &QToolButton::clicked, this, [this, k] { platform::guard(this, [this, k] { AlteraObservacoes(k); }); });
    // QLabel has no clicked signal, so the label's click goes through Clique instead of connect.
    new Clique(coluna.lblCreditoFornecedor, [this, k] { platform::guard(this, [this, k] { MostraCreditos(k); }); });
}

void TF_CotacaoCompraDetalhe::AbreUltimasCompras()
{
    // Without a material row there is no material whose purchases could be shown.
    if (mapa().Q_Material.isEmpty())
        return;
    TF_CotacaoCompraUltimasCompras detalhes(mapa(), this);
    platform::dialogs().exec(detalhes);
}

void TF_CotacaoCompraDetalhe::AlteraObservacoes(int k)
{
    if (coluna(k)->temParticipante())
        F_CotacaoCompraObservacao->abre(*coluna(k), mapa().processo().processoCompra());
}

void TF_CotacaoCompraDetalhe::MostraCreditos(int k)
{
    // This test comes first because the dialog is constructed with the supplier code read from the
    // column's participant row. The dialog is a local object, so it lasts only until exec returns.
    if (!coluna(k)->temParticipante())
        return;
    TF_CotacaoCompraDetalheCredito creditos(coluna(k)->Q_Fornecedor.fieldByName(QStringLiteral("codigo_fornecedor")).asFloat(), this);
    platform::dialogs().exec(creditos);
}
