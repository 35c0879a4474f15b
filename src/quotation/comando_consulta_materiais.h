#pragma once

#include <QStringList>

// The quotation map's statement for N participants. Parameters: ano_processo, numero_processo
// and, when N > 0, data_base (the process opening date) and converter ('N' one currency, 'S'
// several).
//
// N = 0: one row per material of the process (and unit of quotation) with the requested
// quantities, the ideal value and its sum (both 0), the traced materials and the last purchase;
// ordered by name.
//
// N > 0: two kinds of rows in one result, each kind's columns null on the other kind's rows:
// - the material rows, with the columns above, the first winning position, the ideal value (the
//   least non-zero converted total) and linha_material, the row's place in the name order;
// - the item rows of participants k = 1..N (codigo_material_item, ordem_item), with the
//   participant's fields under their stems ("valor_unitario_") and the distance of its converted
//   total from the material's ideal value (percentual_menor_valor_).
// ParticipantesLadoALado makes the map's rows of it.
QStringList ComandoConsultaMateriais(int totalFornecedores);
