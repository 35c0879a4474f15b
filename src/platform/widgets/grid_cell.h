#pragma once

#include "grid_column.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace ui {

class QueryModel;

// A cell of a grid as a style or hint hook sees it: its place, its column and the values of the
// fields of its row.
class GridCell {
public:
    GridCell(const QueryModel& model, int row, int column) : model_(model), row_(row), column_(column) {}

    int row() const { return row_; }
    int column() const { return column_; }
    const GridColumn& definition() const;

    // The cell's own value.
    QVariant value() const;
    // Another field of the same row; null when the query has no such field.
    QVariant value(const QString& fieldName) const;
    QString text(const QString& fieldName) const;
    double number(const QString& fieldName) const;

private:
    const QueryModel& model_;
    int row_;
    int column_;
};

// Sets the style of a cell as it is drawn.
using CellStyleHook = std::function<void(const GridCell& cell, CellStyle& style)>;
// The hint (tooltip) of a cell; empty for none.
using CellHintHook = std::function<QString(const GridCell& cell)>;

}  // namespace ui
