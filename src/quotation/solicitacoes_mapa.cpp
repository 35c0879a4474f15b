// The purchase requests of the map: pulling pending requests into the process (the requests
// dialog) and taking the current material's request out of it. The links and item rows change
// under the quotation's lock, in one transaction each (sql/solicitacao/).
#include "coluna_fornecedor.h"
#include "cotacao_compra_detalhe.h"
#include "cotacao_compra_detalhe_solicitacao.h"
#include "framework/pesquisa_global2.h"
#include "instrucoes.h"
#include "mapa_cotacao.h"
#include "platform/db/transaction.h"
#include "platform/gui/dialog_service.h"
#include "translation.h"

void TF_CotacaoCompraDetalhe::IncluiSolicitacao()
{
    gravaProcesso(true);
    TF_CotacaoCompraDetalheSolicitacao solicitacoes(*this, this);
    platform::dialogs().exec(solicitacoes);
}

void TF_CotacaoCompraDetalhe::ExcluiSolicitacao()
{
    if (!Q_Material.isActive() || Q_Material.isEmpty())
        return;
    if (!platform::askYesNo(Cotacao::tr("Deseja excluir a solicitação?")))
        return;
    salvaMaterial();
    const ProcessoCotacao& processo = mapa_->processo();
    const double material = Q_Material.fieldByName(QStringLiteral("codigo_material")).asFloat();
    const auto exclui = InstrucaoCotacao(QStringLiteral("solicitacao/exclui"));
    exclui->paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(processo.idCotacaoCompra);
    exclui->paramByName(QStringLiteral("codigo_material")).setAsFloat(material);
    db::Param& ano = exclui->paramByName(QStringLiteral("ano_solicitacao"));
    db::Param& numeroSolicitacao = exclui->paramByName(QStringLiteral("numero_solicitacao"));
    ano.clear();
    numeroSolicitacao.clear();

    // With several requests of the material, the buyer picks the one that goes.
    const auto doMaterial = InstrucaoCotacao(QStringLiteral("solicitacao/do_material"));
    doMaterial->paramByName(QStringLiteral("codigo_material")).setAsFloat(material);
    doMaterial->paramByName(QStringLiteral("ano_processo")).setAsFloat(processo.anoProcesso);
    doMaterial->paramByName(QStringLiteral("numero_processo")).setAsFloat(processo.numeroProcesso);
    doMaterial->open();
    if (doMaterial->recordCount() > 1) {
        const QStringList escolhida = PesquisaComParametros(*doMaterial, 1).toString().split(QLatin1Char('/'));
        if (escolhida.size() != 2)
            return;
        ano.setAsFloat(escolhida[0].toDouble());
        numeroSolicitacao.setAsFloat(escolhida[1].toDouble());
    }
    {
        db::Transaction transacao(exclui->connection());
        exclui->open();
        transacao.commit();
    }
    AtualizaParticipantes();
    for (int k = 1; k <= TotalFornecedores(); ++k)
        if (coluna(k)->temParticipante())
            ValorTotalFornecedor(coluna(k)->Q_Fornecedor);
    AtualizaDadosFornecedor(0);
    Q_Material.locate({QStringLiteral("codigo_material")}, {material});
}
