// A database component handed a new connection while its queries are open (the host
// reconnected): the queries keep what they hold and write through the new connection.
#include "platform/db/database.h"
#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "test_database.h"

#include <gtest/gtest.h>

namespace {

// The name is the only link between the query and the database component: both are given it, and
// the query finds its connection through it.
const QString kAlias = QStringLiteral("Base_Do_Host");

class DatabaseHandle : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Row 2 has no validity date, which lets the update be tried on a null old value.
        exec("drop table if exists termo; create table termo (id numeric primary key, prazo numeric, validade date);"
             "insert into termo values (1, 10, '2026-06-30'), (2, 20, null), (3, 30, '2026-07-31')");
        // The fixture owns this connection and the component only borrows its handle, so the
        // connection must outlive that use. Members are destroyed in reverse order: query,
        // statements, component, then connection.
        primeira_ = testsupport::TestDatabase::instance().connect();
        base_.setHandle(primeira_->handle());
        termos_.setDatabaseName(kAlias);
        termos_.setSqlText("select id, prazo, validade from termo order by id");
        // "is not distinct from" treats two nulls as equal. With a plain "=", row 2 and its null
        // old date would match nothing and the write would count as lost.
        atualiza_.modifySql = {"update termo set prazo = :prazo, validade = :validade",
                               " where id = :OLD_id and prazo = :OLD_prazo and validade is not distinct from :OLD_validade"};
        termos_.setUpdateObject(&atualiza_);
        termos_.setCachedUpdates(true);
        termos_.open();
    }

    QString banco() { return scalar("select string_agg(id || ':' || prazo || ':' || coalesce(cast(validade as text), '-'), ' ' order by id) from termo").toString(); }

    std::unique_ptr<db::Connection> primeira_;
    db::Database base_{kAlias};
    db::UpdateSql atualiza_;
    db::Query termos_;
};

TEST_F(DatabaseHandle, OpenQueriesKeepTheirRowsEditsAndCachedChangesAndWriteThroughTheNewHandle)
{
    // The second round goes on from the first one's rows, so it uses other values (15 after 11,
    // August 2 after August 1); repeating them would leave nothing to write.
    for (const bool fechaAnterior : {false, true}) {
        SCOPED_TRACE(fechaAnterior ? "the old connection closed by the host" : "the old connection kept open");
        termos_.locate({"id"}, {1});
        termos_.edit();
        termos_.fieldByName("prazo").setValue(fechaAnterior ? 15 : 11);
        termos_.post();  // in the cache
        termos_.locate({"id"}, {2});
        termos_.edit();
        termos_.fieldByName("validade").setValue(QDate(2026, 8, fechaAnterior ? 2 : 1));  // still in edit

        auto segunda = testsupport::TestDatabase::instance().connect();
        base_.setHandle(segunda->handle());
        // The old connection is closed only after the component has moved to the new handle.
        if (fechaAnterior)
            primeira_.reset();

        EXPECT_TRUE(termos_.isActive());
        EXPECT_EQ(termos_.recordCount(), 3);
        EXPECT_EQ(termos_.state(), db::State::Edit);
        EXPECT_EQ(termos_.fieldByName("validade").asDate(), QDate(2026, 8, fechaAnterior ? 2 : 1));
        EXPECT_TRUE(termos_.updatesPending());
        // Row 2 was never posted, yet its new date is expected in the table: applying must first
        // post the row still in edit.
        termos_.applyUpdates();
        termos_.commitUpdates();
        EXPECT_EQ(banco(), fechaAnterior ? QString("1:15:2026-06-30 2:20:2026-08-02 3:30:2026-07-31")
                                         : QString("1:11:2026-06-30 2:20:2026-08-01 3:30:2026-07-31"));
        EXPECT_EQ(base_.handle(), segunda->handle());
        EXPECT_EQ(&termos_.connection(), &base_.connection()) << "one connection object, now on the new handle";
        // Keeps the new connection alive after this round, since the component goes on using its
        // handle.
        primeira_ = std::move(segunda);
    }
}

TEST_F(DatabaseHandle, AHandleThatIsNotConnectedIsRefusedAndTheCurrentOneStays)
{
    // libpq returns an object even when connecting fails, so it must still be released with
    // PQfinish, here after the component has refused it.
    PGconn* morta = PQconnectdb("dbname=nenhuma_base_assim host=/nenhuma/pasta");
    ASSERT_NE(PQstatus(morta), CONNECTION_OK);
    EXPECT_THROW(base_.setHandle(morta), db::DatabaseError);
    PQfinish(morta);
    EXPECT_EQ(base_.handle(), primeira_->handle());
    EXPECT_TRUE(termos_.isActive());
    // Opening again runs the statement anew, which proves that the kept handle still works and not
    // just that old rows remain in memory.
    termos_.close();
    termos_.open();
    EXPECT_EQ(termos_.recordCount(), 3);
}

}  // namespace
