#pragma once

#include <QString>

namespace spreadsheet {

// How the writer shows a cell.
struct CellFormat {
    bool bold = false;
    // A number format such as "#,##0.00"; empty: the general format (for dates: "dd/mm/yyyy").
    QString numberFormat;

    bool operator==(const CellFormat&) const = default;
};

}  // namespace spreadsheet
