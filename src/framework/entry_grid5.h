#pragma once

#include "entry_grid.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

// List form of the newer generation: it owns its main query (cached updates, update object
// UPD_MainTable filled by the concrete form) and keeps the last filter's criteria.
class TF_EntryGrid5 : public EntryGrid {
    Q_OBJECT

public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);

    db::UpdateSql UPD_MainTable;
    db::Query Q_Criterio_Filtro2;
    db::UpdateSql Upd_Criterio;

    QToolButton* B_Localiza;
    QToolButton* B_Pesquisa_Principal;

    void Ativa_Desativa_Botoes();
    // Title click of a grid: sorts by the column's field.
    void CliqueTitulo(ui::DbGrid* grid, int column);
    // Title click of a grid with sort indicators: descending after ascending, else ascending.
    void CliqueTituloCxGrid(ui::DbGrid* grid, int column);

    virtual void B_LocalizaClick() {}
    // Filters MainTable through the criteria dialog, which starts from the last filter's criteria.
    void B_FiltroClick() override;

    // "Listagem " in the language of the screen: the prefix of the listing's title.
    QString prefixoTituloRelatorio() const override;

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
    void retranslate() override;

private:
    db::Query mainTable_;
};
