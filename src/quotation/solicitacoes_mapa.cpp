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

namespace {

QString numero(double valor) { return QString::number(valor, 'f', 0); }

}  // namespace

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

    // With several requests of the material, the buyer picks the one that goes. The lookup takes
    // a statement's text: the three codes, numbers read from the database, are written into it.
    const auto doMaterial = InstrucaoCotacao(QStringLiteral("solicitacao/do_material"));
    const std::pair<const char*, double> codigos[] = {
        {"codigo_material", material}, {"ano_processo", processo.anoProcesso}, {"numero_processo", processo.numeroProcesso}};
    QString texto = doMaterial->sql().join(QLatin1Char('\n'));
    for (const auto& [nome, valor] : codigos) {
        doMaterial->paramByName(QLatin1String(nome)).setAsFloat(valor);
        texto.replace(QLatin1Char(':') + QLatin1String(nome), numero(valor));
    }
    doMaterial->open();
    if (doMaterial->recordCount() > 1) {
        const QStringList escolhida = F_PesquisaGlobal2->Open(texto, 1, 1, 1, pgWordSearch).toString().split(QLatin1Char('/'));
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
