/*
 * Searches one chosen column of a caller's statement and reopens the query with the condition
 * found in the search bar. setBotaoLocalizar has to run before preparaPesquisa, which shows or
 * hides the stored button, wraps the statement and fills the column list from the opened query.
 * pesquisa then turns the bar's state into a condition line and a bound parameter, and places the
 * line between the two marker lines. The condition and the initial order live in the text of the
 * SQL itself, which each search edits in place.
 */
#include "pesquisa_livre.h"

#include "marcadores_sql.h"
#include "pesquisa_like.h"
#include "platform/gui/wait_cursor.h"
#include "platform/widgets/db_grid.h"
#include "sql_ordering.h"
#include "translation.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>

namespace {

// Quoted, a name keeps its exact letter case in PostgreSQL and may contain spaces or be a reserved
// word.
QString entreAspas(const QString& coluna) { return QLatin1Char('"') + coluna + QLatin1Char('"'); }

// A column compared as a text: dates as the grid shows them, other types through a cast.
QString comoTexto(const QString& coluna, const db::Field* campo)
{
    const QString expressao = entreAspas(coluna);
    // A column without a known field counts as text and gets no cast.
    switch (campo ? campo->dataType() : db::DataType::String) {
    case db::DataType::String:
        return expressao;
    case db::DataType::Date:
        // The pattern has to match the displayed form: Contendo with 03/2024 becomes %03/2024% and
        // finds 15/03/2024.
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(expressao);
    case db::DataType::DateTime:
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(expressao);
    default:
        return QStringLiteral("CAST(%1 AS text)").arg(expressao);
    }
}

// An operator: the name the list shows (the symbols have no translation and show as they are),
// the SQL comparison and, for the LIKE operators, where the value stands in the column's text.
struct DefinicaoOperador {
    const char* nome;
    const char* comparacao;
    std::optional<PosicaoLike> like = std::nullopt;
};

// In the order of PesquisaLivre::Operador.
constexpr DefinicaoOperador kOperadores[] = {
    {QT_TRANSLATE_NOOP("Framework", "Contendo"), "LIKE", PosicaoLike::Contendo},
    {QT_TRANSLATE_NOOP("Framework", "Iniciado"), "LIKE", PosicaoLike::Iniciado},
    {QT_TRANSLATE_NOOP("Framework", "Finalizado"), "LIKE", PosicaoLike::Finalizado},
    {"=", "="},
    {"<", "<"},
    {"<=", "<="},
    {">", ">"},
    {">=", ">="},
    {"<>", "<>"},
};

// The enum's value is the index into kOperadores, so a new operator needs its entry at the same
// position in both.
const DefinicaoOperador& definicao(PesquisaLivre::Operador operador) { return kOperadores[static_cast<int>(operador)]; }

// The operators that compare texts with LIKE; the others compare values.
bool comparaTextos(PesquisaLivre::Operador operador) { return definicao(operador).like.has_value(); }

}  // namespace

const QString PesquisaLivre::kParametro = QStringLiteral("valor_pesquisa_global");

// Iniciado with "ab" gives "LIKE :valor_pesquisa_global" and the value "ab%"; Menor with "10"
// gives "< :valor_pesquisa_global" and "10" unchanged.
PesquisaLivre::Condicao PesquisaLivre::Predicado(Operador operador, const QString& Valor)
{
    const DefinicaoOperador& d = definicao(operador);
    return {QLatin1String(d.comparacao) + QStringLiteral(" :") + kParametro, d.like ? padraoLike(Valor, *d.like) : Valor};
}

PesquisaLivre::PesquisaLivre(std::initializer_list<Operador> operadores, QWidget* parent) : PesquisaDialog(parent)
{
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The items start without text, which retranslate fills in. The operator travels as item data
    // because a dialog may list only some operators, in its own order, so a row number does not
    // identify one.
    for (Operador operador : operadores)
        ComboBox2->addItem(QString(), static_cast<int>(operador));
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    // Runs after all the widgets exist, since it writes their texts. A virtual call made in a
    // constructor would not reach a derived class's override, and the qualified name makes that
    // plain.
    PesquisaLivre::retranslate();
}

void PesquisaLivre::retranslate()
{
    PesquisaDialog::retranslate();
    for (int i = 0; i < ComboBox2->count(); ++i)
        ComboBox2->setItemText(i, Framework::tr(definicao(static_cast<Operador>(ComboBox2->itemData(i).toInt())).nome));
    RadioMaiuscula->setText(Framework::tr("&Maiúsculas"));
    RadioMinuscula->setText(Framework::tr("Mi&núsculas"));
    RadioIdentico->setText(Framework::tr("&Idêntico"));
}

QAction* PesquisaLivre::setBotaoLocalizar(QAbstractButton* button, QWidget* enterOwner, const QString& enterName,
                                          const QString& enterCaption)
{
    botaoLocalizar_ = button;
    // textChanged reports only later changes, so the state for the text already there is set by
    // hand.
    button->setEnabled(!Word_Search->text().isEmpty());
    connect(Word_Search, &QLineEdit::textChanged, button,
            [button](const QString& text) { button->setEnabled(!text.isEmpty()); });
    setBotaoPesquisa(button);
    QAction* enter = addEnterAction(enterOwner, enterName, enterCaption);
    // click() does nothing on a disabled button, so Enter with an empty search text starts no
    // search.
    connect(enter, &QAction::triggered, button, &QAbstractButton::click);
    return enter;
}

void PesquisaLivre::preparaPesquisa(const QStringList& sql, int defaultField, int defaultOperator, pgStyle style,
                                    const QString& orderField)
{
    // As a subquery, the statement exposes its result columns by name, so a search can also
    // compare aliases and computed columns, which a WHERE inside the statement could not name.
    QStringList consulta = QStringList{QStringLiteral("SELECT * FROM (")} + sql;
    consulta << QStringLiteral(") PESQUISA") << kMarcadorWhere << kMarcadorOrderBy;
    if (!orderField.trimmed().isEmpty())
        consulta << orderByCampo(orderField.trimmed());
    Query.setSql(consulta);
    Query.open();

    const bool barra = style == pgWordSearch;
    Panel1->setVisible(barra);
    botaoLocalizar_->setVisible(barra);
    Pesquisar1->setEnabled(barra);
    // Without the bar the two lists are not filled, as nothing will read them.
    if (!barra)
        return;
    // Preparing the dialog again would otherwise append the columns to those of the previous
    // statement.
    ComboBox1->clear();
    for (int i = 0; i < Query.fieldCount(); ++i)
        ComboBox1->addItem(Query.field(i).name());
    // The defaults count from 1: 1 selects the first entry, and 0 becomes -1, which leaves nothing
    // selected.
    ComboBox1->setCurrentIndex(defaultField - 1);
    ComboBox2->setCurrentIndex(defaultOperator - 1);
}

// Must fold the column the same way as pesquisa folds the typed text, or equal words would differ
// by case.
QString PesquisaLivre::comCaixa(const QString& expressao) const
{
    if (RadioMaiuscula->isChecked())
        return QStringLiteral("Upper(%1)").arg(expressao);
    if (RadioMinuscula->isChecked())
        return QStringLiteral("Lower(%1)").arg(expressao);
    return expressao;
}

void PesquisaLivre::pesquisa()
{
    platform::WaitCursor wait;
    QString texto = Word_Search->text();
    if (RadioMaiuscula->isChecked())
        texto = texto.toUpper();
    else if (RadioMinuscula->isChecked())
        texto = texto.toLower();
    const QString coluna = ComboBox1->currentText();
    const auto operador = static_cast<Operador>(ComboBox2->currentData().toInt());
    // Trimming comes before the wildcards are added, so they touch the text itself. Spaces alone
    // enable the button but end up empty here, and Contendo then searches "%%", which matches
    // every value that is not null.
    const Condicao condicao = Predicado(operador, texto.trimmed());
    // Letter case modes compare texts, as do the LIKE operators. Compared as it is, the column
    // takes the value in its own type (a date typed dd/mm/yyyy, a number with a decimal comma); a
    // value it cannot hold stops here, the list as it was.
    const bool textual = comparaTextos(operador) || !RadioIdentico->isChecked();
    const db::Field* campo = Query.findField(coluna);
    // For Igual on a numeric column, RadioIdentico compares the bare column with a parameter of
    // the column's type, while RadioMaiuscula compares Upper(CAST("col" AS text)) with a string.
    const db::DataType tipo = textual || !campo ? db::DataType::String : campo->dataType();
    const QVariant valor = db::convertTo(tipo, condicao.valor);
    const QString expressao = comCaixa(textual ? comoTexto(coluna, campo) : entreAspas(coluna));

    // The previous condition goes with its marker: one condition line however often one searches.
    QStringList sql = Query.sql();
    const qsizetype where = ultimaLinhaCom(sql, kMarcadorWhere, true);
    const qsizetype orderBy = ultimaLinhaCom(sql, kMarcadorOrderBy, true);
    // With the WHERE marker at 5, an old condition at 6 and the ORDER BY marker at 7, two lines go
    // and the ORDER BY marker slides to 5. The two inserts below push it back to 7, so whatever
    // follows it stays intact.
    if (orderBy > where)
        sql.remove(where, orderBy - where);
    sql.insert(where, kMarcadorWhere);
    sql.insert(where + 1, QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + condicao.sql);
    Query.setSql(sql);
    // The parameter is fetched after setSql because the new text is what names it.
    db::Param& parametro = Query.paramByName(kParametro);
    parametro.clear();
    parametro.setDataType(tipo);
    parametro.setValue(valor);
    Query.open();
}

void PesquisaLivre::DBGrid1TitleClick(int column)
{
    // Orders by the field's name, not the caption, using the same orderByCampo as the initial
    // order.
    reordenaConsulta(Query, orderByCampo(DBGrid1->column(column).fieldName), WhereMarker::WhenNoWhere);
}
