// Closing the purchase from the map: "&Fechar Compra" / "&Reabrir Compra" and the map's side of
// undoing a closing.
#include "cotacao_compra.h"
#include "cotacao_compra_detalhe.h"
#include "cotacao_compra_detalhe_fechamento.h"
#include "instrucoes.h"
#include "platform/db/transaction.h"
#include "platform/gui/dialog_service.h"
#include "recusa.h"
#include "translation.h"

QStringList TF_CotacaoCompraDetalhe::ordensCompra()
{
    Q_OrdemCompra.close();
    Q_OrdemCompra.paramByName(QStringLiteral("ano_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("ano_processo")).asFloat());
    Q_OrdemCompra.paramByName(QStringLiteral("numero_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("numero_processo")).asFloat());
    Q_OrdemCompra.open();
    QStringList ordens;
    for (Q_OrdemCompra.first(); !Q_OrdemCompra.eof(); Q_OrdemCompra.next())
        ordens << Q_OrdemCompra.fieldByName(QStringLiteral("ordem_compra")).asString();
    return ordens;
}

// The screen's state says what the buyer last saw; the database says what is. When they differ,
// another user closed, reopened or cleared the winners meanwhile. The server checks again under
// the process's lock, so two buyers closing at once make one set of orders.
void TF_CotacaoCompraDetalhe::B_FecharCompraClick()
{
    gravaProcesso(true);
    QStringList ordens = ordensCompra();
    const bool fechada = estado_ == Estado::Encerrada;
    if (ordens.isEmpty() && !fechada && !existemVencedores())
        RecusaCotacao(Cotacao::tr("Não é possível Fechar a Compra sem antes Apurar o Vencedor! Por favor, saia e entre novamente neste Processo "
                                  "de Compra para Atualizar sua tela! "));
    if (ordens.isEmpty() && fechada)
        RecusaCotacao(Cotacao::tr("Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra "
                                  "para Atualizar sua tela! "));
    if (!ordens.isEmpty() && !fechada)
        RecusaCotacao(Cotacao::tr("Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra "
                                  "para Atualizar sua tela! "));
    if (!platform::askYesNo(ordens.isEmpty() ? Cotacao::tr("Deseja fechar a compra?") : Cotacao::tr("Deseja reabrir a compra?")))
        return;
    const QString abertos = participantesEmAberto();
    if (!abertos.isEmpty())
        RecusaCotacao(Cotacao::tr("Os participantes (%1) ainda não encerraram a cotação !").arg(abertos));
    if (ordens.isEmpty()) {
        const auto gera = InstrucaoCotacao(QStringLiteral("fechamento/gerar_ordem_compra"));
        gera->paramByName(QStringLiteral("ano_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("ano_processo")).asFloat());
        gera->paramByName(QStringLiteral("numero_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("numero_processo")).asFloat());
        db::Transaction transacao(gera->connection());
        gera->execSql();
        transacao.commit();
        MontaConsultaMateriais();
        ordens = ordensCompra();
        // The list stands on the closed process, in the box of its situation.
        if (F_CotacaoCompra)
            F_CotacaoCompra->mostraProcesso(MainTable->fieldByName(QStringLiteral("id_cotacao_compra")).value());
    }
    if (ordens.isEmpty())
        return;
    MainTable->refreshValue(QStringLiteral("ORDEM_COMPRA"), ordens.join(QStringLiteral("; ")));
    estado_ = Estado::Encerrada;
    aplicaEstado();
    F_CotacaoCompraDetalheFechamento->preencheOrdens(ordens);
    platform::dialogs().exec(*F_CotacaoCompraDetalheFechamento);
}

bool TF_CotacaoCompraDetalhe::reabreCompra()
{
    MontaConsultaMateriais();
    leEstado();
    aplicaEstado();
    return estado_ != Estado::Encerrada;
}
