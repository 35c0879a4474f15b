/*
 * Runs a query whose fetched result goes through a shaper callback before its rows are shown, and
 * checks the columns, types, nulls and snapshot that come out. The default shaper reads the offers
 * with a second statement while open() is still running, sets them beside the items in a
 * ResultBuilder, and passes that through a RowLayout to get the table the query shows. A hook
 * called just before the second read lets a test act between the two statements. One test swaps in
 * a shaper that lays out a single union result with RowLayout alone, and another removes the
 * shaper.
 */
#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/db/result_builder.h"
#include "platform/db/row_layout.h"
#include "platform/errors.h"
#include "test_database.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <map>

// A query whose rows are laid out on this side from a second statement: the prices of each item
// beside it, one column per supplier.
namespace {

// The shaper stored in query calls back into this fixture and reads through that same query, so
// the callback and the object it captures live and end together.
class ResultShaperTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Item 1 has a price from both suppliers. Item 2 has no row from supplier 1 and a null
        // price from supplier 2, which are two different ways for a price to be missing.
        exec("drop table if exists oferta; drop table if exists item;"
             "create table item (id numeric primary key, nome varchar(40));"
             "create table oferta (item numeric, fornecedor int, preco numeric(15,4));"
             "insert into item values (1, 'Arroz'), (2, 'Feijão');"
             "insert into oferta values (1, 1, 10.5), (1, 2, 9.75), (2, 2, null)");
        // The name :ultimo also appears in the second statement of ladoALado, which takes its
        // value from this query instead of binding its own.
        query.setSqlText("select id, nome from item where id <= :ultimo order by id");
        query.paramByName("ultimo").setAsInteger(2);
        // itens owns the first result until the callback returns, so the raw pointer given to
        // ladoALado stays valid throughout the copy.
        query.setResultShaper([this](db::Result itens) { return comoFeito(ladoALado(itens.get())); });
    }

    // A result made on this side, kept one row for one row.
    static db::RowTable comoFeito(db::Result feito)
    {
        // Every column reads group 0 at its own index, so one setSource call per row is enough to
        // fill the whole row.
        std::vector<db::RowLayout::Column> colunas;
        for (int c = 0; c < PQnfields(feito.get()); ++c)
            colunas.push_back({PQfname(feito.get(), c), PQftype(feito.get(), c), PQfmod(feito.get(), c), 0, c});
        // Counted before the move below, after which feito no longer holds the result.
        const int linhas = PQntuples(feito.get());
        db::RowLayout lido(std::move(feito), std::move(colunas));
        for (int r = 0; r < linhas; ++r)
            lido.setSource(lido.addRow(), 0, r);
        return lido.table();
    }

    // Each item row followed by preco_1 and preco_2, empty where the supplier made no offer.
    db::Result ladoALado(const pg_result* itens)
    {
        // Most tests leave the hook unset, and calling an empty std::function would throw.
        if (antesDaSegundaLeitura)
            antesDaSegundaLeitura();
        const db::Result ofertas = query.readWithParams({"select item, fornecedor, preco from oferta where item <= :ultimo"});
        db::ResultBuilder lado;
        for (int c = 0; c < PQnfields(itens); ++c)
            lado.addColumn(PQfname(itens, c), PQftype(itens, c), PQfmod(itens, c));
        // The price columns take the type of preco but the modifier -1, meaning none, so the
        // precision of numeric(15,4) is not carried over.
        lado.addColumn("preco_1", PQftype(ofertas.get(), 2), -1);
        lado.addColumn("preco_2", PQftype(ofertas.get(), 2), -1);
        for (int r = 0; r < PQntuples(itens); ++r) {
            // A cell that no set call reaches stays null, which is how a missing offer appears in
            // the finished row.
            const int linha = lado.addRow();
            for (int c = 0; c < PQnfields(itens); ++c)
                lado.set(linha, c, PQgetvalue(itens, r, c), PQgetlength(itens, r, c));
            for (int o = 0; o < PQntuples(ofertas.get()); ++o)
                if (QByteArray(PQgetvalue(ofertas.get(), o, 0)) == PQgetvalue(itens, r, 0) && !PQgetisnull(ofertas.get(), o, 2))
                    lado.set(linha, 1 + std::atoi(PQgetvalue(ofertas.get(), o, 1)), PQgetvalue(ofertas.get(), o, 2),
                             PQgetlength(ofertas.get(), o, 2));
        }
        return lado.take();
    }

    db::Query query;
    // Called inside open(), once the item rows are fetched and before the offers are read.
    std::function<void()> antesDaSegundaLeitura;
};

TEST_F(ResultShaperTest, TheQueryShowsTheShapedRowsWithTheirTypesAndNulls)
{
    query.open();
    ASSERT_EQ(query.recordCount(), 2);
    ASSERT_EQ(query.fieldCount(), 4);
    EXPECT_EQ(query.fieldByName("nome").size(), 40);
    EXPECT_EQ(query.fieldByName("preco_2").dataType(), db::DataType::Float);
    EXPECT_DOUBLE_EQ(query.fieldByName("preco_1").asFloat(), 10.5);
    EXPECT_DOUBLE_EQ(query.fieldByName("preco_2").asFloat(), 9.75);
    query.next();
    EXPECT_EQ(query.fieldByName("nome").asString(), QString("Feijão"));
    EXPECT_TRUE(query.fieldByName("preco_1").isNull());
    EXPECT_TRUE(query.fieldByName("preco_2").isNull());
}

TEST_F(ResultShaperTest, TheSecondReadSeesTheStatementsSnapshot)
{
    // Another buyer's offer committed between the two reads must not show up half-way.
    const auto outro = testsupport::TestDatabase::instance().connect();
    antesDaSegundaLeitura = [&outro] { outro->exec(QStringLiteral("insert into oferta values (2, 1, 7.25)")); };
    query.open();
    // The last row is item 2, the one the other session's offer is for.
    query.last();
    EXPECT_TRUE(query.fieldByName("preco_1").isNull());
    // Left in place, the hook would insert the same offer again during the second open().
    antesDaSegundaLeitura = nullptr;
    query.close();
    query.open();
    query.last();
    EXPECT_DOUBLE_EQ(query.fieldByName("preco_1").asFloat(), 7.25);
}

TEST_F(ResultShaperTest, TheSecondReadCannotWriteAndTheConnectionIsFreeAfterwards)
{
    // The delete takes the same path as an ordinary second read, so its error starts inside the
    // shaper and has to travel out through open().
    antesDaSegundaLeitura = [this] { query.readWithParams({"delete from oferta"}); };
    EXPECT_THROW(query.open(), db::DatabaseError);
    EXPECT_FALSE(query.isActive());
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(scalar("select count(*) from oferta").toInt(), 3);
}

// The form the quotation map uses: one statement brings both kinds of rows, and each offer is
// read where it lies, beside its item, per supplier.
TEST_F(ResultShaperTest, OffersLaidBesideTheirItemsReadTheirValuesNullsAndTheValueWhenAbsent)
{
    // Item rows carry an id and offer rows a null one. Ascending order puts nulls last, so all
    // item rows come first, and the shaper's first loop depends on that.
    query.setSqlText("select id, nome, cast(null as numeric) item, cast(null as int) fornecedor,"
                     "       cast(null as numeric(15,4)) preco, '' obs from item"
                     " union all select null, null, item, fornecedor, preco, null from oferta order by 1, 3, 4");
    query.setResultShaper([](db::Result linhas) {
        // The pointer is taken before linhas is moved into lado, which then owns the same result,
        // so r can still be read afterwards.
        const pg_result* r = linhas.get();
        const unsigned int preco = PQftype(r, 4);
        // Each entry ends with a group and a source column: group 0 is the item's row, groups 1
        // and 2 are the suppliers. Both prices read column 4, but from different rows.
        db::RowLayout lado(std::move(linhas), {{"id", PQftype(r, 0), -1, 0, 0},
                                               {"nome", PQftype(r, 1), PQfmod(r, 1), 0, 1},
                                               {"preco_1", preco, -1, 1, 4, "0"},
                                               {"preco_2", preco, -1, 2, 4},
                                               {"obs", PQftype(r, 5), -1, 0, 5}});
        std::map<QByteArray, int> linhaDoItem;
        for (int i = 0; i < PQntuples(r) && !PQgetisnull(r, i, 0); ++i)
            lado.setSource(linhaDoItem[PQgetvalue(r, i, 0)] = lado.addRow(), 0, i);
        for (int o = 0; o < PQntuples(r); ++o)
            if (PQgetisnull(r, o, 0))
                lado.setSource(linhaDoItem.at(PQgetvalue(r, o, 2)), std::atoi(PQgetvalue(r, o, 3)), o);
        // Groups run from 0 to 2 and source rows from 0 to PQntuples(r) - 1, so both calls use the
        // first value past the range.
        EXPECT_THROW(lado.setSource(0, 3, 0), platform::Error) << "a group the layout does not have";
        EXPECT_THROW(lado.setSource(0, 1, PQntuples(r)), platform::Error) << "a row the result does not have";
        return lado.table();
    });
    query.open();
    ASSERT_EQ(query.recordCount(), 2);
    EXPECT_EQ(query.fieldByName("preco_1").dataType(), db::DataType::Float);
    EXPECT_DOUBLE_EQ(query.fieldByName("preco_1").asFloat(), 10.5);
    EXPECT_DOUBLE_EQ(query.fieldByName("preco_2").asFloat(), 9.75);
    query.next();
    EXPECT_EQ(query.fieldByName("nome").asString(), QString("Feijão"));
    // Item 2 has no source row for group 1, so the fallback "0" applies. Group 2 does have a row,
    // and its null price stays null.
    EXPECT_EQ(query.fieldByName("preco_1").asString(), QString("0")) << "no offer: the value when absent";
    EXPECT_TRUE(query.fieldByName("preco_2").isNull()) << "an offer without a price";
    EXPECT_FALSE(query.fieldByName("obs").isNull()) << "an empty text is no null";
    EXPECT_EQ(query.fieldByName("obs").asString(), QString());
}

TEST_F(ResultShaperTest, WithoutAShaperTheStatementsRowsAreShown)
{
    query.setResultShaper(nullptr);
    query.open();
    EXPECT_EQ(query.fieldCount(), 2);
    EXPECT_EQ(query.recordCount(), 2);
}

}  // namespace
