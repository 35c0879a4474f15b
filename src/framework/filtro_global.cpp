/*
 * Lets the user write a criterion and choose an ordering, then turns both into a statement wrapped
 * around the list's base statement. The caller sets the base statement, the extra condition and
 * any remembered criterion and ordering, then calls Filtro, which loads the query's fields and
 * parameters. The operator buttons only append text to the memo, so the memo is the single source
 * of the criterion. On OK, or at once when hidden, the statement is assembled and tried on the
 * database, and it becomes the result only if that trial succeeds.
 */
#include "filtro_global.h"

#include "platform/display_format.h"
#include "platform/errors.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "translation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

namespace {

// The mark of a descending entry in the ordering list. The leading blank matters twice: it
// separates the word from the field name in the SQL, and it makes ordenacaoEscolhida put the entry
// in quotes. Code that strips the mark cuts exactly this length.
const QString kDesc = QStringLiteral(" desc");

// The text as an SQL string literal: in single quotes, its own quotes doubled.
QString literal(const QString& text)
{
    // For example, d'agua becomes 'd''agua'. The replacement works in place, hence the copy of the
    // constant argument.
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The name goes in unchanged, so it must not hold a double quote itself. Serves both SQL
// identifiers and the entries of the remembered ordering.
QString quoted(const QString& field) { return QLatin1Char('"') + field + QLatin1Char('"'); }

// A value asked in an input box titled with the question; empty when cancelled.
QString pedeValor(const QString& titulo) { return platform::dialogs().inputBox(titulo, titulo, {}).value_or(QString()); }

QListWidgetItem* selectedItem(const QListWidget* list)
{
    // Goes by the selection, not the current item; null tells the callers that nothing is chosen.
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// A widget with its title above it.
QVBoxLayout* titled(const QString& title, QWidget* widget)
{
    auto* layout = new QVBoxLayout;
    auto* label = new QLabel(title);
    label->setBuddy(widget);
    layout->addWidget(label);
    layout->addWidget(widget, 1);
    return layout;
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent) : TFilter(parent)
{
    setWindowTitle(Framework::tr("Filtro"));
    PageControl1 = new QTabWidget(Panel_Client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(paginaCriterio(), Framework::tr("Critério de Seleção"));
    PageControl1->addTab(paginaClassificacao(), Framework::tr("Classificação"));
    clientLayout()->addWidget(PageControl1);
}

QWidget* TF_FiltroGlobal::paginaCriterio()
{
    auto* page = new QWidget;
    ListFieldWhere = new QListWidget(page);
    ListFieldWhere->setObjectName(QStringLiteral("ListFieldWhere"));
    ListFieldWhere->setSortingEnabled(true);
    MemoWhere = new QPlainTextEdit(page);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));

    auto* group = new QGroupBox(Framework::tr("Operadores"), page);
    auto* operadores = new QGridLayout(group);
    // A button of the group, two to a row, whose click runs under the action guard.
    const auto operador = [this, group, operadores](const char* name, const QString& caption, const QString& hint,
                                                    std::function<void()> action) {
        auto* button = new QToolButton(group);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(caption);
        button->setToolTip(hint);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The count is read before the button is added, so it is the button's own index: the fifth
        // button finds 4 and lands in row 2, column 0. The order of the calls below is therefore
        // the order on screen.
        const int position = operadores->count();
        operadores->addWidget(button, position / 2, position % 2);
        // Actions report bad input by throwing, and an exception must not escape into Qt's signal
        // delivery, so the guard stands between them.
        connect(button, &QToolButton::clicked, this, [this, action = std::move(action)] { platform::guard(this, action); });
        return button;
    };
    SpeedButton3 = operador("SpeedButton3", QStringLiteral("="), Framework::tr("Igual"),
                            [this] { insereComparacao(QStringLiteral("="), Framework::tr("Valor igual a")); });
    SpeedButton6 = operador("SpeedButton6", QStringLiteral("<>"), Framework::tr("Diferente"),
                            [this] { insereComparacao(QStringLiteral("<>"), Framework::tr("Diferente de")); });
    SpeedButton14 = operador("SpeedButton14", QStringLiteral("<"), Framework::tr("Menor"),
                             [this] { insereComparacao(QStringLiteral("<"), Framework::tr("Menor que")); });
    SpeedButton16 = operador("SpeedButton16", QStringLiteral(">"), Framework::tr("Maior"),
                             [this] { insereComparacao(QStringLiteral(">"), Framework::tr("Maior que")); });
    SpeedButton13 = operador("SpeedButton13", QStringLiteral("<="), Framework::tr("Menor ou Igual"),
                             [this] { insereComparacao(QStringLiteral("<="), Framework::tr("Menor ou igual a")); });
    SpeedButton15 = operador("SpeedButton15", QStringLiteral(">="), Framework::tr("Maior ou Igual"),
                             [this] { insereComparacao(QStringLiteral(">="), Framework::tr("Maior ou igual a")); });
    SpeedButton9 = operador("SpeedButton9", Framework::tr("E"), {}, [this] { acrescenta(QStringLiteral(" AND ")); });
    SpeedButton8 = operador("SpeedButton8", Framework::tr("OU"), {}, [this] { acrescenta(QStringLiteral(" OR ")); });
    // The caption is read at the click, not here, so the input box carries the button's translated
    // text and the member is already assigned by then.
    SpeedButton7 = operador("SpeedButton7", Framework::tr("Iniciado por"), {},
                            [this] { insereLike(SpeedButton7->text(), PosicaoLike::Iniciado); });
    SpeedButton11 = operador("SpeedButton11", Framework::tr("Contendo"), {},
                             [this] { insereLike(SpeedButton11->text(), PosicaoLike::Contendo); });
    SpeedButton10 = operador("SpeedButton10", Framework::tr("Finalizado por"), {},
                             [this] { insereLike(SpeedButton10->text(), PosicaoLike::Finalizado); });
    SpeedButton12 = operador("SpeedButton12", Framework::tr("Período"), {}, [this] { inserePeriodo(); });
    SpeedButton4 = operador("SpeedButton4", QStringLiteral("("), Framework::tr("Abre Parênteses"),
                            [this] { acrescenta(QStringLiteral(" ( ")); });
    SpeedButton5 = operador("SpeedButton5", QStringLiteral(")"), Framework::tr("Fecha Parênteses"),
                            [this] { acrescenta(QStringLiteral(" ) ")); });

    SpeedButton1 = new QToolButton(page);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(Framework::tr("&Limpar"));
    connect(SpeedButton1, &QToolButton::clicked, MemoWhere, &QPlainTextEdit::clear);
    SpeedButton2 = new QToolButton(page);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(Framework::tr("&Restaurar"));
    // Goes back to the criterion as it stood when Filtro was called, not to the text before the
    // last change.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { MemoWhere->setPlainText(StrWhere); });

    auto* memoButtons = new QHBoxLayout;
    memoButtons->addWidget(SpeedButton1);
    memoButtons->addWidget(SpeedButton2);
    memoButtons->addStretch();
    QVBoxLayout* criterio = titled(Framework::tr("Critério"), MemoWhere);
    criterio->addLayout(memoButtons);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(titled(Framework::tr("Campos disponíveis"), ListFieldWhere));
    layout->addLayout(criterio, 1);
    layout->addWidget(group);
    return page;
}

QWidget* TF_FiltroGlobal::paginaClassificacao()
{
    auto* page = new QWidget;
    ListFieldOrder = new QListWidget(page);
    ListFieldOrder->setObjectName(QStringLiteral("ListFieldOrder"));
    ListFieldOrder->setSortingEnabled(true);
    ListFieldOrderSelect = new QListWidget(page);
    ListFieldOrderSelect->setObjectName(QStringLiteral("ListFieldOrderSelect"));
    B_adiciona = new QPushButton(Framework::tr("&Adiciona >>"), page);
    B_adiciona->setObjectName(QStringLiteral("B_adiciona"));
    B_Remove = new QPushButton(Framework::tr("<< &Remove"), page);
    B_Remove->setObjectName(QStringLiteral("B_Remove"));
    ckDesc = new QCheckBox(Framework::tr("Decrescente"), page);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));

    // One handler serves both the button and a double click on the list, so the two ways of moving
    // a field cannot drift apart.
    const auto adiciona = platform::guarded(this, &TF_FiltroGlobal::adicionaClassificacao);
    const auto remove = platform::guarded(this, &TF_FiltroGlobal::removeClassificacao);
    connect(B_adiciona, &QPushButton::clicked, this, adiciona);
    connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this, adiciona);
    connect(B_Remove, &QPushButton::clicked, this, remove);
    connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, remove);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B_adiciona);
    buttons->addWidget(B_Remove);
    buttons->addWidget(ckDesc);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(titled(Framework::tr("Campos disponíveis"), ListFieldOrder), 1);
    layout->addLayout(buttons);
    layout->addLayout(titled(Framework::tr("Classificar por"), ListFieldOrderSelect), 1);
    return page;
}

// Must run before the operator buttons or the build are used, because it sets the query pointer
// they read. The memo and the chosen ordering are not reset here: they are inputs the caller may
// have filled.
void TF_FiltroGlobal::Filtro(db::Query& MainTable, bool Oculto, QString& Result)
{
    MTable = &MainTable;
    // Copied now, while the query still has its old statement; the caller replaces that statement
    // later and needs the values again.
    ParametersValues.assign(MainTable.params().begin(), MainTable.params().end());
    QStringList campos;
    for (int i = 0; i < MainTable.fieldCount(); ++i)
        campos << MainTable.field(i).name();
    ListFieldWhere->clear();
    ListFieldWhere->addItems(campos);
    const QStringList escolhidos = itemsOf(ListFieldOrderSelect);
    ListFieldOrder->clear();
    for (const QString& campo : campos) {
        // A field sits in one of the two lists, never offered again while chosen: an entry "nome
        // desc" on the right keeps "nome" out of the left one.
        if (!escolhidos.contains(campo) && !escolhidos.contains(campo + kDesc))
            ListFieldOrder->addItem(campo);
    }
    StrWhere = MemoWhere->toPlainText();
    if (Oculto) {
        // A refused criterion throws out of this call, so Result then keeps what the caller put in
        // it.
        montaFiltro();
        Result = ResultCommand;
        return;
    }
    // On cancel the query's own text goes back, which FiltraConsulta compares with the current
    // statement and takes as no change.
    Result = platform::dialogs().exec(*this) == QDialog::Accepted ? ResultCommand : MainTable.sqlText();
}

QString TF_FiltroGlobal::ordenacaoEscolhida() const
{
    QStringList entries;
    for (const QString& item : itemsOf(ListFieldOrderSelect))
        entries << (item.contains(QLatin1Char(' ')) ? quoted(item) : item);
    return entries.join(QLatin1Char(','));
}

void TF_FiltroGlobal::setOrdenacaoEscolhida(const QString& lista)
{
    ListFieldOrderSelect->clear();
    // Reads back what ordenacaoEscolhida writes: the text codigo,"descricao desc" gives the items
    // codigo and descricao desc. The split comes before the quotes are looked at, so a field name
    // must not contain a comma.
    for (QString item : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        item = item.trimmed();
        // The size test keeps a lone quote, which both starts and ends the item, from being taken
        // for a pair.
        if (item.size() >= 2 && item.startsWith(QLatin1Char('"')) && item.endsWith(QLatin1Char('"')))
            item = item.mid(1, item.size() - 2);
        if (!item.isEmpty())
            ListFieldOrderSelect->addItem(item);
    }
}

QString TF_FiltroGlobal::campoSelecionado() const
{
    const QListWidgetItem* item = selectedItem(ListFieldWhere);
    return item ? item->text() : QString();
}

// Replaces the whole text, so the addition lands at the end wherever the cursor is, and the
// editor's undo history starts afresh.
void TF_FiltroGlobal::acrescenta(const QString& texto) { MemoWhere->setPlainText(MemoWhere->toPlainText() + texto); }

void TF_FiltroGlobal::insereComparacao(const QString& operador, const QString& titulo)
{
    // The question comes before the field check, so a missing selection is reported even when the
    // box was cancelled.
    const QString valor = pedeValor(titulo);
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        platform::showMessage(Framework::tr("Selecione um campo disponível!"), platform::MessageIcon::Error);
        return;
    }
    if (valor.isEmpty())
        return;
    // Field codigo of a numeric type, operator >= and value 10 append "codigo" >= 10 with a
    // leading blank, which keeps it apart from the text before it.
    acrescenta(QLatin1Char(' ') + quoted(campo) + QLatin1Char(' ') + operador + QLatin1Char(' ') + formataValor(campo, valor));
}

void TF_FiltroGlobal::insereLike(const QString& titulo, PosicaoLike posicao)
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty())
        throw platform::Error(Framework::tr("Nenhum campo foi selecionado !"));
    const QString valor = pedeValor(titulo).trimmed();
    if (valor.isEmpty())
        return;
    // The pattern goes in as a quoted text literal whatever the field's type, so formataValor and
    // its date and number checks play no part here.
    acrescenta(QLatin1Char(' ') + quoted(campo) + QStringLiteral(" like ") + literal(padraoLike(valor, posicao)));
}

void TF_FiltroGlobal::inserePeriodo()
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        platform::showMessage(Framework::tr("Selecione um campo disponível!"), platform::MessageIcon::Error);
        return;
    }
    const QString valorInicial = pedeValor(Framework::tr("Valor Inicial"));
    if (valorInicial.isEmpty())
        return;
    const QString valorFinal = pedeValor(Framework::tr("Valor Final"));
    if (valorFinal.isEmpty())
        return;
    // Both ends are converted before anything is appended: a bad second date throws and leaves the
    // criterion as it was, not half a BETWEEN.
    const QString de = formataValor(campo, valorInicial);
    const QString ate = formataValor(campo, valorFinal);
    acrescenta(QLatin1Char(' ') + quoted(campo) + QStringLiteral(" BETWEEN ") + de + QStringLiteral(" AND ") + ate);
}

// Text as a literal, a date as TO_DATE, a number as the database writes it ("1.234,5" goes as
// 1234.5); a text written as a number that is none ("1.2.3", "NaN") stops here with a message.
// Anything else typed for a number is quoted, so that it stays one value (the database then
// refuses it).
QString TF_FiltroGlobal::formataValor(const QString& campo, const QString& valor) const
{
    // A name the query does not know counts as text, which ends in a quoted literal. Relies on
    // Filtro having set the query.
    const db::Field* field = MTable->findField(campo);
    const db::DataType type = field ? field->dataType() : db::DataType::String;
    if (type == db::DataType::Date || type == db::DataType::DateTime) {
        // Day and month may be typed with one digit: 5/3/2024 is written out as 05/03/2024 inside
        // TO_DATE.
        const QDate data = QDate::fromString(valor.trimmed(), QStringLiteral("d/M/yyyy"));
        if (!data.isValid()) {
            platform::showMessage(Framework::tr("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"), platform::MessageIcon::None);
            // The user has already seen the message; the exception only stops the caller before it
            // appends anything.
            throw platform::SilentAbort();
        }
        return QStringLiteral("TO_DATE('") + data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("', 'DD-MM-YYYY')");
    }
    // Text fields skip the number reading, so a code such as 007 keeps its zeros and goes in as
    // '007'.
    if (type != db::DataType::String && platform::writtenAsNumber(valor)) {
        const std::optional<double> numero = platform::parseNumber(valor);
        if (!numero) {
            platform::showMessage(platform::invalidNumberMessage(valor), platform::MessageIcon::Error);
            throw platform::SilentAbort();
        }
        return db::valueToText(*numero);
    }
    return literal(valor);
}

void TF_FiltroGlobal::adicionaClassificacao()
{
    QListWidgetItem* item = selectedItem(ListFieldOrder);
    if (!item)
        return;
    const QString campo = item->text();
    // Deleting a list item also takes it out of its list, so the text has to be copied first.
    delete item;
    ListFieldOrderSelect->addItem(ckDesc->isChecked() ? campo + kDesc : campo);
}

void TF_FiltroGlobal::removeClassificacao()
{
    QListWidgetItem* item = selectedItem(ListFieldOrderSelect);
    if (!item)
        return;
    QString campo = item->text();
    delete item;
    // The left list holds bare names, so the mark comes off: "nome desc" goes back as "nome". Left
    // on, it would show as a field the query does not have. The list sorts itself, so the name
    // returns to its alphabetical place.
    if (campo.endsWith(kDesc))
        campo.chop(kDesc.size());
    ListFieldOrder->addItem(campo);
}

QString TF_FiltroGlobal::condicao() const
{
    const QString memo = MemoWhere->toPlainText();
    const bool temCriterio = !memo.trimmed().isEmpty();
    const bool temExtra = !CONDICAO_EXTRA.trimmed().isEmpty();
    // The parentheses keep each part whole. With the criterion a = 1 OR b = 2 and the extra
    // condition c = 3, leaving them out would tie c = 3 to b = 2 alone, because AND binds before
    // OR.
    if (temCriterio && temExtra)
        return QLatin1Char('(') + memo + QStringLiteral(") AND (") + CONDICAO_EXTRA + QLatin1Char(')');
    if (temCriterio)
        return QLatin1Char('(') + memo + QLatin1Char(')');
    if (temExtra)
        return QLatin1Char('(') + CONDICAO_EXTRA + QLatin1Char(')');
    // With neither part given the result is empty, which montaFiltro takes as no WHERE at all.
    return {};
}

// Every field in double quotes, the descending ones followed by " desc".
QString TF_FiltroGlobal::clausulaOrdem() const
{
    QStringList campos;
    for (const QString& item : itemsOf(ListFieldOrderSelect)) {
        // The mark is removed before quoting and put back after it: descricao desc becomes
        // "descricao" desc. Quoted as a whole, it would name a field called descricao desc.
        if (item.endsWith(kDesc))
            campos << quoted(item.chopped(kDesc.size())) + kDesc;
        else
            campos << quoted(item);
    }
    return campos.join(QStringLiteral(", "));
}

// Builds the statement twice from the same pieces: a trial that asks for no rows, then the real
// one, stored only after the trial has opened.
void TF_FiltroGlobal::montaFiltro()
{
    // The line break before the parenthesis matters when the base statement ends in a line
    // comment, which would otherwise swallow the parenthesis. Wrapping lets the criterion use the
    // list's column names without touching the base statement's own WHERE.
    const QString base = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral("\n) X");
    const QString where = condicao();
    const QString ordem = clausulaOrdem();
    const QString orderBy = ordem.isEmpty() ? QString() : QStringLiteral("\n/* Clausula ORDER BY */ order by ") + ordem;

    Query1.setConnection(&MTable->connection());
    // The criterion is free text: tried read-only, so it can narrow the list and nothing else.
    Query1.setReadOnlyOpen(true);
    // The false condition makes the database check the names, types and syntax without fetching
    // the list. The real ordering is kept in the trial so that it is checked too.
    const QString nenhumaLinha = where.isEmpty() ? QStringLiteral(" where 1 = 0")
                                                 : QStringLiteral(" where ") + where + QStringLiteral(" and 1 = 0");
    Query1.setSqlText(base + nenhumaLinha + orderBy);
    // The base statement may need its parameters to open, so they take the values of the filtered
    // query. Names the trial does not have are passed over.
    for (const db::Param& param : ParametersValues) {
        if (db::Param* target = Query1.params().find(param.name()))
            target->assign(param);
    }
    try {
        Query1.open();
        Query1.close();
    } catch (const platform::Error& error) {
        const QString aviso = Framework::tr("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r");
        platform::showMessage(aviso + error.message(), platform::MessageIcon::Error);
        throw platform::SilentAbort();
    }
    // Reached only after a successful trial; a refused one leaves the previous statement in place.
    ResultCommand = base + (where.isEmpty() ? QString() : QStringLiteral(" where ") + where) + orderBy;
}

void TF_FiltroGlobal::B_OKClick()
{
    // If the build throws, accept is not reached and the dialog stays open with the criterion
    // still there to correct.
    montaFiltro();
    accept();
}
