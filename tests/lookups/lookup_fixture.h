#pragma once

#include "scripted_dialogs.h"
#include "test_database.h"

namespace db { class Query; }
namespace ui { class DbGrid; }

// A session table of five materials for the lookups to list:
//   1 PARAFUSO SEXTAVADO  10/05/2024  active
//   2 PORCA               01/06/2024  active
//   3 ARRUELA LISA        15/06/2024  inactive
//   4 CAIXA D'AGUA        20/07/2024  active
//  12 Parafuso Fino       (no date)   inactive
class LookupTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override;

    // The codes (column "Código") of the rows the query lists, ascending, separated by blanks.
    static QString codigos(const db::Query& query);
    // A mouse click on the title of a grid's column.
    static void clicaTitulo(ui::DbGrid& grid, int column);

    testsupport::ScriptedDialogs dialogs;
};
