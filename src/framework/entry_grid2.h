#pragma once

#include "entry_grid.h"

// List form of the older generation. The concrete form sets MainTable in its constructor.
class TF_EntryGrid2 : public EntryGrid {
    Q_OBJECT

public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);

    // The query the filter works on (MainTable unless set).
    db::Query* MainTableFiltro = nullptr;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;

    void SetMaintableFiltro(db::Query* query) { MainTableFiltro = query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }

    // Filters MainTableFiltro through the filter dialog: the last criterion, the chosen ordering
    // and the last extra condition wrap the initial statement; the query reopens only when its
    // statement changed.
    void B_FiltroClick() override;
    // The same without showing the dialog, with Condicao as the extra condition.
    void AplicaFiltro(const QString& Condicao);

    // Refreshes the current row of MainTable from the database, writing nothing.
    void AtualizaValueFields(const QString& pChaveUnica);

    // Title click of a grid: sorts by the column's field, ascending then descending.
    void OnCliqueTitulo(ui::DbGrid* grid, int column);
    // The same, always ascending.
    void OnCliqueTituloAscendente(ui::DbGrid* grid, int column);

protected:
    void FormShow() override;
    // This generation has no texts of its own in other languages: a concrete form that has them
    // sets its captions here (and leaves "&Altera" alone while NO_Update).
    void retranslate() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void filtra(const QString& condicao, bool oculto);
    void ordenaPorTitulo(ui::DbGrid* grid, int column, bool alternate);
};
