/*
 * Saves the query's row as a bookmark, renders, and then goes back to that bookmark if it is still
 * valid.
 */
#include "report_rendering.h"

#include "platform/db/query.h"
#include "platform/report/report.h"

#include <optional>

report::Document renderizaMantendoLinha(report::Report& relatorio)
{
    db::Query* query = relatorio.dataSource();
    std::optional<db::Bookmark> linha;
    // A closed query, or one with no current row, has no place to restore.
    if (query && query->isActive() && query->currentRow() >= 0)
        linha = query->bookmark();
    report::Document documento = relatorio.render();
    if (linha && query->bookmarkValid(*linha))
        query->gotoBookmark(*linha);
    return documento;
}
