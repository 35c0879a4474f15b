/*
 * Opens separate sessions on the test database and plays them against each other to check what
 * each one can see. Rows written through kolmo.clausula_in and kolmo.kolmo_session must stay with
 * the session that wrote them, even when another session changes its settings or goes to the
 * tables underneath, and a clock frozen by one session must keep running for the others. The tests
 * write with exec() and read back with valueOn(), which names the connection to ask.
 */
#include "platform/db/query.h"
#include "test_database.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using testsupport::TestDatabase;

// Returns the first column of the first row. The aggregates passed here give one row even when
// nothing matches: count gives 0 and string_agg gives null, so an absent row shows up as a value
// that can be compared.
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
    // Both sessions use key 99 on purpose, so the key cannot tell their rows apart and only the
    // session can.
    buyerA->exec(QStringLiteral("insert into kolmo.clausula_in (chave, numero) values (99, 1), (99, 2)"));
    buyerB->exec(QStringLiteral("insert into kolmo.clausula_in (chave, numero) values (99, 7)"));

    EXPECT_EQ(valueOn(*buyerA, "select string_agg(cast(numero as text), ',' order by numero) from kolmo.clausula_in where chave = 99").toString(), QString("1,2"));
    EXPECT_EQ(valueOn(*buyerB, "select string_agg(cast(numero as text), ',') from kolmo.clausula_in where chave = 99").toString(), QString("7"));

    // The condition fits the rows of both sessions, but only A's two may go: B still counts 1 and
    // A counts 0.
    buyerA->exec(QStringLiteral("delete from kolmo.clausula_in where chave = 99"));
    EXPECT_EQ(valueOn(*buyerB, "select count(*) from kolmo.clausula_in where chave = 99").toDouble(), 1.0);
    EXPECT_EQ(valueOn(*buyerA, "select count(*) from kolmo.clausula_in where chave = 99").toDouble(), 0.0);
}

TEST(KeyLists, RowsOfAClosedSessionAreNotSeenByANewOne)
{
    {
        // Leaving the inner block destroys this connection, so its session has ended before the
        // next one opens.
        auto gone = TestDatabase::instance().connect();
        gone->exec(QStringLiteral("insert into kolmo.clausula_in (chave, caracter) values (5, 'X')"));
    }
    auto next = TestDatabase::instance().connect();
    EXPECT_EQ(valueOn(*next, "select count(*) from kolmo.clausula_in where chave = 5").toDouble(), 0.0);
}

// Whatever a session sets, the rows it reaches through the views are its own: the session is
// known by the backend it runs on, not by anything the session can change.
TEST(KeyLists, ASessionReachesOnlyItsOwnRowsWhateverItSets)
{
    auto buyerA = TestDatabase::instance().connect();
    auto buyerB = TestDatabase::instance().connect();
    buyerA->exec(QStringLiteral("insert into kolmo.clausula_in (chave, numero) values (77, 1), (77, 2)"));
    // Gives A a row in the second view as well, so that each pass of the loop below has something
    // of A's to miss in both.
    buyerA->exec(QStringLiteral("insert into kolmo.kolmo_session (name, c_value, n_value) values ('*BDE*USER NAME', 'COMPRADOR', 1)"));
    const QString sessionOfA = valueOn(*buyerA, "select kolmo.sessao_atual()").toString();
    // With an empty identifier the settings tried below would imitate nobody, and the loop would
    // pass without proving anything.
    ASSERT_FALSE(sessionOfA.isEmpty());

    // Each case sets one value by which B might be taken for A, and the last one blanks a setting.
    // The settings stay in force, so later cases run on top of the earlier ones.
    const struct {
        const char* setting;
        QString value;
    } cases[] = {
        {"kolmo.id_sessao", sessionOfA},
        {"kolmo.sessao", sessionOfA},
        {"application_name", sessionOfA},
        {"kolmo.id_sessao", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " = " + c.value.toStdString());
        db::Query set;
        set.setConnection(buyerB.get());
        // The false makes the setting last for the whole session and not just the current
        // transaction, so it still holds for the statements that follow. Unlike SET, set_config
        // accepts bound parameters.
        set.setSqlText(QStringLiteral("select set_config(:setting, :value, false)"));
        set.paramByName(QStringLiteral("setting")).setAsString(QString::fromUtf8(c.setting));
        set.paramByName(QStringLiteral("value")).setAsString(c.value);
        set.open();

        // B has written nothing, so any count above 0 would be rows of A.
        EXPECT_EQ(valueOn(*buyerB, "select count(*) from kolmo.clausula_in").toDouble(), 0.0);
        EXPECT_EQ(valueOn(*buyerB, "select count(*) from kolmo.kolmo_session").toDouble(), 0.0);
        // These statements have no condition, so they touch whatever the views let B reach. If A's
        // rows were among them, the check on A would find them gone, or "0,0" after the update,
        // instead of "1,2".
        buyerB->exec(QStringLiteral("delete from kolmo.clausula_in"));
        buyerB->exec(QStringLiteral("delete from kolmo.kolmo_session"));
        buyerB->exec(QStringLiteral("update kolmo.clausula_in set numero = 0"));

        EXPECT_EQ(valueOn(*buyerA, "select string_agg(cast(numero as text), ',' order by numero) from kolmo.clausula_in where chave = 77").toString(),
                  QString("1,2"));
        EXPECT_EQ(valueOn(*buyerA, "select c_value from kolmo.kolmo_session where name = '*BDE*USER NAME'").toString(), QString("COMPRADOR"));
        EXPECT_NE(valueOn(*buyerB, "select kolmo.sessao_atual()").toString(), sessionOfA);
    }
}

// An application user who goes to the tables under the views still reaches only its own rows.
TEST(KeyLists, AnApplicationUserReachesOnlyItsOwnRowsInTheTables)
{
    auto buyerA = TestDatabase::instance().connect();
    // Roles belong to the whole server and not to one database, so the process id keeps runs at
    // the same time from sharing a name.
    const QString role = QStringLiteral("comprador_sessao_%1").arg(QCoreApplication::applicationPid());
    // Creating a role that already exists is an error, so one left under this name has to go
    // first.
    buyerA->exec(QStringLiteral("drop role if exists %1").arg(role));
    // Membership in kolmo_user gives B the rights of an application user, and login lets it open a
    // session of its own.
    buyerA->exec(QStringLiteral("create role %1 login in role kolmo_user").arg(role));
    buyerA->exec(QStringLiteral("insert into kolmo.clausula_in (chave, numero) values (78, 1)"));
    buyerA->exec(QStringLiteral("insert into kolmo.kolmo_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '1', 1)"));
    const QString sessionOfA = valueOn(*buyerA, "select kolmo.sessao_atual()").toString();
    {
        // Logs in as the new role, so the checks in this block apply to an ordinary user and not
        // to the one the other tests connect as.
        auto buyerB = db::Connection::open(TestDatabase::instance().conninfo() + QStringLiteral(" user=") + role);
        buyerB->exec(QStringLiteral("insert into kolmo.clausula_in (chave, numero) values (78, 5)"));
        // There is no condition on the key, and A's row with key 78 lies in the same table, yet
        // only B's 5 may come back.
        EXPECT_EQ(valueOn(*buyerB, "select string_agg(cast(numero as text), ',') from kolmo.clausula_in_sessao").toString(), QString("5"));
        EXPECT_EQ(valueOn(*buyerB, "select count(*) from kolmo.kolmo_session_sessao").toDouble(), 0.0);
        buyerB->exec(QStringLiteral("delete from kolmo.clausula_in_sessao"));
        buyerB->exec(QStringLiteral("delete from kolmo.kolmo_session_sessao"));
        db::Query forged;
        forged.setConnection(buyerB.get());
        // Fills the sessao column outright with A's identifier. The insert has to fail, not be
        // stored under either session.
        forged.setSqlText(QStringLiteral("insert into kolmo.clausula_in_sessao (sessao, chave, numero) values (:sessao, 78, 9)"));
        forged.paramByName(QStringLiteral("sessao")).setAsString(sessionOfA);
        EXPECT_THROW(forged.execSql(), std::exception) << "a row written for another session";
    }
    // B's unconditional deletes and its refused insert must leave A with its single row: neither
    // an empty result nor "1,9".
    EXPECT_EQ(valueOn(*buyerA, "select string_agg(cast(numero as text), ',') from kolmo.clausula_in where chave = 78").toString(), QString("1"));
    EXPECT_EQ(valueOn(*buyerA, "select count(*) from kolmo.kolmo_session").toDouble(), 1.0);
    // B's session ended with the block above, so the role is no longer in use.
    buyerA->exec(QStringLiteral("drop role %1").arg(role));
}

TEST(ServerClock, FrozenForOneSessionOnly)
{
    auto frozen = TestDatabase::instance().connect();
    auto live = TestDatabase::instance().connect();
    frozen->exec(QStringLiteral("select kolmo.congela_relogio('2027-01-01 00:00:05')"));
    EXPECT_EQ(valueOn(*frozen, "select kolmo.sysdate()").toDateTime(), db::naive(QDate(2027, 1, 1), QTime(0, 0, 5)));
    const QDateTime now = valueOn(*live, "select kolmo.sysdate()").toDateTime();
    // The two minutes allow for the time between the readings and for small clock differences, and
    // abs() accepts either clock being ahead.
    EXPECT_LT(std::abs(now.secsTo(db::naive(QDateTime::currentDateTime()))), 120) << "the other session keeps the real time";
    // Passing null lifts the freeze, and the same session returns to the real time.
    frozen->exec(QStringLiteral("select kolmo.congela_relogio(null)"));
    EXPECT_LT(std::abs(valueOn(*frozen, "select kolmo.sysdate()").toDateTime().secsTo(db::naive(QDateTime::currentDateTime()))), 120);
}

}  // namespace
