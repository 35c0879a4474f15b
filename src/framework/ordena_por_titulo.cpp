/*
 * Re-sorts a grid's query when a column title is chosen, by rewriting the statement text and
 * reopening the query. ordenadoPorTitulo splits the SQL at its where and order by keywords and
 * rebuilds it with the new order; OrdenaPorTitulo swaps it in and carries the parameter values
 * across. If opening fails, the previous statement is restored and reopened, and the caller is
 * stopped with SilentAbort.
 */
#include "ordena_por_titulo.h"

#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/gui/dialog_service.h"
#include "platform/gui/wait_cursor.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

namespace {
const QString kWhere = QStringLiteral("where");
const QString kOrderBy = QStringLiteral("order by");
const QString kAscending = QStringLiteral(" ASC /* ORDER ASC */");
const QString kDescending = QStringLiteral(" DESC /* ORDER DESC */");
}  // namespace

QString ordenadoPorTitulo(const QString& sql, const QString& campo)
{
    const QString lower = sql.toLower();
    // Searched in the lower-case copy, but the positions cut the original, so names and literals
    // keep their case.
    const qsizetype where = lower.indexOf(kWhere);
    const qsizetype orderBy = lower.indexOf(kOrderBy);
    // Each keyword is followed by one blank (or line break) before its text.
    QString condicao;
    if (where >= 0) {
        const qsizetype inicio = where + kWhere.size() + 1;
        // Without a later order by, the length -1 takes everything to the end.
        condicao = sql.mid(inicio, orderBy > where ? orderBy - inicio : -1).trimmed();
    }
    const QString ordemAnterior = orderBy >= 0 ? sql.mid(orderBy + kOrderBy.size() + 1).trimmed() : QString();
    // When neither keyword exists the argument is -1, and left then returns the whole statement.
    QString ordenado = sql.left(where >= 0 ? where : orderBy);
    while (!ordenado.isEmpty() && ordenado.back().isSpace())  // repeated clicks add no blanks
        ordenado.chop(1);
    if (!condicao.isEmpty())
        ordenado += QStringLiteral(" where ") + condicao;
    // Repeated clicks on one column alternate.
    const QString sentido = sql.contains(QStringLiteral(" order by ") + campo + kAscending) ? kDescending : kAscending;
    if (ordemAnterior != campo)
        ordenado += QStringLiteral(" order by ") + campo + sentido;
    return ordenado;
}

void OrdenaPorTitulo(ui::DbGrid& Grid, int Column)
{
    db::Query* query = Grid.query();
    if (!query)
        return;
    const QString anterior = query->sqlText();
    // A statement that lost a parameter (a broken one) would drop its value: the values are kept
    // aside and given back.
    const db::Params parametros = query->params();
    // Matches parameters by name and skips those the new text lacks. The copy in parametros stays
    // untouched, so the same values can be given back a second time after a failure.
    const auto trocaInstrucao = [query, &parametros](const QString& sql) {
        query->setSqlText(sql);
        for (const db::Param& parametro : parametros)
            if (db::Param* mantido = query->params().find(parametro.name()))
                mantido->assign(parametro);
    };
    {
        // Lives only in this block, so it is gone before the error message appears.
        platform::WaitCursor wait;
        trocaInstrucao(ordenadoPorTitulo(anterior, QLatin1Char('"') + Grid.column(Column).fieldName + QLatin1Char('"')));
        try {
            query->open();
            return;
        } catch (const platform::Error&) {
        }
    }
    platform::dialogs().message(Framework::tr("Erro no filtro!"), platform::MessageIcon::Error, {platform::Button::Ok});
    trocaInstrucao(anterior);
    // An error raised here is not caught and reaches the caller in place of SilentAbort.
    query->open();
    throw platform::SilentAbort();
}
