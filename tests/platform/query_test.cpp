/*
 * Runs queries against a small table on a real server and pins what screens depend on: typed
 * reads, nulls, moving and searching, parameters, field options and the order of events. The
 * fixture rebuilds the table before each case, and most cases open their own query on it through
 * one helper. Rows are read in key order, so the row number equals the key. The later cases cover
 * the path from edit to post, and how an exception thrown by an event stops an operation.
 */
#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "test_database.h"

#include <gtest/gtest.h>

namespace {

class QueryTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("drop table if exists item; "
             "create table item (id numeric primary key, nome varchar(40), preco numeric(15,4), "
             "                   entrega timestamp(0), validade date, ativo boolean, foto bytea)");
        // Row 1 has a value in each column, while rows 2 and 3 spread nulls over the others. The
        // doubled backslash is for C++: the server receives \x00ff, its hexadecimal notation for
        // two bytes.
        exec("insert into item values "
             "(1, 'Arroz', 10.5, '2026-03-01 14:30:00', '2026-12-31', true, '\\x00ff'), "
             "(2, 'Feijão', 7.25, null, null, false, null), "
             "(3, 'Açúcar', null, '2026-03-02 00:00:00', '2026-01-01', null, null)");
    }

    // Touches only the statement, so options and events set on the query beforehand stay in force
    // during the opening.
    void openItems(db::Query& q) const
    {
        q.setSqlText("select * from item order by id");
        q.open();
    }
};

TEST_F(QueryTest, ReadsEachTypeAsTheScreensExpect)
{
    db::Query q;
    openItems(q);
    ASSERT_EQ(q.recordCount(), 3);
    // A numeric column is read as a floating-point field even when it holds whole keys, and its
    // name is found in upper case.
    EXPECT_EQ(q.fieldByName("ID").dataType(), db::DataType::Float);
    EXPECT_DOUBLE_EQ(q.fieldByName("preco").asFloat(), 10.5);
    EXPECT_EQ(q.fieldByName("nome").size(), 40);
    EXPECT_EQ(q.fieldByName("entrega").asDateTime(), db::naive(QDate(2026, 3, 1), QTime(14, 30)));
    EXPECT_EQ(q.fieldByName("validade").asDate(), QDate(2026, 12, 31));
    EXPECT_TRUE(q.fieldByName("ativo").asBoolean());
    // The length is given because the first byte is zero; without it the literal would be taken as
    // an empty text.
    EXPECT_EQ(q.fieldByName("foto").asBlob(), QByteArray("\x00\xff", 2));
    q.next();
    EXPECT_EQ(q.fieldByName("nome").asString(), QString("Feijão"));
    EXPECT_TRUE(q.fieldByName("entrega").isNull());
    EXPECT_EQ(q.fieldByName("entrega").asString(), QString());
    q.next();
    EXPECT_TRUE(q.fieldByName("preco").isNull());
    // A null number reads as zero, so only isNull tells it from a real zero.
    EXPECT_EQ(q.fieldByName("preco").asFloat(), 0.0);
}

TEST_F(QueryTest, DateTimeParameterKeepsItsTime)
{
    db::Query q;
    q.setSqlText("select id from item where entrega = :quando");
    // Row 1 is due at 14:30. If the parameter lost its time, the comparison would be with midnight
    // and find nothing.
    q.paramByName("quando").setAsDateTime(QDateTime(QDate(2026, 3, 1), QTime(14, 30)));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field(0).asInteger(), 1);
}

// A date the screens read where there is none (a NULL column, a query that is closed) is Qt's
// null date; bound to a statement it is NULL, never an empty text the server refuses as a date.
TEST_F(QueryTest, ADateReadWhereThereIsNoneGoesToTheServerAsNull)
{
    db::Query q;
    openItems(q);
    q.next();
    const QDate nula = q.fieldByName("validade").asDate();
    q.close();
    // The field can still be asked for after closing; it then has no row behind it and gives a
    // null date.
    const QDate fechada = q.fieldByName("validade").asDate();
    for (const QDate& data : {nula, fechada}) {
        db::Query enviada;
        // The casts tell the server the parameter types, which it could not infer from "is null"
        // alone. An empty text sent in place of a null would fail in them.
        enviada.setSqlText("select cast(:data as date) is null, cast(:quando as timestamp) is null");
        enviada.paramByName("data").setAsDate(data);
        // The start of a null date is an invalid date and time, so the timestamp parameter is
        // tested without a value as well.
        enviada.paramByName("quando").setAsDateTime(data.startOfDay());
        enviada.open();
        EXPECT_TRUE(enviada.field(0).asBoolean());
        EXPECT_TRUE(enviada.field(1).asBoolean());
        EXPECT_TRUE(enviada.paramByName("data").isNull());
    }
}

TEST_F(QueryTest, WalksForwardAndBackWithEofAndBof)
{
    db::Query q;
    openItems(q);
    EXPECT_TRUE(q.bof());
    QList<qlonglong> seen;
    for (q.first(); !q.eof(); q.next())
        seen << q.fieldByName("id").asInteger();
    EXPECT_EQ(seen, (QList<qlonglong>{1, 2, 3}));
    // Stepping past the end sets eof but leaves the cursor on the last row, which is why prior()
    // then goes to row 2 and not to row 3.
    EXPECT_EQ(q.recNo(), 3);
    q.prior();
    EXPECT_EQ(q.recNo(), 2);
    q.last();
    EXPECT_TRUE(q.eof());
    // Five steps back from row 3 would pass the beginning, so the move stops at row 1 and sets
    // bof.
    q.moveBy(-5);
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.recNo(), 1);
}

TEST_F(QueryTest, EmptyResultHasNoCurrentRow)
{
    db::Query q;
    q.setSqlText("select * from item where 1 = 0");
    q.open();
    EXPECT_TRUE(q.isEmpty());
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.bof());
    // Reading a field with no current row gives null instead of an error.
    EXPECT_TRUE(q.fieldByName("nome").isNull());
}

TEST_F(QueryTest, BookmarkAndLocateFindRows)
{
    db::Query q;
    openItems(q);
    q.next();
    const db::Bookmark second = q.bookmark();
    // Both options are needed: "açú" differs from "Açúcar" in the case of its first letter and is
    // only its beginning. The accented letters must match too.
    EXPECT_TRUE(q.locate({"nome"}, {"açú"}, db::CaseInsensitive | db::PartialKey));
    EXPECT_EQ(q.fieldByName("id").asInteger(), 3);
    EXPECT_FALSE(q.locate({"nome"}, {"açú"}, 0));
    EXPECT_EQ(q.fieldByName("id").asInteger(), 3) << "a failed locate stays where it was";
    // With several fields, the values are matched in the order of the names and all of them must
    // agree.
    EXPECT_TRUE(q.locate({"id", "preco"}, {1, 10.5}));
    EXPECT_EQ(q.recNo(), 1);
    q.gotoBookmark(second);
    EXPECT_EQ(q.fieldByName("id").asInteger(), 2);
    // Unlike locate, lookup returns the value from row 3 without moving the cursor, which stays on
    // row 2.
    EXPECT_EQ(q.lookup({"id"}, {3}, "nome").toString(), QString("Açúcar"));
    EXPECT_EQ(q.recNo(), 2);
}

TEST_F(QueryTest, ServerErrorCarriesTheRawMessageWithItsKey)
{
    db::Query q;
    q.setSqlText("insert into item (id, nome) values (1, 'de novo')");
    try {
        q.execSql();
        FAIL() << "duplicate key accepted";
    } catch (const db::DatabaseError& e) {
        // 23505 is the standard state for a unique violation. The message begins with it and adds
        // the constraint and the detail on lines of their own, so a caller can pick them out. The
        // compared words are the server's English ones and depend on its message language.
        EXPECT_EQ(e.sqlState(), QString("23505"));
        EXPECT_TRUE(e.message().startsWith("23505: duplicate key value violates unique constraint")) << e.what();
        EXPECT_TRUE(e.message().contains("\nCONSTRAINT: item_pkey")) << e.what();
        EXPECT_TRUE(e.message().contains("\nDETAIL: Key (id)=(1) already exists.")) << e.what();
    }
}

TEST_F(QueryTest, ExecReportsChangedRows)
{
    db::Query q;
    q.setSqlText("update item set preco = preco * 2 where preco > :minimo");
    q.paramByName("minimo").setAsFloat(7);
    // Prices 10.5 and 7.25 exceed 7 and are doubled; the null price satisfies no comparison, so
    // two rows are counted.
    EXPECT_EQ(q.execSql(), 2);
    EXPECT_DOUBLE_EQ(scalar("select preco from item where id = 2").toDouble(), 14.5);
}

TEST_F(QueryTest, FieldOptionsSetBeforeOpenSurviveReopening)
{
    db::Query q;
    // The column is not known yet, so the options are kept by name. The two spellings must lead to
    // the same entry, or the label and the format would not end up on one field.
    q.fieldOptions("PRECO").displayFormat = ",0.00";
    q.fieldOptions("preco").displayLabel = "Preço";
    openItems(q);
    EXPECT_EQ(q.fieldByName("preco").displayText(), QString("10,50"));
    EXPECT_EQ(q.fieldByName("preco").displayLabel(), QString("Preço"));
    q.close();
    q.open();
    EXPECT_EQ(q.fieldByName("preco").displayText(), QString("10,50"));
    // This field was given no format and falls back to the full date and time.
    EXPECT_EQ(q.fieldByName("entrega").displayText(), QString("01/03/2026 14:30:00"));
}

// A screen finds its fields by name in any letter case, opening after opening, while the
// statement's columns change order, type or name.
TEST_F(QueryTest, FieldsAreFoundByNameInAnyCaseAcrossReopenings)
{
    db::Query q;
    q.setSqlText("select id, nome from item where id = 1");
    q.open();
    EXPECT_EQ(q.fieldByName("NOME").asString(), QString("Arroz"));
    EXPECT_EQ(q.fieldByName("Id").asInteger(), 1);
    // The address is kept to prove that reopening with unchanged columns reuses the field object,
    // so a reference held by a caller stays usable.
    const db::Field* nome = &q.fieldByName("nome");
    q.close();
    q.open();
    EXPECT_EQ(&q.fieldByName("NOME"), nome) << "the same columns keep their fields";

    q.close();
    // Both names remain but trade columns, so a lookup that remembered the old position or type
    // would return the wrong one.
    q.setSqlText("select nome as id, id as nome from item where id = 2");
    q.open();
    EXPECT_EQ(q.fieldByName("ID").dataType(), db::DataType::String);
    EXPECT_EQ(q.fieldByName("Id").asString(), QString::fromUtf8("Feijão"));
    EXPECT_EQ(q.fieldByName("Nome").asInteger(), 2);

    q.close();
    q.setSqlText("select preco, nome from item where id = 2");
    q.open();
    EXPECT_EQ(q.fieldByName("NOME").index(), 1);
    EXPECT_DOUBLE_EQ(q.fieldByName("Preco").asFloat(), 7.25);
    // The column is gone from the statement; findField answers with a null pointer, so its result
    // must be checked before use.
    EXPECT_EQ(q.findField("Id"), nullptr);

    q.close();
    // The second "id" becomes "id_1". That name is then taken when the third column asks for it,
    // so this one gets a further suffix and becomes "id_1_1".
    q.setSqlText("select id, id, nome as id_1 from item where id = 3");
    q.open();
    EXPECT_EQ(q.fieldByName("ID_1").index(), 1) << "a repeated name takes a suffix";
    EXPECT_EQ(q.fieldByName("id_1_1").asString(), QString::fromUtf8("Açúcar"));
    EXPECT_EQ(q.findField("NOME"), nullptr);
}

TEST_F(QueryTest, WritingABrowsedRowIsRefused)
{
    db::Query q;
    openItems(q);
    // The query is only browsing; edit() or append() has to come before a value is set.
    EXPECT_THROW(q.fieldByName("nome").setValue("x"), platform::Error);
}

TEST_F(QueryTest, EventsRunInOrderAndAbortStopsTheOperation)
{
    db::Query q;
    QStringList log;
    q.afterOpen = [&](db::Query&) { log << "afterOpen"; };
    q.afterScroll = [&](db::Query& d) { log << "afterScroll " + QString::number(d.recNo()); };
    q.beforeDelete = [&](db::Query&) {
        log << "beforeDelete";
        // Thrown before the row is removed, so the count stays at 3 and the deletion causes no
        // further scroll event.
        throw platform::SilentAbort();
    };
    openItems(q);
    q.next();
    EXPECT_THROW(q.deleteRecord(), platform::SilentAbort);
    EXPECT_EQ(q.recordCount(), 3);
    // Opening reports itself first and then the arrival on row 1; next() adds the scroll to row 2.
    EXPECT_EQ(log, (QStringList{"afterOpen", "afterScroll 1", "afterScroll 2", "beforeDelete"}));
}

TEST_F(QueryTest, AbortingBeforePostKeepsTheRowInEditWithTypedValues)
{
    db::Query q;
    db::UpdateSql upd;
    upd.modifySql = {"update item set nome = :nome where id = :old_id"};
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    bool refuse = true;
    // The flag lets the same edit be refused once and accepted later, without typing the value
    // again.
    q.beforePost = [&](db::Query&) {
        if (refuse)
            throw platform::SilentAbort();
    };
    openItems(q);
    q.edit();
    q.fieldByName("nome").setValue("Arroz integral");
    EXPECT_THROW(q.post(), platform::SilentAbort);
    EXPECT_EQ(q.state(), db::State::Edit);
    EXPECT_EQ(q.fieldByName("nome").asString(), QString("Arroz integral"));
    // The refused post must not have put the row into the cache.
    EXPECT_FALSE(q.updatesPending());
    refuse = false;
    q.post();
    EXPECT_EQ(q.state(), db::State::Browse);
    EXPECT_TRUE(q.updatesPending());
}

TEST_F(QueryTest, NewRecordDefaultsAreNotUserChanges)
{
    db::Query q;
    q.setCachedUpdates(true);
    // Runs while append() prepares the row, so this value counts as a default and not as typed
    // input.
    q.onNewRecord = [](db::Query& d) { d.fieldByName("ativo").setValue(true); };
    openItems(q);
    q.append();
    EXPECT_TRUE(q.fieldByName("ativo").asBoolean());
    EXPECT_FALSE(q.isModified());
    // If the default counted as a change, leaving the row would post it, and the count would be 4
    // instead of 3.
    q.next();  // leaving an untouched new row drops it
    EXPECT_EQ(q.recordCount(), 3);
}

}  // namespace
