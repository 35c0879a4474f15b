#include "filtra_consulta.h"

#include "filtro_global.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/gui/wait_cursor.h"

#include <QPlainTextEdit>

bool FiltraConsulta(QWidget* parent, db::Query& query, EstadoFiltro estado, const QString& condicao, bool oculto)
{
    const QString anterior = query.sqlText();
    TF_FiltroGlobal filtro(parent);
    filtro.SQL_MAINTABLE = estado.sqlInicial;
    filtro.MemoWhere->setPlainText(estado.criterio);
    filtro.CONDICAO_EXTRA = condicao;
    filtro.setOrdenacaoEscolhida(estado.ordenacao);
    QString sql;
    filtro.Filtro(query, oculto, sql);
    if (sql.compare(anterior, Qt::CaseInsensitive) == 0)
        return false;
    platform::WaitCursor wait;
    query.setSqlText(sql);
    for (const db::Param& param : filtro.ParametersValues) {
        if (db::Param* target = query.params().find(param.name()))
            target->assign(param);
    }
    // The list now carries the user's criterion: this and every later reopen read it read-only.
    query.setReadOnlyOpen(true);
    try {
        query.open();
    } catch (const platform::Error&) {
        // The criterion passed its test but the list refused it (a function that writes): the
        // list goes back to the statement it showed.
        query.setSqlText(anterior);
        query.open();
        throw;
    }
    estado.criterio = filtro.MemoWhere->toPlainText();
    estado.ordenacao = filtro.ordenacaoEscolhida();
    return true;
}
