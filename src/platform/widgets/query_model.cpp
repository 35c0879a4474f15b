/*
 * Presents the rows of a database query as a Qt table model and turns cell edits into edits of the
 * query's record. A column reaches its field through fieldIndex_, which resolveFields has to renew
 * when the columns or the query change, and the cell methods test hasCell before they touch the
 * query. A write first moves the query to the cell's row, then puts it in edit and sets the field.
 * Changes come back through the query's signals, which the slots at the end pass on to the views
 * while marking the footer summaries stale.
 */
#include "query_model.h"

#include "field_text.h"
#include "platform/gui/action_guard.h"
#include "platform/db/query.h"
#include "platform/display_format.h"
#include "platform/gui/standard_icon.h"

#include <QApplication>
#include <QFont>
#include <QScopedValueRollback>
#include <QStyle>
#include <optional>

namespace ui {

namespace {

bool isNumber(db::DataType type) { return type == db::DataType::Float || type == db::DataType::Integer; }

bool isEditing(const db::Query& query)
{
    return query.state() == db::State::Edit || query.state() == db::State::Insert;
}

}  // namespace

QueryModel::QueryModel(QObject* parent) : QAbstractTableModel(parent) {}

void QueryModel::setQuery(db::Query* query)
{
    beginResetModel();
    // Without this the former query would go on reporting its rows to this model, and a query set
    // twice would deliver each signal twice.
    if (query_)
        query_->disconnect(this);
    query_ = query;
    if (query_) {
        connect(query_, &db::Query::reset, this, &QueryModel::onReset);
        connect(query_, &db::Query::rowInserted, this, &QueryModel::onRowInserted);
        connect(query_, &db::Query::rowRemoved, this, &QueryModel::onRowRemoved);
        connect(query_, &db::Query::rowChanged, this, &QueryModel::onRowChanged);
        connect(query_, &db::Query::currentRowChanged, this, &QueryModel::currentRowChanged);
        connect(query_, &db::Query::updateRecordRequested, this, &QueryModel::updateRecordRequested);
        connect(query_, &db::Query::stateChanged, this, &QueryModel::queryStateChanged);
        // Qt clears a QPointer before it emits destroyed, so onReset finds query_ null and the
        // model becomes empty.
        connect(query_, &QObject::destroyed, this, &QueryModel::onReset);
    }
    resolveFields();
    endResetModel();
    invalidateFooters();
}

// ---- columns ----

int QueryModel::addColumn(const GridColumn& column) { return addColumns({&column, 1}); }

int QueryModel::addColumns(std::span<const GridColumn> columns)
{
    const int index = static_cast<int>(columns_.size());
    // An empty range would make the last index smaller than the first, which beginInsertColumns
    // does not accept. With 2 columns present and 3 added, the range is 2 to 4.
    if (columns.empty())
        return index;
    beginInsertColumns(QModelIndex(), index, index + static_cast<int>(columns.size()) - 1);
    columns_.insert(columns_.end(), columns.begin(), columns.end());
    // Has to happen before endInsertColumns: the views may read the new columns at once, and
    // columnField throws while fieldIndex_ is shorter than columns_.
    resolveFields();
    endInsertColumns();
    invalidateFooters();
    return index;
}

void QueryModel::setColumn(int index, const GridColumn& column)
{
    // at() throws on a bad index before anything has changed.
    columns_.at(index) = column;
    resolveFields();
    emit headerDataChanged(Qt::Horizontal, index, index);
    if (rowCount() > 0)
        emit dataChanged(this->index(0, index), this->index(rowCount() - 1, index));
    invalidateFooters();
}

void QueryModel::clearColumns()
{
    beginResetModel();
    columns_.clear();
    resolveFields();
    endResetModel();
    invalidateFooters();
}

// Two full passes, so a name in a later column wins over a field name in an earlier one: with
// field "id" in column 0 and a column named "id" at 3, the answer is 3.
int QueryModel::findColumn(const QString& name) const
{
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].fieldName.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void QueryModel::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    // The values are the same as before; the signal is for flags(), whose answer depends on
    // readOnly_.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// The column must be in range, because columnField throws otherwise; the callers in this class
// test hasCell first.
bool QueryModel::isColumnEditable(int column) const
{
    const db::Field* f = columnField(column);
    return !readOnly_ && f && !columns_[column].readOnly && !f->isReadOnly() && !f->isBlob();
}

void QueryModel::resolveFields()
{
    // Starts every column at -1, so a closed query leaves no index from its last opening, and
    // keeps the vector as long as columns_.
    fieldIndex_.assign(columns_.size(), -1);
    if (!query_ || !query_->isActive())
        return;
    for (size_t c = 0; c < columns_.size(); ++c)
        if (const db::Field* f = query_->findField(columns_[c].fieldName))
            fieldIndex_[c] = f->index();
}

int QueryModel::fieldIndexOf(const QString& name) const
{
    const db::Field* f = query_ && query_->isActive() ? query_->findField(name) : nullptr;
    return f ? f->index() : -1;
}

const db::Field* QueryModel::columnField(int column) const
{
    const int f = fieldIndex_.at(column);
    // The stored index is checked against the present field count, in case the query has fewer
    // fields than when it was resolved.
    return f >= 0 && query_ && f < query_->fieldCount() ? &query_->field(f) : nullptr;
}

// The column's range is tested before columnField, which would throw. The row is compared with the
// query's present count, so an index a view still holds for a row that is gone gives no cell.
bool QueryModel::hasCell(int row, int column) const
{
    return query_ && query_->isActive() && row >= 0 && row < query_->recordCount() && column >= 0
           && column < columnCount() && columnField(column);
}

QString QueryModel::formatOf(int column) const
{
    const GridColumn& c = columns_[column];
    const db::Field* f = columnField(column);
    // The column's own format wins. Without a field it is returned even when empty, so f is never
    // read as null.
    return !c.displayFormat.isEmpty() || !f ? c.displayFormat : f->options().displayFormat;
}

// The field's alignment counts only when the column sets none at all; then each missing direction
// is filled in separately. A column with just AlignTop over an Integer field becomes top and
// right, and a text field with nothing set becomes left and vertically centred.
Qt::Alignment QueryModel::alignmentOf(int column) const
{
    Qt::Alignment alignment = columns_[column].alignment;
    const db::Field* f = columnField(column);
    if (!alignment && f)
        alignment = f->options().alignment;
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= f && isNumber(f->dataType()) ? Qt::AlignRight : Qt::AlignLeft;
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    return alignment;
}

// ---- reading ----

QVariant QueryModel::fieldValue(int row, const QString& fieldName) const
{
    const int f = fieldIndexOf(fieldName);
    // f is -1 without an open query, so query_ is not null past the first test.
    if (f < 0 || row < 0 || row >= query_->recordCount())
        return {};
    return query_->valueAt(row, f);
}

CellStyle QueryModel::styleOf(int row, int column) const
{
    CellStyle style;
    if (cellStyle && hasCell(row, column))
        platform::guard([&] { cellStyle(GridCell(*this, row, column), style); });
    return style;
}

int QueryModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() || !query_ || !query_->isActive() ? 0 : query_->recordCount();
}

int QueryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant QueryModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    if (!hasCell(row, column))
        return {};
    const GridColumn& c = columns_[column];
    const db::Field& f = *columnField(column);
    switch (role) {
    case Qt::DisplayRole:
        // A check-box cell gives no text, as its value shows through CheckStateRole.
        return c.checkBox ? QVariant() : QVariant(db::Field::displayText(f.dataType(), formatOf(column), query_->valueAt(row, f.index())));
    case Qt::EditRole:
        return editText(f.dataType(), query_->valueAt(row, f.index()));
    case ValueRole:
        return query_->valueAt(row, f.index());
    case Qt::CheckStateRole:
        if (!c.checkBox)
            return {};
        return c.checkValues.isChecked(f.dataType(), query_->valueAt(row, f.index())) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignmentOf(column));
    case Qt::ToolTipRole: {
        if (!cellHint)
            return {};
        QString hint;
        platform::guard([&] { hint = cellHint(GridCell(*this, row, column)); });
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole:
    case Qt::DecorationRole:
        return styleData(role, styleOf(row, column));
    default:
        return {};
    }
}

// A painted cell asks for its roles together: the style hook runs once for all of them.
void QueryModel::multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const
{
    // Stays empty until a style role comes up, so a request without one never runs the style hook.
    std::optional<CellStyle> style;
    for (QModelRoleData& roleData : roleDataSpan) {
        const int role = roleData.role();
        if (role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::FontRole || role == Qt::DecorationRole) {
            if (!hasCell(index.row(), index.column())) {
                // Each role in the span has to be set or cleared, as the caller may reuse the
                // storage from another cell.
                roleData.clearData();
                continue;
            }
            if (!style)
                style = styleOf(index.row(), index.column());
            roleData.setData(styleData(role, *style));
        } else {
            roleData.setData(data(index, role));
        }
    }
}

// An unset colour, icon or weight gives an empty variant, which leaves the view's own default in
// place.
QVariant QueryModel::styleData(int role, const CellStyle& style)
{
    switch (role) {
    case Qt::BackgroundRole:
        return style.background.isValid() ? QVariant(style.background) : QVariant();
    case Qt::ForegroundRole:
        return style.text.isValid() ? QVariant(style.text) : QVariant();
    case Qt::FontRole: {
        if (!style.bold)
            return {};
        QFont bold;
        // Only the weight is set explicitly, so a delegate that resolves this font against the
        // view's keeps the view's family and size.
        bold.setBold(true);
        return bold;
    }
    case Qt::DecorationRole:
        return style.icon.isNull() ? QVariant() : QVariant(style.icon);
    default:
        return {};
    }
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const GridColumn& c = columns_[section];
    if (role == Qt::DisplayRole)
        return c.button ? QString() : c.caption;
    // Has the same number as ValueRole, but this one is asked of headers and the other of cells.
    if (role == FieldNameRole)
        return c.fieldName;
    if (role == Qt::DecorationRole && c.sortOrder != SortOrder::None)
        return platform::standardIcon(c.sortOrder == SortOrder::Ascending ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown);
    return {};
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // A check-box column is checkable but not editable, so the view's edit triggers open no text
    // editor on it. A cell without a field can still be selected.
    if (hasCell(index.row(), index.column()) && isColumnEditable(index.column()))
        flags |= columns_[index.column()].checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

// ---- footers ----

void QueryModel::invalidateFooters()
{
    // Cleared before the signal, so a listener that asks for footerText straight away gets a new
    // result. Several changes in a row cost one computation, at the next request.
    footersValid_ = false;
    emit footersChanged();
}

QString QueryModel::footerText(int column) const
{
    // The size test covers a view that asks while columns are being added, before
    // invalidateFooters has run.
    if (!footersValid_ || footers_.size() != columns_.size())
        computeFooters();
    return footers_.at(column);
}

void QueryModel::computeFooters() const
{
    footers_.assign(columns_.size(), QString());
    // Set before the early return, so the empty footers of a closed query count as computed too.
    footersValid_ = true;
    if (!query_ || !query_->isActive())
        return;
    const int rows = query_->recordCount();
    for (size_t c = 0; c < columns_.size(); ++c) {
        const FooterSummary& summary = columns_[c].footer;
        if (summary.kind == FooterSummary::None)
            continue;
        const QString name = summary.fieldName.isEmpty() ? columns_[c].fieldName : summary.fieldName;
        const int f = fieldIndexOf(name);
        if (f < 0)
            continue;
        double result = 0;
        for (int r = 0; r < rows; ++r) {
            const QVariant v = query_->valueAt(r, f);
            // Nulls are left out of both kinds: the values 10, null and 5 give a sum of 15 and a
            // count of 2.
            if (!db::isNullValue(v))
                result += summary.kind == FooterSummary::Count ? 1.0 : v.toDouble();
        }
        // A sum without a format of its own is shown like the column's values; a count is not,
        // since it is a number of rows and not an amount.
        const QString format = summary.format.isEmpty() && summary.kind == FooterSummary::Sum
                                   ? formatOf(static_cast<int>(c))
                                   : summary.format;
        footers_[c] = platform::formatFloat(format, result);
    }
}

// ---- editing ----

void QueryModel::moveTo(int row)
{
    // A move can post the row left behind, so none is made to the row the query is already on.
    // query_ must be set; the callers test hasCell first.
    if (query_->currentRow() != row)
        query_->setCurrentRow(row);
}

void QueryModel::setCellText(const QModelIndex& index, const QString& text)
{
    if (!hasCell(index.row(), index.column()) || !isColumnEditable(index.column()))
        return;
    db::Field& f = query_->field(fieldIndex_[index.column()]);
    // Parsed before the move, so a text that is no value of the field throws while the query is
    // still on its old row and state.
    const QVariant value = parseText(f.dataType(), text);
    moveTo(index.row());
    if (!isEditing(*query_)) {
        // Compared only after moveTo, because f holds the value of the current row. convertTo
        // gives both sides the field's type.
        if (db::convertTo(f.dataType(), value) == f.value())
            return;  // nothing changed: no reason to edit the row
        query_->edit();
    }
    f.setValue(value);
}

void QueryModel::setCellChecked(const QModelIndex& index, bool checked)
{
    if (!hasCell(index.row(), index.column()) || !isColumnEditable(index.column()))
        return;
    const GridColumn& c = columns_[index.column()];
    db::Field& f = query_->field(fieldIndex_[index.column()]);
    moveTo(index.row());
    query_->edit();
    f.setValue(c.checkValues.valueFor(checked));
    // Without postOnCheck the row stays in edit, to be posted later with its other changes.
    if (c.postOnCheck)
        query_->post();
}

bool QueryModel::beginCellEdit(const QModelIndex& index)
{
    if (!hasCell(index.row(), index.column()) || !isColumnEditable(index.column()))
        return false;
    // A refusal to leave the previous row ends in false as well, before edit() is reached.
    return platform::guard([&] {
        moveTo(index.row());
        query_->edit();
    });
}

// True means no error came up, so a text equal to the present value gives true too. dataChanged is
// emitted in onRowChanged, not here.
bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::EditRole)
        return platform::guard([&] { setCellText(index, value.toString()); });
    // A partially checked state counts as cleared, since only Qt::Checked is a tick.
    if (role == Qt::CheckStateRole)
        return platform::guard([&] { setCellChecked(index, value.toInt() == Qt::Checked); });
    return false;
}

// ---- following the query ----

void QueryModel::onReset()
{
    // The view's current cell changes during the reset, and GridView::currentChanged would take
    // that for a move by the user if this were not set.
    QScopedValueRollback<bool> applying(applying_, true);
    beginResetModel();
    resolveFields();
    endResetModel();
    invalidateFooters();
}

void QueryModel::onRowInserted(int row)
{
    {
        QScopedValueRollback<bool> applying(applying_, true);
        // Nothing happens between begin and end, because rowCount reads the query directly. The
        // inner block ends applying_ before footersChanged goes out.
        beginInsertRows(QModelIndex(), row, row);
        endInsertRows();
    }
    invalidateFooters();
}

void QueryModel::onRowRemoved(int row)
{
    {
        QScopedValueRollback<bool> applying(applying_, true);
        // The view picks another current row as this one goes; applying_ keeps that choice from
        // moving the query.
        beginRemoveRows(QModelIndex(), row, row);
        endRemoveRows();
    }
    invalidateFooters();
}

void QueryModel::onRowChanged(int row)
{
    // dataChanged needs valid corners, so it is skipped for a row out of range or a grid without
    // columns; the footers are renewed either way.
    if (row >= 0 && row < rowCount() && columnCount() > 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    invalidateFooters();
}

}  // namespace ui
