/*
 * Checks how a query holds edits, inserts and deletes in memory and what reaches the table when
 * they are applied. The fixture opens a cached query over three rows, and the cases change rows
 * through it, then compare the table, read by a separate statement, with what the query still
 * holds. Changes go through post into the cache, applyUpdates writes them, and only commitUpdates
 * or cancelUpdates empties the cache. That split lets a failed write be corrected and applied
 * again.
 */
#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "test_database.h"

#include <gtest/gtest.h>

namespace {

class CachedUpdates : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The primary key provides the collisions the failing cases need, and the balance accepts
        // null because insertRow leaves it unset.
        exec("drop table if exists material; "
             "create table material (codigo numeric primary key, descricao varchar(40) not null, saldo numeric)");
        exec("insert into material values (1, 'PARAFUSO', 10), (2, 'PORCA', 20), (3, 'ARRUELA', 30)");
        // A plain parameter takes the field's current value and one with the OLD_ prefix the value
        // read from the database. The update needs both because the key itself may change: key 1
        // edited to 10 is written as "set codigo = 10 where codigo = 1". The delete spells its
        // parameter in lower case, which has to work as well.
        upd_.insertSql = {"insert into material (codigo, descricao, saldo)", "values (:codigo, :descricao, :saldo)"};
        upd_.modifySql = {"update material set codigo = :codigo, descricao = :descricao, saldo = :saldo",
                          " where codigo = :OLD_CODIGO"};
        upd_.deleteSql = {"delete from material where codigo = :old_codigo"};
        q_.setCachedUpdates(true);
        q_.setUpdateObject(&upd_);
        q_.setSqlText("select * from material order by codigo");
        q_.open();
    }

    // Gives the rows as "key=description/balance" in numeric key order, with "-" for a null
    // balance, so key 10 comes after 4. It reads the table and not the query, so changes still in
    // the cache do not show.
    QString table() { return scalar("select string_agg(codigo || '=' || descricao || '/' || nvl(cast(saldo as text), '-'), ' ' order by codigo) from material").toString(); }

    // Changes the key along with the description, so the row can be found in the table only by its
    // old key. The balance stays 10.
    void modifyFirstKey()
    {
        q_.first();
        q_.edit();
        q_.fieldByName("codigo").setValue(10);
        q_.fieldByName("descricao").setValue("PARAFUSO SEXTAVADO");
        q_.post();
    }

    // Leaves the new row current and its balance null. A duplicate key passes here, because post
    // only fills the cache; the server refuses it on applying.
    void insertRow(double codigo, const QString& descricao)
    {
        q_.append();
        q_.fieldByName("codigo").setValue(codigo);
        q_.fieldByName("descricao").setValue(descricao);
        q_.post();
    }

    // Declared before the query that points to it, so the query is destroyed first.
    db::UpdateSql upd_;
    db::Query q_;
};

TEST_F(CachedUpdates, WaitInTheCacheUntilApplied)
{
    modifyFirstKey();
    insertRow(4, "BUCHA");
    // Adds a delete to the edit and the insert, so one apply has to write all three kinds of
    // change.
    q_.locate({"codigo"}, {2});
    q_.deleteRecord();
    EXPECT_TRUE(q_.updatesPending());
    EXPECT_EQ(table(), QString("1=PARAFUSO/10 2=PORCA/20 3=ARRUELA/30"));

    q_.applyUpdates();
    EXPECT_EQ(table(), QString("3=ARRUELA/30 4=BUCHA/- 10=PARAFUSO SEXTAVADO/10"));
    EXPECT_TRUE(q_.updatesPending()) << "the cache is cleared by commitUpdates only";
    q_.commitUpdates();
    EXPECT_FALSE(q_.updatesPending());
}

TEST_F(CachedUpdates, OldValuesAreThoseReadFromTheDatabase)
{
    modifyFirstKey();
    // The edited row keeps its place in the query although its key is now 10, so first() still
    // reaches it.
    q_.first();
    EXPECT_EQ(q_.fieldByName("codigo").oldValue().toDouble(), 1.0);
    q_.edit();
    q_.fieldByName("codigo").setValue(11);  // a second change still updates the row read as 1
    q_.post();
    EXPECT_EQ(q_.fieldByName("codigo").oldValue().toDouble(), 1.0);
    q_.applyUpdates();
    q_.commitUpdates();
    EXPECT_EQ(table(), QString("2=PORCA/20 3=ARRUELA/30 11=PARAFUSO SEXTAVADO/10"));
    // Committing makes the written value the new old value, so a later edit would look for key 11.
    EXPECT_EQ(q_.fieldByName("codigo").oldValue().toDouble(), 11.0);
}

TEST_F(CachedUpdates, CancelRestoresEveryRow)
{
    modifyFirstKey();
    insertRow(4, "BUCHA");
    q_.locate({"codigo"}, {3});
    q_.deleteRecord();
    q_.cancelUpdates();
    EXPECT_FALSE(q_.updatesPending());
    QStringList rows;
    // Walks the query's own rows: the deleted one must be back in its place and the appended one
    // gone.
    for (q_.first(); !q_.eof(); q_.next())
        rows << q_.fieldByName("codigo").asString() + "=" + q_.fieldByName("descricao").asString();
    EXPECT_EQ(rows, (QStringList{"1=PARAFUSO", "2=PORCA", "3=ARRUELA"}));
    // With the cache cancelled there is nothing left to write, so the table must stay as it was.
    q_.applyUpdates();
    EXPECT_EQ(table(), QString("1=PARAFUSO/10 2=PORCA/20 3=ARRUELA/30"));
}

TEST_F(CachedUpdates, InsertedThenDeletedRowNeverReachesTheDatabase)
{
    insertRow(4, "BUCHA");
    // The appended row is still current, so this deletes a row the server has never seen; insert
    // and delete cancel out.
    q_.deleteRecord();
    EXPECT_FALSE(q_.updatesPending());
}

TEST_F(CachedUpdates, FailingApplyInsideATransactionRollsBackAndKeepsTheCache)
{
    modifyFirstKey();
    insertRow(2, "DUPLICADA");  // collides with an existing key
    connection().startTransaction();
    EXPECT_THROW(q_.applyUpdates(), db::DatabaseError);
    EXPECT_TRUE(connection().inTransaction()) << "the caller's transaction is the caller's to end";
    connection().rollback();
    // The rollback also undoes the change of key 1, whether or not it had been written before the
    // insert failed.
    EXPECT_EQ(table(), QString("1=PARAFUSO/10 2=PORCA/20 3=ARRUELA/30"));
    EXPECT_TRUE(q_.updatesPending());

    // The refused row was appended, so it is the last one; giving it the free key 5 removes the
    // collision.
    q_.last();
    q_.edit();
    q_.fieldByName("codigo").setValue(5);
    q_.post();
    connection().startTransaction();
    // Sends the whole cache again, including the change of key 1 that was rolled back. It could
    // not do so if the failed attempt had marked that row as saved.
    q_.applyUpdates();
    connection().commit();
    q_.commitUpdates();
    EXPECT_EQ(table(), QString("2=PORCA/20 3=ARRUELA/30 5=DUPLICADA/- 10=PARAFUSO SEXTAVADO/10"));
}

TEST_F(CachedUpdates, ApplyWithoutTransactionIsAllOrNothing)
{
    modifyFirstKey();
    insertRow(3, "DUPLICADA");
    // With no transaction open, applyUpdates has to undo its own partial work: the change of key 1
    // is valid by itself, yet must not remain once the insert of key 3 fails.
    EXPECT_THROW(q_.applyUpdates(), db::DatabaseError);
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(table(), QString("1=PARAFUSO/10 2=PORCA/20 3=ARRUELA/30"));
    EXPECT_TRUE(q_.updatesPending());
}

TEST_F(CachedUpdates, RowChangedByAnotherUserIsNotReportedAsSaved)
{
    auto other = testsupport::TestDatabase::instance().connect();
    // The query still holds row 2, so its update will match no row. The server does not treat that
    // as an error; applyUpdates has to notice it from the count of changed rows.
    other->exec(QStringLiteral("delete from material where codigo = 2"));
    q_.locate({"codigo"}, {2});
    q_.edit();
    q_.fieldByName("saldo").setValue(99);
    q_.post();
    try {
        q_.applyUpdates();
        FAIL() << "a lost row passed as saved";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QString("O registro não foi gravado: ele foi alterado ou excluído por outro usuário."));
    }
    EXPECT_TRUE(q_.updatesPending());
}

TEST_F(CachedUpdates, UnchangedEditLeavesNothingPending)
{
    // Opening leaves the first row current, whose balance is already 10.
    q_.edit();
    q_.fieldByName("saldo").setValue(10);  // same value
    q_.post();
    EXPECT_FALSE(q_.updatesPending());
}

// A statement that is only a comment changes no row on the server, yet here that must not be taken
// for a lost row: the query serves as a table in memory.
TEST_F(CachedUpdates, CommentOnlyStatementsKeepRowsInMemory)
{
    db::UpdateSql memory;
    memory.insertSql = {"/* inserido para permitir inserir */"};
    memory.modifySql = {"/* inserido para permitir alterar */"};
    memory.deleteSql = {"/* inserido para permitir excluir */"};
    db::Query criteria;
    criteria.setCachedUpdates(true);
    criteria.setUpdateObject(&memory);
    // The false condition gives the columns and their widths without a row.
    criteria.setSqlText("select rpad(' ', 2) conector, rpad(' ', 30) campo from dual where 1 = 0");
    criteria.open();
    criteria.append();
    criteria.fieldByName("campo").setValue("CODIGO");
    criteria.post();
    criteria.applyUpdates();
    criteria.commitUpdates();
    EXPECT_EQ(criteria.recordCount(), 1);
    EXPECT_EQ(criteria.fieldByName("campo").asString(), QString("CODIGO"));
}

TEST_F(CachedUpdates, WithoutCacheAPostIsWrittenAtOnce)
{
    // The query is closed before caching is switched off and opened again, so no row is read under
    // the old mode.
    q_.close();
    q_.setCachedUpdates(false);
    q_.open();
    q_.edit();
    q_.fieldByName("saldo").setValue(11);
    q_.post();
    EXPECT_EQ(table(), QString("1=PARAFUSO/11 2=PORCA/20 3=ARRUELA/30"));
}

// A value another statement wrote (a total the server recomputed) shows without an edit, and a
// later change of the row is checked against it, not against the value first read.
TEST_F(CachedUpdates, ARefreshedValueNeitherEditsTheRowNorLooksLikeAChange)
{
    // The balance now takes part in the search for the row, so an out-of-date old value would
    // match nothing.
    upd_.modifySql = {"update material set saldo = :saldo where codigo = :OLD_CODIGO and saldo = :OLD_SALDO"};
    exec("update material set saldo = 15 where codigo = 1");
    q_.first();
    q_.refreshValue("saldo", 15);
    EXPECT_EQ(q_.state(), db::State::Browse);
    EXPECT_FALSE(q_.updatesPending());
    EXPECT_EQ(q_.fieldByName("saldo").asFloat(), 15.0);

    q_.edit();
    // The update must look for the old balance 15. If refreshValue had left the old value at 10,
    // no row would match and applyUpdates would report the row as changed by another user.
    q_.fieldByName("saldo").setValue(16);
    q_.post();
    q_.applyUpdates();
    q_.commitUpdates();
    EXPECT_EQ(table(), QString("1=PARAFUSO/16 2=PORCA/20 3=ARRUELA/30"));
}

}  // namespace
