// The participants of the map: adding a supplier, removing a participant, and the map read again
// afterwards. Positions are taken and given back under the quotation's lock, so that two buyers
// changing the participants of one process at once are served one after the other and the
// positions stay 1..N.
#include "coluna_fornecedor.h"
#include "cotacao_compra_detalhe.h"
#include "cotacao_compra_detalhe_fornecedor.h"
#include "cotacao_compra_detalhe_participante.h"
#include "espera_mapa.h"
#include "instrucoes.h"
#include "platform/db/transaction.h"
#include "platform/gui/dialog_service.h"
#include "translation.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

double campo(const db::Query& q, const char* nome) { return q.fieldByName(QLatin1String(nome)).asFloat(); }

}  // namespace

void TF_CotacaoCompraDetalhe::gravaProcesso(bool tambemEmEdicao)
{
    const db::State estado = MainTable->state();
    if (estado == db::State::Insert || (tambemEmEdicao && estado == db::State::Edit)) {
        Grava();
        MainTable->edit();
    }
}

int TF_CotacaoCompraDetalhe::InsereFornecedor(double codigoMaterial, double codigoFornecedor)
{
    gravaProcesso(true);
    const auto insere = InstrucaoCotacao(QStringLiteral("participantes/insere"));
    insere->paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(campo(*MainTable, "id_cotacao_compra"));
    insere->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(codigoFornecedor);
    insere->paramByName(QStringLiteral("codigo_material")).setAsFloat(codigoMaterial);
    db::Transaction transacao(insere->connection());
    insere->open();
    transacao.commit();
    const int ordem = static_cast<int>(insere->fieldByName(QStringLiteral("posicao")).asInteger());

    // Another buyer may have taken the positions before this one: every column up to it exists.
    for (int k = FUltimoIndiceFornecedorCriado + 1; k <= ordem; ++k)
        CriaComponentesFornecedor(k);
    ColunaFornecedor& c = *coluna(ordem);
    c.btnVencedor->setEnabled(false);
    c.btnAlteraVencedor->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{c.btnEncerrarCotacao, c.btnAdicDocumento, c.btnExcDocumento, c.PanelFornecedorBotoes})
        w->setEnabled(true);
    return ordem;
}

void TF_CotacaoCompraDetalhe::ExcluiParticipante(int k)
{
    gravaProcesso(false);
    ColunaFornecedor* c = coluna(k);
    if (!c || !c->temParticipante())
        return;
    db::Query& participante = c->Q_Fornecedor;
    if (!platform::askYesNo(Cotacao::tr("Deseja excluir o participante %1 ?")
                                .arg(participante.fieldByName(QStringLiteral("razao_social_fornecedor")).asString())))
        return;
    EsperaMapa espera(this, Cotacao::tr("Excluindo participante. Por favor aguarde..."));
    // What was typed for the participant goes with it; the other participants' prices stay.
    if (c->emEdicao())
        participante.cancel();
    salvaMaterial();

    const double cotacao = campo(*MainTable, "id_cotacao_compra");
    const auto bloqueia = InstrucaoCotacao(QStringLiteral("participantes/bloqueia"));
    bloqueia->paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(cotacao);
    const auto exclui = InstrucaoCotacao(QStringLiteral("participante_delete"));
    exclui->paramByName(QStringLiteral("OLD_ID_COTACAO_COMPRA_FORNECEDOR")).setAsFloat(campo(participante, "id_cotacao_compra_fornecedor"));
    const auto reorganiza = InstrucaoCotacao(QStringLiteral("participantes/reorganiza_ordem"));
    reorganiza->paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(cotacao);
    {
        db::Transaction transacao(exclui->connection());
        bloqueia->open();
        exclui->execSql();
        reorganiza->execSql();
        transacao.commit();
    }
    participante.cancelUpdates();
    AtualizaParticipantes();
}

void TF_CotacaoCompraDetalhe::AtualizaParticipantes()
{
    MontaConsultaMateriais();
    OpenQueryFornecedor();
    for (int k = 1; k <= TotalFornecedores(); ++k)
        coluna(k)->fretePorContaClick();
    HabilitaDesabilitaBotaoVencedor();
}

void TF_CotacaoCompraDetalhe::IncluiParticipante()
{
    gravaProcesso(true);
    FInserindoFornecedor = true;
    try {
        TF_CotacaoCompraDetalheParticipante participantes(*this, this);
        platform::dialogs().exec(participantes);
    } catch (...) {
        FInserindoFornecedor = false;
        AtualizaParticipantes();
        throw;
    }
    FInserindoFornecedor = false;
    AtualizaParticipantes();
}

// The column learns the supplier's new name and seller line without reading its terms again, so
// that terms typed in any column stay as they are.
void TF_CotacaoCompraDetalhe::AlteraParticipante(int k)
{
    ColunaFornecedor* c = coluna(k);
    if (!c || !c->temParticipante())
        return;
    salvaMaterial();
    TF_CotacaoCompraDetalheFornecedor fornecedor(this);
    fornecedor.Altera(campo(c->Q_Fornecedor, "codigo_fornecedor"));
    db::Query& lido = fornecedor.Q_Fornecedor;
    lido.close();
    lido.open();
    for (const char* nome : {"razao_social_fornecedor", "Vendedor", "nome_vendedor"})
        c->Q_Fornecedor.refreshValue(QLatin1String(nome), lido.fieldByName(QLatin1String(nome)).value());
    c->Q_Fornecedor.refreshValue(QStringLiteral("e_mail_fornecedor"), lido.fieldByName(QStringLiteral("e_mail")).value());
    c->txtRazaoFornecedor->setText(lido.fieldByName(QStringLiteral("razao_social_fornecedor")).asString());
    c->txtVendedorFornecedor->setText(lido.fieldByName(QStringLiteral("Vendedor")).asString());
}
