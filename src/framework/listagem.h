#pragma once

#include "relatorio_default.h"

namespace ui { class DbGrid; }

// The listing of the older list forms: a grid's visible columns, aligned as the grid shows them.
class TF_Listagem : public TF_Relatorio_Default {
public:
    void CriaRelatorio(const ui::DbGrid& Grid);
};
