#pragma once

#include "detail_grid.h"

namespace db { class Query; }

// Detail form of the newer generation.
class TF_DetailGrid5 : public DetailGrid {
    Q_OBJECT

public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr) : DetailGrid(Generation::Five, parent) {}

    // Deletes the current row, asking first when Pergunta is true, else taking Retorno as the
    // answer (6 = Yes).
    void ExcluiRegistro(db::Query* mTable, bool Pergunta, int Retorno);
    // Title click of a grid: sorts its query by the column's field.
    void CliqueTitulo(db::Query& dataSet, const QString& fieldName);
};
