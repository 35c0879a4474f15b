#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/db/result_builder.h"
#include "test_database.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

// A query whose rows are laid out on this side from a second statement: the prices of each item
// beside it, one column per supplier.
namespace {

class ResultShaperTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("drop table if exists oferta; drop table if exists item;"
             "create table item (id numeric primary key, nome varchar(40));"
             "create table oferta (item numeric, fornecedor int, preco numeric(15,4));"
             "insert into item values (1, 'Arroz'), (2, 'Feijão');"
             "insert into oferta values (1, 1, 10.5), (1, 2, 9.75), (2, 2, null)");
        query.setSqlText("select id, nome from item where id <= :ultimo order by id");
        query.paramByName("ultimo").setAsInteger(2);
        query.setResultShaper([this](db::Result itens) { return ladoALado(itens.get()); });
    }

    // Each item row followed by preco_1 and preco_2, empty where the supplier made no offer.
    db::Result ladoALado(const pg_result* itens)
    {
        if (antesDaSegundaLeitura)
            antesDaSegundaLeitura();
        const db::Result ofertas = query.readWithParams({"select item, fornecedor, preco from oferta where item <= :ultimo"});
        db::ResultBuilder lado;
        for (int c = 0; c < PQnfields(itens); ++c)
            lado.addColumn(PQfname(itens, c), PQftype(itens, c), PQfmod(itens, c));
        lado.addColumn("preco_1", PQftype(ofertas.get(), 2), -1);
        lado.addColumn("preco_2", PQftype(ofertas.get(), 2), -1);
        for (int r = 0; r < PQntuples(itens); ++r) {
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
    query.last();
    EXPECT_TRUE(query.fieldByName("preco_1").isNull());
    antesDaSegundaLeitura = nullptr;
    query.close();
    query.open();
    query.last();
    EXPECT_DOUBLE_EQ(query.fieldByName("preco_1").asFloat(), 7.25);
}

TEST_F(ResultShaperTest, TheSecondReadCannotWriteAndTheConnectionIsFreeAfterwards)
{
    antesDaSegundaLeitura = [this] { query.readWithParams({"delete from oferta"}); };
    EXPECT_THROW(query.open(), db::DatabaseError);
    EXPECT_FALSE(query.isActive());
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(scalar("select count(*) from oferta").toInt(), 3);
}

TEST_F(ResultShaperTest, WithoutAShaperTheStatementsRowsAreShown)
{
    query.setResultShaper(nullptr);
    query.open();
    EXPECT_EQ(query.fieldCount(), 2);
    EXPECT_EQ(query.recordCount(), 2);
}

}  // namespace
