/*
 * Turns a statement's name into its resource text, or into a new query holding that text; the
 * material variant only adds its folder to the name.
 */
#include "instrucoes.h"

#include "platform/db/query.h"
#include "platform/sql_resource.h"

QStringList SqlCotacao(const QString& nome)
{
    return platform::sqlResource(QStringLiteral(":/sql/quotation/%1.sql").arg(nome));
}

std::unique_ptr<db::Query> InstrucaoCotacao(const QString& nome)
{
    auto query = std::make_unique<db::Query>();
    query->setSql(SqlCotacao(nome));
    return query;
}

std::unique_ptr<db::Query> InstrucaoMateriais(const char* nome)
{
    return InstrucaoCotacao(QStringLiteral("materiais/") + QLatin1String(nome));
}
