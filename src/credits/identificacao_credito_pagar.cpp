/*
 * Lists supplier credits by supplier, period and situation, opens the detail form on the current
 * one and prints the list with totals per currency. The screen's criteria reach Q_Credito through
 * preparaConsulta, which switches blocks of the statement and sets its parameters; b_executaClick
 * rebuilds the statement before that and opens it afterwards. The grid, the detail form and the
 * report all work on that same Q_Credito, so its state and current row are shared between them.
 * MostraCredito bypasses the criteria on screen to show a single credit by its key.
 */
#include "identificacao_credito_pagar.h"

#include "framework/pesquisa_global2.h"
#include "framework/pg_style.h"
#include "framework/tecla_f3.h"
#include "identificacao_credito_pagar_detalhe.h"
#include "framework/preview.h"
#include "instrucoes_credito.h"
#include "relatorio_creditos.h"
#include "platform/gui/action_guard.h"
#include "platform/widgets/date_edit.h"
#include "platform/widgets/db_grid.h"
#include "routines/rotinas.h"
#include "translation.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace {

// Names of the statement blocks that AtivaBlocosSQL switches, kept as lists so that both can be
// passed joined with +.
const QStringList kBlocoPendente{QStringLiteral("PENDENTE")};
const QStringList kBlocoIdentificado{QStringLiteral("IDENTIFICADO")};

}  // namespace

// Builds the query first, then the criteria line and the grid that reads it, and last the detail
// form, which receives the same query by reference.
TF_IdentificacaoCreditoPagar::TF_IdentificacaoCreditoPagar(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_IdentificacaoCreditoPagar"));
    resize(860, 560);
    Q_Credito.setSql(SqlCredito(QStringLiteral("creditos")));
    for (const char* campo : {"VALOR", "VALOR_PENDENTE"})
        Q_Credito.fieldOptions(QLatin1String(campo)).displayFormat = QStringLiteral(",0.00");
    MainTable = &Q_Credito;

    // Credits are neither created nor deleted from this list, so the buttons are hidden as well as
    // disabled. FormShow disables them again after the inherited code has run.
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    B_Exclui->setVisible(false);
    B_Exclui->setEnabled(false);
    Novo1->setVisible(false);
    Exclui1->setVisible(false);

    Panel_ToolBar->addDivider();
    b_executa = Panel_ToolBar->addSpeedButton(QStringLiteral("b_executa"), QString(), QString(), QStyle::SP_BrowserReload);
    connect(b_executa, &QToolButton::clicked, this, platform::guarded(this, &TF_IdentificacaoCreditoPagar::b_executaClick));
    auto* executar = new QAction(this);
    executar->setObjectName(QStringLiteral("Executar1"));
    executar->setShortcut(Qt::Key_F9);
    // F9 goes through the button, so it does nothing while the button is disabled and otherwise
    // takes the same guarded path as a click.
    connect(executar, &QAction::triggered, this, [this] {
        if (b_executa->isEnabled())
            b_executa->click();
    });
    addAction(executar);

    auto* painel = new QWidget(Panel_Client);
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(0, 0, 0, 0);
    lbFornecedor = new QLabel(painel);
    // Zero stands for all suppliers, both in the query parameter and in the name label.
    EdFornecedor = new QLineEdit(QStringLiteral("0"), painel);
    EdFornecedor->setObjectName(QStringLiteral("EdFornecedor"));
    EdFornecedor->setValidator(new QIntValidator(0, 999999999, EdFornecedor));
    EdFornecedor->setMaximumWidth(80);
    connect(EdFornecedor, &QLineEdit::editingFinished, this, platform::guarded(this, &TF_IdentificacaoCreditoPagar::EdFornecedorExit));
    b_fornecedor = new QToolButton(painel);
    b_fornecedor->setText(QStringLiteral("..."));
    b_fornecedor->setObjectName(QStringLiteral("b_fornecedor"));
    b_fornecedor->setFocusPolicy(Qt::NoFocus);
    connect(b_fornecedor, &QToolButton::clicked, this, platform::guarded(this, &TF_IdentificacaoCreditoPagar::b_fornecedorClick));
    new TeclaF3(EdFornecedor, b_fornecedor);
    lbRazaoFornecedor = new QLabel(painel);
    lbRazaoFornecedor->setObjectName(QStringLiteral("lbRazaoFornecedor"));
    lbRazaoFornecedor->setMinimumWidth(220);
    lbData = new QLabel(painel);
    EdDataInicial = new ui::DateEdit(painel);
    EdDataInicial->setObjectName(QStringLiteral("EdDataInicial"));
    EdDataFinal = new ui::DateEdit(painel);
    EdDataFinal->setObjectName(QStringLiteral("EdDataFinal"));
    CheckPendentes = new QCheckBox(painel);
    CheckPendentes->setObjectName(QStringLiteral("CheckPendentes"));
    CheckPendentes->setChecked(true);
    CheckIdentificados = new QCheckBox(painel);
    CheckIdentificados->setObjectName(QStringLiteral("CheckIdentificados"));
    // Uses clicked and not toggled: setChecked does not emit clicked, so the box that
    // situacaoClick ticks by itself does not call it again.
    for (QCheckBox* caixa : {CheckPendentes, CheckIdentificados})
        connect(caixa, &QCheckBox::clicked, this, [this, caixa] { platform::guard(this, [this, caixa] { situacaoClick(caixa); }); });
    linha->addWidget(lbFornecedor);
    linha->addWidget(EdFornecedor);
    linha->addWidget(b_fornecedor);
    linha->addWidget(lbRazaoFornecedor, 1);
    linha->addWidget(lbData);
    linha->addWidget(EdDataInicial);
    linha->addWidget(EdDataFinal);
    linha->addWidget(CheckPendentes);
    linha->addWidget(CheckIdentificados);
    clientLayout()->addWidget(painel);

    DBGrid1 = new ui::DbGrid(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&Q_Credito);
    DBGrid1->setReadOnly(true);
    // QT_TRANSLATE_NOOP only marks the titles for extraction; Creditos::tr translates them in the
    // loop below.
    const std::tuple<const char*, const char*, int> colunas[] = {
        {"DATA", QT_TRANSLATE_NOOP("Creditos", "Data"), 80},
        {"CODIGO_FORNECEDOR", QT_TRANSLATE_NOOP("Creditos", "Fornecedor"), 70},
        {"RAZAO_SOCIAL_FORNECEDOR", QT_TRANSLATE_NOOP("Creditos", "Razão Social"), 260},
        {"DOCUMENTO", QT_TRANSLATE_NOOP("Creditos", "Documento"), 80},
        {"CIFRA_INDICE", QT_TRANSLATE_NOOP("Creditos", "Moeda"), 50},
        {"VALOR", QT_TRANSLATE_NOOP("Creditos", "Valor"), 90},
        {"DATA_IDENTIFICACAO", QT_TRANSLATE_NOOP("Creditos", "Data Identificação"), 110}};
    for (const auto& [campo, titulo, largura] : colunas) {
        ui::GridColumn coluna;
        coluna.name = QStringLiteral("DBGrid1") + QLatin1String(campo);
        // The sort by title click names the field as the server names the column.
        coluna.fieldName = QString::fromLatin1(campo).toLower();
        coluna.caption = Creditos::tr(titulo);
        coluna.width = largura;
        DBGrid1->addColumn(coluna);
    }
    // Pending credits in red, identified ones in blue (the selected row keeps the grid's colours).
    DBGrid1->setCellStyleHook([](const ui::GridCell& cell, ui::CellStyle& style) {
        style.text = cell.value(QStringLiteral("DATA_IDENTIFICACAO")).isNull() ? QColor(Qt::red) : QColor(Qt::blue);
    });
    connect(DBGrid1, &ui::DbGrid::titleClicked, this,
            [this](int coluna) { platform::guard(this, [this, coluna] { OnCliqueTitulo(DBGrid1, coluna); }); });
    // Double click also goes through the button, so a disabled B_Altera keeps the detail closed.
    connect(DBGrid1->view(), &QTableView::doubleClicked, this, [this] {
        if (B_Altera->isEnabled())
            B_Altera->click();
    });
    clientLayout()->addWidget(DBGrid1, 1);

    F_Detalhe = std::make_unique<TF_IdentificacaoCreditoPagarDetalhe>(Q_Credito, this);
    // Needs the widgets created above, since it writes their texts. The qualified name makes it a
    // direct call to this class's version.
    TF_IdentificacaoCreditoPagar::retranslate();
}

TF_IdentificacaoCreditoPagar::~TF_IdentificacaoCreditoPagar()
{
    // The detail form was built on Q_Credito, so it is destroyed before the query is closed.
    F_Detalhe.reset();
    Q_Credito.close();
}

// The inherited texts are set first, because B_Altera and Altera1 then replace theirs with the
// details caption.
void TF_IdentificacaoCreditoPagar::retranslate()
{
    TF_EntryGrid2::retranslate();
    setWindowTitle(Creditos::tr("Identificação Crédito Fornecedor"));
    B_Altera->setText(Creditos::tr("&Detalhes"));
    B_Altera->setToolTip(Creditos::tr("Exibe detalhes do registro corrente"));
    Altera1->setText(Creditos::tr("&Detalhes"));
    b_executa->setText(Creditos::tr("Executar"));
    b_executa->setToolTip(Creditos::tr("Executa a consulta"));
    lbFornecedor->setText(Creditos::tr("Fornecedor"));
    lbData->setText(Creditos::tr("Data"));
    CheckPendentes->setText(Creditos::tr("Pendentes"));
    CheckIdentificados->setText(Creditos::tr("Identificados"));
    // A supplier's name is data and stays as it is; only the text for all suppliers follows the
    // language.
    if (EdFornecedor->text().toDouble() == 0)
        lbRazaoFornecedor->setText(Creditos::tr("< Todos >"));
}

// Starts with today's date, taken from the server, at both ends of the period, and prepares the
// query before the inherited FormShow runs.
void TF_IdentificacaoCreditoPagar::FormShow()
{
    AtivaBlocosSQL(Q_Credito, kBlocoPendente + kBlocoIdentificado, false);
    const QDate hoje = DataHoraServidor().date();
    EdDataInicial->setDate(hoje);
    EdDataFinal->setDate(hoje);
    preparaConsulta(0);
    TF_EntryGrid2::FormShow();
    // Repeated after the inherited FormShow so that this caption and these button states hold
    // whatever it has set.
    B_Altera->setText(Creditos::tr("&Detalhes"));
    B_Novo->setEnabled(false);
    B_Exclui->setEnabled(false);
    B_Print->setEnabled(true);
}

// Carries the criteria on screen into Q_Credito without opening it. A block is switched on only
// when its box alone is ticked: Pendentes alone turns on PENDENTE, while both boxes ticked leave
// both blocks off and so list both situations. The list passes 0 as chave; a single credit is
// asked for by its id in MostraCredito.
void TF_IdentificacaoCreditoPagar::preparaConsulta(double chave)
{
    const bool pendentes = CheckPendentes->isChecked();
    const bool identificados = CheckIdentificados->isChecked();
    AtivaBlocosSQL(Q_Credito, kBlocoPendente, pendentes && !identificados);
    AtivaBlocosSQL(Q_Credito, kBlocoIdentificado, identificados && !pendentes);
    // An empty field converts to 0 as well, which again means all suppliers.
    Q_Credito.paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(EdFornecedor->text().toDouble());
    Q_Credito.paramByName(QStringLiteral("data_inicial")).setAsDate(EdDataInicial->date());
    Q_Credito.paramByName(QStringLiteral("data_final")).setAsDate(EdDataFinal->date());
    Q_Credito.paramByName(QStringLiteral("chave")).setAsFloat(chave);
}

void TF_IdentificacaoCreditoPagar::b_executaClick()
{
    Q_Credito.close();
    QStringList sql{GetSQLPrincipal()};
    // A filter is applied around the whole statement, so it sees the output columns. Its own
    // parentheses keep a condition with OR together as one criterion.
    if (!GetCriterioFiltro().isEmpty())
        sql = {QStringLiteral("select * from ( ") + GetSQLPrincipal() + QStringLiteral(") ") + QStringLiteral(" WHERE (") +
               GetCriterioFiltro() + QStringLiteral(")")};
    // Joining and splitting again leaves one line per list entry, even though GetSQLPrincipal gave
    // the whole statement as one string. Blocks and parameters are set after this, on the new
    // text.
    Q_Credito.setSql(sql.join(QLatin1Char('\n')).split(QLatin1Char('\n')));
    preparaConsulta(0);
    Q_Credito.open();
}

// Keeps at least one box ticked: clearing Pendentes while Identificados is clear ticks
// Identificados. With both clear, preparaConsulta would switch both blocks off, just as when both
// are ticked. The list is then read again at once.
void TF_IdentificacaoCreditoPagar::situacaoClick(QCheckBox* clicada)
{
    if (!CheckPendentes->isChecked() && !CheckIdentificados->isChecked())
        (clicada == CheckPendentes ? CheckIdentificados : CheckPendentes)->setChecked(true);
    b_executaClick();
}

void TF_IdentificacaoCreditoPagar::b_fornecedorClick()
{
    const QVariant codigo =
        F_PesquisaGlobal2->Open(SqlCredito(QStringLiteral("pesquisa_fornecedores")).join(QLatin1Char('\n')), 2, 1, 1, pgWordSearch);
    // A null code means nothing was chosen, and the supplier already in the field stays.
    if (codigo.isNull())
        return;
    EdFornecedor->setText(codigo.toString());
    // setText does not emit editingFinished, so the name is looked up by a direct call.
    EdFornecedorExit();
}

// Updates only the name beside the code; the list keeps its rows until the query is executed
// again.
void TF_IdentificacaoCreditoPagar::EdFornecedorExit()
{
    const double codigo = EdFornecedor->text().toDouble();
    if (codigo == 0) {
        lbRazaoFornecedor->setText(Creditos::tr("< Todos >"));
        return;
    }
    lbRazaoFornecedor->setText(
        BuscaValor(QStringLiteral("KOLMO_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_FORNECEDOR"), QString(), codigo)
            .toString());
}

void TF_IdentificacaoCreditoPagar::B_AlteraClick()
{
    // The detail needs a current credit, so a closed or empty list ends here, before the inherited
    // code runs.
    if (!Q_Credito.isActive() || Q_Credito.isEmpty())
        return;
    TF_EntryGrid2::B_AlteraClick();
    // The detail reads the user's rights: without the right to change, it only shows the credit.
    F_Detalhe->AlteraRegistro(&Q_Credito);
    AtualizaCreditoAtual();
}

void TF_IdentificacaoCreditoPagar::AtualizaCreditoAtual()
{
    if (Q_Credito.isActive() && !Q_Credito.isEmpty())
        F_Detalhe->AtualizaTotal();
}

// Shows one credit whatever the screen's criteria are: both blocks off, supplier 0, and a period
// from 1900 to 9999, so that only chave narrows the result. It sets the parameters itself because
// preparaConsulta would read them from the widgets. Returns false, without showing the detail,
// when no row comes back.
bool TF_IdentificacaoCreditoPagar::MostraCredito(double idCreditoPagar)
{
    AtivaBlocosSQL(Q_Credito, kBlocoPendente + kBlocoIdentificado, false);
    Q_Credito.close();
    Q_Credito.paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(0);
    Q_Credito.paramByName(QStringLiteral("data_inicial")).setAsDate(QDate(1900, 1, 1));
    Q_Credito.paramByName(QStringLiteral("data_final")).setAsDate(QDate(9999, 12, 31));
    Q_Credito.paramByName(QStringLiteral("chave")).setAsFloat(idCreditoPagar);
    Q_Credito.open();
    if (Q_Credito.isEmpty())
        return false;
    F_Detalhe->MostraSomenteLeitura();
    return true;
}

void TF_IdentificacaoCreditoPagar::B_PrintClick()
{
    // The list sets no grid for the inherited listing: its print is the credit report.
    TF_EntryGrid2::B_PrintClick();
    if (!Q_Credito.isActive())
        return;
    Q_Resumo.close();
    // Wraps the list's current statement, filter included, so the totals cover the same selection.
    // Amounts in different currencies cannot be added, hence one row for each: credits of 100 and
    // 50 in one currency and 30 in another give 150 and 30.
    Q_Resumo.setSql({QStringLiteral("select v.cifra_indice, sum(v.valor) valor, sum(v.valor_pendente) valor_pendente FROM ("),
                     Q_Credito.sqlText(), QStringLiteral(" ) v GROUP BY v.cifra_indice ORDER BY v.cifra_indice")});
    // The wrapped text carries the list's parameter names, so their values are copied by name,
    // after setSql and before the open.
    for (const db::Param& parametro : Q_Credito.params())
        Q_Resumo.paramByName(parametro.name()).assign(parametro);
    Q_Resumo.open();
    const bool pendentes = CheckPendentes->isChecked();
    const bool identificados = CheckIdentificados->isChecked();
    // The last branch means identified only, as situacaoClick does not leave both boxes clear.
    const QString situacao = pendentes && identificados ? Creditos::tr("Situação: Pendente, Identificado")
                             : pendentes                ? Creditos::tr("Situação: Pendente")
                                                        : Creditos::tr("Situação: Identificado");
    // The report is given Q_Credito itself, the query behind the grid, so the user's row is marked
    // here and restored after the preview if the bookmark is still valid.
    const db::Bookmark atual = Q_Credito.bookmark();
    RelatorioCreditos relatorio(Q_Credito, Q_Resumo, EdDataInicial->date().toString(QStringLiteral("dd/MM/yyyy")) + Creditos::tr(" a ")
                                      + EdDataFinal->date().toString(QStringLiteral("dd/MM/yyyy")), situacao);
    TF_Preview preview(this);
    preview.Execute(relatorio);
    if (Q_Credito.bookmarkValid(atual))
        Q_Credito.gotoBookmark(atual);
}
