#pragma once

#include <QVariant>

namespace db { class Query; }

// The lookups of the request screens over a fixed statement whose parameters the caller bound;
// the column `coluna` (1-based) of the row picked, NULL when none.

// Lookup dialog 1: the search word goes to the statement's :wordsearch.
QVariant PesquisaPorPalavra(db::Query& consulta, int coluna);
// Lookup dialog 2: a free search on any column of the statement.
QVariant PesquisaPorColuna(db::Query& consulta, int coluna);
