#pragma once

#include <QStringList>

// The quotation map's statements for N participants. Parameters of both: ano_processo,
// numero_processo and, when N > 0, data_base (the process opening date) and converter ('N' one
// currency, 'S' several).
//
// The materials: one row per material of the process (and unit of quotation) with the requested
// quantities, the first winning position, the ideal value (the least non-zero converted total),
// their sum over the process, the traced materials and the last purchase; ordered by name.
QStringList ComandoConsultaMateriais(int totalFornecedores);

// The items (N > 0): one row per item row of participants k = 1..N (codigo_material, ordem),
// with the participant's fields under their stems ("valor_unitario_") and the distance of its
// converted total from the material's ideal value (percentual_menor_valor_).
QStringList ComandoItensParticipantes(int totalFornecedores);
