/*
 * Builds a read-only grid of requests whose quantity column is totalled in the footer, and refills
 * it on demand. The constructor loads the statement and binds the grid but leaves the query
 * closed. The rows come when atualiza_Grid sets the six parameters and opens it, so the grid shows
 * nothing before that call. Captions are kept apart from the column definitions and are applied by
 * position in retranslate, so both lists must stay in the same order.
 */
#include "solicitacoes_pendentes.h"

#include "instrucoes.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QToolButton>

TF_SolicitacoesPendentes::TF_SolicitacoesPendentes(QWidget* parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_SolicitacoesPendentes"));
    resize(520, 360);
    Q_SolicitacoesPendentes.setParent(this);
    Q_SolicitacoesPendentes.setObjectName(QStringLiteral("Q_SolicitacoesPendentes"));
    Q_SolicitacoesPendentes.setSql(SqlCotacao(QStringLiteral("solicitacoes_pendentes/pendentes")));
    // Runs after each open, so the two-decimal format is set again whenever atualiza_Grid refills
    // the list.
    Q_SolicitacoesPendentes.afterOpen = [](db::Query& q) {
        q.fieldOptions(QStringLiteral("QUANTIDADE")).displayFormat = QStringLiteral("###,##0.00");
    };
    cxGrid1 = new ui::DbGrid(Panel_Client);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setQuery(&Q_SolicitacoesPendentes);
    cxGrid1->setReadOnly(true);
    const std::tuple<const char*, int> colunas[] = {
        {"CODIGO_EMPRESA", 70}, {"DATA", 120}, {"ANO_SOLICITACAO", 60}, {"NUMERO_SOLICITACAO", 80}, {"QUANTIDADE", 110}};
    for (const auto& [campo, largura] : colunas) {
        ui::GridColumn coluna;
        coluna.name = QStringLiteral("cxGrid1") + QLatin1String(campo);
        coluna.fieldName = QLatin1String(campo);
        coluna.width = largura;
        if (QLatin1String(campo) == QLatin1String("QUANTIDADE"))
            coluna.footer = {ui::FooterSummary::Sum, QStringLiteral(" ,0.00;- ,0.00"), {}};
        cxGrid1->addColumn(coluna);
    }
    cxGrid1->setFooterVisible(true);
    clientLayout()->addWidget(cxGrid1, 1);
    for (QToolButton* botao : {B_Localiza, b_detalhe, b_imprime})
        botao->setVisible(false);
    // Must follow the addColumn loop, because the captions go to existing columns by index.
    TF_SolicitacoesPendentes::retranslate();
}

void TF_SolicitacoesPendentes::retranslate()
{
    TF_Consult_Form5::retranslate();
    setWindowTitle(Cotacao::tr("Solicitações Pendentes"));
    const char* titulos[] = {QT_TRANSLATE_NOOP("Cotacao", "Empresa"), QT_TRANSLATE_NOOP("Cotacao", "Data"),
                             QT_TRANSLATE_NOOP("Cotacao", "Ano"), QT_TRANSLATE_NOOP("Cotacao", "Número"),
                             QT_TRANSLATE_NOOP("Cotacao", "Quantidade")};
    // The bound and the order of titulos mirror colunas in the constructor: a column added there
    // needs its title here at the same position.
    for (int i = 0; i < 5; ++i)
        cxGrid1->setColumnCaption(i, Cotacao::tr(titulos[i]));
}

void TF_SolicitacoesPendentes::atualiza_Grid(double p_numero_solicitacao, double p_ano_solicitacao, const QDate& p_data_base,
                                             double p_codigo_almoxarifado, double p_codigo_empresa, double p_codigo_material)
{
    // Closed first so that open() runs the statement again with the new values instead of keeping
    // the previous request's rows.
    Q_SolicitacoesPendentes.close();
    Q_SolicitacoesPendentes.paramByName(QStringLiteral("p_numero_solicitacao")).setAsFloat(p_numero_solicitacao);
    Q_SolicitacoesPendentes.paramByName(QStringLiteral("p_ano_solicitacao")).setAsFloat(p_ano_solicitacao);
    Q_SolicitacoesPendentes.paramByName(QStringLiteral("p_data_base")).setAsDate(p_data_base);
    Q_SolicitacoesPendentes.paramByName(QStringLiteral("p_codigo_almoxarifado")).setAsFloat(p_codigo_almoxarifado);
    Q_SolicitacoesPendentes.paramByName(QStringLiteral("p_codigo_empresa")).setAsFloat(p_codigo_empresa);
    Q_SolicitacoesPendentes.paramByName(QStringLiteral("p_codigo_material")).setAsFloat(p_codigo_material);
    Q_SolicitacoesPendentes.open();
}
