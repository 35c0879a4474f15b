#pragma once

#include <QStringList>

// The comment lines around which the screens edit their SQL.
inline const QString kMarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// The last line holding the marker, -1 when none. The sort and filter of the list forms do not
// count a marker on the first line; the lookups do.
inline qsizetype ultimaLinhaCom(const QStringList& linhas, const QString& marcador, bool contaPrimeira = false)
{
    for (qsizetype i = linhas.size() - 1; i >= (contaPrimeira ? 0 : 1); --i)
        if (linhas[i].contains(marcador))
            return i;
    return -1;
}
