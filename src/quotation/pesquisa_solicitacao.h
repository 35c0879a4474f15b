#pragma once

#include <QVariant>

namespace db { class Query; }

// The word lookup of the request screens over a fixed statement whose parameters the caller
// bound (the search word goes to the statement's :wordsearch); the column `coluna` (1-based) of
// the row picked, NULL when none. The free search on any column is PesquisaComParametros.
QVariant PesquisaPorPalavra(db::Query& consulta, int coluna);