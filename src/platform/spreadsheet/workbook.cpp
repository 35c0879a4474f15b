/*
 * Lookups on a workbook: a position without a cell gives a null pointer, and a cell that holds no
 * double an invalid QDateTime.
 */
#include "workbook.h"

#include "excel_date.h"

namespace spreadsheet {

const Cell* Sheet::cell(int row, int column) const
{
    const auto found = cells.find({row, column});
    return found == cells.end() ? nullptr : &found->second;
}

QDateTime Workbook::dateTime(const Cell& cell) const
{
    const double* serial = std::get_if<double>(&cell.value);
    return serial ? dateTimeOf(*serial, dates1904) : QDateTime();
}

}  // namespace spreadsheet
