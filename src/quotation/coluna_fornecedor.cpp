/*
 * Builds one participant's column of the quotation map: a header, a price grid, the quotation
 * terms and the buttons, stacked in a single frame. The constructor prepares the participant's
 * queries, creates the parts from top to bottom, then names them and fills in their texts, and
 * leaves the column hidden. The number k ties the parts together, as it picks the colours, the
 * component names, the grid's field names and the participant the map is told to change. The grid
 * reads the map's own material query and scrolls with the map's material grid, while the
 * participant's changes go through a query of the column with cached updates.
 */
#include "coluna_fornecedor.h"

#include "cotacao_compra_detalhe.h"
#include "instrucoes.h"
#include "layout_termos.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/standard_icon.h"
#include "platform/widgets/db_combo_box.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_lookup_combo_box.h"
#include "platform/widgets/db_memo.h"
#include "platform/widgets/db_radio_group.h"
#include "platform/widgets/db_text.h"
#include "translation.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

namespace {

using namespace layout_termos;

// The smallest width of a column; criaGrade widens it when the prices need more room.
constexpr int kLargura = 380;

// Without a focus policy a click leaves the focus in the editor being used, so pressing the button
// does not by itself make that editor lose focus.
QToolButton* botao(QWidget* parent, const QString& texto = {})
{
    auto* b = new QToolButton(parent);
    b->setText(texto);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A plain child widget lets its parent's background show through unless it fills its own. Both
// roles are set because labels and panels paint with Window, while editors and item views paint
// with Base.
void pinta(QWidget* w, const QColor& cor)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// Bold and coloured text are set on the widget's font and palette: a style sheet would give
// each column's labels a style of their own, built again for every column created.
void negrito(QWidget* w)
{
    QFont fonte = w->font();
    fonte.setBold(true);
    w->setFont(fonte);
}

// WindowText is the role a label draws its text with, so this suits labels and not buttons, which
// use another role.
void corDoTexto(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    w->setPalette(p);
}

// The grid column of one field of participant k: the field name is the stem followed by k.
ui::GridColumn colunaPreco(const QString& grade, const char* stem, int k, int largura)
{
    // For k = 3 and the stem "VALOR_UNITARIO_", the field is VALOR_UNITARIO_3 and the column is
    // named cxGridFor_3VALOR_UNITARIO_3. The grid's name in front keeps column names distinct
    // between participants.
    ui::GridColumn c;
    c.fieldName = QLatin1String(stem) + QString::number(k);
    c.name = grade + QLatin1String(stem) + QString::number(k);
    c.width = largura;
    return c;
}

}  // namespace

// The order of the steps is fixed by what they use: k comes before the colours and names, the
// parts exist before they are laid out, and nomeia and retranslate come after them because both go
// through pointers that the earlier steps set.
ColunaFornecedor::ColunaFornecedor(TF_CotacaoCompraDetalhe& mapa, int k_, QWidget* parent)
    : QFrame(parent), k(k_), mapa_(mapa)
{
    setFixedWidth(kLargura);
    setFrameShape(QFrame::StyledPanel);
    pinta(this, corColuna());

    Upd_Fornecedor.modifySql = SqlCotacao(QStringLiteral("participante_update"));
    Upd_Fornecedor.deleteSql = SqlCotacao(QStringLiteral("participante_delete"));
    Q_Fornecedor.setCachedUpdates(true);
    Q_Fornecedor.setUpdateObject(&Upd_Fornecedor);
    Q_Fornecedor.setSql(SqlCotacao(QStringLiteral("participante")));
    Q_PrazoPagamento.setSql(SqlCotacao(QStringLiteral("prazo_pagamento")));
    // As members the queries are destroyed before the frame deletes its children, and a QObject
    // leaves its parent when destroyed, so having a parent does not get them deleted twice.
    for (db::Query* q : {&Q_Fornecedor, &Q_PrazoPagamento})
        q->setParent(this);

    pnlMovimentacao = new QWidget(this);
    pnlMovimentacao->setFixedHeight(16);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlMovimentacao);
    layout->addWidget(criaCabecalho());
    criaGrade(mapa);
    // The grid has the only stretch factor and its neighbours have fixed heights, so it takes
    // whatever height is left. criaGrade must already have run, as it returns nothing and just
    // sets cxGridFor.
    layout->addWidget(cxGridFor, 1);
    layout->addWidget(criaTermos());
    layout->addWidget(criaBotoes());
    nomeia();
    retranslate();
    hide();
}

// The queries go before the editors bound to them: no handler of the map may run meanwhile.
ColunaFornecedor::~ColunaFornecedor()
{
    // onChange is a callback held by the group and not a signal, so disconnect would not reach it
    // and it is emptied instead. The two combo boxes were connected to this column in criaBotoes.
    rdgFretePorConta->onChange = {};
    ComboProposta->disconnect(this);
    cmbFormatoAnexo->disconnect(this);
}

// Neighbouring columns alternate by the parity of k: column 1 is pale cyan (215, 255, 255) and
// column 2 pale yellow (255, 255, 206). The header and winner colours follow the same parity, so a
// new shade needs a value for both cases.
QColor ColunaFornecedor::corColuna() const { return k % 2 ? QColor(215, 255, 255) : QColor(255, 255, 206); }
QColor ColunaFornecedor::corCabecalho() const { return k % 2 ? QColor(0, 255, 255) : QColor(255, 255, 0); }
QColor ColunaFornecedor::corVencedor() const { return k % 2 ? QColor(0, 255, 255) : QColor(255, 255, 128); }

// A label has no click signal, so releasing the mouse on the participant's name stands in for one
// and opens the change of participant k. Other widgets and events go on to the frame; the handled
// release is consumed by returning true.
bool ColunaFornecedor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtRazaoFornecedor || event->type() != QEvent::MouseButtonRelease)
        return QFrame::eventFilter(watched, event);
    platform::guard(this, [this] { mapa_.AlteraParticipante(k); });
    return true;
}

bool ColunaFornecedor::emEdicao() const
{
    return Q_Fornecedor.state() == db::State::Edit || Q_Fornecedor.state() == db::State::Insert;
}

// Names on the left take the spare width, and the icon and buttons on the right keep theirs, so a
// long company name does not push the buttons out.
QWidget* ColunaFornecedor::criaCabecalho()
{
    PanelFornecedor = new QFrame(this);
    PanelFornecedor->setFixedHeight(40);
    pinta(PanelFornecedor, corCabecalho());
    txtRazaoFornecedor = new QLabel(PanelFornecedor);
    negrito(txtRazaoFornecedor);
    txtRazaoFornecedor->setCursor(Qt::PointingHandCursor);
    // Feeds the label's mouse events to eventFilter above, which compares the sender with this
    // pointer.
    txtRazaoFornecedor->installEventFilter(this);
    txtVendedorFornecedor = new QLabel(PanelFornecedor);
    pnlBotoesFornecedor = new QWidget(PanelFornecedor);
    // Three places of 32 pixels, 96 in all, for the image, the import button and the delete
    // button.
    pnlBotoesFornecedor->setFixedWidth(32 * 3);
    btnExcluiFornecedor = botao(pnlBotoesFornecedor, QStringLiteral("X"));
    btnImportaPlanilha = botao(pnlBotoesFornecedor);
    btnImportaPlanilha->setIcon(platform::standardIcon(QStyle::SP_DialogOpenButton));
    connect(btnImportaPlanilha, &QToolButton::clicked, this, platform::guarded(this, &ColunaFornecedor::ImportaPlanilha));
    imgFornecedor = new QLabel(pnlBotoesFornecedor);
    imgFornecedor->setFixedSize(24, 24);
    auto* botoes = new QHBoxLayout(pnlBotoesFornecedor);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->addWidget(imgFornecedor);
    botoes->addWidget(btnImportaPlanilha);
    botoes->addWidget(btnExcluiFornecedor);
    auto* nomes = new QVBoxLayout;
    nomes->setSpacing(0);
    nomes->addWidget(txtRazaoFornecedor);
    nomes->addWidget(txtVendedorFornecedor);
    auto* layout = new QHBoxLayout(PanelFornecedor);
    layout->setContentsMargins(4, 2, 2, 2);
    layout->addLayout(nomes, 1);
    layout->addWidget(pnlBotoesFornecedor);
    return PanelFornecedor;
}

// Sets up the price grid of participant k: ten visible columns, two hidden ones, scrolling tied to
// the map's grid and a width that follows the contents.
void ColunaFornecedor::criaGrade(const TF_CotacaoCompraDetalhe& mapa)
{
    cxGridFor = new ui::DbGrid(this);
    const QString grade = QStringLiteral("cxGridFor_") + QString::number(k);
    // The map comes in as const but the grid needs a query it can change, hence the cast. The
    // participants' grids share this one query, so they show the same material rows and differ in
    // the fields they pick by k.
    cxGridFor->setQuery(const_cast<db::Query*>(&mapa.Q_Material));
    cxGridFor->view()->verticalHeader()->setDefaultSectionSize(kAlturaGrade);
    const std::pair<const char*, int> campos[] = {
        {"QUANTIDADE_COMPRA_", 44}, {"VALOR_UNITARIO_", 60}, {"PERCENTUAL_ICMS_", 38}, {"VALOR_IMPOSTO_", 36},
        {"VALOR_ICMS_ST_", 34},     {"TIPO_IMPOSTO_", 30},   {"VALOR_ACRESCIMO_", 40}, {"VALOR_DESCONTO_", 36},
        {"VALOR_TOTAL_", 60},       {"MARCA_", 60},
    };
    std::vector<ui::GridColumn> colunas;
    // Ten price columns and two hidden ones make 12. With the room reserved, the references
    // returned by emplace_back are not invalidated by the vector growing.
    colunas.reserve(std::size(campos) + 2);
    for (const auto& [stem, largura] : campos) {
        ui::GridColumn& c = colunas.emplace_back(colunaPreco(grade, stem, k, largura));
        // The two signs are the ones the map's statement produces for TIPO_IMPOSTO_k, "%" for a
        // stored 'P' and "$" for the rest, so the list and the statement must change together.
        if (QLatin1String(stem) == QLatin1String("TIPO_IMPOSTO_"))
            c.pickList = {QStringLiteral("%"), QStringLiteral("$")};
    }
    // VENCEDOR carries no k and is the same field in each participant's grid; VENCEDOR_k below
    // belongs to this participant. Both are in the grid without being shown.
    ui::GridColumn& vencedor = colunas.emplace_back();
    vencedor.fieldName = QStringLiteral("VENCEDOR");
    vencedor.name = grade + QStringLiteral("VENCEDOR");
    vencedor.visible = false;
    ui::GridColumn& vencedorK = colunas.emplace_back(colunaPreco(grade, "VENCEDOR_", k, 20));
    vencedorK.visible = false;
    cxGridFor->addColumns(colunas);
    cxGridFor->setFitColumnsToWidth(true);
    cxGridFor->scrollRowsWith(*mapa.grdMaterial);
    // Prices that need more room than the column has widen the column, once the opening is
    // done and not at each step of it: every width change lays out all of its editors again.
    auto* ajusteLargura = new QTimer(this);
    ajusteLargura->setSingleShot(true);
    // An interval of 0 fires once the event loop gets its turn. Starting a timer that is already
    // waiting just restarts it, so a burst of width changes ends in one adjustment.
    ajusteLargura->setInterval(0);
    // The frame's border counts on both sides. With a border of 1, a grid that needs 420 pixels
    // gives 422, and one that needs 300 stays at 380. The width also goes back down when the
    // prices need less.
    const auto ajusta = [this] { setFixedWidth(std::max(kLargura, cxGridFor->neededWidth() + 2 * frameWidth())); };
    connect(ajusteLargura, &QTimer::timeout, this, ajusta);
    // QTimer::start has a version that takes an interval, so qOverload picks the one without
    // arguments.
    connect(cxGridFor, &ui::DbGrid::neededWidthChanged, ajusteLargura, qOverload<>(&QTimer::start));
    // Called once directly, so the column has a proper width even if the grid sends no change.
    ajusta();
    pinta(cxGridFor->view(), corColuna());
}

// Lays out the terms one per row, at the heights layout_termos gives. The enum value is both the
// row in the grid layout and the index into kAltura, so the order of the enum decides the order on
// screen.
QWidget* ColunaFornecedor::criaTermos()
{
    PanelFornecedorCotacao = new QFrame(this);
    PanelFornecedorDados = new QWidget(PanelFornecedorCotacao);
    auto* grade = new QGridLayout(PanelFornecedorDados);
    grade->setContentsMargins(2, 0, 2, 0);
    grade->setVerticalSpacing(0);
    // Stops before FormatoEnvio because that row is not part of this panel: criaBotoes builds it
    // and reads its height from the same table.
    for (int linha = 0; linha < FormatoEnvio; ++linha)
        grade->setRowMinimumHeight(linha, kAltura[linha]);

    edtLocalEntrega = new ui::DbEdit(PanelFornecedorDados);
    edtLocalEntrega->setFixedWidth(50);
    btnLocalEntrega = botao(PanelFornecedorDados, QStringLiteral("..."));
    txtLocalEntrega = new ui::DbText(PanelFornecedorDados);
    edtPrazoEntrega = new ui::DbEdit(PanelFornecedorDados);
    edtPrazoEntrega->setFixedWidth(50);
    txtPrazoEntrega = new QLabel(PanelFornecedorDados);
    edtValidade = new ui::DbDateEdit(PanelFornecedorDados);
    cmbPrazoPagamento = new ui::DbLookupComboBox(PanelFornecedorDados);
    btnCadastroPrazoPagamento = botao(PanelFornecedorDados, QStringLiteral("..."));
    edtMoeda = new ui::DbEdit(PanelFornecedorDados);
    edtMoeda->setFixedWidth(50);
    btnMoeda = botao(PanelFornecedorDados, QStringLiteral("..."));
    txtMoeda = new ui::DbText(PanelFornecedorDados);
    rdgFretePorConta = new ui::DbRadioGroup(PanelFornecedorDados);
    // One column for each of the three choices that retranslate supplies, so they sit on a single
    // line within the row's height.
    rdgFretePorConta->setColumns(3);
    rdgFretePorConta->setFlat(true);
    rdgFretePorConta->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
    rdgFretePorConta->layout()->setContentsMargins(0, 0, 0, 0);
    edtValorFrete = new ui::DbEdit(PanelFornecedorDados);
    edtObservacao = new ui::DbMemo(PanelFornecedorDados);
    btnObservacao = botao(PanelFornecedorDados, QStringLiteral("..."));
    edtDesconto = new ui::DbEdit(PanelFornecedorDados);
    edtTipoDesconto = new ui::DbComboBox(PanelFornecedorDados);
    edtAcrescimo = new ui::DbEdit(PanelFornecedorDados);
    edtTipoAcrescimo = new ui::DbComboBox(PanelFornecedorDados);
    for (ui::DbComboBox* tipo : {edtTipoDesconto, edtTipoAcrescimo})
        tipo->addItems({QStringLiteral("%"), QStringLiteral("$")});
    txtCifraMoeda = new ui::DbText(PanelFornecedorDados);
    txtValorTotal = new ui::DbText(PanelFornecedorDados);
    negrito(txtValorTotal);
    txtValorTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The attachment's widgets get a panel of their own, so they can be treated as one widget in
    // the row.
    pnlAnexoFornecedor = new QWidget(PanelFornecedorDados);
    lblCaminhoDocumento = new QLabel(pnlAnexoFornecedor);
    btnAdicDocumento = botao(pnlAnexoFornecedor, QStringLiteral("+"));
    btnExcDocumento = botao(pnlAnexoFornecedor, QStringLiteral("-"));
    txtAnexo = new ui::DbText(pnlAnexoFornecedor);
    auto* anexo = new QHBoxLayout(pnlAnexoFornecedor);
    anexo->setContentsMargins(0, 0, 0, 0);
    anexo->addWidget(lblCaminhoDocumento);
    anexo->addWidget(btnAdicDocumento);
    anexo->addWidget(btnExcDocumento);
    anexo->addWidget(txtAnexo, 1);

    // Puts the widgets of one term side by side, 2 pixels lower than the row. Just the last widget
    // gets stretchLast: for the currency, the third of three reaches i = 3 and takes the spare
    // width, while the code and its button keep theirs. Passing 0 gives no widget priority.
    const auto linha = [grade](Linha l, std::initializer_list<QWidget*> widgets, int stretchLast = 1) {
        auto* box = new QHBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        int i = 0;
        for (QWidget* w : widgets) {
            w->setFixedHeight(kAltura[l] - 2);
            box->addWidget(w, ++i == static_cast<int>(widgets.size()) ? stretchLast : 0);
        }
        grade->addLayout(box, l, 0);
    };
    linha(LocalEntrega, {edtLocalEntrega, btnLocalEntrega, txtLocalEntrega});
    linha(PrazoEntrega, {edtPrazoEntrega, txtPrazoEntrega});
    linha(Validade, {edtValidade}, 0);
    linha(PrazoPagamento, {cmbPrazoPagamento, btnCadastroPrazoPagamento}, 0);
    linha(Moeda, {edtMoeda, btnMoeda, txtMoeda});
    linha(FretePorConta, {rdgFretePorConta});
    linha(ValorFrete, {edtValorFrete}, 0);
    linha(Observacoes, {edtObservacao, btnObservacao}, 0);
    linha(Desconto, {edtDesconto, edtTipoDesconto}, 0);
    linha(Acrescimo, {edtAcrescimo, edtTipoAcrescimo}, 0);
    linha(Total, {txtCifraMoeda, txtValorTotal});
    linha(Anexo, {pnlAnexoFornecedor});
    auto* layout = new QVBoxLayout(PanelFornecedorCotacao);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PanelFornecedorDados);
    // A height taken from the shared layout, and not from the contents, keeps the terms of
    // neighbouring participants on the same level.
    PanelFornecedorCotacao->setFixedHeight(alturaTermos());
    pinta(PanelFornecedorCotacao, corColuna());
    return PanelFornecedorCotacao;
}

// Builds the bottom panel: the row to send the proposal, the credit notice with the winner
// buttons, a separator and the button that closes the quotation.
QWidget* ColunaFornecedor::criaBotoes()
{
    PanelFornecedorBotoes = new QFrame(this);
    pinta(PanelFornecedorBotoes, corColuna());
    ComboProposta = new QComboBox(PanelFornecedorBotoes);
    cmbFormatoAnexo = new QComboBox(PanelFornecedorBotoes);
    // Filled before the signals are connected, because adding the first item to an empty combo box
    // moves its index from -1 to 0 and would run tipoEnvioClick in the middle of construction.
    cmbFormatoAnexo->addItems({QStringLiteral("PDF"), QStringLiteral("Excel")});
    btnEnviarProposta = botao(PanelFornecedorBotoes);
    btnEnviarProposta->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // ComboProposta is still empty at this point, so filling it later does run tipoEnvioClick
    // unless its signals are blocked meanwhile.
    connect(ComboProposta, &QComboBox::currentIndexChanged, this, &ColunaFornecedor::tipoEnvioClick);
    connect(cmbFormatoAnexo, &QComboBox::currentIndexChanged, this, &ColunaFornecedor::tipoEnvioClick);
    lblCreditoFornecedor = new QLabel(PanelFornecedorBotoes);
    lblCreditoFornecedor->setCursor(Qt::PointingHandCursor);
    corDoTexto(lblCreditoFornecedor, Qt::red);
    // The credit notice starts hidden and takes no room in its row until it is shown; the stretch
    // after it keeps the winner buttons on the right either way.
    lblCreditoFornecedor->hide();
    btnAlteraVencedor = botao(PanelFornecedorBotoes);
    btnVencedor = botao(PanelFornecedorBotoes);
    pnlLinha = new QFrame(PanelFornecedorBotoes);
    pnlLinha->setFrameShape(QFrame::HLine);
    pnlLinha->setFixedHeight(2);
    btnEncerrarCotacao = new QPushButton(PanelFornecedorBotoes);
    btnEncerrarCotacao->setFocusPolicy(Qt::NoFocus);

    // These three form the FormatoEnvio row that criaTermos leaves out, so they take their height
    // from the same table, less the same 2 pixels.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboProposta, cmbFormatoAnexo, btnEnviarProposta})
        w->setFixedHeight(kAltura[FormatoEnvio] - 2);
    auto* envio = new QHBoxLayout;
    envio->addWidget(ComboProposta, 1);
    envio->addWidget(cmbFormatoAnexo);
    envio->addWidget(btnEnviarProposta);
    auto* vencedores = new QHBoxLayout;
    vencedores->addWidget(lblCreditoFornecedor);
    vencedores->addStretch();
    vencedores->addWidget(btnAlteraVencedor);
    vencedores->addWidget(btnVencedor);
    auto* layout = new QVBoxLayout(PanelFornecedorBotoes);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->setSpacing(1);
    layout->addLayout(envio);
    layout->addLayout(vencedores);
    layout->addWidget(pnlLinha);
    layout->addWidget(btnEncerrarCotacao);
    PanelFornecedorBotoes->setFixedHeight(kAlturaBotoes);
    return PanelFornecedorBotoes;
}

// Every component takes the name of its kind with "_k".
void ColunaFornecedor::nomeia()
{
    // For k = 3 the suffix is "_3", which gives names such as edtMoeda_3. A new component needs an
    // entry in the table below, and has to be created before this runs because the loop uses each
    // pointer without testing it.
    const QString sufixo = QLatin1Char('_') + QString::number(k);
    const std::pair<QObject*, const char*> componentes[] = {
        {this, "pnlFornecedor"}, {&Q_Fornecedor, "Q_Fornecedor"}, {&Q_PrazoPagamento, "Q_PrazoPagamento"},
        {pnlMovimentacao, "pnlMovimentacao"}, {PanelFornecedor, "PanelFornecedor"}, {txtRazaoFornecedor, "txtRazaoFornecedor"},
        {txtVendedorFornecedor, "txtVendedorFornecedor"}, {pnlBotoesFornecedor, "pnlBotoesFornecedor"},
        {btnExcluiFornecedor, "btnExcluiFornecedor"}, {btnImportaPlanilha, "btnImportaPlanilha"},
        {imgFornecedor, "imgFornecedor"}, {cxGridFor, "cxGridFor"},
        {PanelFornecedorCotacao, "PanelFornecedorCotacao"}, {PanelFornecedorDados, "PanelFornecedorDados"},
        {edtLocalEntrega, "edtLocalEntrega"}, {btnLocalEntrega, "btnLocalEntrega"}, {txtLocalEntrega, "txtLocalEntrega"},
        {edtPrazoEntrega, "edtPrazoEntrega"}, {txtPrazoEntrega, "txtPrazoEntrega"}, {edtValidade, "edtValidade"},
        {cmbPrazoPagamento, "cmbPrazoPagamento"}, {btnCadastroPrazoPagamento, "btnCadastroPrazoPagamento"},
        {edtMoeda, "edtMoeda"}, {btnMoeda, "btnMoeda"}, {txtMoeda, "txtMoeda"}, {rdgFretePorConta, "rdgFretePorConta"},
        {edtValorFrete, "edtValorFrete"}, {edtObservacao, "edtObservacao"}, {btnObservacao, "btnObservacao"},
        {edtDesconto, "edtDesconto"}, {edtTipoDesconto, "edtTipoDesconto"}, {edtAcrescimo, "edtAcrescimo"},
        {edtTipoAcrescimo, "edtTipoAcrescimo"}, {txtCifraMoeda, "txtCifraMoeda"}, {txtValorTotal, "txtValorTotal"},
        {pnlAnexoFornecedor, "pnlAnexoFornecedor"}, {lblCaminhoDocumento, "lblCaminhoDocumento"},
        {btnAdicDocumento, "btnAdicDocumento"}, {btnExcDocumento, "btnExcDocumento"}, {txtAnexo, "txtAnexo"},
        {PanelFornecedorBotoes, "PanelFornecedorBotoes"}, {lblCreditoFornecedor, "lblCreditoFornecedor"},
        {btnAlteraVencedor, "btnAlteraVencedor"}, {btnVencedor, "btnVencedor"}, {ComboProposta, "ComboProposta"},
        {cmbFormatoAnexo, "cmbFormatoAnexo"}, {btnEnviarProposta, "btnEnviarProposta"}, {pnlLinha, "pnlLinha"},
        {btnEncerrarCotacao, "btnEncerrarCotacao"},
    };
    for (const auto& [componente, nome] : componentes)
        componente->setObjectName(QLatin1String(nome) + sufixo);
}

// Holds the texts that depend on the language, apart from the widgets' creation, so it can run
// again without building the column anew. It needs the grid's columns to exist, since it looks
// them up to set their captions.
void ColunaFornecedor::retranslate()
{
    btnExcluiFornecedor->setToolTip(Cotacao::tr("Excluir Participante"));
    btnImportaPlanilha->setToolTip(Cotacao::tr("Importar planilha"));
    btnLocalEntrega->setToolTip(Cotacao::tr("Local Entrega"));
    btnCadastroPrazoPagamento->setToolTip(Cotacao::tr("Cadastrar Condições de Pagamento"));
    btnObservacao->setToolTip(Cotacao::tr("Alterar Observações"));
    // The first list is what the user reads and the second holds the matching values, paired by
    // position: Emitente is C, Destinatário is F and A Retirar is R. Translation touches the first
    // list alone, so the two must stay in the same order.
    rdgFretePorConta->setItems({Cotacao::tr("Emitente"), Cotacao::tr("Destinatário"), Cotacao::tr("A Retirar")},
                               {QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("R")});
    lblCaminhoDocumento->setText(Cotacao::tr("Anexo"));
    lblCreditoFornecedor->setText(Cotacao::tr("Existem Créditos..."));
    btnAlteraVencedor->setText(Cotacao::tr("Adicionar Vencedor"));
    btnAlteraVencedor->setToolTip(Cotacao::tr("Adicionar/Remover Vencedor"));
    btnVencedor->setText(Cotacao::tr("Alterar Vencedor"));
    btnVencedor->setToolTip(Cotacao::tr("Alterar o vencedor"));
    // QT_TRANSLATE_NOOP just marks the literals for the translation tools, which could not find
    // them behind the variable passed to tr in the loop. The ten stems are those criaGrade adds,
    // so a price column added there needs a caption here.
    const std::pair<const char*, const char*> titulos[] = {
        {"QUANTIDADE_COMPRA_", QT_TRANSLATE_NOOP("Cotacao", "Disp.")},
        {"VALOR_UNITARIO_", QT_TRANSLATE_NOOP("Cotacao", "Unitário")},
        {"PERCENTUAL_ICMS_", QT_TRANSLATE_NOOP("Cotacao", "%ICMS")},
        {"VALOR_IMPOSTO_", QT_TRANSLATE_NOOP("Cotacao", "IPI")},
        {"VALOR_ICMS_ST_", QT_TRANSLATE_NOOP("Cotacao", "ST")},
        {"TIPO_IMPOSTO_", QT_TRANSLATE_NOOP("Cotacao", "Tipo")},
        {"VALOR_ACRESCIMO_", QT_TRANSLATE_NOOP("Cotacao", "Acresc")},
        {"VALOR_DESCONTO_", QT_TRANSLATE_NOOP("Cotacao", "Desc")},
        {"VALOR_TOTAL_", QT_TRANSLATE_NOOP("Cotacao", "Total")},
        {"MARCA_", QT_TRANSLATE_NOOP("Cotacao", "Marca")}};
    // The column is found by stem plus k, the same field name colunaPreco builds, for example
    // MARCA_3 for participant 3.
    for (const auto& [stem, titulo] : titulos)
        cxGridFor->setColumnCaption(cxGridFor->findColumn(QLatin1String(stem) + QString::number(k)), Cotacao::tr(titulo));
}
