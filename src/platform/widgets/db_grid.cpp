/*
 * Joins a table view, its query model, a footer and a column sizer in one widget and passes most
 * calls on to them. The model keeps the definition of each column while the view keeps whether it
 * is hidden, so a change of visibility must reach both. Adding columns or showing and hiding them
 * ends with a new layout by the sizer.
 */
#include "db_grid.h"

#include "grid_column_sizer.h"
#include "grid_delegate.h"
#include "grid_footer.h"
#include "grid_view.h"
#include "query_model.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

// Each part takes earlier ones as arguments, and members are initialised in the order of their
// declarations, so these must stay in the order model, view, footer, sizer.
DbGrid::DbGrid(QWidget* parent)
    : QWidget(parent),
      model_(new QueryModel(this)),
      view_(new GridView(model_, this)),
      footer_(new GridFooter(view_, model_, this)),
      sizer_(new GridColumnSizer(view_, model_, footer_))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_);
    layout->addWidget(footer_);
    footer_->hide();
    // Giving the focus to the grid gives it to the table inside.
    setFocusProxy(view_);
    connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this, &DbGrid::titleClicked);
    connect(sizer_, &GridColumnSizer::neededWidthChanged, this, &DbGrid::neededWidthChanged);
    connect(view_->gridDelegate(), &GridDelegate::buttonClicked, this, [this](const QModelIndex& index) { emit buttonClicked(index.column()); });
}

void DbGrid::setQuery(db::Query* query)
{
    model_->setQuery(query);
    view_->showQueryRow();
}

db::Query* DbGrid::query() const { return model_->query(); }

QTableView* DbGrid::view() const { return view_; }

int DbGrid::addColumn(const GridColumn& column) { return addColumns({&column, 1}); }

int DbGrid::addColumns(std::span<const GridColumn> columns)
{
    const int first = model_->addColumns(columns);
    // The model numbers the new columns from first: two columns added after three others are 3 and
    // 4.
    for (size_t i = 0; i < columns.size(); ++i)
        view_->setColumnHidden(first + static_cast<int>(i), !columns[i].visible);
    // Laid out once for the whole batch, so adding many columns together costs less than one
    // addColumn call for each.
    sizer_->layOut();
    return first;
}

int DbGrid::columnCount() const { return model_->columnCount(); }

const GridColumn& DbGrid::column(int index) const { return model_->column(index); }

int DbGrid::findColumn(const QString& name) const { return model_->findColumn(name); }

void DbGrid::clearColumns() { model_->clearColumns(); }

void DbGrid::updateColumn(int index, const std::function<void(GridColumn&)>& change)
{
    // The change is made on a copy and handed back through setColumn, so the model takes part in
    // every change made this way.
    GridColumn column = model_->column(index);
    change(column);
    model_->setColumn(index, column);
}

void DbGrid::setColumnVisible(int index, bool visible)
{
    updateColumn(index, [visible](GridColumn& c) { c.visible = visible; });
    view_->setColumnHidden(index, !visible);
    sizer_->layOut();
}

void DbGrid::setColumnCaption(int index, const QString& caption)
{
    updateColumn(index, [&caption](GridColumn& c) { c.caption = caption; });
}

void DbGrid::setColumnReadOnly(int index, bool readOnly)
{
    updateColumn(index, [readOnly](GridColumn& c) { c.readOnly = readOnly; });
}

void DbGrid::setSortOrder(int index, SortOrder order)
{
    updateColumn(index, [order](GridColumn& c) { c.sortOrder = order; });
}

void DbGrid::setReadOnly(bool readOnly) { model_->setReadOnly(readOnly); }

bool DbGrid::isReadOnly() const { return model_->isReadOnly(); }

void DbGrid::setMultiSelect(bool multiSelect)
{
    view_->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool DbGrid::isMultiSelect() const { return view_->selectionMode() == QAbstractItemView::ExtendedSelection; }

QList<int> DbGrid::selectedRows() const
{
    QList<int> rows;
    for (const QItemSelectionRange& range : view_->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    // One row can lie in several ranges, and unique drops only equal neighbours, hence the sort:
    // 5, 2, 5 becomes 2, 5, 5 and then 2, 5.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void DbGrid::setFooterVisible(bool visible)
{
    footer_->setVisible(visible);
    sizer_->measure();
}

void DbGrid::setFitColumnsToWidth(bool fit) { sizer_->setFitToWidth(fit); }

int DbGrid::neededWidth() const { return sizer_->neededWidth(); }

void DbGrid::scrollRowsWith(DbGrid& leader)
{
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* own = view_->verticalScrollBar();
    QScrollBar* leaders = leader.view()->verticalScrollBar();
    // The bars drive each other without looping, because setValue emits valueChanged only when the
    // value differs.
    connect(leaders, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    connect(own, &QScrollBar::valueChanged, leaders, &QScrollBar::setValue);
    // The value is held to this bar's own range, and the link works both ways: a leader at 50 is
    // pulled back to 20 if this bar moves to its maximum of 20.
    own->setValue(leaders->value());
    sizer_->layOut();
}

// isVisible would also be false while the grid itself is not on screen; isHidden tells only what
// was asked of the footer.
bool DbGrid::isFooterVisible() const { return !footer_->isHidden(); }

QString DbGrid::footerText(int column) const { return model_->footerText(column); }

void DbGrid::setCellStyleHook(CellStyleHook hook)
{
    model_->cellStyle = std::move(hook);
    // Storing the hook does not tell the view anything, so the cells are repainted here.
    view_->viewport()->update();
}

void DbGrid::setCellHintHook(CellHintHook hook) { model_->cellHint = std::move(hook); }

}  // namespace ui
