/*
 * Searches purchase requests by company, period, material and request range, and previews or
 * prints a history report for the rows selected in the grid. The constructor builds the filters
 * and the grid and connects the handlers; SpeedButton2Click checks the period, passes the filters
 * to Q_Solicitacao and opens it. The grid and imprime both work on that one query, so a search has
 * to come before a selection, and a selection before the report. UltimasCompras goes through the
 * same steps in code, with filters given by its caller. Refusals show a message and then throw
 * SilentAbort, which ends the whole action.
 */
#include "historico_consumo_compras.h"

#include "framework/preview.h"
#include "framework/report_rendering.h"
#include "framework/tecla_f3.h"
#include "instrucoes.h"
#include "pesquisa_solicitacao.h"
#include "platform/errors.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/gui/standard_icon.h"
#include "platform/report/printing.h"
#include "platform/widgets/date_edit.h"
#include "platform/widgets/db_grid.h"
#include "rel_historico_consumo_compras.h"
#include "routines/rotinas.h"
#include "translation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

TF_Historico_Consumo_Compras::TF_Historico_Consumo_Compras(QWidget* parent) : TF_Print_Form(parent)
{
    setObjectName(QStringLiteral("F_Historico_Consumo_Compras"));
    setWindowTitle(Cotacao::tr("Consulta e Impressão de Solicitações de Compra"));
    Q_Solicitacao.setParent(this);
    // Only the SQL text is set here. The query stays closed until SpeedButton2Click has filled its
    // parameters, so imprime has to ask whether it is active before using its rows.
    Q_Solicitacao.setSql(SqlCotacao(QStringLiteral("historico_consumo/solicitacoes")));

    auto* grade = new QGridLayout;
    const auto codigo = [this](const char* nome) {
        auto* caixa = new QLineEdit(Panel_Client);
        caixa->setObjectName(QLatin1String(nome));
        // The pattern must match the whole text, so the user can type at most twelve digits or
        // leave the box empty. That keeps codigo's conversion simple: twelve digits fit exactly in
        // a double.
        caixa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,12}")), caixa));
        caixa->setMaximumWidth(80);
        return caixa;
    };
    const auto botao = [this](const char* nome) {
        auto* b = new QToolButton(Panel_Client);
        b->setObjectName(QLatin1String(nome));
        b->setText(QStringLiteral("..."));
        // Without focus of its own, the button leaves the cursor in the code box when clicked, so
        // the click alone does not set off editingFinished and the name lookup tied to it.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // Lays out one code filter: title in column 0, then box, search button and name together
    // across columns 1 to 4. The name has the stretch, so it takes the width left over.
    const auto linhaCodigo = [&](int linha, const QString& titulo, QLineEdit* caixa, QToolButton* b, QLabel* nome) {
        grade->addWidget(new QLabel(titulo, Panel_Client), linha, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(caixa);
        h->addWidget(b);
        h->addWidget(nome, 1);
        grade->addLayout(h, linha, 1, 1, 4);
    };
    Edit2 = codigo("Edit2");
    b_Empresa = botao("b_Empresa");
    Label8 = new QLabel(Cotacao::tr("< Todas >"), Panel_Client);
    Label8->setObjectName(QStringLiteral("Label8"));
    linhaCodigo(0, Cotacao::tr("Empresa"), Edit2, b_Empresa, Label8);

    DateEdit1 = new ui::DateEdit(Panel_Client);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit2 = new ui::DateEdit(Panel_Client);
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    grade->addWidget(new QLabel(Cotacao::tr("Período"), Panel_Client), 1, 0);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(DateEdit1);
    periodo->addWidget(new QLabel(Cotacao::tr("a"), Panel_Client));
    periodo->addWidget(DateEdit2);
    periodo->addStretch();
    grade->addLayout(periodo, 1, 1, 1, 4);

    Edit1 = codigo("Edit1");
    b_material = botao("b_material");
    Label4 = new QLabel(Cotacao::tr("< Todas >"), Panel_Client);
    Label4->setObjectName(QStringLiteral("Label4"));
    linhaCodigo(2, Cotacao::tr("Material"), Edit1, b_material, Label4);

    const auto numero = [this](const char* nome, int minimo, int maximo, int valor) {
        auto* caixa = new QSpinBox(Panel_Client);
        caixa->setObjectName(QLatin1String(nome));
        // The range has to come before the value: a new QSpinBox accepts 0 to 99 and would turn a
        // starting year of 2000 into 99.
        caixa->setRange(minimo, maximo);
        caixa->setValue(valor);
        caixa->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return caixa;
    };
    Edit_Ano_Sol_Inicial = numero("Edit_Ano_Sol_Inicial", 1999, 9999, 2000);
    Edit_Numero_Sol_Inicial = numero("Edit_Numero_Sol_Inicial", 0, 999999999, 0);
    Edit_Ano_Sol_Final = numero("Edit_Ano_Sol_Final", 1999, 9999, 2000);
    Edit_Numero_Sol_Final = numero("Edit_Numero_Sol_Final", 0, 999999999, 999999);
    grade->addWidget(new QLabel(Cotacao::tr("Solicitação"), Panel_Client), 3, 0);
    auto* faixa = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Edit_Ano_Sol_Inicial, Edit_Numero_Sol_Inicial})
        faixa->addWidget(w);
    faixa->addWidget(new QLabel(Cotacao::tr("a"), Panel_Client));
    for (QWidget* w : std::initializer_list<QWidget*>{Edit_Ano_Sol_Final, Edit_Numero_Sol_Final})
        faixa->addWidget(w);
    SpeedButton2 = botao("SpeedButton2");
    SpeedButton2->setIcon(platform::standardIcon(QStyle::SP_BrowserReload));
    SpeedButton2->setToolTip(Cotacao::tr("Pesquisar"));
    faixa->addWidget(SpeedButton2);
    faixa->addStretch();
    Button1 = new QPushButton(Cotacao::tr("Selecionar tudo ..."), Panel_Client);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Nothing can be selected before the first search; SpeedButton2Click enables the button once
    // the query has opened.
    Button1->setEnabled(false);
    faixa->addWidget(Button1);
    grade->addLayout(faixa, 3, 1, 1, 4);
    grade->setColumnStretch(4, 1);
    clientLayout()->addLayout(grade);

    DBGrid1 = new ui::DbGrid(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&Q_Solicitacao);
    DBGrid1->setReadOnly(true);
    DBGrid1->setMultiSelect(true);
    // The titles are only marked for translation in this table; Cotacao::tr translates them in the
    // loop below. Each column is named after the grid and its field, as in DBGrid1DATA.
    const std::tuple<const char*, const char*, int> colunas[] = {
        {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("Cotacao", "Empresa"), 60}, {"ANO_SOLICITACAO", QT_TRANSLATE_NOOP("Cotacao", "Ano Sol."), 60},
        {"NUMERO_SOLICITACAO", QT_TRANSLATE_NOOP("Cotacao", "Nº Sol."), 70}, {"CODIGO_MATERIAL", QT_TRANSLATE_NOOP("Cotacao", "Material"), 70},
        {"MATERIAL", QT_TRANSLATE_NOOP("Cotacao", "Descrição"), 260},      {"DATA", QT_TRANSLATE_NOOP("Cotacao", "Data"), 120}};
    for (const auto& [campo, titulo, largura] : colunas) {
        ui::GridColumn coluna;
        coluna.name = QStringLiteral("DBGrid1") + QLatin1String(campo);
        coluna.fieldName = QLatin1String(campo);
        coluna.caption = Cotacao::tr(titulo);
        coluna.width = largura;
        DBGrid1->addColumn(coluna);
    }
    clientLayout()->addWidget(DBGrid1, 1);
    resize(720, 480);

    using F = TF_Historico_Consumo_Compras;
    new TeclaF3(Edit1, b_material);
    new TeclaF3(Edit2, b_Empresa);
    // Handlers may throw, as SpeedButton2Click does on a refusal, and Qt does not support
    // exceptions passing through signal delivery. They are therefore connected through
    // platform::guarded and not directly.
    connect(SpeedButton2, &QToolButton::clicked, this, platform::guarded(this, &F::SpeedButton2Click));
    connect(Button1, &QPushButton::clicked, this, platform::guarded(this, &F::Button1Click));
    connect(b_material, &QToolButton::clicked, this, platform::guarded(this, &F::b_materialClick));
    connect(b_Empresa, &QToolButton::clicked, this, platform::guarded(this, &F::b_EmpresaClick));
    connect(Edit1, &QLineEdit::editingFinished, this, platform::guarded(this, &F::Edit1Exit));
    connect(Edit2, &QLineEdit::editingFinished, this, platform::guarded(this, &F::Edit2Exit));
    // Both hooks lead to imprime, so preview and print share the same selection check and the same
    // report and differ only in the flag.
    EventoVisualizaFilho = [this] { imprime(true); };
    EventoImprimeFilho = [this] { imprime(false); };
}

double TF_Historico_Consumo_Compras::sequencial(qlonglong ano, qlonglong numero)
{
    // The digits are joined as text, with no padding of the number: 2024 and 15 give 202415, while
    // 2024 and 150 give 2024150.
    return (QString::number(ano) + QString::number(numero)).toDouble();
}

double TF_Historico_Consumo_Compras::codigo(QLineEdit* caixa) const
{
    // An empty box gives 0, the value the search receives when no code was typed and the label
    // beside the box shows the text for all.
    return caixa->text().trimmed().isEmpty() ? 0 : caixa->text().trimmed().toDouble();
}

void TF_Historico_Consumo_Compras::Edit1Exit()
{
    // An empty box skips the lookup and shows the text for all. Otherwise the name is looked up by
    // the code typed, cut by the SQL expression to its first 60 characters.
    Label4->setText(Edit1->text().trimmed().isEmpty()
                        ? Cotacao::tr("< Todos >")
                        : BuscaValor(QStringLiteral("kolmo_mat.material"), QStringLiteral("substr(nome, 1, 60)"),
                                     QStringLiteral("codigo_material"), QString(), codigo(Edit1))
                              .toString());
}

void TF_Historico_Consumo_Compras::Edit2Exit()
{
    Label8->setText(Edit2->text().trimmed().isEmpty()
                        ? Cotacao::tr("< Todas >")
                        : BuscaValor(QStringLiteral("kolmo_fis.empresa"), QStringLiteral("razao_social"), QStringLiteral("codigo_empresa"),
                                     QString(), codigo(Edit2))
                              .toString());
}

void TF_Historico_Consumo_Compras::b_materialClick()
{
    const auto materiais = InstrucaoCotacao(QStringLiteral("historico_consumo/pesquisa_material"));
    const QVariant escolhido = PesquisaPorPalavra(*materiais, 2);
    // A null answer means nothing was chosen, and the code and name already on screen stay as they
    // were.
    if (escolhido.isNull())
        return;
    Edit1->setText(escolhido.toString());
    // setText does not emit editingFinished, so the name has to be refreshed by hand or it would
    // still belong to the previous code.
    Edit1Exit();
}

void TF_Historico_Consumo_Compras::b_EmpresaClick()
{
    const auto empresas = InstrucaoCotacao(QStringLiteral("historico_consumo/pesquisa_empresa"));
    const QVariant escolhida = PesquisaPorPalavra(*empresas, 1);
    if (escolhida.isNull())
        return;
    Edit2->setText(escolhida.toString());
    // As with the material, the company name follows only because the exit handler is called here.
    Edit2Exit();
}

void TF_Historico_Consumo_Compras::SpeedButton2Click()
{
    // Leaves by throwing, so the checks below need no return after it. When the search was started
    // by UltimasCompras, the exception ends that method too.
    const auto recusa = [this](const QString& mensagem) {
        platform::dialogs().message(mensagem, platform::MessageIcon::Error, {platform::Button::Ok});
        DateEdit1->setFocus();
        throw platform::SilentAbort();
    };
    if (DateEdit1->isEmpty() || DateEdit2->isEmpty())
        recusa(Cotacao::tr("Data Inicial ou Data Final não pode ser nula !"));
    // Equal dates pass, which allows a search over a single day. Both checks come before the query
    // is closed, so a refused search leaves the previous result in the grid.
    if (DateEdit2->date() < DateEdit1->date())
        recusa(Cotacao::tr("Data Inicial não pode ser maior que Data Final !"));
    Q_Solicitacao.close();
    Q_Solicitacao.paramByName(QStringLiteral("data_inicial")).setAsDate(DateEdit1->date());
    Q_Solicitacao.paramByName(QStringLiteral("data_final")).setAsDate(DateEdit2->date());
    Q_Solicitacao.paramByName(QStringLiteral("material")).setAsFloat(codigo(Edit1));
    // Both ends of the range go through sequencial, so they are built alike: the starting values
    // 2000 and 0 give 20000, and 2000 and 999999 give 2000999999.
    Q_Solicitacao.paramByName(QStringLiteral("solicitacao_inicial"))
        .setAsFloat(sequencial(Edit_Ano_Sol_Inicial->value(), Edit_Numero_Sol_Inicial->value()));
    Q_Solicitacao.paramByName(QStringLiteral("solicitacao_final")).setAsFloat(sequencial(Edit_Ano_Sol_Final->value(), Edit_Numero_Sol_Final->value()));
    Q_Solicitacao.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigo(Edit2));
    Q_Solicitacao.open();
    // Only the rows the user selects are printed, not the current one.
    DBGrid1->view()->clearSelection();
    // Reached only when the query opened without an error; from then on the button stays enabled,
    // since later searches do not disable it.
    Button1->setEnabled(true);
}

void TF_Historico_Consumo_Compras::Button1Click() { DBGrid1->view()->selectAll(); }

void TF_Historico_Consumo_Compras::imprime(bool visualiza)
{
    // Printing asks for the printer setup first, and a false answer ends the action before the
    // selection is even checked. A preview skips this step.
    if (!visualiza && !B_ConfiguraClick())
        return;
    // Before the first search the query is not active. The empty list used then leads to the same
    // refusal as a search with no row selected.
    const QList<int> linhas = Q_Solicitacao.isActive() ? DBGrid1->selectedRows() : QList<int>();
    if (linhas.isEmpty()) {
        platform::dialogs().message(Cotacao::tr("É necessário selecionar as solicitações !"), platform::MessageIcon::Error,
                                    {platform::Button::Ok});
        DBGrid1->setFocus();
        throw platform::SilentAbort();
    }
    // The field's position is resolved once, and the values are then read by row number. With grid
    // rows 0 and 3 selected, the report receives exactly two sequential numbers.
    const int coluna = Q_Solicitacao.fieldByName(QStringLiteral("SEQUENCIAL_SOLICITACAO")).index();
    QList<double> sequenciais;
    for (int linha : linhas)
        sequenciais << Q_Solicitacao.valueAt(linha, coluna).toDouble();
    // The report lives only until this method ends, so both the preview and the printing must be
    // finished with it when their calls return.
    TF_Rel_Historico_Consumo_Compras relatorio;
    relatorio.abreSolicitacoes(sequenciais);
    if (visualiza) {
        TF_Preview preview(this);
        preview.Execute(relatorio);
    } else {
        report::print(renderizaMantendoLinha(relatorio), printer());
    }
}

void TF_Historico_Consumo_Compras::UltimasCompras(double codigoMaterial, double codigoEmpresa, const QDate& data, int ano, double numero)
{
    // This form only carries the filters and the result and is not shown here; it is destroyed on
    // return, after the preview or the message.
    TF_Historico_Consumo_Compras historico;
    // addMonths keeps the day where the month has it and otherwise takes the month's last day:
    // 31/08/2024 gives 29/02/2024.
    const QDate inicio = data.addMonths(-6);
    historico.Edit1->setText(QString::number(codigoMaterial, 'f', 0));
    historico.Edit2->setText(QString::number(codigoEmpresa, 'f', 0));
    historico.DateEdit1->setDate(inicio);
    historico.DateEdit2->setDate(data);
    // The same year and number go to both ends, narrowing the range to one sequential value. The
    // spin boxes clamp what falls outside their limits, such as a year below 1999.
    historico.Edit_Ano_Sol_Inicial->setValue(ano);
    historico.Edit_Ano_Sol_Final->setValue(ano);
    historico.Edit_Numero_Sol_Inicial->setValue(static_cast<int>(numero));
    historico.Edit_Numero_Sol_Final->setValue(static_cast<int>(numero));
    historico.SpeedButton2Click();
    // Selecting must follow the search, because SpeedButton2Click clears the selection after
    // opening the query.
    historico.Button1Click();
    // Tested before the preview, since imprime would answer an empty selection with its own error
    // about selecting requests and then throw.
    if (historico.Q_Solicitacao.isEmpty()) {
        platform::dialogs().message(Cotacao::tr("Não Houve Compras no Período de %1 à %2")
                                        .arg(inicio.toString(QStringLiteral("dd/MM/yyyy")), data.toString(QStringLiteral("dd/MM/yyyy"))),
                                    platform::MessageIcon::Information, {platform::Button::Ok}, Cotacao::tr("Informação"));
        return;
    }
    historico.B_VisualizaClick();
}
