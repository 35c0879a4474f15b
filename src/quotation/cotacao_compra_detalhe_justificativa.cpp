/*
 * Asks the buyer for a written justification and stores it for one participant of the map's
 * current material. B_OKClick picks the path from modo_: a winner change goes to mudaVencedor, the
 * two quantity modes to gravaJustificativaQuantidade. Both paths pass the text through
 * verificaTamanho before running their statement, and both set informouJustificativa_, which the
 * caller reads once the dialog has closed. The material row is read from the map when OK is
 * pressed, so the map must still stand on that material.
 */
#include "cotacao_compra_detalhe_justificativa.h"

#include "instrucoes.h"
#include "mapa_cotacao.h"
#include "memo_justificativa.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "recusa.h"
#include "routines/rotinas.h"
#include "translation.h"

#include <QLabel>

TF_CotacaoCompraDetalheJustificativa::TF_CotacaoCompraDetalheJustificativa(MapaCotacao& mapa, int k, Modo modo, QWidget* parent)
    : TFilter(parent), mapa_(mapa), k_(k), modo_(modo)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheJustificativa"));
    // CustomizeWindowHint drops the default title bar buttons, so the window has a title but no
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(420, 190);
    lblJustificativa = new QLabel(Panel_Client);
    lblJustificativa->setObjectName(QStringLiteral("lblJustificativa"));
    lblJustificativa->setWordWrap(true);
    mmJustificativa = new MemoJustificativa(500, Panel_Client);
    mmJustificativa->setObjectName(QStringLiteral("mmJustificativa"));
    clientLayout()->addWidget(lblJustificativa);
    clientLayout()->addWidget(mmJustificativa, 1);
    mmJustificativa->setEnabled(true);
    B_Cancela->setVisible(true);
    // Runs last because it writes to the label created above. Called from a constructor, the
    // virtual call resolves to this class's own version.
    retranslate();
}

void TF_CotacaoCompraDetalheJustificativa::retranslate()
{
    setWindowTitle(Cotacao::tr("Justificativa"));
    B_OK->setToolTip(Cotacao::tr("Grava e fecha a tela"));
    B_Cancela->setToolTip(Cotacao::tr("Fechar a tela sem gravar"));
    lblJustificativa->setText(modo_ == Modo::MudaVencedor ? Cotacao::tr("Digite a justificativa para mudar o vencedor da proposta de compra")
                                                          : Cotacao::tr("Digite a justificativa para informar quantidade diferente da solicitada"));
}

// Only Modo::Quantidade asks its question here: mudaVencedor asks its own and EditaQuantidade asks
// none. Answering no closes the dialog with nothing recorded and the flag still false. A refusal
// raised on the way skips close(), so the typed text stays available for correction.
void TF_CotacaoCompraDetalheJustificativa::B_OKClick()
{
    if (modo_ == Modo::MudaVencedor) {
        mudaVencedor();
    } else if (modo_ == Modo::EditaQuantidade) {
        gravaJustificativaQuantidade();
    } else if (platform::askYesNo(Cotacao::tr("Deseja realmente informar uma quantidade diferente da solicitada do material %1 ?")
                                      .arg(mapa_.campo("nome_material").asString()))) {
        gravaJustificativaQuantidade();
    }
    close();
}

// Works on the trimmed text, so blanks around it do not count: 14 characters between spaces are
// refused, 15 pass. The two tests rely on RecusaCotacao not returning; an empty memo gets its own
// message instead of the one passed in.
void TF_CotacaoCompraDetalheJustificativa::verificaTamanho(const QString& curta)
{
    const QString texto = mmJustificativa->toPlainText().trimmed();
    if (texto.isEmpty())
        RecusaCotacao(Cotacao::tr("É necessário informar a justificativa!"));
    if (texto.size() < 15)
        RecusaCotacao(curta);
}

// The previous winner is the participant in the position the row's "vencedor" names; the server
// moves the flag (and the new winner's quantity to what it offered) and logs the justification.
void TF_CotacaoCompraDetalheJustificativa::mudaVencedor()
{
    if (platform::askYesNo(Cotacao::tr("Deseja mudar o vencedor do material %1 ?").arg(mapa_.campo("nome_material").asString()))) {
        verificaTamanho(Cotacao::tr("A justificativa deve ter no minimo 15 caracteres"));
        // May be null when no participant holds that position; the log entry then names no
        // previous winner. The new winner is dereferenced without a test, so k_ must be a valid
        // position in the map.
        const ParticipanteCotacao* anterior = mapa_.participante(static_cast<int>(mapa_.campo("vencedor").asInteger()));
        const ParticipanteCotacao* atual = mapa_.participante(k_);
        const QString material = mapa_.campo("codigo_material").asString();
        const auto muda = InstrucaoCotacao(QStringLiteral("vencedores/mudar_vencedor"));
        muda->paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(mapa_.processo().idCotacaoCompra);
        muda->paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setAsFloat(atual->idCotacaoCompraFornecedor);
        muda->paramByName(QStringLiteral("codigo_material")).setValue(mapa_.campo("codigo_material").value());
        muda->paramByName(QStringLiteral("justificativa")).setAsString(mmJustificativa->toPlainText());
        db::Transaction transacao(muda->connection());
        muda->execSql();
        transacao.commit();
        // Logged after the commit, so an entry is written only for a change that went through. The
        // codes are doubles printed with 'f' and 0 decimals, because the default format would turn
        // 1234567 into 1.23457e+06.
        GravaLogAuditoria(QStringLiteral("(Alteração) Alterado o Vencedor do Processo de Compra: %1 (Material: %2 - Vencedor Anterior: %3"
                                         " - Vencedor Atual: %4)")
                              .arg(mapa_.processo().processoCompra(), material,
                                   anterior ? QString::number(anterior->codigoFornecedor, 'f', 0) : QString(),
                                   QString::number(atual->codigoFornecedor, 'f', 0)),
                          QStringLiteral("UPDATE"), QStringLiteral("F_CotacaoCompraDetalheJustificativa"));
    }
    // Reached after a yes and after a no alike; only a refusal or a failing statement skips it.
    mapa_.reabreMateriais();
    informouJustificativa_ = true;
}

void TF_CotacaoCompraDetalheJustificativa::gravaJustificativaQuantidade()
{
    verificaTamanho(Cotacao::tr("A justificativa deve ter no mínimo 15 caracteres"));
    const auto grava = InstrucaoCotacao(QStringLiteral("vencedores/justifica_quantidade"));
    // The parameter takes a list in braces, here with a single element: id 57 becomes {57}.
    grava->paramByName(QStringLiteral("participantes"))
        .setAsString(QStringLiteral("{%1}").arg(QString::number(mapa_.participante(k_)->idCotacaoCompraFornecedor, 'f', 0)));
    grava->paramByName(QStringLiteral("codigo_material")).setValue(mapa_.campo("codigo_material").value());
    grava->paramByName(QStringLiteral("justificativa")).setAsString(mmJustificativa->toPlainText());
    grava->execSql();
    informouJustificativa_ = true;
}
