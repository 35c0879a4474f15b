/*
 * Gives filter criteria an editable table with nothing stored behind it: the select supplies just
 * the columns, and cached updates hold the rows. Both tables of a copy are expected to have the
 * same column order.
 */
#include "criterios.h"

#include "platform/db/query.h"

void configuraTabelaCriterios(db::Query& criterios, db::UpdateSql& update)
{
    // The three statements are bare SQL comments: they let the query accept changes while writing
    // nothing to the database.
    update.modifySql = {QStringLiteral("/* inserido para permitir alterar */")};
    update.insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    update.deleteSql = {QStringLiteral("/* inserido para permitir excluir */")};
    criterios.setCachedUpdates(true);
    criterios.setUpdateObject(&update);
    criterios.setSql({QStringLiteral("select cast(' ' as varchar(2)) conector,"),
                      QStringLiteral("       cast(' ' as varchar(30)) campo,"),
                      QStringLiteral("       cast(' ' as varchar(15)) operador,"),
                      QStringLiteral("       cast(' ' as varchar(40)) valor1,"),
                      QStringLiteral("       cast(' ' as varchar(40)) valor2"),
                      QStringLiteral("  from dual"),
                      QStringLiteral(" where 1 = 0")});
}

void copiaCriterios(db::Query& origem, db::Query& destino)
{
    // Closing drops the old rows, and reopening finds none because the select returns no row. The
    // copy leaves origem at its end.
    destino.close();
    destino.open();
    for (origem.first(); !origem.eof(); origem.next()) {
        destino.append();
        for (int i = 0; i < origem.fieldCount() && i < destino.fieldCount(); ++i)
            destino.field(i).setValue(origem.field(i).value());
        destino.post();
    }
}
