/*
 * Builds the window of a purchase quotation map and carries it from show to close: a process
 * header on top, the materials and their ideal values at the left, and one column per supplier in
 * a scrolling area. The constructor lays out the widgets and sets the SQL, while the data comes in
 * FormShow from the process that MainTable holds, so MainTable must be set before the window is
 * shown. The material and ideal-value grids share Q_Material and take row and band heights from
 * layout_termos, which keeps their lines level. Refreshing and closing first save what is being
 * typed, the supplier terms only while no winner exists.
 */
#include "cotacao_compra_detalhe.h"

#include "coluna_fornecedor.h"
#include "mapa_cotacao.h"
#include "cotacao_compra.h"
#include "cotacao_compra_detalhe_fechamento.h"
#include "cotacao_compra_observacao.h"
#include "espera_mapa.h"
#include "instrucoes.h"
#include "framework/tecla_f3.h"
#include "layout_termos.h"
#include "routines/rotinas.h"
#include "platform/db/connection.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/standard_icon.h"
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_text.h"
#include "translation.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableView>

namespace {

using namespace layout_termos;

// The captions go by position: entry n labels term row n, so this order must match the rows of
// kAltura and there must be at least Linhas entries. The empty string holds the place of a row
// without a caption. The macro only marks the texts for translation; retranslate looks them up, so
// a change of language reaches them.
const char* const kRotulosTermos[] = {
    QT_TRANSLATE_NOOP("Cotacao", "Local Entrega"), QT_TRANSLATE_NOOP("Cotacao", "Prazo Entrega"),
    QT_TRANSLATE_NOOP("Cotacao", "Validade"), QT_TRANSLATE_NOOP("Cotacao", "Prazo Pagamento"),
    QT_TRANSLATE_NOOP("Cotacao", "Moeda"), QT_TRANSLATE_NOOP("Cotacao", "Frete por Conta"),
    QT_TRANSLATE_NOOP("Cotacao", "Valor Frete"), QT_TRANSLATE_NOOP("Cotacao", "Observações"),
    QT_TRANSLATE_NOOP("Cotacao", "Desconto"), QT_TRANSLATE_NOOP("Cotacao", "Acréscimo"),
    QT_TRANSLATE_NOOP("Cotacao", "Total"), "", QT_TRANSLATE_NOOP("Cotacao", "Formato Envio")};

QToolButton* botaoPlano(QWidget* parent, const QString& nome)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(nome);
    b->setAutoRaise(true);
    // A click leaves the focus where it was, so the editor being typed in gets no exit event
    // before the click handler runs.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// While it lives, the wait window covers the map with "Carregando dados...".
class Espera : public EsperaMapa {
public:
    explicit Espera(QWidget* mapa) : EsperaMapa(mapa, Cotacao::tr("Carregando dados. Por favor aguarde...")) {}
};

}  // namespace

// Q_Material is declared before mapa_ in the class, so it is already constructed when the map
// receives it, and it is destroyed after the map. Moving either declaration would break this.
TF_CotacaoCompraDetalhe::TF_CotacaoCompraDetalhe(QWidget* parent)
    : TF_DetailGrid2(parent), mapa_(std::make_unique<MapaCotacao>(Q_Material))
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalhe"));
    resize(1200, 760);
    Q_Material.setParent(this);
    Q_Material.setObjectName(QStringLiteral("Q_Material"));
    // The hook is in place before anything opens the query, so the first opening in FormShow runs
    // materialAposAbrir just as later ones do.
    Q_Material.afterOpen = [this](db::Query&) { materialAposAbrir(); };
    ligaConsultaMateriais();

    // Only the SQL text is set here. Q_Parametros needs its CODIGO_EMPRESA parameter before it can
    // be opened, and FormShow supplies it.
    Q_Parametros.setSql(SqlCotacao(QStringLiteral("parametros_materiais")));
    Q_OrdemCompra.setSql(SqlCotacao(QStringLiteral("ordens_compra_processo")));
    Q_EmpresaComprador.setSql(SqlCotacao(QStringLiteral("convite/empresa_comprador")));

    B_Localiza = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Localiza"), QString(), QString(), QStyle::SP_BrowserReload);
    B_EnviarConvites = Panel_ToolBar->addSpeedButton(QStringLiteral("B_EnviarConvites"), QString(), QString(), QStyle::SP_ArrowForward);
    B_ObterVencedor = Panel_ToolBar->addSpeedButton(QStringLiteral("B_ObterVencedor"), QString(), QString(), QStyle::SP_DialogApplyButton);
    B_FecharCompra = Panel_ToolBar->addSpeedButton(QStringLiteral("B_FecharCompra"), QString(), QString(), QStyle::SP_DialogYesButton);
    connect(B_Localiza, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraDetalhe::B_LocalizaClick));
    connect(B_ObterVencedor, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraDetalhe::B_ObterVencedorClick));
    connect(B_FecharCompra, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraDetalhe::B_FecharCompraClick));
    connect(B_EnviarConvites, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraDetalhe::B_EnviarConvitesClick));

    clientLayout()->setContentsMargins(2, 2, 2, 2);
    clientLayout()->addWidget(criaCabecalho());
    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(0);
    corpo->addWidget(criaColunaEsquerda());
    corpo->addWidget(criaColunaValorIdeal());
    // Only the supplier area has a stretch factor. The two columns before it have fixed widths, so
    // a wider window gives its extra room to the suppliers.
    corpo->addWidget(criaAreaFornecedores(), 1);
    clientLayout()->addLayout(corpo, 1);
    lblEconomia = new QLabel(Panel_Client);
    lblEconomia->setObjectName(QStringLiteral("lblEconomia"));
    lblEconomia->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblEconomia->hide();
    clientLayout()->addWidget(lblEconomia);
    // This must follow criaCabecalho, which creates the editor; until then the pointer has no
    // value. The process number, date and order before it in the header are read-only.
    FirstTabField = DBEditDescricao;
    F_CotacaoCompraDetalheFechamento = new TF_CotacaoCompraDetalheFechamento(*this);
    F_CotacaoCompraObservacao = new TF_CotacaoCompraObservacao(this);
    // The texts come last because retranslate writes to widgets that all the steps above create.
    // The class name makes plain that a virtual call in a constructor stops at this class. No
    // supplier column exists yet, so the loop over colunas_ does nothing.
    TF_CotacaoCompraDetalhe::retranslate();
}

// The destructor is defined here, not in the header, because unique_ptr needs the complete
// MapaCotacao to delete it and the header only declares that class.
TF_CotacaoCompraDetalhe::~TF_CotacaoCompraDetalhe() = default;

// Lays the header out as a grid: captions in row 0, the process editors in row 1, and delivery
// place, redispatch and destination in row 2. The editors are not bound to data here;
// vinculaProcesso does that at each show.
QWidget* TF_CotacaoCompraDetalhe::criaCabecalho()
{
    auto* cabecalho = new QWidget(Panel_Client);
    cabecalho->setFixedHeight(84);
    auto* grade = new QGridLayout(cabecalho);
    grade->setContentsMargins(4, 0, 4, 0);
    const auto editor = [cabecalho](const char* nome) {
        auto* e = new ui::DbEdit(cabecalho);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    DBEditProcessoCompra = editor("DBEditProcessoCompra");
    DBEditProcessoCompra->setReadOnly(true);
    DBEditDataAbertura = new ui::DbDateEdit(cabecalho);
    DBEditDataAbertura->setObjectName(QStringLiteral("DBEditDataAbertura"));
    DBEditDataAbertura->setReadOnly(true);
    DBEditOrdemCompra = editor("DBEditOrdemCompra");
    DBEditOrdemCompra->setReadOnly(true);
    DBEditDescricao = editor("DBEditDescricao");
    DBEditDescricao->setCharCase(ui::CharCase::Upper);
    DBEditLocalEntrega = editor("DBEditLocalEntrega");
    DBEditLocalEntrega->setFixedWidth(60);
    btnLocalEntregaProcesso = botaoPlano(cabecalho, QStringLiteral("btnLocalEntregaProcesso"));
    btnLocalEntregaProcesso->setText(QStringLiteral("..."));
    DBTextDescricaoLocal = new ui::DbText(cabecalho);
    DBCheckBoxRedespacho = new ui::DbCheckBox(cabecalho);
    DBCheckBoxRedespacho->setObjectName(QStringLiteral("DBCheckBoxRedespacho"));
    lblDestino = new QLabel(cabecalho);
    txtDestino = new QLabel(cabecalho);
    btnInicioFornecedores = botaoPlano(cabecalho, QStringLiteral("btnInicioFornecedores"));
    btnInicioFornecedores->setText(QStringLiteral("|<"));
    // The scroll area does not exist yet at this point. The lambda captures this and reads
    // sbFornecedores on the click, by which time criaAreaFornecedores has set it.
    connect(btnInicioFornecedores, &QToolButton::clicked, this, [this] { sbFornecedores->horizontalScrollBar()->setValue(0); });
    connect(btnLocalEntregaProcesso, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraDetalhe::pesquisaLocalEntregaProcesso));
    new TeclaF3(DBEditLocalEntrega, btnLocalEntregaProcesso);
    // Leaving the code looks up its DESCRICAO_LOCAL by SEQUENCIAL_LOCAL_ENTREGA and writes the
    // result into MainTable. DBTextDescricaoLocal is bound to that field, so the description
    // follows the code without being set directly.
    DBEditLocalEntrega->onExit = [this](QObject*) {
        MainTable->fieldByName(QStringLiteral("DESCRICAO_LOCAL"))
            .setValue(BuscaValor(QStringLiteral("KOLMO_MAT.LOCAL_ENTREGA"), QStringLiteral("DESCRICAO_LOCAL"),
                                 QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), QString(),
                                 MainTable->fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).value()));
    };
    DBCheckBoxRedespacho->onChange = [this](QObject*) { mostraDestino(); };

    // Takes the member pointer by reference, so one call both creates the label and stores it. The
    // label stays blank until retranslate fills it in.
    const auto rotulo = [cabecalho](QLabel*& label) {
        label = new QLabel(cabecalho);
        return label;
    };
    grade->addWidget(rotulo(lblProcesso_), 0, 0);
    grade->addWidget(DBEditProcessoCompra, 1, 0);
    grade->addWidget(rotulo(lblAbertura_), 0, 1);
    grade->addWidget(DBEditDataAbertura, 1, 1);
    grade->addWidget(rotulo(lblOrdemCompra_), 0, 2);
    grade->addWidget(DBEditOrdemCompra, 1, 2);
    grade->addWidget(rotulo(lblDescricao_), 0, 3, 1, 3);
    grade->addWidget(DBEditDescricao, 1, 3, 1, 3);
    grade->addWidget(rotulo(lblLocal_), 2, 0);
    auto* local = new QHBoxLayout;
    local->addWidget(DBEditLocalEntrega);
    local->addWidget(btnLocalEntregaProcesso);
    local->addWidget(DBTextDescricaoLocal, 1);
    grade->addLayout(local, 2, 1, 1, 2);
    grade->addWidget(DBCheckBoxRedespacho, 2, 3);
    grade->addWidget(lblDestino, 2, 4);
    grade->addWidget(txtDestino, 2, 5);
    grade->addWidget(btnInicioFornecedores, 2, 6);
    // Column 5 takes the spare width. It holds txtDestino and the end of the description, so both
    // can grow, and the button in column 6 is pushed to the right edge.
    grade->setColumnStretch(5, 1);
    return cabecalho;
}

// Stacks the button bar, the material grid and the term captions. Only the grid stretches; the bar
// and the captions keep fixed heights, which the ideal-value column reserves as margins.
QWidget* TF_CotacaoCompraDetalhe::criaColunaEsquerda()
{
    auto* coluna = colunaEsquerda_ = new QWidget(Panel_Client);
    coluna->setFixedWidth(226);
    auto* barra = new QWidget(coluna);
    // These 56 pixels are also the top margin in criaColunaValorIdeal. Change both together, or
    // the first material row no longer stands level with its ideal value.
    barra->setFixedHeight(16 + 40);
    btnIncluirSolicitacao = botaoPlano(barra, QStringLiteral("btnIncluirSolicitacao"));
    btnExcluirSolicitacao = botaoPlano(barra, QStringLiteral("btnExcluirSolicitacao"));
    imgBRC = new QLabel(barra);
    imgBRC->setObjectName(QStringLiteral("imgBRC"));
    imgBRC->setPixmap(platform::standardIcon(QStyle::SP_DialogApplyButton).pixmap(24, 24));
    imgBRC->hide();
    connect(btnIncluirSolicitacao, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraDetalhe::IncluiSolicitacao));
    connect(btnExcluirSolicitacao, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraDetalhe::ExcluiSolicitacao));
    btnIncluirParticipante = botaoPlano(barra, QStringLiteral("btnIncluirParticipante"));
    connect(btnIncluirParticipante, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraDetalhe::IncluiParticipante));
    auto* solicitacoes = new QVBoxLayout;
    solicitacoes->setSpacing(0);
    solicitacoes->addWidget(btnIncluirSolicitacao);
    solicitacoes->addWidget(btnExcluirSolicitacao);
    auto* barraLayout = new QHBoxLayout(barra);
    barraLayout->setContentsMargins(0, 0, 0, 0);
    barraLayout->addLayout(solicitacoes);
    barraLayout->addWidget(imgBRC);
    barraLayout->addWidget(btnIncluirParticipante, 1);

    grdMaterial = new ui::DbGrid(coluna);
    grdMaterial->setObjectName(QStringLiteral("grdMaterial"));
    grdMaterial->setQuery(&Q_Material);
    grdMaterial->setFitColumnsToWidth(true);
    // The ideal-value grid uses the same row height. The two scroll together, so a different
    // height here would make the rows drift apart.
    grdMaterial->view()->verticalHeader()->setDefaultSectionSize(kAlturaGrade);
    // The column name is the grid's name followed by the field, for instance
    // "grdMaterialNOME_MATERIAL". retranslate finds the columns by these names, so renaming a
    // field here means changing its table of titles too.
    const auto coluna_ = [](const char* campo, int largura) {
        ui::GridColumn c;
        c.fieldName = QLatin1String(campo);
        c.name = QStringLiteral("grdMaterial") + QLatin1String(campo);
        c.width = largura;
        return c;
    };
    ui::GridColumn material = coluna_("NOME_MATERIAL", 138);
    material.readOnly = true;
    grdMaterial->addColumn(material);
    grdMaterial->addColumn(coluna_("QUANTIDADE_SOLICITACAO", 33));
    ui::GridColumn unidade = coluna_("CODIGO_UNIDADE_MEDIDA", 27);
    unidade.keepWhole = true;
    grdMaterial->addColumn(unidade);
    // The visible widths add up to 138 + 33 + 27 + 22 = 220 of the column's 226 pixels, so another
    // visible column would have to take its room from these.
    grdMaterial->addColumn({.name = QStringLiteral("grdMaterialUltimasCompras"), .caption = QStringLiteral("..."), .width = 22, .button = true});
    ui::GridColumn codigo = coluna_("CODIGO_MATERIAL", 40);
    codigo.visible = false;
    grdMaterial->addColumn(codigo);
    // The handler is not told which column was clicked. That works while the grid has a single
    // button column; a second one would open the last purchases as well.
    connect(grdMaterial, &ui::DbGrid::buttonClicked, this, platform::guarded(this, &TF_CotacaoCompraDetalhe::grdMaterialUltimasComprasClick));
    // Only the material name has a hint. For other columns the hook returns an empty string and
    // dicaMaterial is not called.
    grdMaterial->setCellHintHook([this](const ui::GridCell& cell) {
        return cell.definition().fieldName == QLatin1String("NOME_MATERIAL") ? dicaMaterial(cell.row()) : QString();
    });

    bandaTermos_ = new QWidget(coluna);
    bandaTermos_->setFixedHeight(kAlturaRodape);
    auto* banda = new QVBoxLayout(bandaTermos_);
    banda->setContentsMargins(0, 0, 4, 0);
    banda->setSpacing(0);
    // Each label gets the height of its own term row and the layout has no spacing, so a caption
    // starts at the sum of the heights above it. The labels are added in row order because
    // retranslate addresses them by row number.
    for (int linha = 0; linha < Linhas; ++linha) {
        auto* label = new QLabel(bandaTermos_);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        label->setFixedHeight(kAltura[linha]);
        banda->addWidget(label);
        rotulosTermos_ << label;
    }
    // Takes up whatever height the rows leave over, so that it gathers at the bottom and does not
    // spread between the captions.
    banda->addStretch();

    auto* layout = new QVBoxLayout(coluna);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    layout->addWidget(grdMaterial, 1);
    layout->addWidget(bandaTermos_);
    return coluna;
}

// The last purchases of the material open from here; the row being typed is saved first.
void TF_CotacaoCompraDetalhe::grdMaterialUltimasComprasClick()
{
    salvaMaterial();
    AbreUltimasCompras();
}

QWidget* TF_CotacaoCompraDetalhe::criaColunaValorIdeal()
{
    auto* coluna = colunaValorIdeal_ = new QWidget(Panel_Client);
    coluna->setFixedWidth(102);
    // A plain child widget does not paint its own background unless told to. With this set, the
    // Window colour fills the margins, and the grid inherits the Base colour for its cells.
    coluna->setAutoFillBackground(true);
    QPalette verde = coluna->palette();
    verde.setColor(QPalette::Window, QColor(225, 255, 225));
    verde.setColor(QPalette::Base, QColor(225, 255, 225));
    coluna->setPalette(verde);
    grdValorIdeal = new ui::DbGrid(coluna);
    grdValorIdeal->setObjectName(QStringLiteral("grdValorIdeal"));
    // Both grids show the same query, so they share its rows and its current record, and opening
    // it once fills both.
    grdValorIdeal->setQuery(&Q_Material);
    grdValorIdeal->setReadOnly(true);
    grdValorIdeal->setFooterVisible(true);
    grdValorIdeal->setFitColumnsToWidth(true);
    grdValorIdeal->view()->verticalHeader()->setDefaultSectionSize(kAlturaGrade);
    ui::GridColumn ideal;
    ideal.name = QStringLiteral("grdValorIdealMENOR_VALOR");
    ideal.fieldName = QStringLiteral("MENOR_VALOR");
    ideal.width = 96;
    ideal.footer = {ui::FooterSummary::Sum, QStringLiteral(",0.00"), QString()};
    grdValorIdeal->addColumn(ideal);
    auto* layout = new QVBoxLayout(coluna);
    // The top margin stands in for the button bar of the left column and the bottom one for its
    // band of captions. nivelaColunas later rewrites the bottom margin and must keep kAlturaRodape
    // in it.
    layout->setContentsMargins(0, 16 + 40, 0, kAlturaRodape);
    layout->addWidget(grdValorIdeal);
    return coluna;
}

QWidget* TF_CotacaoCompraDetalhe::criaAreaFornecedores()
{
    sbFornecedores = new QScrollArea(Panel_Client);
    sbFornecedores->setObjectName(QStringLiteral("sbFornecedores"));
    sbFornecedores->setWidgetResizable(true);
    // The area itself scrolls only sideways. Moving through the materials is left to the grids,
    // which scroll their rows together.
    sbFornecedores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    areaFornecedores_ = new QWidget(sbFornecedores);
    areaLayout_ = new QHBoxLayout(areaFornecedores_);
    areaLayout_->setContentsMargins(0, 0, 0, 0);
    areaLayout_->setSpacing(0);
    // The stretch takes the width that no column needs. Columns have to be inserted before it to
    // stay packed at the left.
    areaLayout_->addStretch();
    sbFornecedores->setWidget(areaFornecedores_);
    sbFornecedores->installEventFilter(this);
    areaFornecedores_->installEventFilter(this);
    // The scroll bar under the columns comes and goes with their widths, once the area has laid
    // itself out again; the rows of the left columns stay level with theirs.
    connect(sbFornecedores->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &TF_CotacaoCompraDetalhe::nivelaColunas,
            Qt::QueuedConnection);
    // The material rows scroll together in every grid of the map (the supplier grids join as
    // their columns are made).
    grdValorIdeal->scrollRowsWith(*grdMaterial);
    return sbFornecedores;
}

void TF_CotacaoCompraDetalhe::retranslate()
{
    TF_DetailGrid2::retranslate();
    setWindowTitle(Cotacao::tr("Detalhes Compra de Suprimentos"));
    B_Localiza->setText(Cotacao::tr("Localiza"));
    B_Localiza->setToolTip(Cotacao::tr("Atualiza Tela"));
    B_EnviarConvites->setText(Cotacao::tr("Enviar Convites"));
    B_EnviarConvites->setToolTip(Cotacao::tr("Enviar convites da orden de compra "));
    lblProcesso_->setText(Cotacao::tr("Processo Compra"));
    lblAbertura_->setText(Cotacao::tr("Data Abertura"));
    lblOrdemCompra_->setText(Cotacao::tr("Ordem Compra"));
    lblDescricao_->setText(Cotacao::tr("Descrição"));
    lblLocal_->setText(Cotacao::tr("Local Entrega"));
    DBCheckBoxRedespacho->setText(Cotacao::tr("Redespacho"));
    lblDestino->setText(Cotacao::tr("Destino"));
    btnInicioFornecedores->setToolTip(Cotacao::tr("Inicio dos Fornecedores"));
    btnIncluirSolicitacao->setText(Cotacao::tr("Incluir Solicitação"));
    btnExcluirSolicitacao->setText(Cotacao::tr("Excluir Solicitação"));
    btnIncluirParticipante->setText(Cotacao::tr("Incluir Participante"));
    // rotulosTermos_ and kRotulosTermos are read with the same index. The test on the first
    // character keeps the row without a caption blank and out of the translation look-up.
    for (int linha = 0; linha < Linhas; ++linha)
        rotulosTermos_[linha]->setText(*kRotulosTermos[linha] ? Cotacao::tr(kRotulosTermos[linha]) : QString());
    const std::pair<const char*, const char*> titulos[] = {
        {"grdMaterialNOME_MATERIAL", QT_TRANSLATE_NOOP("Cotacao", "Material")},
        {"grdMaterialQUANTIDADE_SOLICITACAO", QT_TRANSLATE_NOOP("Cotacao", "Qtde")},
        {"grdMaterialCODIGO_UNIDADE_MEDIDA", QT_TRANSLATE_NOOP("Cotacao", "Und")}};
    for (const auto& [coluna, titulo] : titulos)
        grdMaterial->setColumnCaption(grdMaterial->findColumn(QLatin1String(coluna)), Cotacao::tr(titulo));
    // The ideal-value grid has a single column, so its position is enough to find it.
    grdValorIdeal->setColumnCaption(0, Cotacao::tr("Valor Ideal"));
    for (ColunaFornecedor* c : colunas_)
        c->retranslate();
    // B_ObterVencedor and B_FecharCompra get no text above, since each has two captions that
    // depend on the state of the map. The state is therefore applied again after the other texts.
    aplicaEstado();
}

// The rows of the left and ideal-value columns stay level with the supplier columns when the
// horizontal scroll bar takes room under them.
void TF_CotacaoCompraDetalhe::nivelaColunas()
{
    // The height that the scroll area does not give to its viewport. With an area of 500 pixels
    // and a viewport of 485, folga is 15: the left column gets a bottom margin of 15 and the
    // ideal-value column 15 + kAlturaRodape, because its band is a margin and not a widget. The
    // margins are computed afresh each time, so repeated calls do not add up.
    const int folga = std::max(0, sbFornecedores->height() - sbFornecedores->viewport()->height());
    for (QWidget* coluna : {colunaEsquerda_, colunaValorIdeal_}) {
        QMargins margens = coluna->layout()->contentsMargins();
        margens.setBottom(folga + (coluna == colunaValorIdeal_ ? kAlturaRodape : 0));
        coluna->layout()->setContentsMargins(margens);
    }
}

// Header editors follow the process the list handed over.
void TF_CotacaoCompraDetalhe::vinculaProcesso()
{
    DBEditProcessoCompra->setField(MainTable, QStringLiteral("PROCESSO_COMPRA"));
    DBEditDataAbertura->setField(MainTable, QStringLiteral("DATA_ABERTURA"));
    DBEditOrdemCompra->setField(MainTable, QStringLiteral("ORDEM_COMPRA"));
    DBEditDescricao->setField(MainTable, QStringLiteral("DESCRICAO"));
    DBEditLocalEntrega->setField(MainTable, QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    DBTextDescricaoLocal->setField(MainTable, QStringLiteral("DESCRICAO_LOCAL"));
    DBCheckBoxRedespacho->setField(MainTable, QStringLiteral("REDESPACHO"));
    // txtDestino is a plain label, not a bound one. The company name is looked up here and stays
    // as it is until the process is bound again.
    txtDestino->setText(NomeEmpresa(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()));
    mostraDestino();
}

// "Destino" and the company's name show only while "Redespacho" is ticked.
void TF_CotacaoCompraDetalhe::mostraDestino()
{
    const bool destino = DBCheckBoxRedespacho->isChecked();
    lblDestino->setVisible(destino);
    txtDestino->setVisible(destino);
}

void TF_CotacaoCompraDetalhe::showEvent(QShowEvent* event)
{
    // The editors are bound before the base class handles the event, so whatever it does on
    // showing already finds them on the current process. Qt also sends show events when a window
    // is restored, so binding has to be repeatable.
    vinculaProcesso();
    TF_DetailGrid2::showEvent(event);
}

// Loads the process in a fixed order: company parameters, participants, columns, material query,
// supplier data, then state. Each step uses what the ones before it read.
void TF_CotacaoCompraDetalhe::FormShow()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    // Lives until the function ends, so the wait window also goes away when one of the queries
    // throws.
    Espera espera(this);
    // The same form can be shown for one process after another, so what was left from the last one
    // is reset before anything is read.
    FInserindoFornecedor = false;
    FItensRastreados = -1;
    const auto funcionario = InstrucaoCotacao(QStringLiteral("permite_prorrogar"));
    funcionario->open();
    // A user for whom the statement returns no row gets 0.
    v_permiteAlterar = funcionario->isEmpty() ? 0 : static_cast<int>(funcionario->field(0).asInteger());
    // The query may still be open for the company of an earlier process. It is closed, given the
    // new company and opened again, ahead of the loop below, because ItensTipoEnvio reads it.
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    Q_Parametros.open();
    descricaoPrazoEntrega_ = Q_Parametros.isEmpty() ? QString() : Q_Parametros.fieldByName(QStringLiteral("descricao_prazo_entrega")).asString();

    // The process's state is read once its columns are open; until then the savings line, which
    // the material query's opening shows, asks nothing of the state of the process seen before.
    estado_ = Estado::Cotando;
    // Passing true takes the process from MainTable and reads its participants. They are then
    // fresh, which is why MontaConsultaMateriais below is told not to read them again.
    const int n = TotalFornecedores(true);
    for (int k = 1; k <= n; ++k) {
        CriaComponentesFornecedor(k);
        // The column may remain from an earlier show. Without clearing the list, its send types
        // would appear twice.
        coluna(k)->ComboProposta->clear();
        coluna(k)->ComboProposta->addItems(ItensTipoEnvio().split(QLatin1Char('\n')));
    }
    MontaConsultaMateriais(false);
    OpenQueryFornecedor();
    for (int k = 1; k <= n; ++k)
        coluna(k)->fretePorContaClick();
    leEstado();
    aplicaEstado();
    AbreDadosEmpresa();
    AtualizaGradesFornecedores();
    sbFornecedores->horizontalScrollBar()->setValue(0);
}

void TF_CotacaoCompraDetalhe::B_LocalizaClick()
{
    Espera espera(this);
    // Reading the map again drops nothing typed: the material row and, while there is no winner,
    // the terms being typed are saved first, as closing the map does (the button takes no focus,
    // so the terms' own save on leaving them has not run).
    salvaMaterial();
    if (!existemVencedores())
        AtualizaDadosFornecedor(0);
    // The default argument makes this read the participants again before the query is built,
    // unlike FormShow, which has only just read them.
    MontaConsultaMateriais();
    OpenQueryFornecedor();
    AtualizaGradesFornecedores();
}

// Closing saves what the buyer typed (when no winner exists) and refreshes the list.
void TF_CotacaoCompraDetalhe::closeEvent(QCloseEvent* event)
{
    // The base class decides first whether the window may close. If it refuses, nothing is saved
    // and the list is not refreshed.
    TF_DetailGrid2::closeEvent(event);
    if (!event->isAccepted())
        return;
    // With the connection lost the user has already seen the error: saving the rows or
    // refreshing the list would only show it again.
    bool conectado = false;
    // An exception while asking leaves conectado false, so it counts as a lost connection.
    try {
        conectado = Q_Material.connection().isConnected();
    } catch (const std::exception&) {
    }
    if (!conectado)
        return;
    platform::guard(this, [this] {
        if (!existemVencedores()) {
            // isActive is tested first, so a query that is not open is not asked about changes.
            // Either updates still pending or a changed current record is enough to post the row.
            if (Q_Material.isActive() && (Q_Material.updatesPending() || RegistroAlterado(&Q_Material))) {
                Q_Material.edit();
                Q_Material.post();
            }
            AtualizaDadosFornecedor(0);
        }
    });
    // This comes after the saving, so the list reads the values just written. The pointer is null
    // when there is no list window, and then there is nothing to refresh.
    if (F_CotacaoCompra)
        platform::guard(F_CotacaoCompra, [] { F_CotacaoCompra->B_LocalizaClick(); });
}

// Without forcaAtualizacao this returns the count already held and reads nothing. When forced, it
// dereferences MainTable, which must be set, and passes the process on before the participants are
// read, since they belong to it.
int TF_CotacaoCompraDetalhe::TotalFornecedores(bool forcaAtualizacao)
{
    if (forcaAtualizacao) {
        mapa_->setProcesso(LeProcessoCotacao(*MainTable));
        mapa_->leParticipantes();
    }
    return mapa_->TotalFornecedores();
}

// Searches all descendants of the form, not just its direct children, and returns null when the
// name is not found. With two objects of the same name only one is returned, so names must be
// unique.
QObject* TF_CotacaoCompraDetalhe::BuscaComponenteFornecedor(const QString& nome) const
{
    return findChild<QObject*>(nome);
}

// Returns the part from the last underscore on, with the underscore: "Campo_A_12" gives "_12". A
// name without an underscore comes back whole, not empty.
QString TF_CotacaoCompraDetalhe::SufixoNomeComponente(const QString& nome)
{
    const qsizetype sublinhado = nome.lastIndexOf(QLatin1Char('_'));
    return sublinhado < 0 ? nome : nome.mid(sublinhado);
}

// Positions count from 1 and the vector from 0: with three columns, coluna(1) is colunas_[0] and
// coluna(3) is colunas_[2], while 0 and 4 give null. Callers must check for null unless they know
// the column exists.
ColunaFornecedor* TF_CotacaoCompraDetalhe::coluna(int k) const
{
    return k >= 1 && k <= static_cast<int>(colunas_.size()) ? colunas_[k - 1] : nullptr;
}

// Lists the send types one per line, and FormShow splits them at the line breaks, so a translation
// must not contain one. Printed is entry 0, e-mail 1 and web, when offered, 2; as web comes last,
// leaving it out does not shift the others.
QString TF_CotacaoCompraDetalhe::ItensTipoEnvio() const
{
    QStringList itens{Cotacao::tr("Impresso"), Cotacao::tr("E-Mail")};
    if (!Q_Parametros.isEmpty() && Q_Parametros.fieldByName(QStringLiteral("UTILIZA_PROCESSO_WEB")).asFloat() != 0)
        itens << Cotacao::tr("Web");
    return itens.join(QLatin1Char('\n'));
}

bool TF_CotacaoCompraDetalhe::utilizaProcessoWeb() const
{
    // A company without a parameter row counts as not using the portal. The test for an empty
    // result also keeps the field from being read when there is no row.
    return !Q_Parametros.isEmpty() && Q_Parametros.fieldByName(QStringLiteral("UTILIZA_PROCESSO_WEB")).asFloat() == 1;
}

// Asks the database at every call and does not rely on estado_, so the decision to save on refresh
// or close rests on the winners stored at that moment.
bool TF_CotacaoCompraDetalhe::existemVencedores()
{
    // Without a process, or with one that has no id yet, there can be no winners, and the query is
    // not run.
    if (!MainTable || MainTable->fieldByName(QStringLiteral("id_cotacao_compra")).isNull())
        return false;
    const auto vencedores = InstrucaoMateriais("vencedores");
    vencedores->paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(MainTable->fieldByName(QStringLiteral("id_cotacao_compra")).asFloat());
    vencedores->open();
    return vencedores->field(0).asInteger() > 0;
}
