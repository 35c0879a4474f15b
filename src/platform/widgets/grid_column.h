#pragma once

#include "check_values.h"

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStringList>

namespace ui {

enum class SortOrder { None, Ascending, Descending };

// A summary shown in the footer under a column.
struct FooterSummary {
    enum Kind { None, Count, Sum };
    Kind kind = None;
    // ",0.00", "Total: ,0"...; empty shows a count plainly and a sum in the column's format.
    QString format{};
    // The field summed or counted; empty: the column's own. A count counts non-null values.
    QString fieldName{};
};

// One column of a grid: which field it shows and how.
struct GridColumn {
    QString name{};  // how screens find the column ("DTVMaintableSITUACAO_COMPRA")
    QString caption{};
    QString fieldName{};
    int width = 64;  // pixels
    Qt::Alignment alignment = {};  // none: the field's, else numbers right and the rest left
    bool visible = true;
    bool readOnly = false;
    QString displayFormat{};  // overrides the field's
    bool checkBox = false;    // a tick box storing checkValues
    CheckValues checkValues{};
    bool postOnCheck = false;  // a tick posts the row at once
    QStringList pickList{};    // edited with a drop-down of these texts
    // Numbers and dates are never cut: their column grows to the widest. A text column cuts a
    // long text (its whole shows in the cell's hint) unless it is kept whole too (short codes).
    bool keepWhole = false;
    // An unbound column of push buttons showing the caption (the title stays empty); a click
    // reports DbGrid::buttonClicked for the current row.
    bool button = false;
    FooterSummary footer{};
    SortOrder sortOrder = SortOrder::None;  // the indicator in the title; the grid never sorts
};

// How one cell is drawn; a default-constructed style leaves the grid's look.
struct CellStyle {
    QColor background{};
    QColor text{};
    bool bold = false;
    QIcon icon{};
};

}  // namespace ui
