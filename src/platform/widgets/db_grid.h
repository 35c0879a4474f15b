#pragma once

#include "grid_cell.h"
#include "grid_column.h"

#include <QList>
#include <QWidget>
#include <span>

class QTableView;

namespace db {
class Query;
}

namespace ui {

class GridColumnSizer;
class GridFooter;
class GridView;
class QueryModel;

// A grid over a query, with a footer row of column summaries under it.
//
// The grid's current row and the query's follow each other. Columns are defined in code and may
// be added, hidden and shown again at any time. A title click is reported (titleClicked); the
// grid never sorts rows itself, the caller rewrites its SQL and sets the column's sort indicator.
// Editable cells are edited through the query: typing puts it in edit and moving to another row
// posts as the query always does. Style and hint hooks decide a cell's look and tooltip.
// Numbers, dates and captions are never cut: their columns grow (see GridColumnSizer).
class DbGrid : public QWidget {
    Q_OBJECT

public:
    explicit DbGrid(QWidget* parent = nullptr);

    void setQuery(db::Query* query);
    db::Query* query() const;
    // The table itself (row height, fonts, double clicks...) and its model.
    QTableView* view() const;
    QueryModel* model() const { return model_; }

    int addColumn(const GridColumn& column);
    // Several at once, in order (a grid of many columns lays itself out once); gives the first's
    // index.
    int addColumns(std::span<const GridColumn> columns);
    int columnCount() const;
    const GridColumn& column(int index) const;
    // By the column's name, else by its field name; -1 when none.
    int findColumn(const QString& name) const;
    void clearColumns();
    void setColumnVisible(int index, bool visible);
    void setColumnReadOnly(int index, bool readOnly);
    // A new caption (a language change re-labels the titles).
    void setColumnCaption(int index, const QString& caption);
    void setSortOrder(int index, SortOrder order);

    // A read-only grid edits no cell.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    // Several rows may be selected (Ctrl and Shift with clicks and arrows).
    void setMultiSelect(bool multiSelect);
    bool isMultiSelect() const;
    // The selected rows of the query, in ascending order.
    QList<int> selectedRows() const;

    // The visible columns share the grid's width in proportion to their widths, none narrower
    // than its content.
    void setFitColumnsToWidth(bool fit);
    // The narrowest the grid may be with every shown column whole.
    int neededWidth() const;
    // Its rows scroll with the leader's (a grid over the same query), either way; its own
    // vertical scroll bar is hidden.
    void scrollRowsWith(DbGrid& leader);

    // The footer is hidden until shown.
    void setFooterVisible(bool visible);
    bool isFooterVisible() const;
    QString footerText(int column) const;

    void setCellStyleHook(CellStyleHook hook);
    void setCellHintHook(CellHintHook hook);

signals:
    void titleClicked(int column);
    // The button of a button column was clicked on the current row.
    void buttonClicked(int column);
    void neededWidthChanged(int width);

private:
    void updateColumn(int index, const std::function<void(GridColumn&)>& change);

    QueryModel* model_;
    GridView* view_;
    GridFooter* footer_;
    GridColumnSizer* sizer_;
};

}  // namespace ui
