// The request detail form: its layout, its modes (new, change, approved, in a process, view
// only), showing, saving and save-and-new. The leave-checks and lookups are in
// verificacao_solicitacao.cpp, the classification and the before-post rules in
// classificacao_consumo.cpp, the stock panel and the attachments in anexos_solicitacao.cpp.
#include "detalhe_solicitacao_compra2_novo.h"

#include "framework/tecla_f3.h"
#include "instrucoes.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_memo.h"
#include "platform/widgets/db_radio_group.h"
#include "routines/rotinas.h"
#include "solicitacao_compra2_novo.h"
#include "translation.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Makes a "..." search button. Without a focus policy it takes the focus neither by click nor by
// Tab, so clicking it does not by itself make the user leave the code box beside it.
QToolButton* botaoPesquisa(QWidget* pai, const char* nome)
{
    auto* botao = new QToolButton(pai);
    botao->setObjectName(QLatin1String(nome));
    botao->setText(QStringLiteral("..."));
    botao->setFocusPolicy(Qt::NoFocus);
    return botao;
}

// Makes the label for the name that belongs to a code. The minimum width keeps its place in the
// row while it is empty.
QLabel* rotuloNome(QWidget* pai, const char* nome)
{
    auto* rotulo = new QLabel(pai);
    rotulo->setObjectName(QLatin1String(nome));
    rotulo->setMinimumWidth(200);
    return rotulo;
}

}  // namespace

// The form has no request query of its own: MainTable is the list's query, so an edit here is an
// edit of the list's current row. MainTable must be set before the constroi methods, which bind
// their boxes to it, and PageControl1 must exist before constroiGeral and constroiAnexos add their
// pages.
TF_Detalhe_Solicitacao_Compra2_Novo::TF_Detalhe_Solicitacao_Compra2_Novo(TF_Solicitacao_Compra2_Novo& lista)
    : TF_DetailGrid2(&lista), lista_(lista)
{
    setObjectName(QStringLiteral("F_Detalhe_Solicitacao_Compra2_Novo"));
    MainTable = &lista.Q_Solicitacao_Compra;
    Q_Anexos.setParent(this);
    Q_Anexos.setObjectName(QStringLiteral("Q_Anexos"));
    Q_Anexos.setSql(SqlCotacao(QStringLiteral("solicitacao_detalhe/anexos")));
    Upd_Anexos.modifySql = SqlCotacao(QStringLiteral("solicitacao_detalhe/anexo_altera"));
    Upd_Anexos.deleteSql = SqlCotacao(QStringLiteral("solicitacao_detalhe/anexo_exclui"));
    Q_Anexos.setCachedUpdates(true);
    Q_Anexos.setUpdateObject(&Upd_Anexos);
    // A posted attachment row is sent at once, apart from the saving of the request. Cached
    // updates would otherwise hold it back.
    Q_Anexos.afterPost = [](db::Query& anexos) {
        anexos.applyUpdates();
        anexos.commitUpdates();
    };

    constroiCabecalho();
    PageControl1 = new QTabWidget(Panel_Client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    constroiGeral();
    constroiAnexos();
    clientLayout()->addWidget(PageControl1, 1);
    FirstTabField = AdrockDBDateTimeEdit1;
    TF_Detalhe_Solicitacao_Compra2_Novo::retranslate();
    // Measured after retranslate, since the captions affect the size the group asks for.
    alturaGrupo_ = GroupBox1->sizeHint().height();
    resize(760, kAlturaComGrupo);
    AtualizaPainelEstoque();
}

// Builds the part above the tabs: type, company, request key and date. The grid has the type group
// on the left over two rows and one line of boxes in each row beside it.
void TF_Detalhe_Solicitacao_Compra2_Novo::constroiCabecalho()
{
    db::Query* q = MainTable;
    auto* cabecalho = new QGridLayout;
    AdrockDBRadioGroup1 = new ui::DbRadioGroup(Panel_Client);
    AdrockDBRadioGroup1->setObjectName(QStringLiteral("AdrockDBRadioGroup1"));
    AdrockDBRadioGroup1->setColumns(2);
    // The second list holds what is stored in TIPO: 1 for "Estoque", 2 for "Aplicação Direta". The
    // rest of the form compares against these numbers.
    AdrockDBRadioGroup1->setItems({Cotacao::tr("Estoque"), Cotacao::tr("Aplicação Direta")}, {QStringLiteral("1"), QStringLiteral("2")});
    AdrockDBRadioGroup1->setField(q, QStringLiteral("TIPO"));
    // The type has two handlers with separate tasks: this one enforces the material's rule, and
    // the click handler adapts the classification and the service order.
    AdrockDBRadioGroup1->onChange = [this](QObject*) { AdrockDBRadioGroup1Change(); };
    // After the group has written the chosen type.
    connect(AdrockDBRadioGroup1->findChild<QButtonGroup*>(), &QButtonGroup::idClicked, this,
            platform::guarded(this, &TF_Detalhe_Solicitacao_Compra2_Novo::AdrockDBRadioGroup1Click));
    cabecalho->addWidget(AdrockDBRadioGroup1, 0, 0, 2, 1);

    const auto editor = [&](const char* nome, const char* campo) {
        auto* e = new ui::DbEdit(Panel_Client);
        e->setObjectName(QLatin1String(nome));
        e->setField(q, QLatin1String(campo));
        return e;
    };
    DBEdit1 = editor("DBEdit1", "CODIGO_EMPRESA");
    DBEdit1->setMaximumWidth(70);
    b_Empresa = botaoPesquisa(Panel_Client, "b_Empresa");
    Label8 = rotuloNome(Panel_Client, "Label8");
    DBEdit8 = editor("DBEdit8", "ANO_SOLICITACAO");
    DBEdit7 = editor("DBEdit7", "NUMERO_SOLICITACAO");
    // Year and number form the key and are filled in by FormShow, so they cannot be typed.
    // habilitaControles has to disable them again because it walks over every box.
    for (ui::DbEdit* chave : {DBEdit8, DBEdit7}) {
        chave->setEnabled(false);
        chave->setMaximumWidth(80);
    }
    AdrockDBDateTimeEdit1 = new ui::DbDateEdit(Panel_Client);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->setField(q, QStringLiteral("DATA"));

    auto* empresa = new QHBoxLayout;
    empresa->addWidget(new QLabel(Cotacao::tr("Empresa"), Panel_Client));
    empresa->addWidget(DBEdit1);
    empresa->addWidget(b_Empresa);
    empresa->addWidget(Label8, 1);
    cabecalho->addLayout(empresa, 0, 1, 1, 3);
    auto* chave = new QHBoxLayout;
    chave->addWidget(new QLabel(Cotacao::tr("Solicitação"), Panel_Client));
    chave->addWidget(DBEdit8);
    chave->addWidget(DBEdit7);
    chave->addWidget(new QLabel(Cotacao::tr("Data"), Panel_Client));
    chave->addWidget(AdrockDBDateTimeEdit1);
    chave->addStretch();
    cabecalho->addLayout(chave, 1, 1, 1, 3);
    cabecalho->setColumnStretch(3, 1);
    clientLayout()->addLayout(cabecalho);

    DBEdit1->onExit = [this](QObject*) { DBEdit1Exit(); };
    new TeclaF3(DBEdit1, b_Empresa);
    connect(b_Empresa, &QToolButton::clicked, this, platform::guarded(this, &TF_Detalhe_Solicitacao_Compra2_Novo::b_EmpresaClick));
}

// Builds the "Geral" tab from top to bottom. linha is the next free grid row, shared by the helper
// and the direct additions, so the order of the statements is the order on screen.
void TF_Detalhe_Solicitacao_Compra2_Novo::constroiGeral()
{
    db::Query* q = MainTable;
    TabGeral = new QWidget(PageControl1);
    TabGeral->setObjectName(QStringLiteral("TabGeral"));
    PageControl1->addTab(TabGeral, QString());
    auto* grade = new QGridLayout(TabGeral);
    int linha = 0;
    const auto editor = [&](const char* nome, const char* campo) {
        auto* e = new ui::DbEdit(TabGeral);
        e->setObjectName(QLatin1String(nome));
        e->setField(q, QLatin1String(campo));
        return e;
    };
    // Puts one code line into the grid and moves linha on. The first call uses row 0, with the
    // title in column 0 and the box, button and name sharing columns 1 to 3, and leaves linha at
    // 1. button and name may be null; without a name, a stretch keeps the box at the left.
    const auto linhaCodigo = [&](const QString& titulo, ui::DbEdit* codigo, QToolButton* botao, QWidget* nome) {
        grade->addWidget(new QLabel(titulo, TabGeral), linha, 0);
        auto* caixa = new QHBoxLayout;
        codigo->setMaximumWidth(90);
        caixa->addWidget(codigo);
        if (botao)
            caixa->addWidget(botao);
        if (nome)
            caixa->addWidget(nome, 1);
        else
            caixa->addStretch();
        grade->addLayout(caixa, linha++, 1, 1, 3);
    };

    DBEdit13 = editor("DBEdit13", "CODIGO_ALMOXARIFADO");
    B_Almoxarifado = botaoPesquisa(TabGeral, "B_Almoxarifado");
    lblAlmoxarifado = rotuloNome(TabGeral, "lblAlmoxarifado");
    linhaCodigo(Cotacao::tr("Almoxarifado"), DBEdit13, B_Almoxarifado, lblAlmoxarifado);

    DBEdit2 = editor("DBEdit2", "CODIGO_MATERIAL");
    SpeedButton6 = botaoPesquisa(TabGeral, "SpeedButton6");
    DBEdit4 = editor("DBEdit4", "MATERIAL");
    linhaCodigo(Cotacao::tr("Material"), DBEdit2, SpeedButton6, DBEdit4);
    DBEdit6 = editor("DBEdit6", "FAMILIA");
    DBEdit9 = editor("DBEdit9", "GRUPO");
    grade->addWidget(new QLabel(Cotacao::tr("Familia"), TabGeral), linha, 0);
    grade->addWidget(DBEdit6, linha, 1);
    grade->addWidget(new QLabel(Cotacao::tr("Grupo"), TabGeral), linha, 2);
    grade->addWidget(DBEdit9, linha++, 3);
    // These three follow from the chosen material. They cannot be edited, and Tab passes over
    // them.
    for (ui::DbEdit* somenteLeitura : {DBEdit4, DBEdit6, DBEdit9}) {
        somenteLeitura->setReadOnly(true);
        somenteLeitura->setFocusPolicy(Qt::NoFocus);
    }

    DBMemo1 = new ui::DbMemo(TabGeral);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setField(q, QStringLiteral("OBSERVACAO"));
    DBMemo1->setMaximumHeight(48);
    grade->addWidget(new QLabel(Cotacao::tr("Observação"), TabGeral), linha, 0);
    grade->addWidget(DBMemo1, linha++, 1, 1, 3);

    DBEdit5 = editor("DBEdit5", "MARCA");
    DBEdit3 = editor("DBEdit3", "QUANTIDADE");
    DBEdit10 = editor("DBEdit10", "UNIDADE_MEDIDA");
    DBEdit10->setReadOnly(true);
    DBEdit10->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(new QLabel(Cotacao::tr("Marca"), TabGeral), linha, 0);
    grade->addWidget(DBEdit5, linha, 1);
    auto* quantidade = new QHBoxLayout;
    quantidade->addWidget(DBEdit3);
    quantidade->addWidget(DBEdit10);
    grade->addWidget(new QLabel(Cotacao::tr("Qtde"), TabGeral), linha, 2);
    grade->addLayout(quantidade, linha++, 3);

    AdrockDBDateTimeEdit2 = new ui::DbDateEdit(TabGeral);
    AdrockDBDateTimeEdit2->setObjectName(QStringLiteral("AdrockDBDateTimeEdit2"));
    AdrockDBDateTimeEdit2->setField(q, QStringLiteral("PREVISAO_ENTREGA"));
    DBCheckBox1 = new ui::DbCheckBox(TabGeral);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setField(q, QStringLiteral("PRIORIDADE"));
    grade->addWidget(new QLabel(Cotacao::tr("Prev. Entrega"), TabGeral), linha, 0);
    grade->addWidget(AdrockDBDateTimeEdit2, linha, 1);
    grade->addWidget(DBCheckBox1, linha++, 2, 1, 2);

    DBEdit11 = editor("DBEdit11", "CODIGO_FUNCIONARIO");
    b_usuario = botaoPesquisa(TabGeral, "b_usuario");
    Label21 = rotuloNome(TabGeral, "Label21");
    // Only the starting state: habilitaControles walks all code boxes and tool buttons and so
    // switches these two as well.
    DBEdit11->setEnabled(false);
    b_usuario->setEnabled(false);
    linhaCodigo(Cotacao::tr("Solicitante"), DBEdit11, b_usuario, Label21);

    edtOrdemServico = editor("edtOrdemServico", "SEQUENCIAL_ORDEM_SERVICO");
    btnOrdemServico = botaoPesquisa(TabGeral, "btnOrdemServico");
    txtOrdemServico = rotuloNome(TabGeral, "txtOrdemServico");
    linhaCodigo(Cotacao::tr("Ordem Serviço"), edtOrdemServico, btnOrdemServico, txtOrdemServico);

    DBMemo2 = new ui::DbMemo(TabGeral);
    DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
    DBMemo2->setField(q, QStringLiteral("USO_INTERNO"));
    DBMemo2->setMaximumHeight(40);
    grade->addWidget(new QLabel(Cotacao::tr("Uso Interno"), TabGeral), linha, 0);
    grade->addWidget(DBMemo2, linha++, 1, 1, 3);

    // Creates GroupBox1, so it must run before the group is added to the grid on the next line.
    constroiClassificacao(TabGeral);
    grade->addWidget(GroupBox1, linha++, 0, 1, 4);
    auto* painel = new QWidget(TabGeral);
    constroiPainel(painel);
    grade->addWidget(painel, linha++, 0, 1, 4);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    // linha now stands after the last used row: rows 0 to 10 are filled, and row 11 takes the
    // spare height, which keeps the boxes together at the top.
    grade->setRowStretch(linha, 1);

    DBEdit13->onExit = [this](QObject*) { DBEdit13Exit(); };
    DBEdit2->onExit = [this](QObject*) { DBEdit2Exit(); };
    DBEdit11->onExit = [this](QObject*) { DBEdit11Exit(); };
    edtOrdemServico->onExit = [this](QObject*) { edtOrdemServicoExit(); };
    const std::pair<ui::DbEdit*, QToolButton*> pesquisas[] = {
        {DBEdit13, B_Almoxarifado}, {DBEdit2, SpeedButton6}, {DBEdit11, b_usuario}, {edtOrdemServico, btnOrdemServico}};
    // Pairs each code box with its own search button; the company box got its pair in
    // constroiCabecalho.
    for (const auto& [caixa, botao] : pesquisas)
        new TeclaF3(caixa, botao);
    using F = TF_Detalhe_Solicitacao_Compra2_Novo;
    connect(B_Almoxarifado, &QToolButton::clicked, this, platform::guarded(this, &F::B_AlmoxarifadoClick));
    connect(SpeedButton6, &QToolButton::clicked, this, platform::guarded(this, &F::SpeedButton6Click));
    connect(b_usuario, &QToolButton::clicked, this, platform::guarded(this, &F::b_usuarioClick));
    connect(btnOrdemServico, &QToolButton::clicked, this, platform::guarded(this, &F::btnOrdemServicoClick));
}

// Builds GroupBox1 with two code lines, CODIGO_EMPENHO and CODIGO_OBJETO_CUSTO_ORCAMENTO. Only the
// widgets are made here; ajustaClassificacao adapts the group when the form is shown and when the
// type is clicked.
void TF_Detalhe_Solicitacao_Compra2_Novo::constroiClassificacao(QWidget* pai)
{
    db::Query* q = MainTable;
    GroupBox1 = new QGroupBox(pai);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grade = new QGridLayout(GroupBox1);
    // The widget pointers come in by reference: the helper creates the widgets and stores them
    // straight in the form's members.
    const auto linha = [&](int n, QLabel*& rotulo, const char* nomeRotulo, ui::DbEdit*& caixa, const char* nomeCaixa,
                           const char* campo, QToolButton*& botao, const char* nomeBotao, QLabel*& descricao,
                           const char* nomeDescricao) {
        rotulo = new QLabel(GroupBox1);
        rotulo->setObjectName(QLatin1String(nomeRotulo));
        caixa = new ui::DbEdit(GroupBox1);
        caixa->setObjectName(QLatin1String(nomeCaixa));
        caixa->setField(q, QLatin1String(campo));
        caixa->setMaximumWidth(90);
        botao = botaoPesquisa(GroupBox1, nomeBotao);
        descricao = rotuloNome(GroupBox1, nomeDescricao);
        grade->addWidget(rotulo, n, 0);
        grade->addWidget(caixa, n, 1);
        grade->addWidget(botao, n, 2);
        grade->addWidget(descricao, n, 3);
        new TeclaF3(caixa, botao);
    };
    // The numbers in the names do not follow the rows: DBEdit14 with SpeedButton5 is row 0,
    // DBEdit12 with SpeedButton4 is row 1. Their captions are set in retranslate.
    linha(0, Label15, "Label15", DBEdit14, "DBEdit14", "CODIGO_EMPENHO", SpeedButton5, "SpeedButton5", Label18, "Label18");
    linha(1, Label14, "Label14", DBEdit12, "DBEdit12", "CODIGO_OBJETO_CUSTO_ORCAMENTO", SpeedButton4, "SpeedButton4", Label17,
          "Label17");
    grade->setColumnStretch(3, 1);
    DBEdit14->onExit = [this](QObject*) { DBEdit14Exit(); };
    DBEdit12->onExit = [this](QObject*) { DBEdit12Exit(); };
    using F = TF_Detalhe_Solicitacao_Compra2_Novo;
    connect(SpeedButton5, &QToolButton::clicked, this, platform::guarded(this, &F::SpeedButton5Click));
    connect(SpeedButton4, &QToolButton::clicked, this, platform::guarded(this, &F::SpeedButton4Click));
}

// Builds the three groups of figures under the classification. The labels start empty and are not
// bound to fields; AtualizaPainelEstoque refreshes the panel.
void TF_Detalhe_Solicitacao_Compra2_Novo::constroiPainel(QWidget* pai)
{
    auto* linha = new QHBoxLayout(pai);
    linha->setContentsMargins(0, 0, 0, 0);
    const auto grupo = [&](const char* nome, bool desabilitado) {
        auto* g = new QGroupBox(pai);
        g->setObjectName(QLatin1String(nome));
        // Disabling a group disables what is inside it. The stock and consumption groups hold
        // figures alone, while the pending group stays enabled for its button.
        g->setEnabled(!desabilitado);
        linha->addWidget(g);
        return new QGridLayout(g);
    };
    // Adds a caption and its right-aligned figure in row n and returns the figure's label for the
    // member. The caption arrives as marked source text and is translated here. Adding both to the
    // group's layout makes them children of the group, although they are created on pai.
    const auto valor = [&](QGridLayout* grade, int n, const char* nome, const char* titulo) {
        auto* rotulo = new QLabel(Cotacao::tr(titulo), pai);
        auto* numero = new QLabel(pai);
        numero->setObjectName(QLatin1String(nome));
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        numero->setMinimumWidth(70);
        grade->addWidget(rotulo, n, 0);
        grade->addWidget(numero, n, 1);
        return numero;
    };
    QGridLayout* estoque = grupo("GroupBoxEstoque", true);
    stEstoqueInicial = valor(estoque, 0, "stEstoqueInicial", QT_TRANSLATE_NOOP("Cotacao", "Atual"));
    stEstoqueMinimo = valor(estoque, 1, "stEstoqueMinimo", QT_TRANSLATE_NOOP("Cotacao", "Mínimo"));
    stEstoqueMaximo = valor(estoque, 2, "stEstoqueMaximo", QT_TRANSLATE_NOOP("Cotacao", "Máximo"));
    QGridLayout* consumo = grupo("GroupBoxConsumo", true);
    stConsumoAtual = valor(consumo, 0, "stConsumoAtual", QT_TRANSLATE_NOOP("Cotacao", "Mês atual"));
    stConsumoAnterior = valor(consumo, 1, "stConsumoAnterior", QT_TRANSLATE_NOOP("Cotacao", "Mês anterior"));
    stConsumoTrimestral = valor(consumo, 2, "stConsumoTrimestral", QT_TRANSLATE_NOOP("Cotacao", "Consumo Médio"));
    QGridLayout* pendente = grupo("GroupBoxPendente", false);
    stSolicitacoesPendentes = valor(pendente, 0, "stSolicitacoesPendentes", QT_TRANSLATE_NOOP("Cotacao", "Solicitações Pendentes"));
    B_SolicitacoesPendentes = new QPushButton(QStringLiteral("..."), pai);
    B_SolicitacoesPendentes->setObjectName(QStringLiteral("B_SolicitacoesPendentes"));
    B_SolicitacoesPendentes->setFocusPolicy(Qt::NoFocus);
    B_SolicitacoesPendentes->setMaximumWidth(30);
    pendente->addWidget(B_SolicitacoesPendentes, 0, 2);
    stOrdensPendentes = valor(pendente, 1, "stOrdensPendentes", QT_TRANSLATE_NOOP("Cotacao", "Ordens Pendentes"));
    stPrecoUltimaCompra = valor(pendente, 2, "stPrecoUltimaCompra", QT_TRANSLATE_NOOP("Cotacao", "Preço da última compra"));
    connect(B_SolicitacoesPendentes, &QPushButton::clicked, this,
            platform::guarded(this, &TF_Detalhe_Solicitacao_Compra2_Novo::B_SolicitacoesPendentesClick));
}

void TF_Detalhe_Solicitacao_Compra2_Novo::retranslate()
{
    TF_DetailGrid2::retranslate();
    setWindowTitle(Cotacao::tr("Detalhe Solicitação de Compra"));
    AdrockDBRadioGroup1->setTitle(Cotacao::tr("Tipo Solicitação"));
    PageControl1->setTabText(0, Cotacao::tr("Geral"));
    PageControl1->setTabText(1, Cotacao::tr("Anexos"));
    DBCheckBox1->setText(Cotacao::tr("Prioridade Compra?"));
    GroupBox1->setTitle(Cotacao::tr("Classificação Consumo"));
    // The caption depends on plano_contas_unificado as it stands at the moment of the call;
    // leConfiguracao sets it.
    Label15->setText(plano_contas_unificado == 1 ? Cotacao::tr("Conta Contábil") : Cotacao::tr("Empenho"));
    Label14->setText(Cotacao::tr("Objeto Custo"));
    B_AdicionaAnexo->setToolTip(Cotacao::tr("Adiciona Anexo"));
    B_ExcluiAnexo->setToolTip(Cotacao::tr("Exclui Anexo"));
    B_VisualizaAnexo->setToolTip(Cotacao::tr("Visualizar Anexo"));
}

db::Query& TF_Detalhe_Solicitacao_Compra2_Novo::solicitacao() const { return *MainTable; }

// Returns the live field of the current row, so setting a value through it changes the request,
// although the method is const.
db::Field& TF_Detalhe_Solicitacao_Compra2_Novo::campo(const char* nome) const { return MainTable->fieldByName(QLatin1String(nome)); }

// True for a changed as well as for a new row, the two states in which fields may be written.
bool TF_Detalhe_Solicitacao_Compra2_Novo::editando() const
{
    return MainTable->state() == db::State::Edit || MainTable->state() == db::State::Insert;
}

bool TF_Detalhe_Solicitacao_Compra2_Novo::inserindo() const { return MainTable->state() == db::State::Insert; }

// Leaves a row that is already being edited or inserted as it is, so a new row stays in insert.
void TF_Detalhe_Solicitacao_Compra2_Novo::editaSolicitacao()
{
    if (!editando())
        MainTable->edit();
}

// Takes over the result of a search as if it had been typed: the code is written to the field,
// then the box's own exit routine runs its checks. A material search would pass the code,
// "CODIGO_MATERIAL" and DBEdit2Exit. A null code means nothing was chosen, and the row is not even
// put in edit.
void TF_Detalhe_Solicitacao_Compra2_Novo::aplicaEscolha(const QVariant& codigo, const char* nomeCampo,
                                                        void (TF_Detalhe_Solicitacao_Compra2_Novo::*saida)())
{
    if (codigo.isNull())
        return;
    // Must come before setValue, since the field can be written only while the row is in edit or
    // insert.
    editaSolicitacao();
    campo(nomeCampo).setValue(codigo);
    (this->*saida)();
}

// Shows the message and stops the running action. It does not return, so callers put no return
// after it, and what follows a call runs only if the check passed.
void TF_Detalhe_Solicitacao_Compra2_Novo::recusa(QWidget* caixa, const QString& mensagem, platform::MessageIcon icone)
{
    platform::dialogs().message(mensagem, icone, {platform::Button::Ok});
    // A disabled or hidden box cannot take the focus, so the focus then stays where it is.
    if (caixa && caixa->isEnabled() && caixa->isVisible())
        caixa->setFocus();
    // The exception carries no text because the user has already seen the message.
    throw platform::SilentAbort();
}

// Reads the settings that steer the form. The switches count as on only for exactly 1, while the
// request date is editable for anything but 0: a stored 2 would free the date but leave a switch
// off.
void TF_Detalhe_Solicitacao_Compra2_Novo::leConfiguracao()
{
    const auto configuracao = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/configuracao"));
    configuracao->open();
    const auto ligada = [&](const char* coluna) { return configuracao->fieldByName(QLatin1String(coluna)).asFloat() == 1; };
    utilizaBaixa_ = ligada("utiliza_baixa_solicit_compra");
    plano_contas_unificado = ligada("plano_contas_unificado") ? 1 : 0;
    utilizaGrupoContas_ = ligada("utiliza_grupo_contas");
    dataEditavel_ = configuracao->fieldByName(QStringLiteral("data_solicitacao_compra")).asFloat() != 0;
    utilizaLeadTime_ = ligada("utiliza_lead_time");
    utilizaReplicacao_ = ligada("utiliza_replicacao_dados");
}

// Prepares the form for the current row at each showing. Later steps build on earlier ones: the
// configuration comes first because the date, company and classification steps use it, and the new
// row gets its values before the stock panel and the permissions read them. The form is reused, so
// the controls are set again for the row at hand.
void TF_Detalhe_Solicitacao_Compra2_Novo::FormShow()
{
    leConfiguracao();
    PageControl1->setCurrentIndex(0);
    AdrockDBDateTimeEdit1->setReadOnly(!dataEditavel_);
    mostraNomes();

    // The mode comes from the list: B_NovoClick sets "N" and B_GravaClick sets "A". It is a
    // separate thing from the state of the query, which is tested on its own below.
    const bool nova = lista_.situacao == QLatin1String("N");
    if (MainTable->state() == db::State::Edit) {
        FirstTabField = nova ? static_cast<QWidget*>(AdrockDBRadioGroup1) : AdrockDBDateTimeEdit1;
    } else {
        // Outside edit the service order starts locked. A new request begins as type 1, and
        // choosing direct application frees it in AdrockDBRadioGroup1Click.
        habilitaOrdemServico(false);
    }
    if (nova) {
        AdrockDBRadioGroup1->setEnabled(true);
        campo("TIPO").setValue(1);
        // The number is fetched when the form is shown, not when the request is saved.
        campo("NUMERO_SOLICITACAO").setValue(ProximoSequencial(QStringLiteral("KOLMO_MAT.SQ_SOLICITACAO_COMPRA")));
        // Read once for both fields, so year and date agree even if the form opens at the turn of
        // the year.
        const QDateTime agora = platform::localNow();
        campo("ANO_SOLICITACAO").setValue(agora.date().year());
        campo("FORMA").setValue(1);
        campo("DATA").setValue(agora);
    } else {
        AdrockDBRadioGroup1->setEnabled(false);
    }
    AtualizaPainelEstoque();

    const QList<QWidget*> materialEQuantidade{DBEdit2, SpeedButton6, DBEdit3};
    if (MainTable->state() == db::State::Edit) {
        // An approved request cannot be changed; one in a process keeps its material and quantity.
        const bool aprovada = campo("APROVADO").asString() == QLatin1String("S");
        // Walks over all boxes and buttons, so it must come before the narrower locks below; run
        // after them, it would free the material and quantity again.
        habilitaControles(!aprovada);
        if (!aprovada) {
            const bool emProcesso = campo("NUMERO_PROCESSO").asFloat() != 0;
            for (QWidget* controle : materialEQuantidade)
                controle->setEnabled(!emProcesso);
            permissaoConta();
        }
        // habilitaControles(false) may have switched this off; from an approved request a new one
        // can still be started.
        B_Novo->setEnabled(true);
    } else if (MainTable->state() == db::State::Insert) {
        // The form may have shown a request in a process before, which left these three locked.
        for (QWidget* controle : materialEQuantidade)
            controle->setEnabled(true);
    }

    // Skipped only for an approved request in edit, whose boxes stay locked. Otherwise the company
    // is open for a new request or with data replication: changing an existing request without
    // replication keeps it locked.
    if (MainTable->state() != db::State::Edit || campo("APROVADO").asString() != QLatin1String("S")) {
        const bool empresaLivre = utilizaReplicacao_ || inserindo();
        DBEdit1->setEnabled(empresaLivre);
        b_Empresa->setEnabled(empresaLivre);
        // A new request starts at the company box, or at the date if replication is in use.
        if (inserindo())
            FirstTabField = utilizaReplicacao_ ? static_cast<QWidget*>(AdrockDBDateTimeEdit1) : DBEdit1;
    }
    ajustaClassificacao();
    // An account already stored in a request is checked when the row is opened for change; empty
    // accounts and new rows are left out.
    if (plano_contas_unificado == 1 && MainTable->state() == db::State::Edit && !campo("CODIGO_EMPENHO").isNull())
        verifica_conta_contabil(campo("CODIGO_EMPENHO").asFloat());
    reabreAnexos();
}

// Looks up the names shown beside the codes, one query per label. A null or zero code means "none"
// and clears the label without asking the database. The labels are not bound to fields, so they
// show the state of this call until something sets them again.
void TF_Detalhe_Solicitacao_Compra2_Novo::mostraNomes()
{
    const auto nome = [this](QLabel* rotulo, const char* codigo, const char* tabela, const char* coluna, const char* chave) {
        const db::Field& campoCodigo = campo(codigo);
        rotulo->setText(campoCodigo.isNull() || campoCodigo.asFloat() == 0
                            ? QString()
                            : BuscaValor(QLatin1String(tabela), QLatin1String(coluna), QLatin1String(chave), QString(), campoCodigo.value())
                                  .toString());
    };
    nome(Label8, "CODIGO_EMPRESA", "kolmo_fis.empresa", "razao_social", "codigo_empresa");
    nome(Label17, "CODIGO_OBJETO_CUSTO_ORCAMENTO", "kolmo_ger.objeto_custo", "descricao", "codigo_objeto_custo");
    nome(Label18, "CODIGO_EMPENHO", "kolmo_ger.empenho", "descricao", "codigo_empenho");
    nome(Label21, "CODIGO_FUNCIONARIO", "kolmo_rh.funcionario", "nome", "codigo_funcionario");
    nome(lblAlmoxarifado, "CODIGO_ALMOXARIFADO", "kolmo_mat.v_almoxarifado", "nome", "codigo_almoxarifado");
    // The service order needs no lookup: its description is already a column of the request row.
    txtOrdemServico->setText(campo("SEQUENCIAL_ORDEM_SERVICO").asFloat() == 0 ? QString() : campo("DESCRICAO_ORDEM_SERVICO").asString());
}

void TF_Detalhe_Solicitacao_Compra2_Novo::habilitaOrdemServico(bool habilita)
{
    edtOrdemServico->setEnabled(habilita);
    btnOrdemServico->setEnabled(habilita);
}

// Switches the whole form by walking its children, including the buttons of the attachments and
// the toolbar. The lines after the loops restore what must not follow the switch: the key stays
// locked and leaving stays possible. Callers apply their special cases after this call.
void TF_Detalhe_Solicitacao_Compra2_Novo::habilitaControles(bool habilita)
{
    for (ui::DbEdit* caixa : findChildren<ui::DbEdit*>())
        caixa->setEnabled(habilita);
    for (QToolButton* botao : findChildren<QToolButton*>())
        if (botao != B_VisualizaAnexo)
            botao->setEnabled(habilita);
    for (QPushButton* botao : findChildren<QPushButton*>())
        botao->setEnabled(habilita);
    for (ui::DbMemo* memo : findChildren<ui::DbMemo*>())
        memo->setEnabled(habilita);
    for (ui::DbDateEdit* data : findChildren<ui::DbDateEdit*>())
        data->setEnabled(habilita);
    DBCheckBox1->setEnabled(habilita);
    AdrockDBRadioGroup1->setEnabled(habilita);
    DBEdit8->setEnabled(false);
    DBEdit7->setEnabled(false);
    B_Sair->setEnabled(true);
}

// Turns a stock request into direct application if the material demands it. That takes a row in
// edit, type 1, and a material whose tipo_material is not "S" and whose aplicacao_direta is 1; in
// all other cases the chosen type stands.
void TF_Detalhe_Solicitacao_Compra2_Novo::AdrockDBRadioGroup1Change()
{
    if (!editando() || campo("TIPO").asFloat() != 1 || campo("CODIGO_MATERIAL").isNull())
        return;
    const auto material = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/material"));
    material->paramByName(QStringLiteral("codigo_material")).setAsFloat(campo("CODIGO_MATERIAL").asFloat());
    material->open();
    if (material->isEmpty() || material->fieldByName(QStringLiteral("tipo_material")).asString() == QLatin1String("S")
        || material->fieldByName(QStringLiteral("aplicacao_direta")).asFloat() != 1)
        return;
    // If this triggers the change handler again, it stops at its first test, because the type is
    // no longer 1.
    campo("TIPO").setValue(2);
    AdrockDBRadioGroup1->setFocus();
    platform::showMessage(Cotacao::tr("Para o material informado, o tipo de Aplicação deve ser Direta."), platform::MessageIcon::Warning);
}

// Follows a click on the type: the classification is adapted in any case, the service order only
// while the type may be changed.
void TF_Detalhe_Solicitacao_Compra2_Novo::AdrockDBRadioGroup1Click()
{
    ajustaClassificacao();
    if (!AdrockDBRadioGroup1->isEnabled())
        return;
    const bool direta = campo("TIPO").asFloat() == 2;
    habilitaOrdemServico(direta);
    // A service order belongs to direct application, so going back to stock empties both the field
    // and its description.
    if (!direta && editando()) {
        campo("SEQUENCIAL_ORDEM_SERVICO").clear();
        txtOrdemServico->clear();
    }
}

// Checks the request and then lets the base form save it. Each recusa throws, so a failed check
// leaves before the mode is changed and before anything is saved.
void TF_Detalhe_Solicitacao_Compra2_Novo::B_GravaClick()
{
    // Brings text still standing in the boxes into the row, so that the checks below read what the
    // user sees.
    MainTable->updateRecord();
    // The user can save while still in a box whose exit check has not run, so one is run here: the
    // account's if there is an account, otherwise the material's.
    if (!DBEdit14->text().isEmpty())
        DBEdit14Exit();
    else
        DBEdit2Exit();
    // Must come before the comparison, which needs a date on both sides.
    if (campo("PREVISAO_ENTREGA").isNull())
        recusa(AdrockDBDateTimeEdit2, Cotacao::tr("Atenção! A Previsão de Entrega deve ser preenchida. Por favor, verifique!"));
    // Only the days count, not the time: a request of 10 May at 14:30 may be due on 10 May, but
    // not on 9 May.
    if (campo("PREVISAO_ENTREGA").asDate() < campo("DATA").asDate())
        recusa(AdrockDBDateTimeEdit2,
               Cotacao::tr("A data de solicitação (%1)\rnão pode ser maior do que a\rdata prevista para entrega (%2).")
                   .arg(AdrockDBDateTimeEdit1->text(), AdrockDBDateTimeEdit2->text()),
               platform::MessageIcon::Warning);
    ExecutaOnExit();
    // The account is required only while the classification group is shown.
    if (DBEdit14->text().isEmpty() && grupoClassificacaoVisivel())
        recusa(DBEdit12, Cotacao::tr("É necessário informar o Empenho !"));
    if (DBEdit11->text().isEmpty())
        recusa(DBEdit11, Cotacao::tr("Precisa digitar Solicitante !"));
    // Set after the last check, so a refused save of a new request keeps "N".
    lista_.situacao = QStringLiteral("A");
    TF_DetailGrid2::B_GravaClick();
}

// Checks the present request, hands over to the base form for the new one, and then clears what
// the former request left on screen. The steps after the base call work on the new row.
void TF_Detalhe_Solicitacao_Compra2_Novo::B_NovoClick()
{
    MainTable->updateRecord();
    if (!DBEdit14->text().isEmpty())
        DBEdit14Exit();
    else
        DBEdit2Exit();
    AtualizaPainelEstoque();
    if (DBEdit14->text().isEmpty() && grupoClassificacaoVisivel())
        recusa(DBEdit12, Cotacao::tr("É necessário informar o Empenho !"));
    if (DBEdit11->text().isEmpty())
        recusa(DBEdit11, Cotacao::tr("Precisa digitar Solicitante !"));
    // Marks the next row as new before the base form takes over, since FormShow decides by this
    // value whether to fill in the defaults.
    lista_.situacao = QStringLiteral("N");
    AdrockDBRadioGroup1->setEnabled(true);
    SpeedButton6->setEnabled(true);
    TF_DetailGrid2::B_NovoClick();
    // These labels are set by hand, so without this they would show the former request's names
    // beside the new row.
    for (QLabel* rotulo : {Label8, Label17, Label18, Label21, lblAlmoxarifado})
        rotulo->clear();
    txtOrdemServico->clear();
    // Lifts the locks of an approved request or one in a process. It frees the service order as
    // well, which is why that is set again by type at the end.
    habilitaControles(true);
    DBEdit11Exit();
    if (AdrockDBRadioGroup1->isEnabled())
        habilitaOrdemServico(campo("TIPO").asFloat() == 2);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::closeEvent(QCloseEvent* event)
{
    // An attachment row still being edited is posted before the form closes. The guard is there
    // because an exception must not pass through Qt's event handling.
    if (Q_Anexos.isActive() && (Q_Anexos.state() == db::State::Edit || Q_Anexos.state() == db::State::Insert))
        platform::guard(this, [this] { Q_Anexos.post(); });
    TF_DetailGrid2::closeEvent(event);
    // The base form can refuse the closing; the user then goes on with the same request, so names
    // and locks must stay.
    if (!event->isAccepted())
        return;
    // The form is kept for the next request, which should find neither these names nor the locks.
    for (QLabel* rotulo : {Label17, Label18, Label21})
        rotulo->clear();
    habilitaControles(true);
}

// Shows one request for viewing, outside the normal list. It builds a list form for its query and
// detail form, narrows the query to the one key and locks the controls. The list is a local
// variable, so all of this lives only until the function returns.
void MostraSolicitacaoSomenteLeitura(double codigoEmpresa, double anoSolicitacao, double numeroSolicitacao)
{
    TF_Solicitacao_Compra2_Novo lista;
    db::Query& q = lista.Q_Solicitacao_Compra;
    // Added to the list's own statement, and before the parameters are set, because CHAVE and
    // CHAVE2 exist only once these lines are in.
    q.addSql(QStringLiteral("AND S.ANO_SOLICITACAO = :CHAVE"));
    q.addSql(QStringLiteral("AND S.NUMERO_SOLICITACAO = :CHAVE2"));
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigoEmpresa);
    // Switches on all five situation filters, so the request is found whatever its state.
    for (const char* situacao : {"aguardando", "aprovada", "nao_aprovada", "em_compra", "comprada"})
        q.paramByName(QLatin1String(situacao)).setAsString(QStringLiteral("S"));
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(anoSolicitacao);
    q.paramByName(QStringLiteral("CHAVE2")).setAsFloat(numeroSolicitacao);
    q.open();
    TF_Detalhe_Solicitacao_Compra2_Novo& detalhe = *lista.F_Detalhe;
    // Locks everything first; the lines below then open what viewing needs.
    detalhe.habilitaControles(false);
    for (ui::DbEdit* caixa : detalhe.findChildren<ui::DbEdit*>()) {
        // Enabled but read-only, the text can still be selected, copied and scrolled, which a
        // disabled box does not allow.
        caixa->setEnabled(true);
        caixa->setReadOnly(true);
    }
    for (ui::DbMemo* memo : detalhe.findChildren<ui::DbMemo*>()) {
        memo->setEnabled(true);
        memo->setReadOnly(true);
    }
    detalhe.AdrockDBRadioGroup1->setEnabled(true);
    detalhe.AdrockDBRadioGroup1->setReadOnly(true);
    detalhe.AdrockDBDateTimeEdit1->setReadOnly(true);
    detalhe.AdrockDBDateTimeEdit2->setReadOnly(true);
    detalhe.DBCheckBox1->setEnabled(false);
    detalhe.B_AdicionaAnexo->setEnabled(false);
    detalhe.B_ExcluiAnexo->setEnabled(false);
    detalhe.B_VisualizaAnexo->setEnabled(true);
    detalhe.B_Novo->setVisible(false);
    detalhe.B_Grava->setVisible(false);
    detalhe.B_Sair->setEnabled(true);
    // No box gets the first focus. FormShow sets this field only for a row in edit or insert, so
    // for a row in browse it stays null.
    detalhe.FirstTabField = nullptr;
    detalhe.ConsultaRegistro(&q);
}
