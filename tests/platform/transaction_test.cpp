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
        exec("drop table if exists guarda; create table guarda (valor text)");
        other_ = testsupport::TestDatabase::instance().connect();
    }

    QString committed()
    {
        db::Result r = other_->exec(QStringLiteral("select coalesce(string_agg(valor, ',' order by valor), '') from guarda"));
        return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
    }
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
        db::Transaction tx(connection());
        insert("a");
        exec("select pg_terminate_backend(pg_backend_pid())");
        FAIL() << "the terminated session should have raised";
    } catch (const db::DatabaseError& e) {
        EXPECT_FALSE(QString::fromStdString(e.what()).isEmpty());
    }
    EXPECT_EQ(committed(), "");
}

}  // namespace
