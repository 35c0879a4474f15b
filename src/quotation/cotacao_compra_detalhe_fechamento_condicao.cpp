/*
 * Edits the due date and value of one installment directly on the closing window's query. The
 * constructor attaches an update statement and a beforePost hook to that query, FormShow notes the
 * due date at opening, and validaVencimento compares against it when the row is posted. A changed
 * date is judged by a database query, which also returns the date that goes into the row.
 */
#include "cotacao_compra_detalhe_fechamento_condicao.h"

#include "instrucoes.h"
#include "platform/db/query.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "recusa.h"
#include "translation.h"

#include <QFormLayout>
#include <QLabel>

TF_CotacaoCompraDetalheFechamentoCondicao::TF_CotacaoCompraDetalheFechamentoCondicao(QWidget* parent, db::Query& parcelas,
                                                                                   const db::Query& ordem, const db::Query& parametros)
    : TF_DetailGrid5(parent), ordem_(ordem), parametros_(parametros)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheFechamentoCondicao"));
    resize(420, 170);
    UPD_Parcela.modifySql = SqlCotacao(QStringLiteral("fechamento_condicao/parcela_update"));
    parcelas.setCachedUpdates(true);
    parcelas.setUpdateObject(&UPD_Parcela);
    // The hook stays on the shared query, so each post on it passes through the check. It captures
    // this, so the dialog must exist as long as rows are posted.
    parcelas.beforePost = [this](db::Query& q) { validaVencimento(q); };
    MainTable = &parcelas;
    // Installments can be changed here but not added, so both controls for a new row are hidden.
    B_Novo->hide();
    Novo1->setVisible(false);

    auto* campos = new QFormLayout;
    const auto linha = [&](const char* texto, QWidget* editor) {
        auto* rotulo = new QLabel(Panel_Client);
        textos_.append({rotulo, texto});
        campos->addRow(rotulo, editor);
    };
    edtDescricao = new ui::DbEdit(Panel_Client);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->setReadOnly(true);
    edtDescricao->setField(&parcelas, QStringLiteral("DESCRICAO_PAGAMENTO"));
    edtVencimento = new ui::DbDateEdit(Panel_Client);
    edtVencimento->setObjectName(QStringLiteral("edtVencimento"));
    edtVencimento->setField(&parcelas, QStringLiteral("DATA_VENCIMENTO"));
    edtValorParcela = new ui::DbEdit(Panel_Client);
    edtValorParcela->setObjectName(QStringLiteral("edtValorParcela"));
    edtValorParcela->setField(&parcelas, QStringLiteral("VALOR_PARCELA"));
    parcelas.fieldOptions(QStringLiteral("VALOR_PARCELA")).displayFormat = QStringLiteral(",0.00");
    linha(QT_TRANSLATE_NOOP("Cotacao", "Descrição"), edtDescricao);
    linha(QT_TRANSLATE_NOOP("Cotacao", "Vencimento"), edtVencimento);
    linha(QT_TRANSLATE_NOOP("Cotacao", "Valor Parcela"), edtValorParcela);
    clientLayout()->addLayout(campos);
    clientLayout()->addStretch();
    FirstTabField = edtVencimento;
    TF_CotacaoCompraDetalheFechamentoCondicao::retranslate();
}

void TF_CotacaoCompraDetalheFechamentoCondicao::retranslate()
{
    TF_DetailGrid5::retranslate();
    setWindowTitle(Cotacao::tr("Condição de Pagamento"));
    for (const auto& [rotulo, texto] : textos_)
        rotulo->setText(Cotacao::tr(texto));
}

void TF_CotacaoCompraDetalheFechamentoCondicao::FormShow()
{
    vencimentoAnterior_ = MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDate();
}

void TF_CotacaoCompraDetalheFechamentoCondicao::validaVencimento(db::Query& parcelas)
{
    db::Field& vencimento = parcelas.fieldByName(QStringLiteral("DATA_VENCIMENTO"));
    // A post that changes only the value leaves the date as it was at opening, so it skips the
    // tolerance query and the date isn't moved.
    if (vencimento.asDate() == vencimentoAnterior_)
        return;
    const auto tolerancia = InstrucaoCotacao(QStringLiteral("fechamento_condicao/tolerancia"));
    // Copies one field of a row into a parameter. The statement draws on three rows: the
    // installment being posted, the company parameters and the closing window's current order.
    const auto liga = [&tolerancia](const char* parametro, const db::Query& origem, const char* campo) {
        tolerancia->paramByName(QLatin1String(parametro)).setValue(origem.fieldByName(QLatin1String(campo)).value());
    };
    liga("vencimento", parcelas, "DATA_VENCIMENTO");
    liga("dias", parcelas, "DIAS");
    liga("media", parcelas, "MEDIA");
    liga("tipo", parametros_, "TIPO_TOLERANCIA_PRAZO_PAGTO");
    liga("valor", parametros_, "VALOR_TOLERANCIA_PRAZO_PAGTO");
    liga("ano_ordem_compra", ordem_, "ano_ordem_compra");
    liga("numero_ordem_compra", ordem_, "numero_ordem_compra");
    tolerancia->open();
    if (!tolerancia->fieldByName(QStringLiteral("aceito")).asBoolean()) {
        const QString valor = parametros_.fieldByName(QStringLiteral("VALOR_TOLERANCIA_PRAZO_PAGTO")).asString();
        // The type only picks the wording, as the query has already decided: with a value of 5,
        // type D gives "5 dias" and any other type "5 %".
        const bool emDias = parametros_.fieldByName(QStringLiteral("TIPO_TOLERANCIA_PRAZO_PAGTO")).asString() == QLatin1String("D");
        RecusaCotacao(emDias ? Cotacao::tr("Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado "
                                           "(%1 dias) nos parâmetros de Compra.")
                                   .arg(valor)
                             : Cotacao::tr("Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado "
                                           "(%1 %) nos parâmetros de Compra.")
                                   .arg(valor),
                      platform::MessageIcon::Warning);
    }
    // Meant for an accepted date only, as RecusaCotacao is relied on not to return. The value
    // replaces what was typed before the row is posted, so the stored date may differ from it.
    vencimento.setValue(tolerancia->fieldByName(QStringLiteral("prorrogado")).value());
}
