#include "pesquisa_solicitacao.h"

#include "framework/pesquisa_global.h"

namespace {

// The parameters are bound on the lookup's own query, which keeps them when the lookup wraps
// the statement (the wrapped text uses the same names).
void copiaParametros(db::Query& origem, db::Query& destino, const QString& excluido)
{
    destino.setSql(origem.sql());
    for (const db::Param& parametro : origem.params())
        if (parametro.name().compare(excluido, Qt::CaseInsensitive) != 0)
            destino.paramByName(parametro.name()).assign(parametro);
}

}  // namespace

QVariant PesquisaPorPalavra(db::Query& consulta, int coluna)
{
    copiaParametros(consulta, F_PesquisaGlobal->Query, QStringLiteral("wordsearch"));
    F_PesquisaGlobal->ResultField = coluna;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}
