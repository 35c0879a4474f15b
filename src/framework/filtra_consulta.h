#pragma once

#include <QString>

class QWidget;
namespace db { class Query; }

// What a list remembers between uses of the shared filter dialog: the statement every filter
// wraps, the last criterion and the last ordering (a comma list of fields).
struct EstadoFiltro {
    const QString& sqlInicial;
    QString& criterio;
    QString& ordenacao;
};

// The shared filter dialog on `query` (hidden: applied at once with `condicao` as the extra
// condition). When the statement it returns differs from the query's, ignoring letter case, the
// criterion and ordering are remembered and the query reopens, read-only, on it; a statement
// the list refuses puts the previous one back. True when the statement changed.
bool FiltraConsulta(QWidget* parent, db::Query& query, EstadoFiltro estado, const QString& condicao, bool oculto);
