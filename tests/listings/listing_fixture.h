#pragma once

// Items to list, the list forms that show them, and a fixture whose writes vanish at its end.

#include "framework/entry_grid2.h"
#include "framework/entry_grid5.h"
#include "platform/db/query.h"
#include "platform/widgets/grid_column.h"
#include "scripted_dialogs.h"
#include "test_database.h"

#include <memory>

namespace ui { class DbGrid; }

namespace listingtest {

ui::GridColumn coluna(const QString& caption, const QString& field, int width, bool visible = true);

// Each test runs in a transaction that is never committed. criaItens() fills the temporary table
// item_listagem: codigo 1..n, descricao "Item <codigo>", unidade "UN", saldo = codigo * 10,
// preco = codigo * 1.5, entrega 01/03/2026 + codigo days, registro 01/03/2026 08:30 + codigo
// hours, ativo on even codes.
class ListingTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override;

    void criaItens(int quantidade);
    std::unique_ptr<db::Query> abreItens();

    testsupport::ScriptedDialogs dialogs;
};

// "Itens", a list form of each generation over item_listagem that prints: its grid G_Itens (set
// as Grid) shows "Código", "Descrição" and, hidden, "Saldo".
class F_Itens : public TF_EntryGrid2 {
    Q_OBJECT

public:
    F_Itens();

    db::Query Q_Itens;
    ui::DbGrid* G_Itens;
};

class F_Itens5 : public TF_EntryGrid5 {
    Q_OBJECT

public:
    F_Itens5();

    ui::DbGrid* G_Itens;
};

}  // namespace listingtest
