/*
 * Shows the purchase orders of a closed quotation process, one tab each, and releases them all for
 * approval or removes them to reopen the process. The map must call preencheOrdens, which fills
 * the tabs, opens Q_OrdemCompra for the process in the map's MainTable and shows the first order.
 * From then on mostraOrdem moves Q_OrdemCompra to the order of the current tab, which the bound
 * fields follow, and reopens the item and installment queries from that row. Both closing actions
 * run one instruction through executaNoProcesso, refresh F_CotacaoCompra if it exists and close
 * the window.
 */
#include "cotacao_compra_detalhe_fechamento.h"

#include "cotacao_compra.h"
#include "cotacao_compra_detalhe.h"
#include "cotacao_compra_detalhe_fechamento_condicao.h"
#include "economia_processo.h"
#include "framework/preview.h"
#include "instrucoes.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_memo.h"
#include "recusa.h"
#include "rel_economia_processo.h"
#include "routines/rotinas.h"
#include "translation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace {

const QString kValor = QStringLiteral(",0.00");

// Cents as the buyer reads an amount: "1234,50".
QString reais(qint64 centavos)
{
    // The sign is taken before the absolute value because integer division would lose it for
    // amounts under one unit: -5 cents give 0 and a remainder padded to 05, put together as
    // "-0,05".
    const QString sinal = centavos < 0 ? QStringLiteral("-") : QString();
    centavos = std::abs(centavos);
    return sinal + QString::number(centavos / 100) + QLatin1Char(',') + QStringLiteral("%1").arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

// Builds a read-only editor bound to one field of the query and named DBEdit plus the field name.
// A format is set on the query's field, not on the editor; without one the field's options stay as
// they are.
ui::DbEdit* campo(QWidget* pai, db::Query& query, const char* nome, const QString& formato = {})
{
    auto* e = new ui::DbEdit(pai);
    e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(nome));
    e->setReadOnly(true);
    e->setField(&query, QLatin1String(nome));
    if (!formato.isEmpty())
        query.fieldOptions(QLatin1String(nome)).displayFormat = formato;
    return e;
}

}  // namespace

TF_CotacaoCompraDetalheFechamento::TF_CotacaoCompraDetalheFechamento(TF_CotacaoCompraDetalhe& mapa)
    : TF_Single_Form5(&mapa), mapa_(mapa)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheFechamento"));
    resize(900, 640);
    for (db::Query* q : {&Q_OrdemCompra, &Q_Materiais, &Q_CondicaoPagamento})
        q->setParent(this);
    Q_OrdemCompra.setObjectName(QStringLiteral("Q_OrdemCompra"));
    Q_OrdemCompra.setSql(SqlCotacao(QStringLiteral("fechamento/ordens")));
    Q_Materiais.setObjectName(QStringLiteral("Q_Materiais"));
    Q_Materiais.setSql(SqlCotacao(QStringLiteral("fechamento/materiais")));
    Q_CondicaoPagamento.setObjectName(QStringLiteral("Q_CondicaoPagamento"));
    Q_CondicaoPagamento.setSql(SqlCotacao(QStringLiteral("fechamento/parcelas")));

    B_DesfazerFechamento = Panel_ToolBar->insertSpeedButtonBefore(B_Sair, QStringLiteral("B_DesfazerFechamento"), QStyle::SP_DialogCancelButton);
    B_EnviarAprovacao = Panel_ToolBar->insertSpeedButtonBefore(B_Sair, QStringLiteral("B_EnviarAprovacao"), QStyle::SP_DialogApplyButton);
    connect(B_DesfazerFechamento, &QToolButton::clicked, this,
            platform::guarded(this, &TF_CotacaoCompraDetalheFechamento::B_DesfazerFechamentoClick));
    connect(B_EnviarAprovacao, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraDetalheFechamento::B_EnviarAprovacaoClick));
    B_Economia = Panel_ToolBar->insertSpeedButtonBefore(B_Sair, QStringLiteral("B_Economia"), QStyle::SP_FileDialogDetailedView);
    connect(B_Economia, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraDetalheFechamento::B_EconomiaClick));

    tabOC = new QTabBar(Panel_Client);
    tabOC->setObjectName(QStringLiteral("tabOC"));
    tabOC->setExpanding(false);
    // A tab change runs database queries, so it goes through platform::guard just as the buttons
    // go through platform::guarded. The signal gives -1 when no tab is left, a case mostraOrdem
    // handles.
    connect(tabOC, &QTabBar::currentChanged, this, [this](int i) { platform::guard(this, [this, i] { mostraOrdem(i); }); });
    clientLayout()->addWidget(tabOC);
    clientLayout()->addWidget(criaCabecalho());
    auto* meio = new QHBoxLayout;
    meio->addWidget(criaCondicao(), 1);
    grupoObservacao_ = new QGroupBox(Panel_Client);
    auto* memo = new ui::DbMemo(grupoObservacao_);
    memo->setObjectName(QStringLiteral("DBMemoObservacao"));
    memo->setReadOnly(true);
    memo->setField(&Q_OrdemCompra, QStringLiteral("OBSERVACAO"));
    (new QVBoxLayout(grupoObservacao_))->addWidget(memo);
    meio->addWidget(grupoObservacao_, 1);
    clientLayout()->addLayout(meio);
    clientLayout()->addWidget(criaItens(), 1);
    clientLayout()->addWidget(criaTotais());
    lblEconomia = new QLabel(Panel_Client);
    lblEconomia->setObjectName(QStringLiteral("lblEconomia"));
    clientLayout()->addWidget(lblEconomia);
    // The installment editor works on this window's own queries: it puts its post check and update
    // statement on Q_CondicaoPagamento and reads the order key from the current row of
    // Q_OrdemCompra, so it follows the tab without being told. It is built once and reused on each
    // click.
    F_CotacaoCompraDetalheFechamentoCondicao = new TF_CotacaoCompraDetalheFechamentoCondicao(this, Q_CondicaoPagamento, Q_OrdemCompra, mapa.Q_Parametros);
    // Has to come after the widgets, since it sets texts on the buttons, groups, labels and grid
    // columns built above. The class name is written out because a virtual call in a constructor
    // doesn't reach a derived class anyway.
    TF_CotacaoCompraDetalheFechamento::retranslate();
}

QWidget* TF_CotacaoCompraDetalheFechamento::criaCabecalho()
{
    auto* cabecalho = new QWidget(Panel_Client);
    auto* grade = new QGridLayout(cabecalho);
    grade->setContentsMargins(4, 4, 4, 4);
    // Label text, field name, grid row and column. Rows 0 and 2 are used because each label takes
    // its row and the editor the one below: PREVISAO at 2, 1 has its label in row 2 and its editor
    // in row 3, both in column 1.
    const std::tuple<const char*, const char*, int, int> campos[] = {
        {QT_TRANSLATE_NOOP("Cotacao", "Processo"), "PROCESSO", 0, 0},
        {QT_TRANSLATE_NOOP("Cotacao", "Fornecedor"), "FORNECEDOR", 0, 1},
        {QT_TRANSLATE_NOOP("Cotacao", "Moeda"), "DESCRICAO", 0, 2},
        {QT_TRANSLATE_NOOP("Cotacao", "OC"), "OC", 0, 3},
        {QT_TRANSLATE_NOOP("Cotacao", "Tipo Frete"), "TIPO_FRETE", 2, 0},
        {QT_TRANSLATE_NOOP("Cotacao", "Prazo Entrega"), "PREVISAO", 2, 1},
        {QT_TRANSLATE_NOOP("Cotacao", "Data Emissão OC"), "DATA_EMISSAO", 2, 2},
        {QT_TRANSLATE_NOOP("Cotacao", "Previsão Entrega"), "descricao_previsao_entrega", 2, 3}};
    for (const auto& [texto, nome, linha, coluna] : campos) {
        auto* rotulo = new QLabel(cabecalho);
        // Keeps the untranslated text beside its label so that retranslate can translate it again
        // on each call. The pointer stays valid because it points to a string literal.
        textos_.append({rotulo, texto});
        grade->addWidget(rotulo, linha, coluna);
        grade->addWidget(campo(cabecalho, Q_OrdemCompra, nome), linha + 1, coluna);
    }
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    return cabecalho;
}

QWidget* TF_CotacaoCompraDetalheFechamento::criaCondicao()
{
    grupoCondicao_ = new QGroupBox(Panel_Client);
    auto* layout = new QVBoxLayout(grupoCondicao_);
    layout->addWidget(campo(grupoCondicao_, Q_OrdemCompra, "CONDICAO_PAGAMENTO"));
    grdParcelas = new ui::DbGrid(grupoCondicao_);
    grdParcelas->setObjectName(QStringLiteral("grdParcelas"));
    grdParcelas->setQuery(&Q_CondicaoPagamento);
    grdParcelas->setReadOnly(true);
    grdParcelas->setFooterVisible(true);
    grdParcelas->setFitColumnsToWidth(true);
    grdParcelas->addColumn({.name = QStringLiteral("grdParcelasDATA_VENCIMENTO"), .fieldName = QStringLiteral("DATA_VENCIMENTO"),
                            .width = 100, .displayFormat = QStringLiteral("dd/mm/yyyy")});
    // The footer sum lets the buyer compare the installments with the order total, since the
    // release is refused when the two differ.
    grdParcelas->addColumn({.name = QStringLiteral("grdParcelasVALOR_PARCELA"), .fieldName = QStringLiteral("VALOR_PARCELA"), .width = 110,
                            .displayFormat = kValor,
                            .footer = {ui::FooterSummary::Sum, QStringLiteral("##,###,##0.00"), QString()}});
    layout->addWidget(grdParcelas);
    btnAlterarVencimentos = new QPushButton(grupoCondicao_);
    btnAlterarVencimentos->setObjectName(QStringLiteral("btnAlterarVencimentos"));
    connect(btnAlterarVencimentos, &QPushButton::clicked, this,
            platform::guarded(this, &TF_CotacaoCompraDetalheFechamento::btnAlterarVencimentosClick));
    layout->addWidget(btnAlterarVencimentos, 0, Qt::AlignRight);
    return grupoCondicao_;
}

QWidget* TF_CotacaoCompraDetalheFechamento::criaItens()
{
    grupoItens_ = new QGroupBox(Panel_Client);
    grdMateriais = new ui::DbGrid(grupoItens_);
    grdMateriais->setObjectName(QStringLiteral("grdMateriais"));
    grdMateriais->setQuery(&Q_Materiais);
    grdMateriais->setReadOnly(true);
    grdMateriais->setFitColumnsToWidth(true);
    const std::tuple<const char*, int, QString> colunas[] = {
        {"CODIGO_MATERIAL", 60, QString()}, {"DESCRICAO", 220, QString()},     {"MARCA", 90, QString()},
        {"QUANTIDADE", 60, QString()},      {"CODIGO_UNIDADE_MEDIDA", 36, QString()}, {"VALOR_UNITARIO", 80, QStringLiteral(",0.00000")},
        {"PERCENTUAL_ICMS", 50, kValor},    {"PERCENTUAL_IPI", 50, kValor},    {"VALOR_ICMS_ST", 60, kValor},
        {"VALOR", 90, kValor}};
    // Column names are the grid name plus the field name, the same strings retranslate looks up to
    // set the captions, so a column renamed here has to be renamed there too. Only the unit of
    // measure sets keepWhole.
    for (const auto& [nome, largura, formato] : colunas)
        grdMateriais->addColumn({.name = QStringLiteral("grdMateriais") + QLatin1String(nome), .fieldName = QLatin1String(nome),
                                 .width = largura, .displayFormat = formato, .keepWhole = QLatin1String(nome) == "CODIGO_UNIDADE_MEDIDA"});
    (new QVBoxLayout(grupoItens_))->addWidget(grdMateriais);
    return grupoItens_;
}

QWidget* TF_CotacaoCompraDetalheFechamento::criaTotais()
{
    auto* totais = new QWidget(Panel_Client);
    auto* grade = new QGridLayout(totais);
    grade->setContentsMargins(4, 0, 4, 4);
    const std::pair<const char*, const char*> campos[] = {
        {QT_TRANSLATE_NOOP("Cotacao", "SubTotal"), "SUBTOTAL"},        {QT_TRANSLATE_NOOP("Cotacao", "Valor Frete (+)"), "VALOR_FRETE"},
        {QT_TRANSLATE_NOOP("Cotacao", "Desconto (-)"), "VALOR_DESCONTO"}, {QT_TRANSLATE_NOOP("Cotacao", "Acréscimo (+)"), "VALOR_ACRESCIMO"},
        {QT_TRANSLATE_NOOP("Cotacao", "ICMS (+)"), "TOTAL_ICMS"},      {QT_TRANSLATE_NOOP("Cotacao", "IPI (+)"), "VALOR_IPI"},
        {QT_TRANSLATE_NOOP("Cotacao", "ST (+)"), "TOTAL_ST"},          {QT_TRANSLATE_NOOP("Cotacao", "Total Compra"), "TOTAL_ORDEM"}};
    int coluna = 0;
    // The array order is the order on screen from left to right. coluna advances only once the
    // editor is placed, so each label in row 0 stands over its own value in row 1, from SUBTOTAL
    // in column 0 to TOTAL_ORDEM in column 7.
    for (const auto& [texto, nome] : campos) {
        auto* rotulo = new QLabel(totais);
        textos_.append({rotulo, texto});
        grade->addWidget(rotulo, 0, coluna);
        grade->addWidget(campo(totais, Q_OrdemCompra, nome, kValor), 1, coluna++);
    }
    return totais;
}

void TF_CotacaoCompraDetalheFechamento::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(Cotacao::tr("Fechamento Cotação de Compra"));
    B_DesfazerFechamento->setText(Cotacao::tr("&Desfazer Fechamento"));
    B_DesfazerFechamento->setToolTip(Cotacao::tr("Desfazer Fechamento"));
    B_Economia->setText(Cotacao::tr("&Economia"));
    B_Economia->setToolTip(Cotacao::tr("Economia do Processo"));
    B_EnviarAprovacao->setText(Cotacao::tr("&Enviar Aprovação"));
    B_EnviarAprovacao->setToolTip(Cotacao::tr("Enviar para Aprovação"));
    btnAlterarVencimentos->setText(Cotacao::tr("Alterar Vencimentos"));
    static_cast<QGroupBox*>(grupoCondicao_)->setTitle(Cotacao::tr("Condição Pagamento"));
    static_cast<QGroupBox*>(grupoObservacao_)->setTitle(Cotacao::tr("Observação"));
    static_cast<QGroupBox*>(grupoItens_)->setTitle(Cotacao::tr("Itens Comprados"));
    for (const auto& [rotulo, texto] : textos_)
        rotulo->setText(Cotacao::tr(texto));
    const std::pair<const char*, const char*> titulos[] = {
        {"grdParcelasDATA_VENCIMENTO", QT_TRANSLATE_NOOP("Cotacao", "Data Pagamento")},
        {"grdParcelasVALOR_PARCELA", QT_TRANSLATE_NOOP("Cotacao", "Valor Parcela")},
        {"grdMateriaisCODIGO_MATERIAL", QT_TRANSLATE_NOOP("Cotacao", "Material")},
        {"grdMateriaisDESCRICAO", QT_TRANSLATE_NOOP("Cotacao", "Descrição")},
        {"grdMateriaisMARCA", QT_TRANSLATE_NOOP("Cotacao", "Marca")},
        {"grdMateriaisQUANTIDADE", QT_TRANSLATE_NOOP("Cotacao", "Qtde")},
        {"grdMateriaisCODIGO_UNIDADE_MEDIDA", QT_TRANSLATE_NOOP("Cotacao", "Und")},
        {"grdMateriaisVALOR_UNITARIO", QT_TRANSLATE_NOOP("Cotacao", "Vlr. Unit.")},
        {"grdMateriaisPERCENTUAL_ICMS", QT_TRANSLATE_NOOP("Cotacao", "%ICMS")},
        {"grdMateriaisPERCENTUAL_IPI", QT_TRANSLATE_NOOP("Cotacao", "%IPI")},
        {"grdMateriaisVALOR_ICMS_ST", QT_TRANSLATE_NOOP("Cotacao", "ST")},
        {"grdMateriaisVALOR", QT_TRANSLATE_NOOP("Cotacao", "Valor Total")}};
    // The prefix of the column name picks the grid, so one table serves both:
    // grdParcelasVALOR_PARCELA goes to grdParcelas, and a name without that prefix goes to
    // grdMateriais.
    for (const auto& [coluna, titulo] : titulos) {
        ui::DbGrid* grade = QLatin1String(coluna).startsWith(QLatin1String("grdParcelas")) ? grdParcelas : grdMateriais;
        grade->setColumnCaption(grade->findColumn(QLatin1String(coluna)), Cotacao::tr(titulo));
    }
}

// Loads the window for the process in the current row of the map's MainTable. It can be called
// again: tabs, order query, button states and savings text are all rebuilt.
void TF_CotacaoCompraDetalheFechamento::preencheOrdens(const QStringList& ordens)
{
    // Adding and removing tabs emits currentChanged, which would run mostraOrdem while the order
    // query is still closed or holds the rows of the previous call. With the signals blocked, the
    // first order is shown by the explicit mostraOrdem call below, once the query is open.
    const QSignalBlocker bloqueio(tabOC);
    while (tabOC->count() > 0)
        tabOC->removeTab(0);
    for (const QString& ordem : ordens)
        tabOC->addTab(ordem);
    const db::Query& processo = *mapa_.MainTable;
    Q_OrdemCompra.close();
    Q_OrdemCompra.paramByName(QStringLiteral("ano_processo")).setAsFloat(processo.fieldByName(QStringLiteral("ano_processo")).asFloat());
    Q_OrdemCompra.paramByName(QStringLiteral("numero_processo")).setAsFloat(processo.fieldByName(QStringLiteral("numero_processo")).asFloat());
    Q_OrdemCompra.open();
    tabOC->setCurrentIndex(0);
    mostraOrdem(0);
    habilitaBotoes();
    const std::optional<EconomiaProcesso> economia = LeEconomiaProcesso(processo.fieldByName(QStringLiteral("ano_processo")).asFloat(),
                                                                        processo.fieldByName(QStringLiteral("numero_processo")).asFloat());
    // An empty result clears the label, so that no text of a previous process remains.
    lblEconomia->setText(economia ? TextoEconomia(*economia) : QString());
}

void TF_CotacaoCompraDetalheFechamento::B_EconomiaClick()
{
    const db::Query& processo = *mapa_.MainTable;
    // The report gets only the process key, not the rows shown here. It is declared before the
    // preview and so outlives the preview that shows it.
    RelEconomiaProcesso relatorio(processo.fieldByName(QStringLiteral("ano_processo")).asFloat(),
                                  processo.fieldByName(QStringLiteral("numero_processo")).asFloat());
    TF_Preview preview(this);
    preview.Execute(relatorio);
}

void TF_CotacaoCompraDetalheFechamento::mostraOrdem(int i)
{
    // Both detail queries are closed before the lookup, so when there is no tab or the order isn't
    // found the grids don't go on showing the rows of another order.
    Q_Materiais.close();
    Q_CondicaoPagamento.close();
    // locate does more than test: it moves Q_OrdemCompra to the order whose OC equals the tab
    // text, which brings its header, remarks and totals into the bound fields. The texts given to
    // preencheOrdens therefore have to be written just like the OC field.
    if (i < 0 || !Q_OrdemCompra.locate({QStringLiteral("OC")}, {tabOC->tabText(i)}))
        return;
    Q_Materiais.paramByName(QStringLiteral("ano_ordem_compra")).setValue(Q_OrdemCompra.fieldByName(QStringLiteral("ano_ordem_compra")).value());
    Q_Materiais.paramByName(QStringLiteral("numero_ordem_compra")).setValue(Q_OrdemCompra.fieldByName(QStringLiteral("numero_ordem_compra")).value());
    Q_Materiais.open();
    const db::Query& processo = *mapa_.MainTable;
    Q_CondicaoPagamento.paramByName(QStringLiteral("ano_processo")).setAsFloat(processo.fieldByName(QStringLiteral("ano_processo")).asFloat());
    Q_CondicaoPagamento.paramByName(QStringLiteral("numero_processo")).setAsFloat(processo.fieldByName(QStringLiteral("numero_processo")).asFloat());
    // Installments are selected by process and supplier, not by order number; the supplier comes
    // from the row that locate has just reached.
    Q_CondicaoPagamento.paramByName(QStringLiteral("codigo_fornecedor")).setValue(Q_OrdemCompra.fieldByName(QStringLiteral("codigo_fornecedor")).value());
    Q_CondicaoPagamento.open();
}

// Releasing is for a process not released yet: one whose situation code is 1 ("Pendente").
void TF_CotacaoCompraDetalheFechamento::habilitaBotoes()
{
    // Worked out only when preencheOrdens runs. Undoing the closing isn't tied to this situation,
    // so its button is left alone.
    const bool pendente = mapa_.MainTable->fieldByName(QStringLiteral("codigo_situacao_compra")).asInteger() == 1;
    B_EnviarAprovacao->setEnabled(pendente);
    btnAlterarVencimentos->setEnabled(pendente);
}

void TF_CotacaoCompraDetalheFechamento::btnAlterarVencimentosClick()
{
    // There is nothing to edit when the query is closed, as mostraOrdem leaves it for an order it
    // can't find, or when it has no rows. The method counts on RecusaCotacao not returning, as
    // nothing else keeps AlteraRegistro from running.
    if (!Q_CondicaoPagamento.isActive() || Q_CondicaoPagamento.isEmpty())
        RecusaCotacao(Cotacao::tr("Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!"),
                      platform::MessageIcon::Information);
    F_CotacaoCompraDetalheFechamentoCondicao->AlteraRegistro(&Q_CondicaoPagamento);
}

void TF_CotacaoCompraDetalheFechamento::executaNoProcesso(const char* instrucao)
{
    const auto query = InstrucaoCotacao(QStringLiteral("fechamento/") + QLatin1String(instrucao));
    const db::Query& processo = *mapa_.MainTable;
    query->paramByName(QStringLiteral("ano_processo")).setAsFloat(processo.fieldByName(QStringLiteral("ano_processo")).asFloat());
    query->paramByName(QStringLiteral("numero_processo")).setAsFloat(processo.fieldByName(QStringLiteral("numero_processo")).asFloat());
    // Opened on the statement's own connection so that it covers the statement, and commit is
    // reached only if execSql returns normally. The work is already committed when this method
    // returns, so a later refusal in the caller doesn't undo it.
    db::Transaction transacao(query->connection());
    query->execSql();
    transacao.commit();
}

void TF_CotacaoCompraDetalheFechamento::B_EnviarAprovacaoClick()
{
    if (!platform::askYesNo(Cotacao::tr("Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! Confirma?")))
        return;
    // The totals as they are now, not as the tab was read.
    Q_OrdemCompra.close();
    Q_OrdemCompra.open();
    // The orders are all checked before anything is released, and the first mismatch stops the
    // release of the whole process through RecusaCotacao. Amounts are compared as whole cents,
    // with no tolerance: installments of 99999 against a total of 100000 are refused, with 999,99
    // and 1000,00 in the message.
    for (Q_OrdemCompra.first(); !Q_OrdemCompra.eof(); Q_OrdemCompra.next()) {
        const qint64 parcelas = Q_OrdemCompra.fieldByName(QStringLiteral("centavos_parcelas")).asInteger();
        const qint64 total = Q_OrdemCompra.fieldByName(QStringLiteral("centavos_ordem")).asInteger();
        if (parcelas != total)
            RecusaCotacao(Cotacao::tr("Atenção! Ordem de Compra (%1), não confere os valores das parcelas com os valores da compra, total das "
                                      "parcelas (%2), total da compra (%3).")
                              .arg(Q_OrdemCompra.fieldByName(QStringLiteral("OC")).asString(), reais(parcelas), reais(total)),
                          platform::MessageIcon::Warning);
    }
    executaNoProcesso("liberar_ordem_compra");
    // F_CotacaoCompra may be null, and then there is no window to refresh. The id comes from the
    // map, so that window shows this same process.
    if (F_CotacaoCompra)
        F_CotacaoCompra->mostraProcesso(mapa_.MainTable->fieldByName(QStringLiteral("id_cotacao_compra")).value());
    close();
}

void TF_CotacaoCompraDetalheFechamento::B_DesfazerFechamentoClick()
{
    if (!platform::askYesNo(Cotacao::tr("Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja continuar ?")))
        return;
    // The order numbers are collected from the tabs before the orders are removed, because the
    // audit entry below still has to name them.
    QStringList ordens;
    for (int i = 0; i < tabOC->count(); ++i)
        ordens << tabOC->tabText(i);
    executaNoProcesso("excluir_ordem_compra");
    // The server reported success but the orders are still there: the buyer must know.
    if (!mapa_.reabreCompra())
        RecusaCotacao(Cotacao::tr("As ordens de compra deste processo não foram excluídas. O processo continua fechado."));
    // Written only after reabreCompra has reported success, so a refused attempt leaves no entry
    // here.
    GravaLogAuditoria(QStringLiteral("Reaberto a cotaçao do Processo de Compra: %1.\nExcluída as ordens de compra: %2")
                          .arg(mapa_.MainTable->fieldByName(QStringLiteral("processo_compra")).asString(), ordens.join(QStringLiteral("; "))),
                      QStringLiteral("UPDATE"), QStringLiteral("F_CotacaoCompraDetalhe"));
    if (F_CotacaoCompra)
        F_CotacaoCompra->mostraProcesso(mapa_.MainTable->fieldByName(QStringLiteral("id_cotacao_compra")).value());
    close();
}
