/*
 * Asks for the reasons behind a change of winners and behind a quantity above the request, then
 * stores them. Two flags of the winners dialog, FAlteraVencedor and FQuantidadeMaior, steer
 * everything: which boxes show, which texts are required and which statements run. OK checks the
 * texts, writes in one transaction, has the map read its materials again and closes. The flags are
 * cleared only after a successful write, so a failed OK can be repeated with the same demands.
 */
#include "cotacao_compra_detalhe_vencedores_justificativa.h"

#include "cotacao_compra_detalhe_vencedores.h"
#include "instrucoes.h"
#include "mapa_cotacao.h"
#include "memo_justificativa.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "recusa.h"
#include "routines/rotinas.h"
#include "translation.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// The participants as an array literal, bound as one text parameter.
QString lista(const std::vector<double>& ids)
{
    // Participants 12 and 57 give "{12,57}"; with no winner ticked the result is "{}", still a
    // valid empty array. Zero decimals keep the ids free of fractions and exponents.
    QStringList textos;
    for (double id : ids)
        textos << QString::number(id, 'f', 0);
    return QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Builds one titled box with its memo and returns both, the box through `caixa`. The shared suffix
// names the pair, as in gbVencedores and mmVencedores; the title comes later, from retranslate().
MemoJustificativa* grupo(QWidget* pai, QGroupBox*& caixa, const char* nome)
{
    caixa = new QGroupBox(pai);
    caixa->setObjectName(QStringLiteral("gb") + QLatin1String(nome));
    auto* memo = new MemoJustificativa(200, caixa);
    memo->setObjectName(QStringLiteral("mm") + QLatin1String(nome));
    auto* layout = new QVBoxLayout(caixa);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(memo);
    return memo;
}

}  // namespace

TF_CotacaoCompraDetalheVencedoresJustificativa::TF_CotacaoCompraDetalheVencedoresJustificativa(
    TF_CotacaoCompraDetalheVencedores& vencedores, QWidget* parent)
    : TFilter(parent), vencedores_(vencedores)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheVencedoresJustificativa"));
    // With these hints the title bar has a caption but no close button, which would otherwise be a
    // way round the hidden cancel button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    mmVencedores = grupo(Panel_Client, gbVencedores, "Vencedores");
    mmQuantidade = grupo(Panel_Client, gbQuantidade, "Quantidade");
    clientLayout()->addWidget(gbVencedores, 1);
    clientLayout()->addWidget(gbQuantidade, 1);
    // The flags are read once, here, so the winners dialog must have set them before this one is
    // constructed.
    gbVencedores->setVisible(vencedores_.FAlteraVencedor);
    gbQuantidade->setVisible(vencedores_.FQuantidadeMaior);
    // A quantity above the request must be justified: the dialog cannot be left without it.
    B_Cancela->setVisible(!vencedores_.FQuantidadeMaior);
    resize(520, vencedores_.FQuantidadeMaior ? 228 : 150);
    retranslate();
}

void TF_CotacaoCompraDetalheVencedoresJustificativa::retranslate()
{
    setWindowTitle(Cotacao::tr("Justificativa"));
    gbVencedores->setTitle(Cotacao::tr("Digite a justificativa por adicionar/remover vencedores na proposta de compra"));
    gbQuantidade->setTitle(Cotacao::tr("Digite a justificativa por informar quantidade maior que a solicitada"));
}

void TF_CotacaoCompraDetalheVencedoresJustificativa::verificaPreenchido(MemoJustificativa* memo, const QString& mensagem)
{
    // Text of blanks alone counts as empty. The focus moves first because the refusal leaves the
    // method, and B_OKClick gets no result to test: it is the raised refusal that keeps it from
    // reaching grava().
    if (memo->toPlainText().trimmed().isEmpty()) {
        memo->setFocus();
        RecusaCotacao(mensagem);
    }
}

void TF_CotacaoCompraDetalheVencedoresJustificativa::B_OKClick()
{
    // Both texts are checked before anything is written. The map is read again only after grava()
    // has committed, and a failure on the way leaves the dialog open with the texts typed.
    if (vencedores_.FAlteraVencedor)
        verificaPreenchido(mmVencedores, Cotacao::tr("É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!"));
    if (vencedores_.FQuantidadeMaior)
        verificaPreenchido(mmQuantidade, Cotacao::tr("É necessário informar a justificativa por informar quantidade maior que a solicitada!"));
    grava();
    vencedores_.mapa().reabreMateriais();
    close();
}

// The winners and the quantity justification are stored together or not at all; the audit line
// follows what was stored.
void TF_CotacaoCompraDetalheVencedoresJustificativa::grava()
{
    MapaCotacao& mapa = vencedores_.mapa();
    const QVariant material = mapa.campo("codigo_material").value();
    const QString participantes = lista(vencedores_.FVencedores);
    const auto adiciona = InstrucaoCotacao(QStringLiteral("vencedores/adicionar_vencedor"));
    // Covers both statements below: an exception from either one leaves before commit() and rolls
    // the other back.
    db::Transaction transacao(adiciona->connection());
    if (vencedores_.FAlteraVencedor) {
        adiciona->paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(mapa.processo().idCotacaoCompra);
        adiciona->paramByName(QStringLiteral("codigo_material")).setValue(material);
        adiciona->paramByName(QStringLiteral("vencedores")).setAsString(participantes);
        adiciona->paramByName(QStringLiteral("justificativa")).setAsString(mmVencedores->toPlainText());
        adiciona->execSql();
    }
    // The justification goes to the same participants that won, for this material, even when the
    // set of winners itself did not change.
    if (vencedores_.FQuantidadeMaior) {
        const auto justifica = InstrucaoCotacao(QStringLiteral("vencedores/justifica_quantidade"));
        justifica->paramByName(QStringLiteral("participantes")).setAsString(participantes);
        justifica->paramByName(QStringLiteral("codigo_material")).setValue(material);
        justifica->paramByName(QStringLiteral("justificativa")).setAsString(mmQuantidade->toPlainText());
        justifica->execSql();
    }
    transacao.commit();
    // Only a change of winners is logged here, not a quantity justification. The four values go
    // into a single arg() call, which replaces all places in one pass, so a "%" sequence inside a
    // value is not taken for a placeholder.
    if (vencedores_.FAlteraVencedor)
        GravaLogAuditoria(QStringLiteral("(Alteração) Adicionado/Removido Vencedor no Processo de Compra: %1 (Material: %2 - Vencedor(es) "
                                         "Anterior(es): %3 - Vencedores Atuais: %4)")
                              .arg(mapa.processo().processoCompra(), mapa.campo("codigo_material").asString(),
                                   vencedores_.FVencedoresAnteriores, vencedores_.FVencedoresAtuais),
                          QStringLiteral("UPDATE"), QStringLiteral("F_CotacaoCompraDetalheVencedoresJustificativa"));
    vencedores_.FAlteraVencedor = false;
    vencedores_.FQuantidadeMaior = false;
}
