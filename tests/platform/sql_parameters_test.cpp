/*
 * Checks how named parameters in a statement become numbered positions and how their values reach
 * the server. The parameterised cases call parseSql alone and compare the rewritten text and the
 * names it found. The others go through db::Query against a real server: each sets the SQL, deals
 * with its parameters by name and then opens the query.
 */
#include "platform/db/query.h"
#include "platform/db/sql_parameters.h"
#include "platform/errors.h"
#include "test_database.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* sql;
    const char* text;
    // Holds each distinct name once, in the order of its position, so the first entry belongs to
    // $1.
    QStringList names;
};

class ParameterParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParameterParsing, TurnsNamesIntoPositions)
{
    const ParseCase& c = GetParam();
    const db::ParsedSql parsed = db::parseSql(QString::fromUtf8(c.sql));
    EXPECT_EQ(parsed.text, QString::fromUtf8(c.text));
    EXPECT_EQ(parsed.names, c.names);
}

// Names match whatever their case and keep the first spelling: :x, :X and :y give $1, $1 and $2
// with the names x and y. Colons inside quoted text, quoted identifiers, dollar-quoted bodies and
// comments, nested ones included, are left alone. Elsewhere a doubled colon stands for a single
// one, so a::b becomes a:b and does not act as a cast. An assignment := or a colon followed by a
// space starts no parameter.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterParsing,
    ::testing::Values(
        ParseCase{"select * from t where a = :a and b = :b", "select * from t where a = $1 and b = $2", {"a", "b"}},
        ParseCase{"where a = :x or b = :X or c = :y", "where a = $1 or b = $1 or c = $2", {"x", "y"}},
        ParseCase{"select '10::30' || :p", "select '10::30' || $1", {"p"}},
        ParseCase{"select 'it''s :not' , :yes", "select 'it''s :not' , $1", {"yes"}},
        ParseCase{"select a::b", "select a:b", {}},
        ParseCase{"select 1 -- :comment\n, :p", "select 1 -- :comment\n, $1", {"p"}},
        ParseCase{"select /* :c /* nested :d */ :e */ :f", "select /* :c /* nested :d */ :e */ $1", {"f"}},
        ParseCase{"select \"odd:name\" from t where k = :k", "select \"odd:name\" from t where k = $1", {"k"}},
        ParseCase{"do $$ begin x := :y; end $$; select :z", "do $$ begin x := :y; end $$; select $1", {"z"}},
        ParseCase{"select E'a\\':b', :c", "select E'a\\':b', $1", {"c"}},
        ParseCase{"select kolmo.pkg_erro__mensagem_erro(:1) mensagem from dual",
                  "select kolmo.pkg_erro__mensagem_erro($1) mensagem from dual", {"1"}},
        ParseCase{"v := 1; x = : y", "v := 1; x = : y", {}}));

class ParametersAgainstServer : public testsupport::DatabaseTest {};

TEST_F(ParametersAgainstServer, RepeatedNameBindsOneValue)
{
    db::Query q;
    q.setSqlText("select :v + 1 as a, :V * 2 as b");
    // One value serves both spellings: 2.5 + 1 gives 3.5 and 2.5 * 2 gives 5.
    q.paramByName("v").setAsFloat(2.5);
    q.open();
    EXPECT_DOUBLE_EQ(q.fieldByName("a").asFloat(), 3.5);
    EXPECT_DOUBLE_EQ(q.fieldByName("B").asFloat(), 5.0);
}

TEST_F(ParametersAgainstServer, UnboundParameterRefusesToRunAndNamesIt)
{
    db::Query q;
    q.setSqlText("select :given as a, :forgotten as b");
    q.paramByName("given").setAsString("x");
    // A try block is used because the message matters too: it has to name the parameter without a
    // value, not the one that was given.
    try {
        q.open();
        FAIL() << "opened with an unbound parameter";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QString("Parâmetro 'forgotten' sem valor"));
    }
    EXPECT_FALSE(q.isActive());
}

TEST_F(ParametersAgainstServer, ClearedParameterIsNull)
{
    db::Query q;
    q.setSqlText("select nvl(:p, 'vazio') as a");
    // Clearing counts as giving a value, namely null, so the query runs where an untouched
    // parameter would stop it.
    q.paramByName("p").clear();
    q.open();
    EXPECT_EQ(q.field(0).asString(), QString("vazio"));
}

TEST_F(ParametersAgainstServer, TextValueNeverBecomesStatementText)
{
    db::Query q;
    q.setSqlText("select cast(:p as text) as a");
    // Pasted into the statement, this text would close the quote and start a second command. Bound
    // as a value, it must come back unchanged.
    q.paramByName("p").setAsString("x'; drop table kolmo.kolmo_session; --");
    q.open();
    EXPECT_EQ(q.field(0).asString(), QString("x'; drop table kolmo.kolmo_session; --"));
    // The count would itself raise an error if the table had been dropped.
    EXPECT_EQ(scalar("select count(*) from kolmo.kolmo_session").toDouble(), 0.0);
}

TEST_F(ParametersAgainstServer, ValuesSurviveAnSqlChangeByName)
{
    db::Query q;
    q.setSqlText("select :a as a");
    q.paramByName("a").setAsFloat(7);
    // The parameter a appears in the new text too, so its 7 is kept and only b still needs a
    // value.
    q.setSql({"select :a as a, :b as b"});
    q.paramByName("b").setAsString("novo");
    q.open();
    EXPECT_EQ(q.fieldByName("a").asFloat(), 7.0);
    EXPECT_EQ(q.fieldByName("b").asString(), QString("novo"));
}

TEST_F(ParametersAgainstServer, TextKeyIsReadAsTheColumnsType)
{
    // A temporary table is visible only to the session that created it, so this works because exec
    // and the query use the same connection.
    exec("create temp table k (codigo numeric, nome varchar(20)); insert into k values (12, 'doze')");
    db::Query q;
    q.setSqlText("select nome from k where codigo = :1");
    // PostgreSQL has no comparison of numeric with text, so the value must reach the server
    // without being declared as text for it to be read as the number 12.
    q.paramByName("1").setAsString("12");
    q.open();
    EXPECT_EQ(q.field(0).asString(), QString("doze"));
}

}  // namespace
