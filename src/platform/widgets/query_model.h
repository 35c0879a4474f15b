#pragma once

#include "grid_cell.h"
#include "grid_column.h"
#include "platform/db/query.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <span>
#include <vector>

namespace ui {

// A table model over a query: one row per row of the query, one column per GridColumn. Values
// are read where the query keeps them (Query::valueAt) and formatted by the field's display
// format or the column's, so a cell costs the same on a query of any size. Follows the query's
// changes; an edit goes through the query (edit, Field::setValue), never around it.
class QueryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The cell's value as the query holds it.
    static constexpr int ValueRole = Qt::UserRole;
    // A column title's field name (a program that drives the screens finds a column by it).
    static constexpr int FieldNameRole = Qt::UserRole;

    explicit QueryModel(QObject* parent = nullptr);

    void setQuery(db::Query* query);
    db::Query* query() const { return query_; }

    int addColumn(const GridColumn& column);
    // Several at once, in order: the views lay their sections out once. Gives the first's index.
    int addColumns(std::span<const GridColumn> columns);
    void setColumn(int index, const GridColumn& column);
    void clearColumns();
    const GridColumn& column(int index) const { return columns_.at(index); }
    int findColumn(const QString& name) const;  // by name, then by field name; -1 when none

    // No cell of a read-only model is edited, whatever its column says.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    bool isColumnEditable(int column) const;
    // The field a column shows in the open query, or null.
    const db::Field* columnField(int column) const;

    CellStyleHook cellStyle;
    CellHintHook cellHint;

    // A field of a row by name; null when there is none.
    QVariant fieldValue(int row, const QString& fieldName) const;
    CellStyle styleOf(int row, int column) const;
    // The footer summary of a column, current with the query's rows (the row being edited too).
    QString footerText(int column) const;

    // Writes a typed text into the cell's field: moves the query to the row and puts it in edit
    // (unless the text is the field's value already). Throws platform::Error when the text is not
    // a value of the field. Does nothing on a cell that is not editable.
    void setCellText(const QModelIndex& index, const QString& text);
    // Ticks or clears a check-box cell the same way; posts when the column says so.
    void setCellChecked(const QModelIndex& index, bool checked);
    // Puts the query in edit on the cell's row, as an editor opens on it. Errors go to the error
    // handler; false when the query could not be put in edit.
    bool beginCellEdit(const QModelIndex& index);
    // While the model applies a change of the query's rows: the view must not move the query then.
    bool isApplyingQueryChange() const { return applying_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Errors go to the error handler and give false.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void footersChanged();
    // The query's current row moved.
    void currentRowChanged(int row);
    // The query asks for values typed but not yet written (before a post).
    void updateRecordRequested();
    // The query's state changed (edit, insert, browse...).
    void queryStateChanged();

private:
    bool hasCell(int row, int column) const;
    QString formatOf(int column) const;
    Qt::Alignment alignmentOf(int column) const;
    void resolveFields();
    // Index of the open query's field, -1 when closed or absent.
    int fieldIndexOf(const QString& name) const;
    static QVariant styleData(int role, const CellStyle& style);
    void invalidateFooters();
    void computeFooters() const;
    void moveTo(int row);
    void onReset();
    void onRowInserted(int row);
    void onRowRemoved(int row);
    void onRowChanged(int row);

    QPointer<db::Query> query_;
    std::vector<GridColumn> columns_;
    std::vector<int> fieldIndex_;   // per column, -1 when the query has no such field
    bool readOnly_ = false;
    bool applying_ = false;
    mutable std::vector<QString> footers_;
    mutable bool footersValid_ = false;
};

}  // namespace ui
