#pragma once

#include "platform/db/row_layout.h"

#include <memory>

// The map's rows from the map statement's two kinds of rows (laid out, then kept): each material
// row (its columns up to linha_material, in name order) followed, for k = 1..N, by participant
// k's fields from the item rows, named stem + k ("valor_unitario_3"). Where participant k has no
// item row for the material its fields take their empty values (0 for numbers, else null). A
// material that shows in two rows (two units of quotation) gets its items in both.
db::RowTable ParticipantesLadoALado(std::shared_ptr<const pg_result> mapa, int totalFornecedores);
