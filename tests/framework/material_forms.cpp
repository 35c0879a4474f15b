/*
 * Builds the material table and two list forms over it. F_Material owns its query and update
 * statements and hands the query to one detail form, so list and detail share the current row and
 * the cache. F_Material5 gives its select to the MainTable that its base already has. Both lists,
 * and the detail form, get their grid from the same helper.
 */
#include "material_forms.h"

#include "platform/db/connection.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"

#include <QVBoxLayout>

void criaTabelaMaterial(db::Connection& connection)
{
    // The tests lean on these rows: code order differs from name order, which makes a sort
    // visible, and the primary key rejects a repeated code.
    connection.execScript(QStringLiteral(
        "create temp table material (codigo numeric primary key, descricao varchar(40) not null, saldo numeric);"
        "insert into material values (1, 'PARAFUSO', 10), (2, 'PORCA', 20), (3, 'ARRUELA', 30)"));
}

namespace {

const QStringList kSelect{"select codigo, descricao, saldo", "  from material"};

ui::GridColumn coluna(const QString& caption, const QString& field, int width)
{
    ui::GridColumn column;
    column.caption = caption;
    column.fieldName = field;
    column.width = width;
    return column;
}

ui::DbGrid* gradeDeMaterial(QWidget* parent, db::Query* query)
{
    auto* grid = new ui::DbGrid(parent);
    grid->setObjectName("G_Material");
    grid->setQuery(query);
    grid->addColumn(coluna("Código", "codigo", 60));
    grid->addColumn(coluna("Descrição", "descricao", 200));
    grid->addColumn(coluna("Saldo", "saldo", 80));
    return grid;
}

}  // namespace

F_MaterialDetalhe::F_MaterialDetalhe(db::Query* lista)
{
    E_Codigo = new ui::DbEdit(Panel_Client);
    E_Codigo->setObjectName("E_Codigo");
    E_Codigo->setField(lista, "codigo");
    E_Descricao = new ui::DbEdit(Panel_Client);
    E_Descricao->setObjectName("E_Descricao");
    E_Descricao->setField(lista, "descricao");
    G_Historico = gradeDeMaterial(Panel_Client, lista);
    clientLayout()->addWidget(E_Codigo);
    clientLayout()->addWidget(E_Descricao);
    clientLayout()->addWidget(G_Historico);
    FirstTabField = E_Codigo;
}

F_Material::F_Material()
{
    setWindowTitle("Materiais");
    Upd_Material.insertSql = {"insert into material (codigo, descricao, saldo) values (:codigo, :descricao, :saldo)"};
    // old_codigo finds the row by the key it had before the edit, so codigo itself can be changed.
    Upd_Material.modifySql = {"update material set codigo = :codigo, descricao = :descricao, saldo = :saldo",
                              " where codigo = :old_codigo"};
    Upd_Material.deleteSql = {"delete from material where codigo = :old_codigo"};
    Q_Material.setCachedUpdates(true);
    Q_Material.setUpdateObject(&Upd_Material);
    Q_Material.setSql(kSelect);
    MainTable = &Q_Material;
    G_Material = gradeDeMaterial(Panel_Client, &Q_Material);
    clientLayout()->addWidget(G_Material);
    Grid = G_Material;
    connect(G_Material, &ui::DbGrid::titleClicked, this, [this](int column) { OnCliqueTitulo(G_Material, column); });
    Detalhe = new F_MaterialDetalhe(&Q_Material);
    // setParent without flags would turn the form into a widget embedded in the list; passing its
    // own flags keeps it a separate window that the list owns and frees.
    Detalhe->setParent(this, Detalhe->windowFlags());
}

F_Material5::F_Material5()
{
    MainTable->setSql(kSelect + QStringList{"/* Clausula WHERE */"});
    G_Material = gradeDeMaterial(Panel_Client, MainTable);
    clientLayout()->addWidget(G_Material);
    cxGridTV = G_Material;
}
