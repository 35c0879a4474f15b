// The winners of the map: determining and clearing them (the toolbar button) and the columns'
// "Alterar Vencedor" and "Adicionar Vencedor".
#include "coluna_fornecedor.h"
#include "cotacao_compra_detalhe.h"
#include "cotacao_compra_detalhe_justificativa.h"
#include "cotacao_compra_detalhe_vencedores.h"
#include "instrucoes.h"
#include "mapa_cotacao.h"
#include "platform/db/transaction.h"
#include "platform/gui/dialog_service.h"
#include "recusa.h"
#include "translation.h"

#include <functional>

namespace {

// Runs one winner routine of sql/vencedores/ on the quotation in a transaction of its own.
void executaNaCotacao(const char* instrucao, const std::function<void(db::Query&)>& parametros)
{
    const auto query = InstrucaoCotacao(QStringLiteral("vencedores/") + QLatin1String(instrucao));
    parametros(*query);
    db::Transaction transacao(query->connection());
    query->execSql();
    transacao.commit();
}

}  // namespace

bool TF_CotacaoCompraDetalhe::permiteVariosVencedores() const
{
    return Q_Parametros.isActive() && !Q_Parametros.isEmpty()
           && Q_Parametros.fieldByName(QStringLiteral("PERMITE_VARIOS_VENCEDORES")).asFloat() == 1;
}

// The screen's state says what the buyer last saw; the database says what is. When they differ,
// another user determined or cleared the winners meanwhile.
void TF_CotacaoCompraDetalhe::B_ObterVencedorClick()
{
    const bool existem = existemVencedores();
    if (!existem && estado_ != Estado::Cotando)
        RecusaCotacao(Cotacao::tr("O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, "
                                  "saia e entre novamente neste Processo de Compra para Atualizar sua tela! "));
    if (existem && estado_ == Estado::Cotando)
        RecusaCotacao(Cotacao::tr("O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo "
                                  "de Compra para Atualizar sua tela! "));
    if (existem ? cancelaApuracaoVencedor() : apuraVencedor()) {
        leEstado();
        aplicaEstado();
    }
    AtualizaGradesFornecedores();
}

QString TF_CotacaoCompraDetalhe::participantesEmAberto() const
{
    QStringList nomes;
    for (int k = 1; k <= mapa_->TotalFornecedores(); ++k) {
        const ColunaFornecedor* c = coluna(k);
        if (c && c->temParticipante() && c->Q_Fornecedor.fieldByName(QStringLiteral("encerrada")).asInteger() == 0)
            nomes << c->Q_Fornecedor.fieldByName(QStringLiteral("razao_social_fornecedor")).asString().toUpper();
    }
    return nomes.join(QStringLiteral("; "));
}

// The server checks again under its lock what the screen checked (open participants), and what
// only it can check: a material without any price, the participant count the company asks for
// and the food-safety homologation of traced materials. A refusal writes nothing.
bool TF_CotacaoCompraDetalhe::apuraVencedor()
{
    const auto recusaAbertos = [this] {
        const QString nomes = participantesEmAberto();
        if (!nomes.isEmpty())
            RecusaCotacao(Cotacao::tr("Os participantes (%1) ainda não encerraram a cotação !").arg(nomes));
    };
    recusaAbertos();
    if (!platform::askYesNo(Cotacao::tr("Deseja apurar o vencedor deste processo de compra ?")))
        return false;
    // What the buyer typed is saved first: after the determination nothing can be saved.
    salvaMaterial();
    AtualizaDadosFornecedor(0);
    recusaAbertos();
    const ProcessoCotacao processo = LeProcessoCotacao(*MainTable);
    executaNaCotacao("apurar_vencedor", [&](db::Query& q) {
        q.paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(processo.idCotacaoCompra);
        q.paramByName(QStringLiteral("data_base")).setAsDate(processo.dataAbertura);
        q.paramByName(QStringLiteral("converter")).setAsString(mapa_->converter());
    });
    MontaConsultaMateriais();
    return true;
}

bool TF_CotacaoCompraDetalhe::cancelaApuracaoVencedor()
{
    if (!platform::askYesNo(Cotacao::tr("Deseja cancelar o processo de apuração do vencedor deste processo de compra ?")))
        return false;
    const double cotacao = MainTable->fieldByName(QStringLiteral("id_cotacao_compra")).asFloat();
    executaNaCotacao("cancelar_apuracao",
                     [cotacao](db::Query& q) { q.paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(cotacao); });
    MontaConsultaMateriais();
    return true;
}

void TF_CotacaoCompraDetalhe::AlteraVencedor(int k)
{
    salvaMaterial();
    if (!Q_Material.isActive() || Q_Material.isEmpty() || !mapa_->participante(k))
        return;
    if (mapa_->campo("valor_total_", k).asFloat() <= 0)
        RecusaCotacao(Cotacao::tr("Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !"));
    TF_CotacaoCompraDetalheJustificativa justificativa(*mapa_, k, TF_CotacaoCompraDetalheJustificativa::Modo::MudaVencedor, this);
    platform::dialogs().exec(justificativa);
    AtualizaGradesFornecedores();
}

void TF_CotacaoCompraDetalhe::AdicionaVencedor(int)
{
    salvaMaterial();
    if (!permiteVariosVencedores() || !Q_Material.isActive() || Q_Material.isEmpty())
        return;
    TF_CotacaoCompraDetalheVencedores vencedores(*mapa_, this);
    vencedores.FAlteraVencedor = true;
    platform::dialogs().exec(vencedores);
    AtualizaGradesFornecedores();
}
