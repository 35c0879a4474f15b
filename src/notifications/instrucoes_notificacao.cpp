/*
 * Builds a resource path from a statement's name, so both functions read the same text and neither
 * opens the query.
 */
#include "instrucoes_notificacao.h"

#include "platform/db/query.h"
#include "platform/sql_resource.h"

QStringList SqlNotificacao(const QString& nome)
{
    return platform::sqlResource(QStringLiteral(":/sql/notifications/%1.sql").arg(nome));
}

std::unique_ptr<db::Query> InstrucaoNotificacao(const QString& nome)
{
    auto query = std::make_unique<db::Query>();
    query->setSql(SqlNotificacao(nome));
    return query;
}
