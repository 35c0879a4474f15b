/*
 * Delegates to copiaGradeParaListagem with rules that skip hidden columns and keep on-screen
 * alignment.
 */
#include "listagem.h"

#include "grid_listing.h"

void TF_Listagem::CriaRelatorio(const ui::DbGrid& Grid)
{
    copiaGradeParaListagem(*this, Grid, {GridListingRules::Columns::Visible, GridListingRules::Alignment::AsGrid});
}
