#pragma once

class TF_Relatorio_Default;
namespace ui { class DbGrid; }

// How a listing copies a grid onto paper: which columns, and how their captions and values are
// aligned.
struct GridListingRules {
    enum class Columns { Visible, All };
    enum class Alignment {
        AsGrid,                   // captions as the grid's titles, values as its cells
        NumbersRight,             // number fields right, the rest left
        TextNumbersAndDatesRight  // text, number, date and date-time fields right, the rest left
    };
    Columns columns;
    Alignment alignment;
};

// Fills the listing's column header and detail from the grid: for each column in order, its
// caption (bold) and its field with the column's display format, as wide as the column and
// placed after the previous one. A column that does not fit turns the page to landscape (once);
// one that still does not fit is left out, and so is every one after it. The listing reads the
// grid's query; without one it stays empty.
void copiaGradeParaListagem(TF_Relatorio_Default& listagem, const ui::DbGrid& grid, GridListingRules rules);
