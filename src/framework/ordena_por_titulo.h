#pragma once

#include <QString>

namespace ui { class DbGrid; }

// Title-click sort of a grid over a query: the statement's ORDER BY becomes the clicked column's
// field, ascending on the first click and descending on the next; the WHERE condition stays.
// When the sorted statement fails, says "Erro no filtro!", puts the previous statement back and
// ends the action silently.
void OrdenaPorTitulo(ui::DbGrid& Grid, int Column);

// The statement sorted by a field (given in double quotes), as OrdenaPorTitulo runs it.
QString ordenadoPorTitulo(const QString& sql, const QString& campo);
