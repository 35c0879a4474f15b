#pragma once

#include "relatorio_default5.h"

namespace ui { class DbGrid; }

// The listing of the newer list forms, from a plain grid (CriaRelatorio), a table view
// (CriaRelatorio_2) or a banded view (CriaRelatorio_3).
class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    // Every column, hidden ones too; numbers right-aligned.
    void CriaRelatorio(const ui::DbGrid& Grid);
    // Every column; text, numbers and dates right-aligned.
    void CriaRelatorio_2(const ui::DbGrid& cxGridTV);
    // Visible columns; text, numbers and dates right-aligned.
    void CriaRelatorio_3(const ui::DbGrid& cxGridBDTV);
};
