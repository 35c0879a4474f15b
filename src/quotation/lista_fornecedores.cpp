/*
 * Shows a list of suppliers that can be searched, sorted and picked from, all over one query. The
 * constructor loads the statement and wires the controls, retranslate fills in their texts, and
 * abre binds the process and opens the first reading. A search edits the text of that same
 * statement and reopens it, binding only the searched value, so the process parameters come from
 * abre alone. The two filter modes share all of this and differ only in the condition line that
 * condicao builds.
 */
#include "lista_fornecedores.h"

#include "framework/marcadores_sql.h"
#include "framework/pesquisa_livre.h"
#include "framework/sql_ordering.h"
#include "instrucoes.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/wait_cursor.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

namespace {

using Operador = PesquisaLivre::Operador;

// The search fields, by their column labels; the CNPJ is searched by its digits.
enum Campo { Fornecedor, RazaoSocial, NomeFantasia, Cnpj };
// Same order as Campo, whose values also serve as indexes of the field combo; a new field needs
// its place in every one of these arrays.
constexpr const char* kCampos[] = {QT_TRANSLATE_NOOP("Cotacao", "Fornecedor"), QT_TRANSLATE_NOOP("Cotacao", "Razão Social"),
                                   QT_TRANSLATE_NOOP("Cotacao", "Nome Fantasia"), QT_TRANSLATE_NOOP("Cotacao", "CNPJ")};
// Left untranslated because they are result field names, used to read the query and, between
// double quotes, inside the SQL; only the captions follow the language.
const QString kRotulos[] = {QStringLiteral("Fornecedor"), QStringLiteral("Razão Social"), QStringLiteral("Nome Fantasia"),
                            QStringLiteral("CNPJ")};
// The stored columns of "Todos"; the CNPJ's digits against the typed digits.
const QString kColunasCadastro[] = {QStringLiteral("F.CODIGO_FORNECEDOR"), QStringLiteral("F.RAZAO_SOCIAL"),
                                    QStringLiteral("F.NOME_FANTASIA"), QStringLiteral("kolmo.so_numero(F.CGC)")};

// Parallel to kNomesOperadores: the item at position i takes its operator from here and its text
// from there, so both must change together.
constexpr Operador kOperadores[] = {Operador::Contendo, Operador::Iniciado, Operador::Finalizado,
                                    Operador::Igual,    Operador::Menor,    Operador::MenorOuIgual,
                                    Operador::Maior,    Operador::MaiorOuIgual, Operador::Diferente};
constexpr const char* kNomesOperadores[] = {QT_TRANSLATE_NOOP("Cotacao", "Contendo"), QT_TRANSLATE_NOOP("Cotacao", "Iniciado"),
                                            QT_TRANSLATE_NOOP("Cotacao", "Finalizado"), "=", "<", "<=", ">", ">=", "<>"};

// True for the three operators that look for a piece of text; these need a numeric supplier code
// cast to text first, while "=" or "<" compare it as a number.
bool comparaTextos(Operador operador)
{
    return operador == Operador::Contendo || operador == Operador::Iniciado || operador == Operador::Finalizado;
}

}  // namespace

ListaFornecedores::ListaFornecedores(const QString& nome, const QString& sql, Filtro filtro, QWidget* parent)
    : QWidget(parent), filtro_(filtro)
{
    setObjectName(nome);
    Query.setParent(this);
    Query.setSql(SqlCotacao(sql));
    cmbCampo = new QComboBox(this);
    cmbCampo->setObjectName(nome + QStringLiteral("Campo"));
    cmbOperador = new QComboBox(this);
    cmbOperador->setObjectName(nome + QStringLiteral("Operador"));
    // The items start without text and get it from retranslate, so a change of language renames
    // them in place and keeps the chosen index.
    for (int i = 0; i < 4; ++i)
        cmbCampo->addItem(QString());
    // The operator travels as item data, so reading the choice back depends on neither the
    // translated text nor the position.
    for (const Operador operador : kOperadores)
        cmbOperador->addItem(QString(), static_cast<int>(operador));
    cmbCampo->setCurrentIndex(RazaoSocial);
    cmbOperador->setCurrentIndex(0);
    edtPesquisa = new QLineEdit(this);
    edtPesquisa->setObjectName(nome + QStringLiteral("Pesquisa"));
    // textEdited fires for the user's typing only, so the setText inside does not call this again.
    // setText also sends the cursor to the end, hence the saved position: without it, typing in
    // the middle of a word would jump away.
    connect(edtPesquisa, &QLineEdit::textEdited, edtPesquisa, [this](const QString& texto) {
        const int cursor = edtPesquisa->cursorPosition();
        edtPesquisa->setText(texto.toUpper());
        edtPesquisa->setCursorPosition(cursor);
    });
    btnPesquisar = new QPushButton(this);
    btnPesquisar->setObjectName(nome + QStringLiteral("Pesquisar"));
    connect(btnPesquisar, &QPushButton::clicked, this, platform::guarded(this, &ListaFornecedores::pesquisa));
    // Enter goes through the button, so it runs the same guarded search as a click and does
    // nothing while the button is disabled.
    connect(edtPesquisa, &QLineEdit::returnPressed, btnPesquisar, &QPushButton::click);

    grdFornecedores = new ui::DbGrid(this);
    grdFornecedores->setObjectName(nome + QStringLiteral("Grade"));
    grdFornecedores->setReadOnly(true);
    grdFornecedores->setMultiSelect(true);
    grdFornecedores->setFitColumnsToWidth(true);
    grdFornecedores->setQuery(&Query);
    // Only the rows the buyer picks count as chosen, never the current row of a fresh reading.
    connect(&Query, &db::Query::reset, grdFornecedores, [this] { grdFornecedores->view()->clearSelection(); });
    // The order of these addColumn calls fixes the column numbers that retranslate uses for the
    // captions.
    grdFornecedores->addColumn({.name = QStringLiteral("Fornecedor"), .fieldName = kRotulos[Fornecedor], .width = 70,
                                .alignment = Qt::AlignCenter, .keepWhole = true});
    grdFornecedores->addColumn({.name = QStringLiteral("RazaoSocial"), .fieldName = kRotulos[RazaoSocial], .width = 260});
    grdFornecedores->addColumn({.name = QStringLiteral("NomeFantasia"), .fieldName = kRotulos[NomeFantasia], .width = 200});
    grdFornecedores->addColumn({.name = QStringLiteral("CNPJ_FORMATADO"), .fieldName = QStringLiteral("CNPJ_FORMATADO"), .width = 130,
                                .keepWhole = true});
    connect(grdFornecedores, &ui::DbGrid::titleClicked, this,
            [this](int coluna) { platform::guard(this, [this, coluna] { ordena(coluna); }); });

    auto* barra = new QHBoxLayout;
    barra->setContentsMargins(0, 0, 0, 0);
    barra->addWidget(cmbCampo);
    barra->addWidget(cmbOperador);
    barra->addWidget(edtPesquisa, 1);
    barra->addWidget(btnPesquisar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(barra);
    layout->addWidget(grdFornecedores, 1);
}

void ListaFornecedores::retranslate(const QString& textoPesquisar)
{
    for (int i = 0; i < 4; ++i)
        cmbCampo->setItemText(i, Cotacao::tr(kCampos[i]));
    for (int i = 0; i < cmbOperador->count(); ++i)
        cmbOperador->setItemText(i, Cotacao::tr(kNomesOperadores[i]));
    btnPesquisar->setText(textoPesquisar);
    // Follows the grid's columns, not the search fields: the fourth title differs from its search
    // label.
    const char* titulos[] = {kCampos[Fornecedor], kCampos[RazaoSocial], kCampos[NomeFantasia], QT_TRANSLATE_NOOP("Cotacao", "CPF/CNPJ")};
    for (int i = 0; i < 4; ++i)
        grdFornecedores->setColumnCaption(i, Cotacao::tr(titulos[i]));
}

void ListaFornecedores::abre(double idCotacaoCompra, double anoProcesso, double numeroProcesso)
{
    Query.paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(idCotacaoCompra);
    Query.paramByName(QStringLiteral("ano_processo")).setAsFloat(anoProcesso);
    Query.paramByName(QStringLiteral("numero_processo")).setAsFloat(numeroProcesso);
    Query.open();
}

// The column of the chosen field: compared as text by the LIKE operators, else in its own type.
QString ListaFornecedores::condicao(int campo, const QString& predicado) const
{
    // Decides only whether the supplier code is cast; the other fields get the same expression for
    // every operator.
    const bool texto = comparaTextos(static_cast<Operador>(cmbOperador->currentData().toInt()));
    if (filtro_ == Filtro::Resultado) {
        const QString rotulo = QLatin1Char('"') + kRotulos[campo] + QLatin1Char('"');
        // With the code field and a text operator this gives WHERE CAST("Fornecedor" AS varchar)
        // and the predicate; with "=" the label stays bare and the comparison numeric. The other
        // labels go through UPPER, which matches the text upper-cased in pesquisa.
        const QString coluna = campo == Fornecedor ? (texto ? QStringLiteral("CAST(%1 AS varchar)").arg(rotulo) : rotulo)
                                                   : QStringLiteral("UPPER(%1)").arg(rotulo);
        return QStringLiteral("WHERE ") + coluna + QLatin1Char(' ') + predicado;
    }
    const QString coluna = campo == Fornecedor && texto ? QStringLiteral("CAST(%1 AS varchar)").arg(kColunasCadastro[campo])
                                                        : kColunasCadastro[campo];
    return QStringLiteral("AND ") + coluna + QLatin1Char(' ') + predicado + QStringLiteral(") TODOS");
}

void ListaFornecedores::pesquisa()
{
    platform::WaitCursor espera;
    const int campo = cmbCampo->currentIndex();
    QString texto = edtPesquisa->text().toUpper();
    // Punctuation is dropped, so 12.345.678/0001-90 is searched as 12345678000190.
    if (campo == Cnpj)
        texto.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const auto operador = static_cast<Operador>(cmbOperador->currentData().toInt());
    const PesquisaLivre::Condicao predicado = PesquisaLivre::Predicado(operador, texto);

    QStringList sql = Query.sql();
    // Both positions are taken before anything is removed, as removing lines would shift the
    // second one.
    const qsizetype where = ultimaLinhaCom(sql, kMarcadorWhere, true);
    const qsizetype orderBy = ultimaLinhaCom(sql, kMarcadorOrderBy, true);
    sql.remove(where, orderBy - where);
    // The marker goes back in because the next search has to find it again.
    sql.insert(where, kMarcadorWhere);
    sql.insert(where + 1, condicao(campo, predicado.sql));
    Query.setSql(sql);
    // Looked up after setSql, since the parameter belongs to the condition just inserted.
    db::Param& parametro = Query.paramByName(PesquisaLivre::kParametro);
    parametro.clear();
    parametro.setAsString(predicado.valor);
    Query.open();
}

// Sorts by the column's field name, not its caption, so the order does not depend on the language.
void ListaFornecedores::ordena(int coluna)
{
    reordenaConsulta(Query, orderByCampo(grdFornecedores->column(coluna).fieldName), WhereMarker::WhenNoWhere);
}

// Reads the picked rows by number, without stepping through the query; with nothing selected the
// list is empty.
QList<double> ListaFornecedores::selecionados() const
{
    QList<double> codigos;
    const int campo = Query.fieldByName(kRotulos[Fornecedor]).index();
    for (const int linha : grdFornecedores->selectedRows())
        codigos << Query.valueAt(linha, campo).toDouble();
    return codigos;
}
