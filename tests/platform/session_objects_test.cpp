#include "platform/db/query.h"
#include "test_database.h"

#include <gtest/gtest.h>

namespace {

using testsupport::TestDatabase;

QVariant valueOn(db::Connection& connection, const QString& sql)
{
    db::Query q;
    q.setConnection(&connection);
    q.setSqlText(sql);
    q.open();
    return q.field(0).value();
}

TEST(KeyLists, EachSessionSeesOnlyItsOwnRows)
{
    auto buyerA = TestDatabase::instance().connect();
    auto buyerB = TestDatabase::instance().connect();
    buyerA->exec(QStringLiteral("insert into kolmo.clausula_in (chave, numero) values (99, 1), (99, 2)"));
    buyerB->exec(QStringLiteral("insert into kolmo.clausula_in (chave, numero) values (99, 7)"));

    EXPECT_EQ(valueOn(*buyerA, "select string_agg(cast(numero as text), ',' order by numero) from kolmo.clausula_in where chave = 99").toString(), QString("1,2"));
    EXPECT_EQ(valueOn(*buyerB, "select string_agg(cast(numero as text), ',') from kolmo.clausula_in where chave = 99").toString(), QString("7"));

    buyerA->exec(QStringLiteral("delete from kolmo.clausula_in where chave = 99"));
    EXPECT_EQ(valueOn(*buyerB, "select count(*) from kolmo.clausula_in where chave = 99").toDouble(), 1.0);
    EXPECT_EQ(valueOn(*buyerA, "select count(*) from kolmo.clausula_in where chave = 99").toDouble(), 0.0);
}

TEST(KeyLists, RowsOfAClosedSessionAreNotSeenByANewOne)
{
    {
        auto gone = TestDatabase::instance().connect();
        gone->exec(QStringLiteral("insert into kolmo.clausula_in (chave, caracter) values (5, 'X')"));
    }
    auto next = TestDatabase::instance().connect();
    EXPECT_EQ(valueOn(*next, "select count(*) from kolmo.clausula_in where chave = 5").toDouble(), 0.0);
}

TEST(ServerClock, FrozenForOneSessionOnly)
{
    auto frozen = TestDatabase::instance().connect();
    auto live = TestDatabase::instance().connect();
    frozen->exec(QStringLiteral("select kolmo.congela_relogio('2027-01-01 00:00:05')"));
    EXPECT_EQ(valueOn(*frozen, "select kolmo.sysdate()").toDateTime(), db::naive(QDate(2027, 1, 1), QTime(0, 0, 5)));
    const QDateTime now = valueOn(*live, "select kolmo.sysdate()").toDateTime();
    EXPECT_LT(std::abs(now.secsTo(db::naive(QDateTime::currentDateTime()))), 120) << "the other session keeps the real time";
    frozen->exec(QStringLiteral("select kolmo.congela_relogio(null)"));
    EXPECT_LT(std::abs(valueOn(*frozen, "select kolmo.sysdate()").toDateTime().secsTo(db::naive(QDateTime::currentDateTime()))), 120);
}

}  // namespace
