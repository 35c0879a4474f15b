/*
 * Shows the purchase requests of one company in a read-only grid, filtered by situation, and hands
 * creating, changing and deleting them to a detail form that works on the same query. Settings
 * read on show decide whether the write-off mode exists; it swaps the list's SQL and reveals its
 * own controls. The company combo and the check boxes become query parameters, so the list has to
 * be closed, bound and reopened for a new choice to take effect. For a write-off, chosen rows are
 * gathered as "year/number" text, parsed back into keys and sent to the database in one statement.
 * A small dialog explains the row colours.
 */
#include "solicitacao_compra2_novo.h"

#include "colunas_grade.h"
#include "detalhe_solicitacao_compra2_novo.h"
#include "instrucoes.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/errors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_lookup_combo_box.h"
#include "routines/rotinas.h"
#include "translation.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QShortcut>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>

namespace {

// The legend, the check boxes and corDaLinha share kRoxo and kVerde, so a change here keeps those
// three in step.
const QColor kRoxo(128, 0, 128);
const QColor kVerde(0, 128, 0);
const QColor kPrata(192, 192, 192);

}  // namespace

// Builds the legend from one table, a coloured square and its text per row, and closes with OK.
TF_Solicitacao_Compra2_Novo_Legenda::TF_Solicitacao_Compra2_Novo_Legenda(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Solicitacao_Compra2_Novo_Legenda"));
    setWindowTitle(Cotacao::tr("Legenda"));
    auto* grade = new QGridLayout(this);
    // The texts are only marked for translation here and translated when the label is made. The
    // position in this table also gives the object names, Cor1 and Label1 for the first row.
    const std::pair<const char*, QColor> itens[] = {{QT_TRANSLATE_NOOP("Cotacao", "Aguardando Aprovação"), kRoxo},
                                                    {QT_TRANSLATE_NOOP("Cotacao", "Aprovadas"), kVerde},
                                                    {QT_TRANSLATE_NOOP("Cotacao", "Não Aprovadas"), QColor(Qt::red)},
                                                    {QT_TRANSLATE_NOOP("Cotacao", "Em Compra"), QColor(Qt::blue)},
                                                    {QT_TRANSLATE_NOOP("Cotacao", "Compradas"), QColor(Qt::black)},
                                                    {QT_TRANSLATE_NOOP("Cotacao", "Baixadas"), kPrata}};
    int linha = 0;
    for (const auto& [texto, cor] : itens) {
        auto* quadrado = new QFrame(this);
        quadrado->setObjectName(QStringLiteral("Cor%1").arg(linha + 1));
        quadrado->setFixedSize(16, 16);
        // A child widget doesn't paint its own background by default; without this the Window
        // colour set below would not show.
        quadrado->setAutoFillBackground(true);
        QPalette paleta = quadrado->palette();
        paleta.setColor(QPalette::Window, cor);
        quadrado->setPalette(paleta);
        auto* rotulo = new QLabel(Cotacao::tr(texto), this);
        rotulo->setObjectName(QStringLiteral("Label%1").arg(linha + 1));
        grade->addWidget(quadrado, linha, 0);
        grade->addWidget(rotulo, linha, 1);
        ++linha;
    }
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // After the loop linha is 6, the first free row, so the button goes under the six colours and
    // spans both columns.
    grade->addWidget(botoes, linha, 0, 1, 2);
}

// Wires the list before the widgets that show it, and the detail form last, because that form
// receives a reference to this one. The SQL chosen here is the plain list; FormShow may replace it
// once the settings are known.
TF_Solicitacao_Compra2_Novo::TF_Solicitacao_Compra2_Novo(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Solicitacao_Compra2_Novo"));
    setWindowTitle(Cotacao::tr("Solicitação de Compra"));
    resize(800, 600);
    Q_Solicitacao_Compra.setSql(SqlCotacao(QStringLiteral("solicitacao_lista/lista")));
    UpdateSQL1.insertSql = SqlCotacao(QStringLiteral("solicitacao_lista/insert"));
    UpdateSQL1.modifySql = SqlCotacao(QStringLiteral("solicitacao_lista/update"));
    UpdateSQL1.deleteSql = SqlCotacao(QStringLiteral("solicitacao_lista/delete"));
    // Changes to the list are cached and go through UpdateSQL1, so its three statements must
    // follow any change in the columns of the list.
    Q_Solicitacao_Compra.setCachedUpdates(true);
    Q_Solicitacao_Compra.setUpdateObject(&UpdateSQL1);
    Q_Solicitacao_Compra.afterInsert = [this](db::Query&) { Q_Solicitacao_CompraAfterInsert(); };
    // Runs before the row goes, while its year and number can still be read from the fields. The
    // statement is executed directly, not through UpdateSQL1.
    Q_Solicitacao_Compra.beforeDelete = [](db::Query& lista) {
        const auto anexos = InstrucaoCotacao(QStringLiteral("solicitacao_lista/anexos_delete"));
        for (const char* campo : {"ano_solicitacao", "numero_solicitacao"})
            anexos->paramByName(QLatin1String(campo)).setAsFloat(lista.fieldByName(QLatin1String(campo)).asFloat());
        anexos->execSql();
    };
    Q_Solicitacao_Compra.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(EmpresaAtual());
    MainTable = &Q_Solicitacao_Compra;
    Q_Empresa.setSql(SqlCotacao(QStringLiteral("solicitacao_lista/empresas")));
    Q_Parametros.setSql(SqlCotacao(QStringLiteral("solicitacao_lista/parametros")));

    Panel_ToolBar->addDivider();
    b_executa = Panel_ToolBar->addSpeedButton(QStringLiteral("b_executa"), QString(), QString(), QStyle::SP_BrowserReload);
    b_executa->setText(Cotacao::tr("Executar Consulta"));
    b_executa->setToolTip(Cotacao::tr("Executar consulta F9"));
    connect(b_executa, &QToolButton::clicked, this, platform::guarded(this, &TF_Solicitacao_Compra2_Novo::b_executaClick));
    ExecutarConsulta1 = new QAction(Cotacao::tr("Executar Consulta"), this);
    ExecutarConsulta1->setObjectName(QStringLiteral("ExecutarConsulta1"));
    ExecutarConsulta1->setShortcut(Qt::Key_F9);
    // F9 clicks the button instead of calling the handler, so both ways pass through the same
    // guard, and a disabled button also blocks the key.
    connect(ExecutarConsulta1, &QAction::triggered, b_executa, &QToolButton::click);
    insertAction(Sair1, ExecutarConsulta1);
    b_legenda = Panel_ToolBar->addSpeedButton(QStringLiteral("b_legenda"), QString(), QString(), QStyle::SP_MessageBoxInformation);
    b_legenda->setText(Cotacao::tr("&Legenda"));
    connect(b_legenda, &QToolButton::clicked, this, [this] {
        TF_Solicitacao_Compra2_Novo_Legenda legenda(this);
        legenda.exec();
    });

    b_baixar = Panel_ToolBar->addSpeedButton(QStringLiteral("b_baixar"), QString(), QString(), QStyle::SP_DialogApplyButton);
    b_baixar->setText(Cotacao::tr("&Baixar"));
    connect(b_baixar, &QToolButton::clicked, this, platform::guarded(this, &TF_Solicitacao_Compra2_Novo::b_baixarClick));
    b_LimparSolicitacoes = Panel_ToolBar->addSpeedButton(QStringLiteral("b_LimparSolicitacoes"), QString(), QString(),
                                                         QStyle::SP_DialogResetButton);
    b_LimparSolicitacoes->setText(Cotacao::tr("Limpar Solicitação(ões)"));
    // Empties the visible list together with soma, the text that adicionaSolicitacao extends.
    connect(b_LimparSolicitacoes, &QToolButton::clicked, this, [this] {
        Edit_Solicitacao->clear();
        soma.clear();
    });

    auto* painel = new QWidget(Panel_Client);
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(Cotacao::tr("Empresa"), painel);
    DBLookupComboBox1 = new ui::DbLookupComboBox(painel);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(&Q_Empresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    DBLookupComboBox1->setMinimumWidth(280);
    // Choosing a company queries again at once, whereas a changed check box waits for b_executa.
    DBLookupComboBox1->onCloseUp = [this](QObject*) { platform::guard(this, [this] { empresaEscolhida(); }); };
    linha->addWidget(rotulo);
    linha->addWidget(DBLookupComboBox1);
    // Each entry names the member that will hold the box, its text, its initial state and its
    // colour. The form starts with waiting, approved and in-purchase requests ticked and the other
    // three unticked.
    const std::tuple<QCheckBox* TF_Solicitacao_Compra2_Novo::*, const char*, bool, QColor> caixas[] = {
        {&TF_Solicitacao_Compra2_Novo::CheckBox1, QT_TRANSLATE_NOOP("Cotacao", "Aguardando Aprovação"), true, kRoxo},
        {&TF_Solicitacao_Compra2_Novo::CheckBox2, QT_TRANSLATE_NOOP("Cotacao", "Aprovadas"), true, kVerde},
        {&TF_Solicitacao_Compra2_Novo::CheckBox3, QT_TRANSLATE_NOOP("Cotacao", "Não Aprovadas"), false, QColor(Qt::red)},
        {&TF_Solicitacao_Compra2_Novo::CheckBox4, QT_TRANSLATE_NOOP("Cotacao", "Em Compra"), true, QColor(Qt::blue)},
        {&TF_Solicitacao_Compra2_Novo::CheckBox5, QT_TRANSLATE_NOOP("Cotacao", "Compradas"), false, QColor()},
        {&TF_Solicitacao_Compra2_Novo::CheckBox6, QT_TRANSLATE_NOOP("Cotacao", "Baixadas"), false, QColor(Qt::gray)}};
    int n = 1;
    for (const auto& [membro, texto, marcada, cor] : caixas) {
        auto* caixa = new QCheckBox(Cotacao::tr(texto), painel);
        caixa->setObjectName(QStringLiteral("CheckBox%1").arg(n++));
        caixa->setChecked(marcada);
        // "Compradas" carries an invalid QColor, which leaves its text in the default colour of
        // the palette.
        if (cor.isValid()) {
            QPalette paleta = caixa->palette();
            paleta.setColor(QPalette::WindowText, cor);
            caixa->setPalette(paleta);
        }
        // Stores the box through the member pointer; parametrosSituacao later reads CheckBox1 to
        // CheckBox6, so every entry must point to a different member.
        this->*membro = caixa;
        linha->addWidget(caixa);
    }
    linha->addStretch();
    clientLayout()->addWidget(painel);

    Panel_Baixa = new QWidget(Panel_Client);
    Panel_Baixa->setObjectName(QStringLiteral("Panel_Baixa"));
    auto* linhaBaixa = new QHBoxLayout(Panel_Baixa);
    linhaBaixa->setContentsMargins(0, 0, 0, 0);
    Combo_Tipo = new QComboBox(Panel_Baixa);
    Combo_Tipo->setObjectName(QStringLiteral("Combo_Tipo"));
    // The order matters: b_baixarClick takes index 0 as writing off and any other as cancelling,
    // and FormShow goes back to index 0.
    Combo_Tipo->addItem(Cotacao::tr("Baixar"));
    Combo_Tipo->addItem(Cotacao::tr("Cancelar"));
    Edit_Solicitacao = new QLineEdit(Panel_Baixa);
    Edit_Solicitacao->setObjectName(QStringLiteral("Edit_Solicitacao"));
    Edit_Solicitacao->setStyleSheet(QStringLiteral("QLineEdit { background-color: palette(button); color: navy; font-weight: bold; }"));
    linhaBaixa->addWidget(Combo_Tipo);
    linhaBaixa->addWidget(new QLabel(Cotacao::tr("Solicitação(ões)"), Panel_Baixa));
    linhaBaixa->addWidget(Edit_Solicitacao, 1);
    clientLayout()->addWidget(Panel_Baixa);
    auto* selecao = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this);
    // The shortcut works while the focus is on this form or on a widget inside it, so the grid
    // needs no key handling of its own for it.
    selecao->setContext(Qt::WidgetWithChildrenShortcut);
    connect(selecao, &QShortcut::activated, this, [this] { platform::guard(this, [this] { adicionaSolicitacao(); }); });
    // Moving to another row renames b_baixar according to whether that row is already written off.
    Q_Solicitacao_Compra.afterScroll = [this](db::Query&) { legendaBaixar(); };

    DBGrid1 = new ui::DbGrid(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&Q_Solicitacao_Compra);
    DBGrid1->setReadOnly(true);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setToolTip(Cotacao::tr("Clique no registro e utilize Ctrl + A para seleção das solicitações"));
    // FormShow changes the title of column 11 by position. Counting from 0 that is CODIGO_EMPENHO,
    // so inserting or moving a column before it means changing that index too.
    static const ColunaGrade colunas[] = {
        {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("Cotacao", "Empresa"), 90},
        {"TIPO", QT_TRANSLATE_NOOP("Cotacao", "Tipo"), 90},
        {"DATA", QT_TRANSLATE_NOOP("Cotacao", "Data"), 125},
        {"ID_SOLICITACAO_COMPRA", QT_TRANSLATE_NOOP("Cotacao", "Chave"), 90},
        {"ANO_SOLICITACAO", QT_TRANSLATE_NOOP("Cotacao", "Ano"), 90},
        {"NUMERO_SOLICITACAO", QT_TRANSLATE_NOOP("Cotacao", "Nº Solicitação"), 90},
        {"CODIGO_MATERIAL", QT_TRANSLATE_NOOP("Cotacao", "Código"), 90},
        {"MATERIAL", QT_TRANSLATE_NOOP("Cotacao", "Material"), 240},
        {"QUANTIDADE", QT_TRANSLATE_NOOP("Cotacao", "Quantidade"), 90},
        {"UNIDADE_MEDIDA", QT_TRANSLATE_NOOP("Cotacao", "Und."), 110},
        {"CODIGO_OBJETO_CUSTO_ORCAMENTO", QT_TRANSLATE_NOOP("Cotacao", "Obj. de Custo"), 90},
        {"CODIGO_EMPENHO", QT_TRANSLATE_NOOP("Cotacao", "Conta Contábil"), 90},
        {"FAMILIA", QT_TRANSLATE_NOOP("Cotacao", "Família"), 160},
        {"GRUPO", QT_TRANSLATE_NOOP("Cotacao", "Grupo"), 160},
        {"DATA_APROVACAO", QT_TRANSLATE_NOOP("Cotacao", "Data Aprovação"), 125},
        {"AUTORIZANTE", QT_TRANSLATE_NOOP("Cotacao", "Usuário Aprovação"), 120}};
    montaColunas(*DBGrid1, colunas);
    tituloColunas(*DBGrid1, colunas);
    // Called for the grid's cells; it collects the row's values and leaves the choice to
    // corDaLinha. utilizaBaixa_ is read at each call, so the value loaded later by FormShow
    // counts. An invalid colour leaves the cell's style untouched.
    DBGrid1->setCellStyleHook([this](const ui::GridCell& cell, ui::CellStyle& style) {
        LinhaSolicitacao linha;
        linha.aprovado = cell.text(QStringLiteral("APROVADO"));
        linha.temDataAprovacao = !cell.value(QStringLiteral("DATA_APROVACAO")).isNull();
        linha.temDataBaixa = !cell.value(QStringLiteral("DATA_BAIXA")).isNull();
        linha.numeroProcesso = cell.number(QStringLiteral("NUMERO_PROCESSO"));
        linha.ordemCompra = cell.number(QStringLiteral("ORDEM_COMPRA"));
        const QColor cor = corDaLinha(linha, utilizaBaixa_);
        if (cor.isValid())
            style.text = cor;
    });
    Grid = DBGrid1;
    B_Print->setEnabled(true);
    Imprime1->setEnabled(true);
    connect(DBGrid1, &ui::DbGrid::titleClicked, this,
            [this](int coluna) { platform::guard(this, [this, coluna] { OnCliqueTitulo(DBGrid1, coluna); }); });
    DBGrid1->view()->addAction(ExecutarConsulta1);
    DBGrid1->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Double-clicking goes through the change button, so whatever disables that button also
    // disables this way in.
    connect(DBGrid1->view(), &QTableView::doubleClicked, this, [this] {
        if (B_Altera->isEnabled())
            B_Altera->click();
    });
    clientLayout()->addWidget(DBGrid1, 1);

    F_Detalhe = new TF_Detalhe_Solicitacao_Compra2_Novo(*this);
    // Set only after F_Detalhe exists, since the handler uses it each time the list posts a row.
    Q_Solicitacao_Compra.beforePost = [this](db::Query&) { F_Detalhe->Q_Solicitacao_CompraBeforePost(); };
}

// The detail form was built with a reference to this one, so it is deleted first, while the list's
// query and widgets still exist; only then is the query closed.
TF_Solicitacao_Compra2_Novo::~TF_Solicitacao_Compra2_Novo()
{
    delete F_Detalhe;
    Q_Solicitacao_Compra.close();
}

// Needs no current row, unlike changing and deleting. situacao is set to "N" before the detail
// form is called, so the mode is already known when it starts.
void TF_Solicitacao_Compra2_Novo::B_NovoClick()
{
    situacao = QStringLiteral("N");
    F_Detalhe->NovoRegistro(&Q_Solicitacao_Compra);
}

// Does nothing when the list is closed or empty, as there is no row to edit. The base handler runs
// first, then situacao becomes "A" and the detail form takes over the current row.
void TF_Solicitacao_Compra2_Novo::B_AlteraClick()
{
    if (!Q_Solicitacao_Compra.isActive() || Q_Solicitacao_Compra.isEmpty())
        return;
    TF_EntryGrid2::B_AlteraClick();
    situacao = QStringLiteral("A");
    F_Detalhe->AlteraRegistro(&Q_Solicitacao_Compra);
}

// After filtering, the combo takes the company of the current row, so the next query run from it
// stays with that company. A filter that finds nothing leaves the combo as it was.
void TF_Solicitacao_Compra2_Novo::B_FiltroClick()
{
    TF_EntryGrid2::B_FiltroClick();
    if (Q_Solicitacao_Compra.isActive() && !Q_Solicitacao_Compra.isEmpty())
        DBLookupComboBox1->setKeyValue(Q_Solicitacao_Compra.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
}

// Requires a current row, like changing. When the row is deleted from the query, its beforeDelete
// handler runs the attachment statement first.
void TF_Solicitacao_Compra2_Novo::B_ExcluiClick()
{
    if (!Q_Solicitacao_Compra.isActive() || Q_Solicitacao_Compra.isEmpty())
        return;
    TF_EntryGrid2::B_ExcluiClick();
    F_Detalhe->ExcluiRegistro(&Q_Solicitacao_Compra);
}

// The first matching test wins, so the order is the rule. Approved "S" with process 0 gives green;
// with process 12 and order 0, blue; with process 12 and order 345, black. "N" is red whatever the
// process holds, and "P" without an approval date is purple even with a process.
QColor TF_Solicitacao_Compra2_Novo::corDaLinha(const LinhaSolicitacao& linha, bool opcaoBaixa)
{
    const bool semProcesso = linha.numeroProcesso == 0;
    // A write-off date outranks every other state, but only while the option is on; with it off
    // the date is ignored.
    if (opcaoBaixa && linha.temDataBaixa)
        return QColor(Qt::gray);
    if (linha.aprovado == QLatin1String("N"))
        return QColor(Qt::red);
    // An approval date is enough even without "S": "P" with a date and no process comes out green,
    // not purple.
    if ((linha.aprovado == QLatin1String("S") || linha.temDataAprovacao) && semProcesso)
        return kVerde;
    if (linha.aprovado == QLatin1String("P") && !linha.temDataAprovacao)
        return kRoxo;
    // Reached with no process, no approval date and a status other than "N", "S" or "P"; the
    // invalid colour means the grid's default.
    if (semProcesso)
        return {};
    return linha.ordemCompra <= 0 ? QColor(Qt::blue) : QColor(Qt::black);
}

// Fills a new row's defaults: the cost object and employee found for the current user, the company
// and priority 0. A user without a matching employee gets null in the first two, not an error.
void TF_Solicitacao_Compra2_Novo::Q_Solicitacao_CompraAfterInsert()
{
    const auto campo = [this](const char* nome) -> db::Field& { return Q_Solicitacao_Compra.fieldByName(QLatin1String(nome)); };
    const auto funcionario = InstrucaoCotacao(QStringLiteral("solicitacao_lista/funcionario"));
    funcionario->paramByName(QStringLiteral("usuario")).setAsString(UsuarioAtual());
    funcionario->open();
    // Read by position: the first column of the statement must be the cost object and the second
    // the employee code.
    campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(funcionario->isEmpty() ? QVariant() : funcionario->field(0).value());
    campo("CODIGO_FUNCIONARIO").setValue(funcionario->isEmpty() ? QVariant() : funcionario->field(1).value());
    const double escolhida = DBLookupComboBox1->keyValue().toDouble();
    // An empty combo converts to 0, in which case the current company is used.
    campo("CODIGO_EMPRESA").setValue(escolhida != 0 ? escolhida : static_cast<double>(EmpresaAtual()));
    campo("PRIORIDADE").setValue(0.0);
}

// Asks the database at each call, without caching. The first column of the result decides: above 0
// the material counts as blocked, 0 does not.
bool TF_Solicitacao_Compra2_Novo::Material_Bloqueado(double codigoMaterial)
{
    const auto bloqueio = InstrucaoCotacao(QStringLiteral("solicitacao_lista/material_bloqueado"));
    bloqueio->paramByName(QStringLiteral("codigo_material")).setAsFloat(codigoMaterial);
    bloqueio->open();
    return bloqueio->field(0).asFloat() > 0;
}

// Copies the stored approval status into the row being edited, which otherwise keeps the value it
// was loaded with. Outside Edit state, a new row included, it does nothing, and when the query
// finds no row the field stays as it is.
void TF_Solicitacao_Compra2_Novo::atualizaAprovacaoSolicitacaoCompra()
{
    if (Q_Solicitacao_Compra.state() != db::State::Edit)
        return;
    const auto aprovado = InstrucaoCotacao(QStringLiteral("solicitacao_lista/aprovado"));
    for (const char* campo : {"ano_solicitacao", "numero_solicitacao"})
        aprovado->paramByName(QLatin1String(campo)).setAsFloat(Q_Solicitacao_Compra.fieldByName(QLatin1String(campo)).asFloat());
    aprovado->open();
    if (!aprovado->isEmpty())
        Q_Solicitacao_Compra.fieldByName(QStringLiteral("APROVADO")).setValue(aprovado->field(0).value());
}

// Turns the check boxes into the "S" or "N" parameters of the list. It only binds them; the caller
// opens the query afterwards.
void TF_Solicitacao_Compra2_Novo::parametrosSituacao()
{
    const auto sn = [](QCheckBox* caixa) { return caixa->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
    Q_Solicitacao_Compra.paramByName(QStringLiteral("aguardando")).setValue(sn(CheckBox1));
    Q_Solicitacao_Compra.paramByName(QStringLiteral("aprovada")).setValue(sn(CheckBox2));
    Q_Solicitacao_Compra.paramByName(QStringLiteral("nao_aprovada")).setValue(sn(CheckBox3));
    Q_Solicitacao_Compra.paramByName(QStringLiteral("em_compra")).setValue(sn(CheckBox4));
    Q_Solicitacao_Compra.paramByName(QStringLiteral("comprada")).setValue(sn(CheckBox5));
    // Bound only when the option is on, which is when FormShow has loaded the lista_baixa
    // statement.
    if (utilizaBaixa_)
        Q_Solicitacao_Compra.paramByName(QStringLiteral("baixada")).setValue(sn(CheckBox6));
}

// The steps depend on each other: the settings choose the SQL, the SQL must be in place before its
// parameters are bound, and the base FormShow runs on a query that is already prepared this way.
void TF_Solicitacao_Compra2_Novo::FormShow()
{
    Combo_Tipo->setCurrentIndex(0);
    Q_Parametros.close();
    // Closed and reopened on each show, so a setting changed meanwhile is picked up.
    Q_Parametros.open();
    utilizaBaixa_ = Q_Parametros.fieldByName(QStringLiteral("UTILIZA_BAIXA_SOLICIT_COMPRA")).asFloat() == 1;
    if (utilizaBaixa_)
        Q_Solicitacao_Compra.setSql(SqlCotacao(QStringLiteral("solicitacao_lista/lista_baixa")));
    CheckBox6->setVisible(utilizaBaixa_);
    Panel_Baixa->setVisible(utilizaBaixa_);
    b_baixar->setVisible(utilizaBaixa_);
    b_LimparSolicitacoes->setVisible(utilizaBaixa_);
    Q_Solicitacao_Compra.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(EmpresaAtual());
    parametrosSituacao();
    TF_EntryGrid2::FormShow();
    Q_Empresa.close();
    Q_Empresa.open();
    // Set after Q_Empresa is open, so the combo has the rows in which to find the current
    // company's name.
    DBLookupComboBox1->setKeyValue(static_cast<double>(EmpresaAtual()));
    const bool unificado = Q_Parametros.fieldByName(QStringLiteral("PLANO_CONTAS_UNIFICADO")).asFloat() == 1;
    DBGrid1->setColumnCaption(11, unificado ? Cotacao::tr("Conta Contábil") : Cotacao::tr("Empenho"));
}

// Runs the list again with the combo's company and the current check boxes. The query is closed
// before binding, so the new values apply to the result opened at the end.
void TF_Solicitacao_Compra2_Novo::b_executaClick()
{
    Q_Solicitacao_Compra.close();
    Q_Solicitacao_Compra.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(DBLookupComboBox1->keyValue().toDouble());
    parametrosSituacao();
    if (utilizaBaixa_)
        resize(800, height());
    Q_Solicitacao_Compra.open();
}

// Changes only the company; the situation parameters keep the values last bound by FormShow or
// b_executaClick.
void TF_Solicitacao_Compra2_Novo::empresaEscolhida()
{
    Q_Solicitacao_Compra.close();
    Q_Solicitacao_Compra.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(DBLookupComboBox1->keyValue().toDouble());
    Q_Solicitacao_Compra.open();
}

// A closed or empty list counts as not written off, so the button then reads "Baixar".
void TF_Solicitacao_Compra2_Novo::legendaBaixar()
{
    const bool baixada = Q_Solicitacao_Compra.isActive() && !Q_Solicitacao_Compra.isEmpty()
                         && !Q_Solicitacao_Compra.fieldByName(QStringLiteral("DATA_BAIXA")).isNull();
    b_baixar->setText(baixada ? Cotacao::tr("&Cancelar baixa") : Cotacao::tr("&Baixar"));
}

// Parses "year/number" pairs separated by commas, keeping their order and dropping repeats.
// "2024/15, 2024/015, 2023/7" gives two keys, 2024/15 and 2023/7. One malformed part rejects the
// whole list; an empty text or a trailing comma does too, because splitting leaves an empty part.
std::optional<QList<ChaveSolicitacao>> TF_Solicitacao_Compra2_Novo::solicitacoesDaLista(const QString& lista)
{
    // The limits of 4 and 18 digits keep the values within int and 64-bit range, so the
    // conversions below can't overflow.
    static const QRegularExpression chave(QStringLiteral("^\\s*([0-9]{1,4})\\s*/\\s*([0-9]{1,18})\\s*$"));
    QList<ChaveSolicitacao> solicitacoes;
    for (const QString& parte : lista.split(QLatin1Char(','))) {
        const QRegularExpressionMatch partes = chave.match(parte);
        if (!partes.hasMatch())
            return std::nullopt;
        // Going through a number removes leading zeros, so "015" and "15" become the same key and
        // the duplicate test catches them.
        const ChaveSolicitacao solicitacao{QString::number(partes.captured(1).toInt()), QString::number(partes.captured(2).toLongLong())};
        if (!solicitacoes.contains(solicitacao))
            solicitacoes << solicitacao;
    }
    return solicitacoes;
}

// Appends the current row to the list: with "2024/15" already there, row 2024/16 makes it
// "2024/15,2024/16". Adding a row twice is harmless, as solicitacoesDaLista keeps one of each.
void TF_Solicitacao_Compra2_Novo::adicionaSolicitacao()
{
    if (!Q_Solicitacao_Compra.isActive() || Q_Solicitacao_Compra.isEmpty())
        return;
    aux = Q_Solicitacao_Compra.fieldByName(QStringLiteral("ANO_SOLICITACAO")).asString() + QLatin1Char('/')
          + Q_Solicitacao_Compra.fieldByName(QStringLiteral("NUMERO_SOLICITACAO")).asString();
    // An empty box starts a new list, so clearing the box after a write-off is enough to discard
    // the old soma.
    soma = Edit_Solicitacao->text().isEmpty() ? aux : soma + QLatin1Char(',') + aux;
    Edit_Solicitacao->setText(soma);
    // The grid's selection isn't used later; b_baixarClick works from the text in the box.
    DBGrid1->view()->clearSelection();
}

// Sends the keys as two parallel lists in braces: 2024/15 and 2023/7 become {2024,2023} and
// {15,7}. The same position in both belongs to one request, so they must be filled together and
// never sorted apart. The values come from solicitacoesDaLista and hold digits only.
void TF_Solicitacao_Compra2_Novo::atualizaBaixa(const QList<ChaveSolicitacao>& solicitacoes, bool baixar)
{
    QStringList anos;
    QStringList numeros;
    for (const ChaveSolicitacao& solicitacao : solicitacoes) {
        anos << solicitacao.ano;
        numeros << solicitacao.numero;
    }
    db::Query query;
    query.setSql(SqlCotacao(baixar ? QStringLiteral("solicitacao_lista/baixa") : QStringLiteral("solicitacao_lista/cancela_baixa")));
    query.paramByName(QStringLiteral("anos")).setAsString(QStringLiteral("{%1}").arg(anos.join(QLatin1Char(','))));
    query.paramByName(QStringLiteral("numeros")).setAsString(QStringLiteral("{%1}").arg(numeros.join(QLatin1Char(','))));
    query.execSql();
}

// Checks the type against the current row, then the list, then asks, and only then updates. With
// no current row the request counts as not written off, so cancelling is refused while writing off
// may go on.
void TF_Solicitacao_Compra2_Novo::b_baixarClick()
{
    if (!utilizaBaixa_)
        return;
    const bool baixada = Q_Solicitacao_Compra.isActive() && !Q_Solicitacao_Compra.isEmpty()
                         && !Q_Solicitacao_Compra.fieldByName(QStringLiteral("DATA_BAIXA")).isNull();
    const bool tipoBaixar = Combo_Tipo->currentIndex() == 0;
    if ((tipoBaixar && baixada) || (!tipoBaixar && !baixada)) {
        platform::showMessage(Cotacao::tr("Tipo selecionado incorreto!! Selecione outro."));
        return;
    }
    if (Edit_Solicitacao->text().isEmpty()) {
        platform::showMessage(Cotacao::tr("Selecione a(s) solicitação(ões) primeiro!"));
        return;
    }
    const std::optional<QList<ChaveSolicitacao>> solicitacoes = solicitacoesDaLista(Edit_Solicitacao->text());
    // Thrown before the question and the update, so an unreadable entry means none of the listed
    // requests is changed.
    if (!solicitacoes)
        throw platform::Error(Cotacao::tr("Lista de solicitações inválida: %1").arg(Edit_Solicitacao->text()));
    if (tipoBaixar) {
        if (!platform::askYesNo(Cotacao::tr("Deseja baixar o(s) registro(s) selecionado(s) ?"))) {
            platform::showMessage(Cotacao::tr("Registro(s) não baixado(s)!"));
            return;
        }
        atualizaBaixa(*solicitacoes, true);
        // Cleared only once the update has returned; if it throws, the list stays in the box for
        // another try.
        Edit_Solicitacao->clear();
        platform::showMessage(Cotacao::tr("Registro(s) baixado(s)!!"));
    } else {
        if (!platform::askYesNo(Cotacao::tr("Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?"))) {
            platform::showMessage(Cotacao::tr("Baixa(s) cancelada(s)!"));
            return;
        }
        atualizaBaixa(*solicitacoes, false);
        Edit_Solicitacao->clear();
        platform::showMessage(Cotacao::tr("Registro(s) cancelado(s)!!"));
    }
}
