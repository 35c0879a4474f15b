/*
 * Runs the older list form around the text of its SQL. FormShow keeps the statement found at show
 * time, reads the rights and opens MainTable; filters and the row refresh then build on that kept
 * statement. Title sorting rewrites the query's current text and remembers the field for the
 * filter. MainTable must be set before the first show.
 */
#include "entry_grid2.h"

#include "filtra_consulta.h"
#include "marcadores_sql.h"
#include "platform/db/query.h"
#include "platform/gui/wait_cursor.h"
#include "platform/widgets/db_grid.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace {
// The trailing SQL comments are also the sort's memory: ordenaPorTitulo searches the statement for
// the ascending text to choose the next direction.
const QString kAscending = QStringLiteral(" ASC /* ORDER ASC */");
const QString kDescending = QStringLiteral(" DESC /* ORDER DESC */");
}  // namespace

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : EntryGrid(Generation::Two, parent)
{
    // Printing starts disabled, and FormShow leaves both the button and Imprime1 alone, so a form
    // that enables B_Print must update the menu item too.
    B_Print->setEnabled(false);
    sincronizaMenu();
}

// The main query belongs to the concrete form, gone by the time this destructor runs: it is
// closed when the form closes.
void TF_EntryGrid2::closeEvent(QCloseEvent* event)
{
    EntryGrid::closeEvent(event);
    if (event->isAccepted() && MainTable)
        MainTable->close();
}

void TF_EntryGrid2::FormShow()
{
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    SQL_INICIAL_Filtro = MainTableFiltro->sqlText();
    QCoreApplication::processEvents();
    // Must come before the captions and buttons are set, since retranslate also depends on
    // NO_Update.
    leDireitos();
    B_Novo->setEnabled(!NO_Insert);
    // The concrete form's own "&Altera" in the language in use; "&Visualiza" for a user who may
    // not change.
    retranslate();
    if (NO_Update)
        B_Altera->setText(QStringLiteral("&Visualiza"));
    B_Exclui->setEnabled(!NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    MainTable->open();
}

void TF_EntryGrid2::retranslate()
{
    if (!NO_Update)
        B_Altera->setText(QStringLiteral("&Altera"));
}

void TF_EntryGrid2::B_FiltroClick() { filtra(ULTIMA_CONDICAO_EXTRA, false); }

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) { filtra(Condicao, true); }

void TF_EntryGrid2::filtra(const QString& condicao, bool oculto)
{
    // Only a hidden filter that reports success replaces the remembered condition, which later
    // uses of the dialog then pass on. Otherwise the previous one stays.
    if (FiltraConsulta(this, *MainTableFiltro, {SQL_INICIAL_Filtro, ULTIMO_CRITERIO_Filtro, ULTIMO_ORDER_BY_Filtro}, condicao, oculto)
        && oculto)
        ULTIMA_CONDICAO_EXTRA = condicao;
}

void TF_EntryGrid2::OnCliqueTitulo(ui::DbGrid* grid, int column) { ordenaPorTitulo(grid, column, true); }

void TF_EntryGrid2::OnCliqueTituloAscendente(ui::DbGrid* grid, int column) { ordenaPorTitulo(grid, column, false); }

void TF_EntryGrid2::ordenaPorTitulo(ui::DbGrid* grid, int column, bool alternate)
{
    platform::WaitCursor wait;
    const QString field = QLatin1Char('"') + grid->column(column).fieldName + QLatin1Char('"');
    db::Query& query = *grid->query();
    const QString sql = query.sqlText();
    QString direction;
    // For field NOME the first click finds no ascending text and sorts ASC, the second finds it
    // and sorts DESC, the third sorts ASC again. Without alternation the direction stays empty,
    // which SQL takes as ascending.
    if (alternate)
        direction = sql.contains(QStringLiteral("ORDER BY ") + field + kAscending) ? kDescending : kAscending;
    // Text from the marker on is the previous ordering and is cut off, so repeated sorts do not
    // nest. A statement without a marker is wrapped once as a subquery.
    const qsizetype marker = sql.indexOf(kMarcadorOrderBy);
    QString base = marker >= 0 ? sql.left(marker) : QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X");
    if (base.endsWith(QLatin1Char('\n')))
        base.chop(1);
    QStringList lines = base.split(QLatin1Char('\n'));
    lines << kMarcadorOrderBy << QStringLiteral("ORDER BY ") + field + direction;
    query.setSql(lines);
    query.open();
    if (MainTableFiltro == &query)
        ULTIMO_ORDER_BY_Filtro = field;
}

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica)
{
    db::UpdateSql* update = MainTable->updateObject();
    const QStringList modify = update->modifySql;
    db::Query current;
    // Puts the real update statement back on every way out, including the early return and an
    // exception.
    struct Restore {
        db::UpdateSql* update;
        QStringList modify;
        ~Restore() { update->modifySql = modify; }
    } restore{update, modify};
    current.setSql({QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" ) X"),
                    QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica")});
    // The initial statement's parameters come first in the wrapped text, so they are matched to
    // MainTable's by position; the added key parameter is recognised by name and takes the current
    // row's value.
    for (int i = 0; i < current.params().count(); ++i) {
        db::Param& param = current.params()[i];
        if (param.name() == QLatin1String("pChaveUnica")) {
            const db::Field& key = MainTable->fieldByName(pChaveUnica);
            param.setDataType(key.dataType());
            param.setValue(key.value());
        } else if (i < MainTable->params().count()) {
            param.assign(MainTable->params()[i]);
        }
    }
    current.open();
    if (current.isEmpty())
        return;
    // With this harmless statement in place, applying the edit settles the cached row without
    // sending the copied values back to their table.
    update->modifySql = {QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY")};
    MainTable->edit();
    for (int i = 0; i < current.fieldCount() && i < MainTable->fieldCount(); ++i)
        MainTable->field(i).setValue(current.field(i).value());
    MainTable->applyUpdates();
    MainTable->commitUpdates();
}
