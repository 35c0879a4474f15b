/*
 * Loads one fixed statement of the material rows, by name, into a new query that the caller owns.
 */
#include "instrucao_materiais.h"

#include "platform/db/query.h"
#include "platform/sql_resource.h"

std::unique_ptr<db::Query> InstrucaoMateriais(const char* nome)
{
    auto query = std::make_unique<db::Query>();
    query->setSql(platform::sqlResource(QStringLiteral(":/sql/quotation/materiais/%1.sql").arg(QLatin1String(nome))));
    return query;
}
