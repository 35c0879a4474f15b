/*
 * Gets a Yes, asked or supplied, before the shared delete, and passes title clicks to the shared
 * query reordering.
 */
#include "detail_grid5.h"

#include "platform/gui/dialog_service.h"
#include "sql_ordering.h"


void TF_DetailGrid5::ExcluiRegistro(db::Query* mTable, bool Pergunta, int Retorno)
{
    // With Pergunta false no box appears: Retorno 6 deletes the row, while 7 leaves it.
    const int answer = Pergunta ? static_cast<int>(platform::dialogs().message(IDS_0(), platform::MessageIcon::Question,
                                                                                {platform::Button::Yes, platform::Button::No}))
                                : Retorno;
    if (answer != static_cast<int>(platform::Button::Yes))
        return;
    excluiRegistro(mTable);
}

void TF_DetailGrid5::CliqueTitulo(db::Query& dataSet, const QString& fieldName)
{
    reordenaConsulta(dataSet, orderByCampo(fieldName), WhereMarker::WhenNoOrderBy);
}
