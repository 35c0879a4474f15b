/*
 * Filters a list by criteria kept as table rows, each with a connector, a field, an operator and
 * up to two values. Filtro notes the list's statement, fields and parameters and shows the grid;
 * OK turns the rows into a WHERE part whose values travel as parameters. That part goes between
 * the statement's head and its ORDER BY tail, found by marker lines, and is tried on a separate
 * query before the list itself is changed. While rows are edited, the operator decides which value
 * cells are open.
 */
#include "filtro_global2.h"

#include "criterios.h"
#include "marcadores_sql.h"
#include "pesquisa_like.h"
#include "platform/display_format.h"
#include "platform/errors.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/query_model.h"
#include "translation.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>
#include <optional>

namespace {


// Columns of the criteria grid, in the order of the criteria table's fields.
enum Coluna { kConector, kCampo, kOperador, kValor1, kValor2 };

// Tells which value cells count: Um reads valor1, Dois both, Lista splits valor1 at its commas,
// and Nenhum reads neither.
enum class Valores { Um, Dois, Lista, Nenhum };

// An operator: its name in the list, its SQL, the values it takes and, for the LIKE operators,
// where the typed value stands in the field's text.
struct Operador {
    // This is also the text stored in the criteria rows. NULO, ENTRE and IGUAL are compared or set
    // by name further down, so renaming one here means changing it there too.
    const char* nome;
    const char* sql;
    Valores valores;
    std::optional<PosicaoLike> like = std::nullopt;
};

// In the order the operator list shows them.
constexpr Operador kOperadores[] = {
    {"CONTENDO", "LIKE", Valores::Um, PosicaoLike::Contendo},
    {"DENTRO", "IN", Valores::Lista},
    {"DIFERENTE", "<>", Valores::Um},
    {"ENTRE", "BETWEEN", Valores::Dois},
    {"FINALIZADO", "LIKE", Valores::Um, PosicaoLike::Finalizado},
    {"IGUAL", "=", Valores::Um},
    {"INICIADO", "LIKE", Valores::Um, PosicaoLike::Iniciado},
    {"MAIOR", ">", Valores::Um},
    {"MAIOR IGUAL", ">=", Valores::Um},
    {"MENOR", "<", Valores::Um},
    {"MENOR IGUAL", "<=", Valores::Um},
    {"NULO", "IS NULL", Valores::Nenhum},
};

// The match is exact, letter case included; null makes the caller refuse the row.
const Operador* operadorChamado(const QString& nome)
{
    for (const Operador& operador : kOperadores)
        if (nome == QLatin1String(operador.nome))
            return &operador;
    return nullptr;
}

// Fills the grid's pick list from the same table the lookup uses, so each name offered is one the
// lookup finds.
QStringList nomesDosOperadores()
{
    QStringList nomes;
    for (const Operador& operador : kOperadores)
        nomes << QString::fromLatin1(operador.nome);
    return nomes;
}

// "E" and "OU" in SQL; anything else is refused as an error of the criterion.
QString conectorSql(const QString& conector)
{
    if (conector == QLatin1String("E"))
        return QStringLiteral("AND");
    if (conector == QLatin1String("OU"))
        return QStringLiteral("OR");
    throw platform::Error(QStringLiteral("Conector desconhecido: ") + conector);
}

// A field name as an SQL identifier: in double quotes, its own double quotes doubled, so that
// whatever the field box holds stays one name.
QString identificador(const QString& campo)
{
    return QLatin1Char('"') + QString(campo).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

bool numerico(db::DataType tipo) { return tipo == db::DataType::Float || tipo == db::DataType::Integer; }

// The WHERE part built from the criteria rows, one row at a time: its lines and the parameters
// that carry the values, named apart from the names the statement uses already.
class ClausulaWhere {
public:
    // Takes the parameter names of the statement parts that stay, so that a new parameter cannot
    // take over one of theirs.
    explicit ClausulaWhere(QStringList nomesUsados) : usados_(std::move(nomesUsados)) {}

    // Adds one row to the clause. No parentheses are written, so SQL's own precedence holds across
    // rows: A OU B E C reads as A OR (B AND C).
    void acrescenta(const QString& conector, const QString& campo, const QString& nomeOperador, const QString& valor1,
                    const QString& valor2, db::DataType tipo)
    {
        const Operador* operador = operadorChamado(nomeOperador);
        if (!operador)
            throw platform::Error(QStringLiteral("Operador desconhecido: ") + nomeOperador);
        QString valores;
        switch (operador->valores) {
        case Valores::Um:
            valores = parametro(operador->like ? padraoLike(valor1, *operador->like) : valor1, tipo);
            break;
        case Valores::Dois:
            // The two parameters are made in separate statements because the order of evaluation
            // inside one expression is not fixed; this way the lower number belongs to the first
            // value.
            valores = parametro(valor1, tipo) + QStringLiteral(" AND ");
            valores += parametro(valor2, tipo);
            break;
        case Valores::Lista: {
            QStringList itens;
            // Each item becomes a parameter of its own: "3, 5" gives (:pFiltro1, :pFiltro2). A
            // single parameter would compare the field with the whole text. Empty items between
            // commas are not dropped.
            for (const QString& item : valor1.split(QLatin1Char(',')))
                itens << parametro(item.trimmed(), tipo);
            valores = QLatin1Char('(') + itens.join(QStringLiteral(", ")) + QLatin1Char(')');
            break;
        }
        case Valores::Nenhum:
            break;
        }
        // Noted before the lines are added, since it also decides about the connector: the first
        // row's is neither written nor checked. The marker line lets a later filter find this
        // WHERE part and replace it.
        const bool primeira = linhas.isEmpty();
        if (primeira)
            linhas << kMarcadorWhere << QStringLiteral("WHERE ");
        // A second row on codigo with the connector E and the operator IGUAL gives AND  "codigo" =
        // :pFiltro2.
        linhas << (primeira ? QString() : conectorSql(conector)) + QStringLiteral("  ") + identificador(campo) + QLatin1Char(' ')
                      + QString::fromLatin1(operador->sql) + QLatin1Char(' ') + valores;
    }

    QStringList linhas;
    std::vector<db::Param> parametros;

private:
    // A new parameter with the typed text as the field's kind needs it; gives its place in the
    // statement.
    QString parametro(const QString& texto, db::DataType tipo)
    {
        db::Param param(nomeLivre());
        if (tipo == db::DataType::Date || tipo == db::DataType::DateTime) {
            const QDate data = QDate::fromString(texto.trimmed(), QStringLiteral("d/M/yyyy"));
            if (!data.isValid()) {
                const QString aviso = Framework::tr("Data Inválida!\n\rFormato válido : DD/MM/AAAA");
                platform::showMessage(aviso, platform::MessageIcon::None);
                throw platform::SilentAbort();
            }
            param.setAsDate(data);
        } else if (numerico(tipo) && platform::writtenAsNumber(texto)) {
            // Read here rather than by the server, which would take "NaN" and refuse "1,5"; the
            // server gets the number in its own notation, still untyped, as the field's type.
            const std::optional<double> numero = platform::parseNumber(texto);
            if (!numero) {
                platform::showMessage(platform::invalidNumberMessage(texto), platform::MessageIcon::Error);
                throw platform::SilentAbort();
            }
            param.setAsString(db::valueToText(*numero));
        } else {
            // Untyped text: the server reads it as the field's type.
            param.setAsString(texto);
        }
        // Stored only once the text has been converted, so a rejected value leaves no parameter
        // behind. The colon belongs to the statement, not to the parameter's name.
        parametros.push_back(param);
        return QLatin1Char(':') + param.name();
    }

    QString nomeLivre()
    {
        QString nome;
        // The counter moves on at each try and does not go back, so names within one clause
        // differ. If the statement already uses pFiltro1, the first new name is pFiltro2.
        do
            nome = QStringLiteral("pFiltro") + QString::number(++ultimo_);
        while (usados_.contains(nome, Qt::CaseInsensitive));
        return nome;
    }

    QStringList usados_;
    int ultimo_ = 0;
};

// Sets the parameters of the query that these lists name; a later list wins.
void atribui(db::Query& query, std::initializer_list<const std::vector<db::Param>*> listas)
{
    // Values whose name is absent from the statement are passed over, such as those of a WHERE
    // part that was just replaced.
    for (const std::vector<db::Param>* lista : listas)
        for (const db::Param& param : *lista)
            if (db::Param* alvo = query.params().find(param.name()))
                alvo->assign(param);
}

ui::GridColumn coluna(const QString& caption, const QString& field, int width, const QStringList& pickList = {})
{
    ui::GridColumn column;
    column.caption = caption;
    column.fieldName = field;
    column.width = width;
    column.pickList = pickList;
    return column;
}

QToolButton* botaoNavegador(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(hint);
    return button;
}

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : TFilter(parent)
{
    setWindowTitle(Framework::tr("Filtro"));
    configuraTabelaCriterios(Q_Criterio, Upd_Criterio);
    Q_Criterio.onNewRecord = [this](db::Query&) { novoCriterio(); };
    Q_Criterio.fieldOptions(QStringLiteral("operador")).onChange = [this](db::Field&) { operadorAlterado(); };
    // The read-only state belongs to the field, not to a row, so it is worked out again when the
    // current row changes and when the query is reset.
    connect(&Q_Criterio, &db::Query::currentRowChanged, this, &TF_FiltroGlobal2::atualizaValoresEditaveis);
    connect(&Q_Criterio, &db::Query::reset, this, &TF_FiltroGlobal2::atualizaValoresEditaveis);

    auto* titulo = new QLabel(Framework::tr("Critério de Seleção"), Panel_Client);
    B_InsereCriterio = botaoNavegador(Panel_Client, "B_InsereCriterio", QStringLiteral("+"), Framework::tr("Inserir"));
    B_ExcluiCriterio = botaoNavegador(Panel_Client, "B_ExcluiCriterio", QStringLiteral("-"), Framework::tr("Excluir"));
    connect(B_InsereCriterio, &QToolButton::clicked, this, platform::guarded(this, &TF_FiltroGlobal2::insereCriterio));
    connect(B_ExcluiCriterio, &QToolButton::clicked, this, platform::guarded(this, &TF_FiltroGlobal2::excluiCriterio));
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(titulo);
    cabecalho->addStretch();
    cabecalho->addWidget(B_InsereCriterio);
    cabecalho->addWidget(B_ExcluiCriterio);

    GridCriterio = new ui::DbGrid(Panel_Client);
    GridCriterio->setObjectName(QStringLiteral("GridCriterio"));
    GridCriterio->setQuery(&Q_Criterio);
    // The columns must be added in the order of Coluna, because the pick list and the blocked
    // cells are addressed by those numbers.
    GridCriterio->addColumn(coluna({}, QStringLiteral("conector"), 45, {QStringLiteral("E"), QStringLiteral("OU")}));
    GridCriterio->addColumn(coluna(Framework::tr("Campo"), QStringLiteral("campo"), 180));
    GridCriterio->addColumn(coluna(Framework::tr("Operador"), QStringLiteral("operador"), 120, nomesDosOperadores()));
    GridCriterio->addColumn(coluna(Framework::tr("Valor"), QStringLiteral("valor1"), 180));
    GridCriterio->addColumn(coluna({}, QStringLiteral("valor2"), 180));
    // Runs for each cell painted and looks at that cell's own row, so blocked cells show in all
    // rows, not just the current one.
    GridCriterio->setCellStyleHook([this](const ui::GridCell& cell, ui::CellStyle& style) {
        if (valorBloqueado(cell.row(), cell.column()))
            style.background = palette().color(QPalette::Window);
    });
    QTableView* view = GridCriterio->view();
    // Room for the header, eight rows and the frame on both sides: with a header of 24, rows of 30
    // and a frame of 1 the height is 24 + 240 + 2 = 266.
    GridCriterio->setFixedHeight(view->horizontalHeader()->sizeHint().height()
                                 + 8 * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth());
    // Without tracking, Qt reports mouse moves only while a button is held, and the cursor would
    // not change on hovering. The filter sits on the viewport because that is where a scroll area
    // receives the mouse.
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(this);

    clientLayout()->addLayout(cabecalho);
    clientLayout()->addWidget(GridCriterio);
}

// The list's query must be open enough to know its fields, and it must outlive the call, since the
// OK handler works on it through the stored pointer.
void TF_FiltroGlobal2::Filtro(db::Query& MTable)
{
    tabela_ = &MTable;
    QStringList campos;
    for (int i = 0; i < MTable.fieldCount(); ++i)
        campos << MTable.field(i).name();
    // The first field starts off new rows; a query without fields gives an empty name, not an
    // error.
    CampoDefault = campos.value(0);
    ui::GridColumn campo = GridCriterio->column(kCampo);
    campo.pickList = campos;
    GridCriterio->model()->setColumn(kCampo, campo);
    ParametersValues.assign(MTable.params().begin(), MTable.params().end());
    // A copy, so that each press of OK starts from the statement as it was on entry, even after a
    // refused attempt.
    sql_ = MTable.sql();
    // The caller may have filled the criteria before this call, as TF_EntryGrid5 does; an open
    // table is left as it is.
    if (!Q_Criterio.isActive())
        Q_Criterio.open();
    Q_Criterio.first();
    // Cleared before the dialog runs, so a cancel reads as false; the OK handler sets it once the
    // list has opened.
    OK = false;
    platform::dialogs().exec(*this);
}

void TF_FiltroGlobal2::B_OKClick()
{
    Q_Criterio.checkBrowseMode();
    // The statement up to its WHERE marker, and its ORDER BY part, which comes back after the
    // new WHERE part.
    QStringList cabeca = sql_;
    QStringList cauda;
    const qsizetype orderBy = ultimaLinhaCom(sql_, kMarcadorOrderBy);
    const qsizetype where = ultimaLinhaCom(sql_, kMarcadorWhere);
    if (orderBy > 0) {
        cauda = sql_.mid(orderBy);
        cabeca.resize(orderBy);
    }
    if (where > 0 && where < cabeca.size())
        cabeca.resize(where);

    // Only the parts that stay are searched, so the names of the old WHERE part are free to be
    // used again.
    ClausulaWhere clausula(db::parameterNames((cabeca + cauda).join(QLatin1Char('\n'))));
    try {
        for (int row = 0; row < Q_Criterio.recordCount(); ++row) {
            const QString campo = texto(row, QStringLiteral("campo")).trimmed();
            // An unknown field name is treated as text here and left for the trial statement to
            // refuse.
            const db::Field* field = tabela_->findField(campo);
            clausula.acrescenta(texto(row, QStringLiteral("conector")), campo, texto(row, QStringLiteral("operador")),
                                texto(row, QStringLiteral("valor1")), texto(row, QStringLiteral("valor2")),
                                field ? field->dataType() : db::DataType::String);
        }
        QryTeste.setConnection(&tabela_->connection());
        QryTeste.setReadOnlyOpen(true);
        // Without criteria rows there is no WHERE yet, so the test condition opens one; otherwise
        // it joins with AND. The ORDER BY tail takes no part in the trial.
        QryTeste.setSql(cabeca + clausula.linhas
                        + QStringList{clausula.linhas.isEmpty() ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0")});
        // The order matters: the saved values may include a pFiltro1 from an earlier filter, and
        // this clause's own pFiltro1 has to overwrite it.
        atribui(QryTeste, {&ParametersValues, &clausula.parametros});
        QryTeste.open();
        QryTeste.close();
    } catch (const platform::Error&) {
        // Up to here the list's query has not been given anything new, so a refused criterion
        // leaves the list as it was and the dialog open.
        platform::showMessage(Framework::tr("Erro no Critério de Seleção!"), platform::MessageIcon::Error);
        throw platform::SilentAbort();
    }
    const QStringList anterior = tabela_->sql();
    tabela_->setSql(cabeca + clausula.linhas + cauda);
    atribui(*tabela_, {&ParametersValues, &clausula.parametros});
    // The list's criteria are read read-only, now and on every reopen.
    tabela_->setReadOnlyOpen(true);
    try {
        tabela_->open();
    } catch (const platform::Error&) {
        // Puts back the statement and the parameter values it had, reopens the list, and passes
        // the original error on. OK stays false, so the caller does not remember these criteria.
        tabela_->setSql(anterior);
        atribui(*tabela_, {&ParametersValues});
        tabela_->open();
        throw;
    }
    OK = true;
    accept();
}

QString TF_FiltroGlobal2::texto(int row, const QString& campo) const
{
    // Reads by row number and leaves the current row where it is, which the grid's painting and
    // the loop in the OK handler both depend on.
    return db::valueToText(Q_Criterio.valueAt(row, Q_Criterio.fieldByName(campo).index()));
}

void TF_FiltroGlobal2::insereCriterio()
{
    Q_Criterio.append();
    GridCriterio->setFocus();
}

void TF_FiltroGlobal2::excluiCriterio()
{
    // A row still being inserted is tested for by itself, so that it can be dropped even if the
    // table holds no other.
    if (Q_Criterio.state() == db::State::Insert || !Q_Criterio.isEmpty())
        Q_Criterio.deleteRecord();
}

// Gives a new row a usable start: the first field compared for equality. The connector is set on
// the first row as well, where the clause ignores it.
void TF_FiltroGlobal2::novoCriterio()
{
    Q_Criterio.fieldByName(QStringLiteral("conector")).setValue(QStringLiteral("E"));
    Q_Criterio.fieldByName(QStringLiteral("campo")).setValue(CampoDefault);
    Q_Criterio.fieldByName(QStringLiteral("operador")).setValue(QStringLiteral("IGUAL"));
}

void TF_FiltroGlobal2::operadorAlterado()
{
    // Drops values the new operator does not take, which would otherwise linger in cells the user
    // can no longer edit. Going from ENTRE to IGUAL clears valor2; going to NULO clears both.
    const QString operador = Q_Criterio.fieldByName(QStringLiteral("operador")).asString();
    if (operador == QLatin1String("NULO"))
        Q_Criterio.fieldByName(QStringLiteral("valor1")).clear();
    if (operador != QLatin1String("ENTRE"))
        Q_Criterio.fieldByName(QStringLiteral("valor2")).clear();
    atualizaValoresEditaveis();
}

// Only the current row is edited, so the values' fields take the state its operator gives them.
void TF_FiltroGlobal2::atualizaValoresEditaveis()
{
    // With the query closed the row is -1, and the test on it keeps the operator from being read;
    // both fields are then left writable.
    const int row = Q_Criterio.isActive() ? Q_Criterio.currentRow() : -1;
    Q_Criterio.fieldOptions(QStringLiteral("valor1")).readOnly = row >= 0 && valorBloqueado(row, kValor1);
    Q_Criterio.fieldOptions(QStringLiteral("valor2")).readOnly = row >= 0 && valorBloqueado(row, kValor2);
}

// No first value for "NULO"; a second value only for "ENTRE".
bool TF_FiltroGlobal2::valorBloqueado(int row, int column) const
{
    if (column != kValor1 && column != kValor2)
        return false;
    // ENTRE blocks neither cell, NULO blocks both, and the other operators block only the second.
    const QString operador = texto(row, QStringLiteral("operador"));
    return column == kValor1 ? operador == QLatin1String("NULO") : operador != QLatin1String("ENTRE");
}

bool TF_FiltroGlobal2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched == GridCriterio->view()->viewport()) {
        QWidget* viewport = GridCriterio->view()->viewport();
        const QModelIndex index = GridCriterio->view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Over empty space the index is invalid and the normal cursor returns. The event still
        // goes on to the base class, so the grid handles the move as usual.
        if (index.isValid() && valorBloqueado(index.row(), index.column()))
            viewport->setCursor(Qt::ForbiddenCursor);
        else
            viewport->unsetCursor();
    }
    return TFilter::eventFilter(watched, event);
}
