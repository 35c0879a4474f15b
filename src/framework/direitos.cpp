/*
 * Fetches the three flags as one row from the database; NVL turns a null flag into 0, so only a
 * value of 1 bars the action.
 */
#include "direitos.h"

#include "platform/db/query.h"

Direitos LeDireitos()
{
    db::Query query;
    query.setSqlText(QStringLiteral(
        "SELECT NVL(kolmo.pkg_kolmo__get_no_insert(),0) NO_INSERT, NVL(kolmo.pkg_kolmo__get_no_update(),0) NO_UPDATE, "
        "NVL(kolmo.pkg_kolmo__get_no_delete(),0) NO_DELETE from DUAL"));
    query.open();
    const auto barred = [&query](const char* name) { return query.fieldByName(QLatin1String(name)).asFloat() == 1; };
    return {barred("NO_INSERT"), barred("NO_UPDATE"), barred("NO_DELETE")};
}
