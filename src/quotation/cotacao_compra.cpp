/*
 * Runs the list screen of purchase processes: it reads those of one company, period and set of
 * situations, and enables the order and history buttons to suit the current row. Each opening of
 * the list query takes company and dates from the controls at that moment, while the situations
 * travel apart, as codes put in IN-clause list 99 beforehand. New, change and delete go to a
 * detail form that works on this same query, whose hooks fill in a new row, save it with its
 * quotation header and clear the quotation before a delete. The controls must therefore hold their
 * values before the query is opened.
 */
#include "cotacao_compra.h"

#include "cotacao_compra_detalhe.h"
#include "cotacao_compra_enviar_ordem_compra.h"
#include "cotacao_compra_historico.h"
#include "instrucoes.h"
#include "platform/db/transaction.h"
#include "routines/rotinas.h"
#include "platform/db/connection.h"
#include "platform/errors.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/http/http_client.h"
#include "platform/settings.h"
#include "platform/widgets/date_edit.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_lookup_combo_box.h"
#include "translation.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>

// The constructor does not set this pointer, so code that goes through it needs the list created
// and assigned first.
TF_CotacaoCompra* F_CotacaoCompra = nullptr;

namespace {

// The situation codes of the list statement (codigo_situacao_compra); the list shows a name for
// each, the logic goes by the code.
enum Situacao {
    // Counting starts at 1 and runs without gaps to Baixada = 9. A name added in the middle would
    // shift the codes after it away from those the database returns.
    Pendente = 1,
    LiberadoAprovacao,
    Aprovado,
    Reprovado,
    AguardandoRecebimento,
    RecebimentoEmAtraso,
    RecebimentoParcial,
    RecebimentoIntegral,
    Baixada,
};

// A process in one of these situations has no purchase order to send.
const QList<qlonglong> kSituacoesSemOrdens{Pendente, LiberadoAprovacao, Reprovado};

// The situations a box lists.
struct CaixaSituacao {
    // A pointer to member, not to a box: the table exists before any form does, and each form
    // resolves it with this->*.
    QCheckBox* TF_CotacaoCompra::*caixa;
    QList<int> codigos;
};

// Each code from 1 to 9 stands in exactly one box. mostraProcesso builds its "all situations"
// reading from this table, so a new situation left out here would be missing there and could not
// be ticked. The order is also that of the boxes on screen, left to right.
const CaixaSituacao kCaixas[] = {
    {&TF_CotacaoCompra::ckbPendente, {Pendente}},
    {&TF_CotacaoCompra::ckbLiberadoAprovacao, {LiberadoAprovacao}},
    {&TF_CotacaoCompra::ckbAprovado, {Aprovado}},
    {&TF_CotacaoCompra::ckbReprovado, {Reprovado}},
    {&TF_CotacaoCompra::ckbAguardandoRecebimento, {AguardandoRecebimento}},
    {&TF_CotacaoCompra::ckbRecebidas, {RecebimentoEmAtraso, RecebimentoParcial, RecebimentoIntegral}},
    {&TF_CotacaoCompra::ckbBaixadas, {Baixada}},
};

// Runs a statement of sql/ for the process of the list's current row.
void executa(const char* instrucao, const db::Query& processo)
{
    db::Query query;
    query.setSql(SqlCotacao(QLatin1String(instrucao)));
    // The pair of year and number identifies the process. The quotation id cannot serve here, as
    // it is still null when cotacao_insert runs for a new process.
    query.paramByName(QStringLiteral("ano_processo")).setAsFloat(processo.fieldByName(QStringLiteral("ano_processo")).asFloat());
    query.paramByName(QStringLiteral("numero_processo")).setAsFloat(processo.fieldByName(QStringLiteral("numero_processo")).asFloat());
    query.execSql();
}

}  // namespace

// Sets up the queries first, then toolbar, shortcuts, filter panel, grid and detail form, and
// gives them their texts last. No data is read here; that waits for FormShow.
TF_CotacaoCompra::TF_CotacaoCompra(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_CotacaoCompra"));
    resize(1100, 650);

    Upd_Maintable.insertSql = SqlCotacao(QStringLiteral("processo_insert"));
    Upd_Maintable.modifySql = SqlCotacao(QStringLiteral("processo_update"));
    Upd_Maintable.deleteSql = SqlCotacao(QStringLiteral("processo_delete"));
    // With cached updates a post stays in memory until applyUpdates sends it through the three
    // statements above. Q_MaintableAfterPost relies on this to put the insert of the process
    // inside its own transaction.
    Q_Maintable.setCachedUpdates(true);
    Q_Maintable.setUpdateObject(&Upd_Maintable);
    Q_Maintable.setSql(SqlCotacao(QStringLiteral("processos")));
    // The hooks may hold this because the query is a member of the form and does not outlive it.
    Q_Maintable.beforeOpen = [this](db::Query&) { Q_MaintableBeforeOpen(); };
    Q_Maintable.afterInsert = [this](db::Query&) { Q_MaintableAfterInsert(); };
    Q_Maintable.afterPost = [this](db::Query&) { Q_MaintableAfterPost(); };
    Q_Maintable.beforeDelete = [this](db::Query&) { Q_MaintableBeforeDelete(); };
    Q_Maintable.afterScroll = [this](db::Query&) { Q_MaintableAfterScroll(); };
    MainTable = &Q_Maintable;

    Q_Empresa.setSql(SqlCotacao(QStringLiteral("empresas")));
    Q_Parametros.setSql(SqlCotacao(QStringLiteral("parametros_materiais")));

    Panel_ToolBar->addDivider();
    B_Localiza = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Localiza"), QString(), QString(), QStyle::SP_BrowserReload);
    b_EnviarOrdemCompra = Panel_ToolBar->addSpeedButton(QStringLiteral("b_EnviarOrdemCompra"), QString(), QString(), QStyle::SP_ArrowForward);
    b_HistoricoProrrogacao = Panel_ToolBar->addSpeedButton(QStringLiteral("b_HistoricoProrrogacao"), QString(), QString(), QStyle::SP_FileDialogInfoView);
    B_Print->hide();
    // Disabled as well as hidden, so that a keyboard shortcut cannot reach an entry the menu no
    // longer shows.
    for (QAction* hidden : {Imprime1, SeparadorPermissoes, Permisses1}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
    connect(B_Localiza, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompra::B_LocalizaClick));
    connect(b_EnviarOrdemCompra, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompra::b_EnviarOrdemCompraClick));
    connect(b_HistoricoProrrogacao, &QToolButton::clicked, this, [this] {
        platform::guard(this, [this] {
            // The dialog lives on the stack just for its run. Q_MaintableAfterScroll enables the
            // button only on a row with history, so the current row is the one to show.
            TF_CotacaoCompraHistorico historico(Q_Maintable.fieldByName(QStringLiteral("id_cotacao_compra")).asFloat(), this);
            platform::dialogs().exec(historico);
        });
    });

    Localiza1 = new QAction(this);
    Localiza1->setObjectName(QStringLiteral("Localiza1"));
    Localiza1->setShortcut(Qt::Key_F9);
    // The key goes through the button, so mouse and keyboard share one path and a disabled button
    // stops both.
    connect(Localiza1, &QAction::triggered, this, [this] {
        if (B_Localiza->isEnabled())
            B_Localiza->click();
    });
    EnviarOC1 = new QAction(this);
    EnviarOC1->setObjectName(QStringLiteral("EnviarOC1"));
    EnviarOC1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(EnviarOC1, &QAction::triggered, b_EnviarOrdemCompra, &QToolButton::click);
    HistricoProrrogao1 = new QAction(this);
    HistricoProrrogao1->setObjectName(QStringLiteral("HistricoProrrogao1"));
    HistricoProrrogao1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(HistricoProrrogao1, &QAction::triggered, b_HistoricoProrrogacao, &QToolButton::click);
    addActions({Localiza1, EnviarOC1, HistricoProrrogao1});

    // The filter panel comes before the grid because both append to the same layout: panel on top,
    // grid below taking the spare height. It also creates the situation boxes, whose pointers are
    // not usable until then.
    montaPainelFiltro();
    montaGrade();
    // One detail form is made here and used again by the new, change and delete handlers.
    F_CotacaoCompraDetalhe = new TF_CotacaoCompraDetalhe(this);
    // Must stay after everything above, as it touches the buttons, actions, labels, boxes and grid
    // columns. Inside a constructor a virtual call would not go below this class anyway; the
    // qualified name says so.
    TF_CotacaoCompra::retranslate();
}

TF_CotacaoCompra::~TF_CotacaoCompra() = default;

// Lays the captions in row 0 and the inputs in row 1, with the spare width going to the situation
// column. Labels and boxes are left without text, which retranslate supplies.
void TF_CotacaoCompra::montaPainelFiltro()
{
    auto* painel = new QWidget(Panel_Client);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(0, 0, 0, 0);

    lblEmpresa_ = new QLabel(painel);
    DBLookupComboBox1 = new ui::DbLookupComboBox(painel);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(&Q_Empresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    DBLookupComboBox1->setMinimumWidth(320);
    // The list is read again both when the drop-down closes and when the box loses focus, so a
    // company chosen by keyboard without opening the drop-down counts too. Leaving the box
    // unchanged also costs a reading.
    DBLookupComboBox1->onCloseUp = [this](QObject*) { DBLookupComboBox1CloseUp(); };
    DBLookupComboBox1->onExit = [this](QObject*) { DBLookupComboBox1CloseUp(); };

    lblPeriodo_ = new QLabel(painel);
    // The date boxes have no handler of their own: a new period takes effect at the next reading,
    // whether started by the locate button, a situation box or the company box.
    cxDateEdit1 = new ui::DateEdit(painel);
    cxDateEdit1->setObjectName(QStringLiteral("cxDateEdit1"));
    cxDateEdit2 = new ui::DateEdit(painel);
    cxDateEdit2->setObjectName(QStringLiteral("cxDateEdit2"));

    lblSituacao_ = new QLabel(painel);
    auto* situacoes = new QHBoxLayout;
    // Walks the table and stores each new box in the member its entry points to. The named
    // pointers used after the loop are valid only because the table covers all seven.
    for (const CaixaSituacao& caixa : kCaixas) {
        auto* box = new QCheckBox(painel);
        this->*caixa.caixa = box;
        situacoes->addWidget(box);
        // Uses clicked and not toggled: setChecked in FormShow and mostraProcesso then changes a
        // box without starting a reading, and those methods read once themselves.
        connect(box, &QCheckBox::clicked, this, platform::guarded(this, &TF_CotacaoCompra::B_LocalizaClick));
    }
    ckbPendente->setObjectName(QStringLiteral("ckbPendente"));
    ckbLiberadoAprovacao->setObjectName(QStringLiteral("ckbLiberadoAprovacao"));
    ckbAprovado->setObjectName(QStringLiteral("ckbAprovado"));
    ckbReprovado->setObjectName(QStringLiteral("ckbReprovado"));
    ckbAguardandoRecebimento->setObjectName(QStringLiteral("ckbAguardandoRecebimento"));
    ckbRecebidas->setObjectName(QStringLiteral("ckbRecebidas"));
    ckbBaixadas->setObjectName(QStringLiteral("ckbBaixadas"));
    situacoes->addStretch();

    grade->addWidget(lblEmpresa_, 0, 0);
    grade->addWidget(DBLookupComboBox1, 1, 0);
    grade->addWidget(lblPeriodo_, 0, 1, 1, 2);
    grade->addWidget(cxDateEdit1, 1, 1);
    grade->addWidget(cxDateEdit2, 1, 2);
    grade->addWidget(lblSituacao_, 0, 3);
    grade->addLayout(situacoes, 1, 3);
    grade->setColumnStretch(3, 1);
    clientLayout()->addWidget(painel);
}

void TF_CotacaoCompra::montaGrade()
{
    DTVMaintable = new ui::DbGrid(Panel_Client);
    DTVMaintable->setObjectName(QStringLiteral("DTVMaintable"));
    DTVMaintable->setQuery(&Q_Maintable);
    DTVMaintable->setReadOnly(true);
    DTVMaintable->setFooterVisible(true);
    // Returns the index of the new column. The column name is the key by which retranslate finds
    // it for its caption, so a rename has to be made in both places.
    const auto coluna = [this](const char* nome, const char* campo, int largura) {
        ui::GridColumn column;
        column.name = QLatin1String(nome);
        column.fieldName = QLatin1String(campo);
        column.width = largura;
        return DTVMaintable->addColumn(column);
    };
    coluna("DTVMaintableANO_ABERTURA", "ANO_ABERTURA", 56);
    coluna("DTVMaintableMES_ABERTURA", "MES_ABERTURA", 49);
    coluna("DTVMaintablePROCESSO_COMPRA", "PROCESSO_COMPRA", 108);
    coluna("DTVMaintableDESCRICAO", "DESCRICAO", 218);
    ui::GridColumn redespacho;
    redespacho.name = QStringLiteral("DTVMaintableREDESPACHO");
    redespacho.fieldName = QStringLiteral("REDESPACHO");
    redespacho.width = 83;
    redespacho.checkBox = true;
    DTVMaintable->addColumn(redespacho);
    coluna("DTVMaintableDATA_ABERTURA", "DATA_ABERTURA", 94);
    ui::GridColumn cotacoes;
    cotacoes.name = QStringLiteral("DTVMaintableQTDE_GRID");
    cotacoes.fieldName = QStringLiteral("QTDE_GRID");
    cotacoes.width = 74;
    cotacoes.alignment = Qt::AlignCenter;
    DTVMaintable->addColumn(cotacoes);
    coluna("DTVMaintableNOME_USUARIO", "NOME_USUARIO", 129);
    ui::GridColumn situacao;
    situacao.name = QStringLiteral("DTVMaintableSITUACAO_COMPRA");
    situacao.fieldName = QStringLiteral("SITUACAO_COMPRA");
    situacao.width = 165;
    situacao.footer = {ui::FooterSummary::Count, QStringLiteral("Total: ,0"), QStringLiteral("ID_COTACAO_COMPRA")};
    DTVMaintable->addColumn(situacao);
    coluna("DTVMaintableSEQUENCIAL_LOCAL_ENTREGA", "SEQUENCIAL_LOCAL_ENTREGA", 107);
    coluna("DTVMaintableDESCRICAO_LOCAL", "DESCRICAO_LOCAL", 271);
    coluna("DTVMaintableORDEM_COMPRA", "ORDEM_COMPRA", 311);
    // Kept in the grid but never shown: it holds the colour word that the style hook below reads,
    // and so gets no caption in retranslate.
    const int cor = coluna("DTVMaintableSituacao_Cor_Grid", "SITUACAO_COR_GRID", 64);
    DTVMaintable->setColumnVisible(cor, false);

    // "Cotações": red with no participant closed, green with all, yellow in between (a yellow
    // dark enough to read on white).
    const int qtde = DTVMaintable->findColumn(QStringLiteral("DTVMaintableQTDE_GRID"));
    // The index is captured by value because the hook goes on being called after this method has
    // returned.
    DTVMaintable->setCellStyleHook([qtde](const ui::GridCell& cell, ui::CellStyle& style) {
        if (cell.column() != qtde)
            return;
        const QString cor = cell.text(QStringLiteral("SITUACAO_COR_GRID"));
        // The words are compared with their exact case. Whatever is neither "vermelho" nor
        // "verde", an empty text included, comes out yellow.
        style.text = cor == QLatin1String("vermelho") ? QColor(Qt::red) : cor == QLatin1String("verde") ? QColor(Qt::darkGreen) : QColor(230, 180, 0);
    });
    connect(DTVMaintable->view(), &QTableView::doubleClicked, this, platform::guarded(this, &TF_CotacaoCompra::DTVMaintableDblClick));
    clientLayout()->addWidget(DTVMaintable, 1);
}

void TF_CotacaoCompra::retranslate()
{
    setWindowTitle(Cotacao::tr("Compra de Suprimentos", "TF_CotacaoCompra"));
    B_Novo->setText(Cotacao::tr("&Novo", "TF_CotacaoCompra"));
    // With NO_Update set the button keeps the text it already has, and the menu entry copies that
    // text further down.
    if (!NO_Update)
        B_Altera->setText(Cotacao::tr("&Altera", "TF_CotacaoCompra"));
    B_Exclui->setText(Cotacao::tr("&Exclui", "TF_CotacaoCompra"));
    B_Filtro->setText(Cotacao::tr("&Filtro", "TF_CotacaoCompra"));
    B_Print->setText(Cotacao::tr("&Imprime", "TF_CotacaoCompra"));
    B_Sair->setText(Cotacao::tr("&Sair", "TF_CotacaoCompra"));
    Permisses1->setText(Cotacao::tr("Permissões", "TF_CotacaoCompra"));
    B_Localiza->setText(Cotacao::tr("&Localiza", "TF_CotacaoCompra"));
    B_Localiza->setToolTip(Cotacao::tr("Localiza um registro", "TF_CotacaoCompra"));
    b_EnviarOrdemCompra->setText(Cotacao::tr("En&viar O.C.", "TF_CotacaoCompra"));
    b_EnviarOrdemCompra->setToolTip(Cotacao::tr("Enviar a(s) orden(s) de compra do processo selecionado", "TF_CotacaoCompra"));
    b_HistoricoProrrogacao->setText(Cotacao::tr("Histórico Prorrogação", "TF_CotacaoCompra"));
    // The menu entries copy their button's text, mnemonic included, so this loop has to follow the
    // setText calls above. Sending and history are set apart below, since the sending entry
    // carries no mnemonic.
    for (auto [item, button] : {std::pair{Novo1, B_Novo}, {Altera1, B_Altera}, {Exclui1, B_Exclui}, {Filtro1, B_Filtro},
                                {Imprime1, B_Print}, {Sair1, B_Sair}, {Localiza1, B_Localiza}})
        item->setText(button->text());
    EnviarOC1->setText(Cotacao::tr("Enviar O.C.", "TF_CotacaoCompra"));
    HistricoProrrogao1->setText(Cotacao::tr("Histórico Prorrogação", "TF_CotacaoCompra"));

    lblEmpresa_->setText(Cotacao::tr("Empresa", "TF_CotacaoCompra"));
    lblPeriodo_->setText(Cotacao::tr("Período", "TF_CotacaoCompra"));
    lblSituacao_->setText(Cotacao::tr("Situação", "TF_CotacaoCompra"));
    ckbPendente->setText(Cotacao::tr("Pendente", "TF_CotacaoCompra"));
    ckbLiberadoAprovacao->setText(Cotacao::tr("Liberado Aprovação", "TF_CotacaoCompra"));
    ckbAprovado->setText(Cotacao::tr("Aprovado", "TF_CotacaoCompra"));
    ckbReprovado->setText(Cotacao::tr("Reprovado", "TF_CotacaoCompra"));
    ckbAguardandoRecebimento->setText(Cotacao::tr("Aguardando Recebimento", "TF_CotacaoCompra"));
    ckbRecebidas->setText(Cotacao::tr("Recebidas", "TF_CotacaoCompra"));
    ckbBaixadas->setText(Cotacao::tr("Baixadas", "TF_CotacaoCompra"));

    // QT_TRANSLATE_NOOP3 marks the text for the translation tools and expands to a {source,
    // comment} pair, which fills titulo. The translation itself happens in the loop below, in the
    // language then in force.
    const struct {
        const char* coluna;
        struct {
            const char* source;
            const char* comment;
        } titulo;
    } titulos[] = {
        {"DTVMaintableANO_ABERTURA", QT_TRANSLATE_NOOP3("Cotacao", "Ano", "TF_CotacaoCompra")},
        {"DTVMaintableMES_ABERTURA", QT_TRANSLATE_NOOP3("Cotacao", "Mês", "TF_CotacaoCompra")},
        {"DTVMaintablePROCESSO_COMPRA", QT_TRANSLATE_NOOP3("Cotacao", "Processo", "TF_CotacaoCompra")},
        {"DTVMaintableDESCRICAO", QT_TRANSLATE_NOOP3("Cotacao", "Descrição", "TF_CotacaoCompra")},
        {"DTVMaintableREDESPACHO", QT_TRANSLATE_NOOP3("Cotacao", "Redespacho", "TF_CotacaoCompra")},
        {"DTVMaintableDATA_ABERTURA", QT_TRANSLATE_NOOP3("Cotacao", "Abertura", "TF_CotacaoCompra")},
        {"DTVMaintableQTDE_GRID", QT_TRANSLATE_NOOP3("Cotacao", "Cotações", "TF_CotacaoCompra")},
        {"DTVMaintableNOME_USUARIO", QT_TRANSLATE_NOOP3("Cotacao", "Usuário", "TF_CotacaoCompra")},
        {"DTVMaintableSITUACAO_COMPRA", QT_TRANSLATE_NOOP3("Cotacao", "Situação", "TF_CotacaoCompra")},
        {"DTVMaintableSEQUENCIAL_LOCAL_ENTREGA", QT_TRANSLATE_NOOP3("Cotacao", "Local Entrega", "TF_CotacaoCompra")},
        {"DTVMaintableDESCRICAO_LOCAL", QT_TRANSLATE_NOOP3("Cotacao", "Descrição", "TF_CotacaoCompra")},
        {"DTVMaintableORDEM_COMPRA", QT_TRANSLATE_NOOP3("Cotacao", "Orden(s) Compra", "TF_CotacaoCompra")},
    };
    for (const auto& [coluna, titulo] : titulos)
        DTVMaintable->setColumnCaption(DTVMaintable->findColumn(QLatin1String(coluna)),
                                       Cotacao::tr(titulo.source, titulo.comment));
}

// Puts the starting filter into the controls, lets the base class do its part and then reads the
// list. The values have to come first, because Q_MaintableBeforeOpen takes them from the controls.
void TF_CotacaoCompra::FormShow()
{
    b_HistoricoProrrogacao->setToolTip(Cotacao::tr("Histórico de Prorrogação do processo selecionado", "TF_CotacaoCompra"));
    // The server's date keeps the period independent of the workstation's clock. With 31 March as
    // today, the period runs from 1 March to 31 March.
    const QDate hoje = DataHoraServidor().date();
    cxDateEdit2->setDate(hoje);
    cxDateEdit1->setDate(hoje.addDays(-30));
    Q_Empresa.close();
    Q_Empresa.open();
    DBLookupComboBox1->setKeyValue(static_cast<double>(EmpresaAtual()));
    // Only adds this tick: boxes ticked in an earlier showing of the same form stay as they are.
    ckbPendente->setChecked(true);
    TF_EntryGrid2::FormShow();
    B_LocalizaClick();
}

// Runs at each opening, so any close and open picks up the current company and period without
// further care. With no company chosen, the empty key converts to 0.
void TF_CotacaoCompra::Q_MaintableBeforeOpen()
{
    Q_Maintable.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(DBLookupComboBox1->keyValue().toDouble());
    Q_Maintable.paramByName(QStringLiteral("data_inicial")).setAsDate(cxDateEdit1->date());
    Q_Maintable.paramByName(QStringLiteral("data_final")).setAsDate(cxDateEdit2->date());
}

// Rebuilds the situation list from the ticked boxes, reads the processes again and goes back to
// the row it stood on. Use it, and not a bare close and open, whenever the ticks may have changed.
void TF_CotacaoCompra::B_LocalizaClick()
{
    // The row to come back to, by its quotation (the rows are read again).
    const QVariant atual = Q_Maintable.isActive() ? Q_Maintable.fieldByName(QStringLiteral("id_cotacao_compra")).value() : QVariant();
    // List 99 is shared with mostraProcesso and keeps its codes between calls, so it is emptied
    // first. With Pendente and Recebidas ticked it then receives 1, 6, 7 and 8.
    LimpaClausulaIn(99);
    for (const CaixaSituacao& caixa : kCaixas)
        if ((this->*caixa.caixa)->isChecked())
            for (int codigo : caixa.codigos)
                InsereClausulaIn(99, codigo);
    Q_Maintable.close();
    Q_Maintable.open();
    // The earlier row may have left the filter, for instance after its situation changed; the list
    // then stands on its first row.
    if (!atual.isNull() && !Q_Maintable.locate({QStringLiteral("id_cotacao_compra")}, {atual}))
        Q_Maintable.first();
}

// Reads twice. The first reading takes in all situations, to learn which one the process is in
// now; the second goes by the ticks. A process moved from Pendente to Aprovado is found with code
// 3, ckbAprovado is ticked beside the boxes already on, and the list then includes it.
void TF_CotacaoCompra::mostraProcesso(const QVariant& idCotacaoCompra)
{
    LimpaClausulaIn(99);
    for (const CaixaSituacao& caixa : kCaixas)
        for (int codigo : caixa.codigos)
            InsereClausulaIn(99, codigo);
    Q_Maintable.close();
    Q_Maintable.open();
    // A hit leaves the cursor on the process, which is how B_LocalizaClick below knows the row to
    // return to. Without one, because company or period leaves the process out, no box is ticked
    // and the last call just restores the user's filter.
    if (Q_Maintable.locate({QStringLiteral("id_cotacao_compra")}, {idCotacaoCompra})) {
        const int situacao = static_cast<int>(Q_Maintable.fieldByName(QStringLiteral("codigo_situacao_compra")).asInteger());
        for (const CaixaSituacao& caixa : kCaixas)
            if (caixa.codigos.contains(situacao))
                (this->*caixa.caixa)->setChecked(true);
    }
    B_LocalizaClick();
}

void TF_CotacaoCompra::DBLookupComboBox1CloseUp()
{
    // Closing the screen hides the box's list too: nothing to read again then (after a lost
    // connection it would only repeat the error).
    if (!isVisible())
        return;
    // List 99 is left alone, so the situations of the last reading still apply. The row is not
    // sought again, unlike in B_LocalizaClick.
    Q_Maintable.close();
    Q_Maintable.open();
}

// The detail form receives the address of the list's own query, not a copy, so what it posts there
// fires the hooks of this form.
void TF_CotacaoCompra::B_NovoClick() { F_CotacaoCompraDetalhe->NovoRegistro(&Q_Maintable); }

void TF_CotacaoCompra::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    F_CotacaoCompraDetalhe->AlteraRegistro(&Q_Maintable);
}

void TF_CotacaoCompra::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    F_CotacaoCompraDetalhe->ExcluiRegistro(&Q_Maintable);
}

void TF_CotacaoCompra::DTVMaintableDblClick()
{
    // A double click obeys the button's state, so it cannot open a change that the toolbar
    // refuses.
    if (B_Altera->isEnabled())
        B_AlteraClick();
}

void TF_CotacaoCompra::b_EnviarOrdemCompraClick()
{
    const auto campo = [this](const char* nome) -> const db::Field& { return Q_Maintable.fieldByName(QLatin1String(nome)); };
    try {
        TF_CotacaoCompraEnviarOrdemCompra dialogo(this);
        dialogo.abre(campo("ano_processo").asFloat(), campo("numero_processo").asFloat(), campo("processo_compra").asString(),
                     campo("codigo_empresa").asFloat());
        platform::dialogs().exec(dialogo);
    } catch (...) {
        B_LocalizaClick();
        throw;
    }
    B_LocalizaClick();
}

// Fills a new record before the user sees it. The quotation id is deliberately not among the
// fields set: its being null is what tells Q_MaintableAfterPost that this is a first save.
void TF_CotacaoCompra::Q_MaintableAfterInsert()
{
    // The return type is spelled out as a reference; without it the lambda would return a copy and
    // setValue would not reach the record.
    const auto campo = [this](const char* nome) -> db::Field& { return Q_Maintable.fieldByName(QLatin1String(nome)); };
    campo("NUMERO_PROCESSO").setValue(ProximoSequencial(QStringLiteral("KOLMO_MAT.SQ_NUMERO_PROCESSO_COMPRA")));
    campo("ANO_PROCESSO").setValue(DataHoraServidor().date().year());
    // Needs the number and year set just above: year 2024 and number 57 give "2024/57".
    campo("PROCESSO_COMPRA").setValue(campo("ANO_PROCESSO").asString() + QLatin1Char('/') + campo("NUMERO_PROCESSO").asString());
    const auto local = InstrucaoCotacao(QStringLiteral("local_entrega_padrao"));
    local->open();
    // With no default delivery place the record starts with code 0 and an empty description.
    campo("SEQUENCIAL_LOCAL_ENTREGA").setValue(local->isEmpty() ? QVariant(0.0) : local->field(0).value());
    campo("DESCRICAO_LOCAL").setValue(local->isEmpty() ? QVariant(QString()) : local->field(1).value());
    // Opening date, month and year all come from this one value, so the three columns agree with
    // each other.
    const QDate abertura = DataHoraServidor().date();
    campo("DATA_ABERTURA").setValue(abertura);
    // The new process belongs to the company chosen in the filter, the one whose list is on
    // screen.
    campo("CODIGO_EMPRESA").setValue(DBLookupComboBox1->keyValue());
    campo("NOME_USUARIO").setValue(UsuarioAtual());
    campo("SITUACAO").setValue(QStringLiteral("D"));
    campo("MES_ABERTURA").setValue(abertura.month());
    campo("ANO_ABERTURA").setValue(abertura.year());
    // Code and name are both written because a new record has not yet been through the list
    // statement. The buttons go by the code, the grid shows the name.
    campo("CODIGO_SITUACAO_COMPRA").setValue(static_cast<int>(Pendente));
    campo("SITUACAO_COMPRA").setValue(QStringLiteral("Pendente"));
    campo("REDESPACHO").setValue(0);
}

// A process saved for the first time gets its quotation header in the same transaction.
void TF_CotacaoCompra::Q_MaintableAfterPost()
{
    // A row that already has its quotation id needs no header, and its post is not applied here.
    // The test also ends the recursion: the post at the end of this method fires this hook again,
    // now with the id filled in.
    if (!Q_Maintable.fieldByName(QStringLiteral("id_cotacao_compra")).isNull())
        return;
    {
        // The process row goes first and its quotation header second, and only then comes the
        // commit. An exception from either leaves the block before the commit is reached.
        db::Transaction transaction(Q_Maintable.connection());
        Q_Maintable.applyUpdates();
        executa("cotacao_insert", Q_Maintable);
        transaction.commit();
    }
    // Comes after the database commit, so the cached changes are marked as done only once both
    // inserts are in.
    Q_Maintable.commitUpdates();
    // The insert hands back no id, so the header is looked up by the year and number of its
    // process.
    const auto cotacao = InstrucaoCotacao(QStringLiteral("cotacao_do_processo"));
    cotacao->paramByName(QStringLiteral("ano_processo")).setAsFloat(Q_Maintable.fieldByName(QStringLiteral("ano_processo")).asFloat());
    cotacao->paramByName(QStringLiteral("numero_processo")).setAsFloat(Q_Maintable.fieldByName(QStringLiteral("numero_processo")).asFloat());
    cotacao->open();
    if (cotacao->isEmpty())
        return;
    // Puts the id into the row in memory, where the history dialog, the return to the current row
    // and the test at the top of this method look for it.
    Q_Maintable.edit();
    Q_Maintable.fieldByName(QStringLiteral("id_cotacao_compra")).setValue(cotacao->field(0).value());
    Q_Maintable.post();
}

// The quotation of a process goes before the process: its history, participants (with their
// items and terms) and header.
void TF_CotacaoCompra::Q_MaintableBeforeDelete()
{
    // Done before the delete because the row is still current then, and executa takes the year and
    // number from it.
    executa("historico_cotacao_delete", Q_Maintable);
    executa("participantes_cotacao_delete", Q_Maintable);
    executa("cotacao_delete", Q_Maintable);
}

void TF_CotacaoCompra::Q_MaintableAfterScroll()
{
    // Each button is switched together with its action, so the shortcut and the toolbar agree on
    // every row.
    const qlonglong situacao = Q_Maintable.fieldByName(QStringLiteral("codigo_situacao_compra")).asInteger();
    // The test for an empty list comes first, as there is then no situation to judge. Code 2 turns
    // sending off, code 3 turns it on.
    const bool semOrdens = Q_Maintable.isEmpty() || kSituacoesSemOrdens.contains(situacao);
    b_EnviarOrdemCompra->setEnabled(!semOrdens);
    EnviarOC1->setEnabled(!semOrdens);
    const bool historico = Q_Maintable.fieldByName(QStringLiteral("existe_historico")).asFloat() > 0;
    b_HistoricoProrrogacao->setEnabled(historico);
    HistricoProrrogao1->setEnabled(historico);
}

// Works in two steps: the id is appended to the service address from the company's parameters, and
// the token in the reply is appended to the portal address. The result is left in
// URLcriptografado, to be read after the call returns.
void TF_CotacaoCompra::LinkCotacaoWebFornecedor(const QString& idCotacaoCompra)
{
    // Emptied first, so that a failure cannot leave the link of an earlier quotation behind.
    URLcriptografado.clear();
    try {
        Q_Parametros.close();
        // The company is that of the current process, not the one in the filter box; the list must
        // therefore stand on the right row.
        Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Q_Maintable.fieldByName(QStringLiteral("codigo_empresa")).asFloat());
        Q_Parametros.open();
        if (Q_Parametros.isEmpty())
            throw platform::Error(Cotacao::tr("Empresa sem parâmetros de materiais", "TF_CotacaoCompra"));
        const QUrl endereco(Q_Parametros.fieldByName(QStringLiteral("URL_CRIPTOGRAFIA_COTACAO")).asString() + idCotacaoCompra);
        const QByteArray resposta = platform::httpGet(endereco, platform::setting(QStringLiteral("portal/user")),
                                                      platform::setting(QStringLiteral("portal/password")));
        // Drops the first and last byte of the reply: a five-byte "abc" with its quotes gives
        // mid(1, 3), which is abc.
        const QString token = QString::fromUtf8(resposta.mid(1, resposta.size() - 2));
        URLcriptografado = Q_Parametros.fieldByName(QStringLiteral("URL_PROCESSO_WEB")).asString() + token;
    } catch (const std::exception&) {
        // The original error is replaced by one general message, so the caller does not learn
        // which step failed.
        throw platform::Error(Cotacao::tr("Erro ao comunicar com o servidor referente ao Processo WEB!", "TF_CotacaoCompra"));
    }
}
