#pragma once

#include "detail_grid.h"

// Detail form of the older generation.
class TF_DetailGrid2 : public DetailGrid {
    Q_OBJECT

public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr) : DetailGrid(Generation::Two, parent) {}

    // Asks "Deseja excluir registro?" and deletes the current row.
    void ExcluiRegistro(db::Query* mTable);
};
