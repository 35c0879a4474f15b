#include "platform/db/sql_parameters.h"
#include "platform/sql_resource.h"
#include "test_database.h"

#include <libpq-fe.h>

namespace {

class FixedStatements : public testsupport::DatabaseTest {};

// Every statement kept as a resource is prepared by the server: a typo or a column the schema
// lost shows here, not in front of a buyer.
TEST_F(FixedStatements, AllPrepareAgainstTheSchema)
{
    const QStringList paths = platform::sqlResources();
    ASSERT_FALSE(paths.isEmpty());
    int n = 0;
    for (const QString& path : paths) {
        const db::ParsedSql parsed = db::parseSql(platform::sqlResource(path).join('\n'));
        const QByteArray name = "stmt" + QByteArray::number(++n);
        PGresult* result = PQprepare(connection().handle(), name.constData(), parsed.text.toUtf8().constData(), 0, nullptr);
        EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << path.toStdString() << ": " << PQresultErrorMessage(result);
        PQclear(result);
    }
}

}  // namespace
