/*
 * Reads the values of one grid row from the model by field name; a cell can therefore look at
 * other fields of its row besides its own column's.
 */
#include "grid_cell.h"

#include "query_model.h"

namespace ui {

const GridColumn& GridCell::definition() const { return model_.column(column_); }

QVariant GridCell::value() const { return model_.fieldValue(row_, definition().fieldName); }

QVariant GridCell::value(const QString& fieldName) const { return model_.fieldValue(row_, fieldName); }

QString GridCell::text(const QString& fieldName) const { return db::valueToText(value(fieldName)); }

double GridCell::number(const QString& fieldName) const
{
    const QVariant v = value(fieldName);
    // A null counts as 0.0.
    return db::isNullValue(v) ? 0.0 : v.toDouble();
}

}  // namespace ui
