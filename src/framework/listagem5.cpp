/*
 * The three entry points differ only in the rules they pass to copiaGradeParaListagem, which does
 * all the layout; what happens to columns wider than the page is therefore the same for each.
 */
#include "listagem5.h"

#include "grid_listing.h"

void TF_Listagem5::CriaRelatorio(const ui::DbGrid& Grid)
{
    copiaGradeParaListagem(*this, Grid, {GridListingRules::Columns::All, GridListingRules::Alignment::NumbersRight});
}

void TF_Listagem5::CriaRelatorio_2(const ui::DbGrid& cxGridTV)
{
    copiaGradeParaListagem(*this, cxGridTV,
                           {GridListingRules::Columns::All, GridListingRules::Alignment::TextNumbersAndDatesRight});
}

void TF_Listagem5::CriaRelatorio_3(const ui::DbGrid& cxGridBDTV)
{
    copiaGradeParaListagem(*this, cxGridBDTV,
                           {GridListingRules::Columns::Visible, GridListingRules::Alignment::TextNumbersAndDatesRight});
}
