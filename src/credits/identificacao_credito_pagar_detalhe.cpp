/*
 * Books payable titles against the supplier credit on which the caller's query stands. The search
 * text goes through tituloDigitado to a title key, baixa hands that key to F_Titulo, and F_Titulo
 * computes and saves the payment. FormShow must first put the credit id on Q_Titulo and Q_Total,
 * because AtualizaTotal reopens both with the parameters they already hold. AtualizaTotal also
 * copies the server's values into the caller's credit row, which the header texts are bound to.
 * Closing is refused while the titles add up to more than the credit.
 */
#include "identificacao_credito_pagar_detalhe.h"

#include "framework/pesquisa_global2.h"
#include "framework/pg_style.h"
#include "framework/tecla_f3.h"
#include "identificacao_credito_pagar_detalhe_titulo.h"
#include "instrucoes_credito.h"
#include "platform/db/transaction.h"
#include "platform/errors.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_text.h"
#include "translation.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <cmath>

namespace {

// One format for header amounts, grid columns and total, so that equal amounts read alike across
// the form.
const QString kFormatoValor = QStringLiteral(",0.00");

// An amount in whole cents, half up, as the screens show it with two decimals.
long long centavos(double valor) { return std::llround(valor * 100.0); }

}  // namespace

TF_IdentificacaoCreditoPagarDetalhe::TF_IdentificacaoCreditoPagarDetalhe(db::Query& credito, QWidget* parent)
    : TF_DetailGrid2(parent), credito_(credito)
{
    setObjectName(QStringLiteral("F_IdentificacaoCreditoPagarDetalhe"));
    // The base form's new and save commands have no role here: a payment starts in the search box
    // and F_Titulo saves it.
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    B_Grava->setVisible(false);
    B_Grava->setEnabled(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
    Grava1->setVisible(false);
    Grava1->setEnabled(false);

    // The statements are set once here; FormShow supplies the credit id and opens them.
    Q_Titulo.setSql(SqlCredito(QStringLiteral("titulos")));
    for (const char* campo : {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
        Q_Titulo.fieldOptions(QLatin1String(campo)).displayFormat = kFormatoValor;
    Q_Total.setSql(SqlCredito(QStringLiteral("total")));
    Q_Total.fieldOptions(QStringLiteral("VALOR_TOTAL")).displayFormat = kFormatoValor;

    auto* cabecalho = new QWidget(Panel_Client);
    montaCabecalho(cabecalho);
    clientLayout()->addWidget(cabecalho);

    Titulos = new QGroupBox(Panel_Client);
    Titulos->setObjectName(QStringLiteral("Titulos"));
    auto* grupo = new QVBoxLayout(Titulos);
    auto* busca = new QHBoxLayout;
    lbCriterio = new QLabel(Titulos);
    ComboBox1 = new QComboBox(Titulos);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Three empty entries reserve the positions that retranslate fills. The position carries the
    // meaning: tituloDigitado sends it as criterio, and b_titulosClick derives the result column
    // from it, so the order must not change.
    ComboBox1->addItems({QString(), QString(), QString()});
    lbCriterio->setBuddy(ComboBox1);
    edPesquisa = new QLineEdit(Titulos);
    edPesquisa->setObjectName(QStringLiteral("edPesquisa"));
    // Leaving the box is caught as a focus event in eventFilter, not through a signal.
    edPesquisa->installEventFilter(this);
    const auto botao = [this](const char* nome) {
        auto* b = new QPushButton(Titulos);
        b->setObjectName(QLatin1String(nome));
        // A click leaves the search box where it is: leaving it is a payment of its own.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    b_titulos = new QToolButton(Titulos);
    b_titulos->setObjectName(QStringLiteral("b_titulos"));
    // Taking the focus would make the box lose it, and eventFilter would then pay the typed text
    // before the search opened.
    b_titulos->setFocusPolicy(Qt::NoFocus);
    b_titulos->setText(QStringLiteral("..."));
    b_baixar = botao("b_baixar");
    b_baixardetalhe = botao("b_baixardetalhe");
    b_baixar->setEnabled(false);
    b_baixardetalhe->setEnabled(false);
    new TeclaF3(edPesquisa, b_titulos);
    busca->addWidget(lbCriterio);
    busca->addWidget(ComboBox1);
    busca->addWidget(edPesquisa, 1);
    busca->addWidget(b_titulos);
    busca->addWidget(b_baixar);
    busca->addWidget(b_baixardetalhe);
    grupo->addLayout(busca);
    // Both payment buttons follow the text, so clearing the box also disables them. b_titulosClick
    // sets text with signals blocked and has to repeat these two lines.
    connect(edPesquisa, &QLineEdit::textChanged, this, [this](const QString& texto) {
        b_baixar->setEnabled(!texto.isEmpty());
        b_baixardetalhe->setEnabled(!texto.isEmpty());
    });

    DBGrid1 = new ui::DbGrid(Titulos);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&Q_Titulo);
    DBGrid1->setReadOnly(true);
    const std::tuple<const char*, const char*, int> colunas[] = {
        {"SEQUENCIAL_TITULO_PAGAR", QT_TRANSLATE_NOOP("Creditos", "Chave"), 70},
        {"NUMERO_TITULO", QT_TRANSLATE_NOOP("Creditos", "Título"), 110},
        {"CODIGO_ESPECIE", QT_TRANSLATE_NOOP("Creditos", "Espécie"), 55},
        {"VALOR_BRUTO", QT_TRANSLATE_NOOP("Creditos", "Bruto"), 85},
        {"ACRESCIMOS", QT_TRANSLATE_NOOP("Creditos", "Acréscimos"), 85},
        {"DESCONTOS", QT_TRANSLATE_NOOP("Creditos", "Descontos"), 85},
        {"VALOR_LIQUIDO", QT_TRANSLATE_NOOP("Creditos", "Líquido"), 85}};
    for (const auto& [campo, titulo, largura] : colunas) {
        ui::GridColumn coluna;
        coluna.name = QStringLiteral("DBGrid1") + QLatin1String(campo);
        coluna.fieldName = QLatin1String(campo);
        coluna.caption = Creditos::tr(titulo);
        coluna.width = largura;
        DBGrid1->addColumn(coluna);
    }
    grupo->addWidget(DBGrid1, 1);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Adding from the menu is hidden because a new payment needs a title named in the search box.
    Adiciona1->setVisible(false);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { PopupMenu2->popup(DBGrid1->mapToGlobal(ponto)); });
    // Going through the button makes a double-click obey its state: a view-only display disables
    // b_modifica, and the double-click then does nothing.
    connect(DBGrid1->view(), &QTableView::doubleClicked, this, [this] {
        if (b_modifica->isEnabled())
            b_modifica->click();
    });

    auto* rodape = new QHBoxLayout;
    // These two also refuse the focus, so changing or removing a payment does not pay a text left
    // in the search box.
    b_modifica = botao("b_modifica");
    b_exclui = botao("b_exclui");
    rodape->addWidget(b_modifica);
    rodape->addWidget(b_exclui);
    rodape->addStretch();
    auto* lbTotal = new QLabel(Titulos);
    // The source text stays in the "texto" property; retranslate looks it up again from there.
    lbTotal->setProperty("texto", QStringLiteral("Total"));
    rotulos_ << lbTotal;
    TxtTotal = new ui::DbText(Titulos);
    TxtTotal->setObjectName(QStringLiteral("TxtTotal"));
    TxtTotal->setField(&Q_Total, QStringLiteral("VALOR_TOTAL"));
    rodape->addWidget(lbTotal);
    rodape->addWidget(TxtTotal);
    grupo->addLayout(rodape);
    clientLayout()->addWidget(Titulos, 1);

    connect(b_titulos, &QToolButton::clicked, this, platform::guarded(this, &TF_IdentificacaoCreditoPagarDetalhe::b_titulosClick));
    connect(b_baixar, &QPushButton::clicked, this, platform::guarded(this, &TF_IdentificacaoCreditoPagarDetalhe::b_baixarClick));
    connect(b_baixardetalhe, &QPushButton::clicked, this,
            platform::guarded(this, &TF_IdentificacaoCreditoPagarDetalhe::b_baixardetalheClick));
    connect(b_modifica, &QPushButton::clicked, this, platform::guarded(this, &TF_IdentificacaoCreditoPagarDetalhe::b_modificaClick));
    connect(b_exclui, &QPushButton::clicked, this, platform::guarded(this, &TF_IdentificacaoCreditoPagarDetalhe::b_excluiClick));
    // The menu items click the buttons, so both ways run the same guarded method.
    connect(Modifica1, &QAction::triggered, b_modifica, &QPushButton::click);
    connect(Exclui1, &QAction::triggered, b_exclui, &QPushButton::click);

    // F_Titulo works on the same credit query, so both forms stand on one credit. It has this form
    // as Qt parent and is also held by unique_ptr: members are destroyed before the QWidget base,
    // so it is already gone from the child list when Qt deletes the children.
    F_Titulo = std::make_unique<TF_IdentificacaoCreditoPagarDetalheTitulo>(credito_, this);
    FirstTabField = edPesquisa;
    resize(640, 460);
    // Comes last because it writes to labels, combo entries and buttons created above. Virtual
    // dispatch stops at this class during construction, and the qualified name says so.
    TF_IdentificacaoCreditoPagarDetalhe::retranslate();
}

TF_IdentificacaoCreditoPagarDetalhe::~TF_IdentificacaoCreditoPagarDetalhe() = default;

// Binds the header texts straight to the caller's credit query instead of copying values, so what
// AtualizaTotal refreshes in that row is what the header has to show.
void TF_IdentificacaoCreditoPagarDetalhe::montaCabecalho(QWidget* painel)
{
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(0, 0, 0, 0);
    // Keeps the untranslated text with the label and registers the label in rotulos_ for
    // retranslate; the label has no visible text until then.
    const auto rotulo = [this, painel](const char* texto) {
        auto* label = new QLabel(painel);
        label->setProperty("texto", QString::fromUtf8(texto));
        rotulos_ << label;
        return label;
    };
    const auto campo = [this, painel](const char* nome) {
        auto* texto = new ui::DbText(painel);
        texto->setObjectName(QStringLiteral("DBText_") + QLatin1String(nome));
        texto->setField(&credito_, QLatin1String(nome));
        return texto;
    };
    grade->addWidget(rotulo(QT_TRANSLATE_NOOP("Creditos", "Data")), 0, 0);
    grade->addWidget(campo("DATA"), 0, 1);
    grade->addWidget(rotulo(QT_TRANSLATE_NOOP("Creditos", "Documento")), 0, 2);
    grade->addWidget(campo("DOCUMENTO"), 0, 3);
    grade->addWidget(rotulo(QT_TRANSLATE_NOOP("Creditos", "Fornecedor")), 1, 0);
    grade->addWidget(campo("CODIGO_FORNECEDOR"), 1, 1);
    grade->addWidget(campo("RAZAO_SOCIAL_FORNECEDOR"), 1, 2, 1, 3);
    grade->addWidget(rotulo(QT_TRANSLATE_NOOP("Creditos", "Tipo Baixa")), 2, 0);
    grade->addWidget(campo("CODIGO_TIPO_BAIXA"), 2, 1);
    grade->addWidget(campo("DESCRICAO_TIPO_BAIXA"), 2, 2, 1, 3);
    grade->addWidget(rotulo(QT_TRANSLATE_NOOP("Creditos", "Valor")), 3, 0);
    auto* valor = campo("VALOR");
    valor->setDisplayFormat(kFormatoValor);
    grade->addWidget(valor, 3, 1);
    grade->addWidget(campo("CIFRA_INDICE"), 3, 2);
    grade->addWidget(rotulo(QT_TRANSLATE_NOOP("Creditos", "Valor Pendente")), 3, 3);
    auto* pendente = campo("VALOR_PENDENTE");
    pendente->setDisplayFormat(kFormatoValor);
    grade->addWidget(pendente, 3, 4);
    auto* cifra = campo("CIFRA_INDICE");
    // CIFRA_INDICE is shown twice, beside the value and beside the pending value. The second one
    // is renamed because campo would give both the same object name.
    cifra->setObjectName(QStringLiteral("DBText_CIFRA_INDICE_PENDENTE"));
    grade->addWidget(cifra, 3, 5);
    // Column 6 lies past the last used column, 5, and takes the spare width, which keeps the
    // values close to their labels.
    grade->setColumnStretch(6, 1);
}

void TF_IdentificacaoCreditoPagarDetalhe::retranslate()
{
    TF_DetailGrid2::retranslate();
    setWindowTitle(Creditos::tr("Detalhes Crédito Fornecedor"));
    Titulos->setTitle(Creditos::tr("Títulos"));
    lbCriterio->setText(Creditos::tr("&Critério"));
    ComboBox1->setItemText(0, Creditos::tr("Chave"));
    ComboBox1->setItemText(1, Creditos::tr("Número Título"));
    ComboBox1->setItemText(2, Creditos::tr("Código Barras"));
    b_baixar->setText(Creditos::tr("&Baixar"));
    b_baixardetalhe->setText(Creditos::tr("Baixar(&Detalhes)"));
    b_modifica->setText(Creditos::tr("Modifica"));
    b_exclui->setText(Creditos::tr("Exclui"));
    // The lookup starts from the stored source text, not from the text on display, so switching
    // languages repeatedly still finds the entry.
    for (QLabel* label : rotulos_)
        label->setText(Creditos::tr(label->property("texto").toString().toUtf8().constData()));
}

// Read from the current row on each call and not kept, so it is right only while the caller's
// query stays on the credit shown.
double TF_IdentificacaoCreditoPagarDetalhe::idCredito() const
{
    return credito_.fieldByName(QStringLiteral("ID_CREDITO_PAGAR")).asFloat();
}

// The flag is meant for the FormShow that runs within ConsultaRegistro, and is dropped afterwards
// so that the next ordinary opening is editable again.
void TF_IdentificacaoCreditoPagarDetalhe::MostraSomenteLeitura()
{
    somenteLeitura_ = true;
    ConsultaRegistro(&credito_);
    somenteLeitura_ = false;
}

void TF_IdentificacaoCreditoPagarDetalhe::FormShow()
{
    MainTable = &credito_;
    // The credit row is only shown: the server writes the credit, the row shows what it wrote.
    if (credito_.state() == db::State::Edit)
        credito_.cancel();
    // View-only comes either from MostraSomenteLeitura or from the base form's SaveObjectsNow.
    const bool somenteLeitura = somenteLeitura_ || SaveObjectsNow;
    ComboBox1->setCurrentIndex(0);
    // Closed before the parameter changes and then reopened, so no rows of the previously shown
    // credit remain.
    Q_Titulo.close();
    Q_Titulo.paramByName(QStringLiteral("id_credito_pagar")).setAsFloat(idCredito());
    Q_Titulo.open();
    Q_Total.close();
    Q_Total.paramByName(QStringLiteral("id_credito_pagar")).setAsFloat(idCredito());
    Q_Total.open();
    // Emptying the box also leaves the two payment buttons disabled, which is why they are missing
    // from the list of controls below.
    limpaPesquisa();
    for (QWidget* controle : std::initializer_list<QWidget*>{ComboBox1, edPesquisa, b_titulos, b_modifica, b_exclui})
        controle->setEnabled(!somenteLeitura);
    // The menu actions have an enabled state of their own and must follow the buttons they click.
    for (QAction* item : {Modifica1, Exclui1})
        item->setEnabled(!somenteLeitura);
}

// An empty box is left freely, so after a payment has cleared it, moving on pays nothing more. The
// visibility test keeps a focus loss while the form is hidden from paying. The event is not
// consumed; the base filter still gets it.
bool TF_IdentificacaoCreditoPagarDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the search box with a title in it pays the title at once; another window taking
    // the focus (the payment form, a message) is no leaving.
    if (watched == edPesquisa && event->type() == QEvent::FocusOut && !edPesquisa->text().isEmpty() && isVisible()
        && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        platform::guard(this, [this] { b_baixarClick(); });
    return TF_DetailGrid2::eventFilter(watched, event);
}

// Called after a payment and after a refusal, so the same text cannot be paid again by leaving the
// box. The focus is set only on a visible form with the box enabled.
void TF_IdentificacaoCreditoPagarDetalhe::limpaPesquisa()
{
    edPesquisa->clear();
    if (edPesquisa->isEnabled() && isVisible())
        edPesquisa->setFocus();
}

// Offers titles matching the credit's supplier, index and company, and puts the chosen one in the
// box without paying it. Combo position 1, "Número Título", asks for result column 2.
void TF_IdentificacaoCreditoPagarDetalhe::b_titulosClick()
{
    const auto consulta = InstrucaoCredito(QStringLiteral("pesquisa_titulos"));
    for (const char* campo : {"codigo_fornecedor", "codigo_indice", "codigo_empresa"})
        consulta->paramByName(QLatin1String(campo)).setAsFloat(credito_.fieldByName(QLatin1String(campo)).asFloat());
    // "Chave", "Número Título" and "Código Barras" return the key, the number and the bank number.
    const QVariant escolhido = PesquisaComParametros(*consulta, ComboBox1->currentIndex() + 1);
    // With the signals blocked the textChanged handler does not run, so the buttons are set by
    // hand below. A search left without a choice gives null and empties the box.
    const QSignalBlocker semPagamento(edPesquisa);
    edPesquisa->setText(escolhido.isNull() ? QString() : escolhido.toString());
    b_baixar->setEnabled(!edPesquisa->text().isEmpty());
    b_baixardetalhe->setEnabled(!edPesquisa->text().isEmpty());
}

// Sends the raw text and the combo position (0 key, 1 number, 2 bar code) and lets the server find
// the title. The first column of the answer is the key that F_Titulo expects.
double TF_IdentificacaoCreditoPagarDetalhe::tituloDigitado()
{
    const auto localiza = InstrucaoCredito(QStringLiteral("localiza_titulo"));
    localiza->paramByName(QStringLiteral("id_credito_pagar")).setAsFloat(idCredito());
    localiza->paramByName(QStringLiteral("criterio")).setAsInteger(ComboBox1->currentIndex());
    localiza->paramByName(QStringLiteral("texto")).setAsString(edPesquisa->text());
    ExecutaRecusando([&] { localiza->open(); });
    return localiza->field(0).asFloat();
}

// Shared path of both payment buttons and of leaving the box. The modes differ in whether the
// payment form is shown between computing and saving.
void TF_IdentificacaoCreditoPagarDetalhe::baixa(TF_IdentificacaoCreditoPagarDetalheTitulo::Modo modo)
{
    if (edPesquisa->text().isEmpty())
        return;
    try {
        // Key and mode must be in place before F_Titulo starts: Novo reads the key as a parameter,
        // and its FormShow reads Tag to decide which boxes are open.
        F_Titulo->SequencialTituloNovo = tituloDigitado();
        F_Titulo->Tag = modo;
        if (modo == TF_IdentificacaoCreditoPagarDetalheTitulo::Rapido) {
            // Computed and saved without showing the payment form.
            F_Titulo->MainTable = &F_Titulo->Q_Pagamento;
            // Novo opens the payment computed by the server and Grava writes it as it came, apart
            // from the recalculation Grava does itself.
            F_Titulo->Novo();
            F_Titulo->Grava();
        } else {
            F_Titulo->NovoRegistro(&F_Titulo->Q_Pagamento);
        }
    } catch (const platform::SilentAbort&) {
        // A refusal drops the computed payment and the typed text, then travels on, so the refresh
        // below is skipped. Other exceptions pass without this cleanup.
        F_Titulo->Q_Pagamento.close();
        limpaPesquisa();
        throw;
    }
    // Reached after the payment step returns, so grid, total and credit row are read again before
    // the box takes the next title.
    AtualizaTotal();
    limpaPesquisa();
}

void TF_IdentificacaoCreditoPagarDetalhe::b_baixarClick() { baixa(TF_IdentificacaoCreditoPagarDetalheTitulo::Rapido); }

void TF_IdentificacaoCreditoPagarDetalhe::b_baixardetalheClick() { baixa(TF_IdentificacaoCreditoPagarDetalheTitulo::ComDetalhes); }

// Rapido here does not mean saving unseen: the form is shown, and the mode keeps its amount boxes
// shut.
void TF_IdentificacaoCreditoPagarDetalhe::b_modificaClick()
{
    if (!Q_Titulo.isActive() || Q_Titulo.isEmpty())
        return;
    F_Titulo->Tag = TF_IdentificacaoCreditoPagarDetalheTitulo::Rapido;
    // The payment is loaded before the form is shown on it, and loading it this way makes Grava
    // update the accounts instead of booking a new payment.
    F_Titulo->AbrePagamento(Q_Titulo.fieldByName(QStringLiteral("ID_PAGAMENTO_FATURA")).asFloat());
    F_Titulo->AlteraRegistro(&F_Titulo->Q_Pagamento);
    AtualizaTotal();
}

void TF_IdentificacaoCreditoPagarDetalhe::b_excluiClick()
{
    if (!Q_Titulo.isActive() || Q_Titulo.isEmpty())
        return;
    if (platform::dialogs().message(F_Titulo->IDS_0(), platform::MessageIcon::Question,
                                    {platform::Button::Yes, platform::Button::No}) != platform::Button::Yes)
        return;
    const auto exclui = InstrucaoCredito(QStringLiteral("exclui_pagamento"));
    exclui->paramByName(QStringLiteral("id_pagamento_fatura")).setAsFloat(Q_Titulo.fieldByName(QStringLiteral("ID_PAGAMENTO_FATURA")).asFloat());
    // The transaction starts before the statement runs, and a refusal throws past the commit. The
    // refresh comes after the commit and so reads the final state.
    db::Transaction transaction(exclui->connection());
    ExecutaRecusando([&] { exclui->open(); });
    transaction.commit();
    AtualizaTotal();
}

// Sets no credit id on the two list queries; they keep the one given by FormShow, which must have
// run before.
void TF_IdentificacaoCreditoPagarDetalhe::AtualizaTotal()
{
    Q_Titulo.close();
    Q_Titulo.open();
    Q_Total.close();
    Q_Total.open();
    // The credit is read by a separate one-credit query and copied column by column, so the
    // caller's query is not reopened and keeps its row. If the credit is gone, the old values
    // stay.
    const auto atual = InstrucaoCredito(QStringLiteral("credito_atual"));
    atual->paramByName(QStringLiteral("id_credito_pagar")).setAsFloat(idCredito());
    atual->open();
    if (atual->isEmpty())
        return;
    for (int i = 0; i < atual->fieldCount(); ++i)
        credito_.refreshValue(atual->field(i).name(), atual->field(i).value());
}

// Reads the payments again before judging them, so the check uses what the server holds and not
// what the grid last showed.
void TF_IdentificacaoCreditoPagarDetalhe::closeEvent(QCloseEvent* event)
{
    bool fecha = true;
    platform::guard(this, [&] {
        // Set false on entry and true at the end, so an exception or the early return inside the
        // block keeps the form open.
        fecha = false;
        AtualizaTotal();
        const double total = Q_Total.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat();
        const double valor = credito_.fieldByName(QStringLiteral("VALOR")).asFloat();
        // Compared in whole cents because sums of doubles carry tiny errors: 0.1 + 0.2 against 0.3
        // gives 30 and 30, and the form closes. 100.01 against 100.00 gives 10001 and 10000, and
        // it stays open. Equal amounts are accepted.
        if (centavos(total) > centavos(valor)) {
            platform::dialogs().message(Creditos::tr("ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !"),
                                        platform::MessageIcon::Error, {platform::Button::Ok});
            return;
        }
        fecha = true;
    });
    // Ignoring the event keeps the window open, and the base class must not see a close that is
    // not happening.
    if (!fecha) {
        event->ignore();
        return;
    }
    TF_DetailGrid2::closeEvent(event);
}
