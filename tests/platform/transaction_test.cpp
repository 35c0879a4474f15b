/*
 * Checks the guards that wrap work in a transaction. db::Transaction keeps its work only if
 * commit() is called and otherwise undoes it on leaving its scope, while db::ReadOnlyTransaction
 * refuses writes for as long as it lives. Both are tried alone and inside a transaction the caller
 * has already begun, where they may end or undo only their own part. The last group compares exec,
 * which takes one statement per call, with execScript, which runs them all.
 */
#include "platform/db/database_error.h"
#include "platform/db/transaction.h"
#include "test_database.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// What another session sees is what was committed: each case reads the table from a second
// connection.
class TransactionGuard : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Runs with no transaction open, so the empty table is already committed when other_ first
        // looks at it.
        exec("drop table if exists guarda; create table guarda (valor text)");
        other_ = testsupport::TestDatabase::instance().connect();
    }

    // Gives the stored values sorted and joined by commas, so the order of insertion does not
    // matter: caller followed by after reads "after,caller". string_agg over no rows is null,
    // which coalesce turns into an empty text.
    QString committed()
    {
        db::Result r = other_->exec(QStringLiteral("select coalesce(string_agg(valor, ',' order by valor), '') from guarda"));
        return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
    }
    // The value is placed between quotes in the statement text, so it must not contain a quote
    // itself.
    void insert(const char* valor) { exec(QStringLiteral("insert into guarda values ('%1')").arg(valor)); }

    std::unique_ptr<db::Connection> other_;
};

TEST_F(TransactionGuard, BeginsAndCommitsWhenNoTransactionIsOpen)
{
    {
        db::Transaction tx(connection());
        EXPECT_TRUE(tx.isOutermost());
        insert("a");
        EXPECT_EQ(committed(), "");
        tx.commit();
    }
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(committed(), "a");
}

TEST_F(TransactionGuard, AnExceptionRollsBackWhatTheGuardBegan)
{
    // The guard is destroyed while the exception leaves the inner block, so the rollback is
    // already done when the checks below run.
    EXPECT_THROW(
        {
            db::Transaction tx(connection());
            insert("a");
            throw std::runtime_error("falhou");
        },
        std::runtime_error);
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(committed(), "");
}

TEST_F(TransactionGuard, NestedInsideTheCallersTransactionDoesNotCommitIt)
{
    connection().startTransaction();
    insert("caller");
    {
        db::Transaction tx(connection());
        EXPECT_FALSE(tx.isOutermost());
        insert("guard");
        // For a nested guard this only keeps its row as part of the outer transaction. Nothing is
        // stored until the caller's own commit.
        tx.commit();
    }
    EXPECT_TRUE(connection().inTransaction()) << "the caller's transaction is the caller's to end";
    EXPECT_EQ(committed(), "");
    connection().commit();
    EXPECT_EQ(committed(), "caller,guard");
}

TEST_F(TransactionGuard, AnExceptionInsideTheCallersTransactionUndoesOnlyTheGuardsPart)
{
    connection().startTransaction();
    insert("caller");
    // After a failed statement PostgreSQL refuses everything else in the transaction until a
    // rollback. The later insert can therefore succeed only if the guard, on its way out, has
    // rolled back to the point where it began.
    try {
        db::Transaction tx(connection());
        insert("guard");
        exec("insert into guarda values (1/0)");   // the server refuses: the transaction is in error
        tx.commit();
        FAIL() << "the statement should have failed";
    } catch (const db::DatabaseError&) {
    }
    ASSERT_TRUE(connection().inTransaction());
    insert("after");   // still usable: only the guard's part was rolled back
    connection().commit();
    EXPECT_EQ(committed(), "after,caller");
}

TEST_F(TransactionGuard, ALostConnectionDuringRollbackKeepsTheOriginalError)
{
    try {
        // This guard has to roll back on a connection that is already dead. An exception leaving
        // its destructor while another is in flight would end the program, so the failure must
        // stay inside the guard.
        db::Transaction tx(connection());
        insert("a");
        // The session terminates itself, so this same call is the one that receives the error.
        exec("select pg_terminate_backend(pg_backend_pid())");
        FAIL() << "the terminated session should have raised";
    } catch (const db::DatabaseError& e) {
        EXPECT_FALSE(QString::fromStdString(e.what()).isEmpty());
    }
    // The server drops the uncommitted work of a session that ends, and other_ is a different
    // session that can still be asked.
    EXPECT_EQ(committed(), "");
}

// A read-only guard lets the statement read and refuses every write, whoever opened the
// transaction around it; the caller's own work and its right to write afterwards are untouched.
TEST_F(TransactionGuard, ReadOnlyGuardRefusesWritesAndEndsBeforeTheNextWrite)
{
    // Committed at once, since no transaction is open, which gives the guard one row to count.
    insert("antes");
    try {
        db::ReadOnlyTransaction readOnly(connection());
        db::Result r = connection().exec(QByteArrayLiteral("select count(*) from guarda"));
        EXPECT_EQ(QString::fromUtf8(PQgetvalue(r.get(), 0, 0)), "1");
        insert("dentro");
        FAIL() << "a write inside the read-only guard should have been refused";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("read-only transaction")) << e.message().toStdString();
    }
    EXPECT_FALSE(connection().inTransaction());
    insert("depois");
    EXPECT_EQ(committed(), "antes,depois");
}

TEST_F(TransactionGuard, ReadOnlyGuardInsideTheCallersTransactionKeepsItsWorkAndItsWrites)
{
    connection().startTransaction();
    insert("caller");
    try {
        // The refused insert puts the caller's transaction in error. The guard must both roll back
        // its own part and lift the read-only state before the catch block is reached, or the next
        // insert would fail too.
        db::ReadOnlyTransaction readOnly(connection());
        insert("dentro");
        FAIL() << "a write inside the read-only guard should have been refused";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("read-only transaction")) << e.message().toStdString();
    }
    ASSERT_TRUE(connection().inTransaction());
    insert("after");   // read-write again once the guard ended
    connection().commit();
    EXPECT_EQ(committed(), "after,caller");
}

struct ScriptCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* sql;
};

// The parameter comes from WithParamInterface because TransactionGuard is already a test class,
// and TestWithParam would bring in a second Test base.
class SeveralStatementsInOneCall : public TransactionGuard, public ::testing::WithParamInterface<ScriptCase> {};

// One call runs one statement: a second one hidden in the text makes the server refuse the whole
// text, so nothing of it runs. A script the program wrote runs whole through execScript.
TEST_P(SeveralStatementsInOneCall, AreRefusedByExecAndRunNothing)
{
    insert("a");
    try {
        connection().exec(QString::fromUtf8(GetParam().sql));
        FAIL() << "the server should have refused " << GetParam().sql;
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("multiple commands")) << e.message().toStdString();
    }
    EXPECT_EQ(committed(), "a");
    // Each script changes the single row "a" when it runs whole: the deletes leave nothing, the
    // insert gives "a,x" and the update gives "z".
    connection().execScript(QString::fromUtf8(GetParam().sql));
    EXPECT_NE(committed(), "a") << "the trusted script runs every statement";
}

// The cases vary what surrounds the semicolon: no space after it, another one inside a comment, a
// doubled quote before it, or a transaction written out in the text. The empty first argument
// means the suite has no prefix.
INSTANTIATE_TEST_SUITE_P(
    , SeveralStatementsInOneCall,
    ::testing::Values(ScriptCase{"DeleteAfterSelect", "select 1; delete from guarda"},
                      ScriptCase{"DeleteAfterSelectWithoutSpaces", "select 1;delete from guarda;"},
                      ScriptCase{"InsertAfterComment", "select 1 /* ; */; insert into guarda values ('x')"},
                      ScriptCase{"UpdateAfterDoubledQuote", "select 'a''b'; update guarda set valor = 'z'"},
                      ScriptCase{"DeleteInsideTransactionText", "begin; delete from guarda; commit"}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

}  // namespace
