/*
 * Puts a Yes/No question before the shared delete; No keeps the row.
 */
#include "detail_grid2.h"

#include "platform/gui/dialog_service.h"

void TF_DetailGrid2::ExcluiRegistro(db::Query* mTable)
{
    if (!platform::askYesNo(IDS_0()))
        return;
    excluiRegistro(mTable);
}
