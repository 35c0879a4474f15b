#pragma once

// A small list form and its detail form over a table of materials, as a concrete screen builds
// them on the framework.

#include "framework/detail_grid2.h"
#include "framework/entry_grid2.h"
#include "framework/entry_grid5.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

namespace ui {
class DbEdit;
class DbGrid;
}

namespace db { class Connection; }

// Creates the table the forms work on (temporary: each test connection has its own).
void criaTabelaMaterial(db::Connection& connection);

class F_MaterialDetalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit F_MaterialDetalhe(db::Query* lista);

    ui::DbEdit* E_Codigo;
    ui::DbEdit* E_Descricao;
    ui::DbGrid* G_Historico;
    int vezesMostrado = 0;

protected:
    void FormShow() override { ++vezesMostrado; }
};

class F_Material : public TF_EntryGrid2 {
    Q_OBJECT

public:
    F_Material();

    db::Query Q_Material;
    db::UpdateSql Upd_Material;
    ui::DbGrid* G_Material;
    F_MaterialDetalhe* Detalhe;

    void B_NovoClick() override { Detalhe->NovoRegistro(&Q_Material); }
    void B_AlteraClick() override { Detalhe->AlteraRegistro(&Q_Material); }
    void B_ExcluiClick() override { Detalhe->ExcluiRegistro(&Q_Material); }
};

class F_Material5 : public TF_EntryGrid5 {
    Q_OBJECT

public:
    F_Material5();

    ui::DbGrid* G_Material;
};
