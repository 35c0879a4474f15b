/*
 * Keeps the table's current cell and a database query's current row in step, and settles an open
 * editor when the query changes. A move in the grid reaches the query through currentChanged. A
 * move of the query comes back through the model's signals to showQueryRow, which sets showing_ so
 * that the resulting currentChanged is not sent on again. When the query refuses a move, refused_
 * carries that to the end of the mouse or key handler, where the selection is put right.
 */
#include "grid_view.h"

#include "grid_delegate.h"
#include "query_model.h"
#include "platform/gui/action_guard.h"
#include "platform/db/query.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <utility>

namespace ui {

GridView::GridView(QueryModel* model, QWidget* parent)
    : QTableView(parent), model_(model), delegate_(new GridDelegate(model, this))
{
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionBehavior(SelectRows);  // also keeps a title click from selecting a column
    setSelectionMode(SingleSelection);
    // No SelectedClicked: its delayed start would drop keys typed right after a click.
    setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed);
    setSortingEnabled(false);
    verticalHeader()->hide();
    setWordWrap(false);  // a long text ends in "..." on its one line, and shows whole in its hint
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    // Connected after setModel, so on a reset the view's own slot runs first and showQueryRow
    // finds the old current index already cleared.
    connect(model_, &QueryModel::currentRowChanged, this, &GridView::showQueryRow);
    connect(model_, &QueryModel::modelReset, this, &GridView::showQueryRow);
    connect(model_, &QueryModel::rowsInserted, this, &GridView::showQueryRow);
    connect(model_, &QueryModel::rowsRemoved, this, &GridView::showQueryRow);
    connect(model_, &QueryModel::updateRecordRequested, this, &GridView::writeOpenEditor);
    connect(model_, &QueryModel::queryStateChanged, this, &GridView::dropEditorUnlessEditing);
}

void GridView::showQueryRow()
{
    const db::Query* query = model_->query();
    const int row = query && query->isActive() ? query->currentRow() : -1;
    if (row < 0 || row >= model_->rowCount() || (currentIndex().isValid() && currentIndex().row() == row))
        return;
    const int column = currentIndex().isValid() ? currentIndex().column() : firstVisibleColumn();
    QScopedValueRollback<bool> showing(showing_, true);
    selectionModel()->setCurrentIndex(model_->index(row, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(currentIndex());
}

int GridView::cellWidthHint(const QModelIndex& index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return delegate_->sizeHint(option, index).width() + (showGrid() ? 1 : 0);
}

// Walks the header in visual order, since the user may have moved columns, but returns the logical
// index the model understands; 0 when all are hidden.
int GridView::firstVisibleColumn() const
{
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            return header->logicalIndex(visual);
    return 0;
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);  // writes and closes an editor left behind
    db::Query* query = model_->query();
    if (showing_ || model_->isApplyingQueryChange() || !current.isValid() || !query || !query->isActive()
        || current.row() == query->currentRow())
        return;
    if (!platform::guard([&] { query->setCurrentRow(current.row()); })) {
        refused_ = true;
        showQueryRow();
    }
}

// The base handler is still running when currentChanged goes back to the query's row, and may then
// select the row that was clicked. This brings the selection back to the current cell; the flag is
// cleared on the way, so other presses change nothing.
void GridView::keepQueryRowSelected()
{
    if (!std::exchange(refused_, false) || !currentIndex().isValid())
        return;
    selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    keepQueryRowSelected();
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    QTableView::keyPressEvent(event);
    keepQueryRowSelected();
}

void GridView::writeOpenEditor()
{
    QWidget* editor = delegate_->openEditor();
    if (!editor)
        return;
    // The editor closes only after setCellText returns, so a text it rejects with an exception is
    // not lost with the editor.
    model_->setCellText(delegate_->openEditorIndex(), GridDelegate::editorText(editor));
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GridView::dropEditorUnlessEditing()
{
    const db::Query* query = model_->query();
    const bool editing = query && (query->state() == db::State::Edit || query->state() == db::State::Insert);
    // closeEditor alone commits nothing, so the typed text is discarded here.
    if (QWidget* editor = delegate_->openEditor(); editor && !editing)
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

}  // namespace ui
