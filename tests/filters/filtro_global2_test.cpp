/*
 * Drives the criteria dialog of a list from the filter button to the rows shown. A test shows an
 * F_Produto5 over the five products, registers a callback for the dialog and clicks B_Filtro; the
 * dialog runs inside that click, so the callback and any expected message must be registered
 * before it. Accepted criteria become bound parameters in the list's statement and are kept in
 * Q_Criterio_Filtro2 for the next dialog. Refused ones, whether stopped by the dialog or by the
 * database, must leave the statement, the rows and the kept criteria as they were.
 */
#include "filter_forms.h"
#include "framework/filtro_global2.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/query_model.h"
#include "scripted_dialogs.h"
#include "test_database.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>

namespace {

using platform::MessageIcon;

// One criteria row as a user would enter it. The connector, "E" for and or "OU" for or, joins a
// row to the one before it, so the first row's connector does not reach the statement.
struct Criterio {
    const char* conector;
    const char* campo;
    const char* operador;
    const char* valor1 = nullptr;
    const char* valor2 = nullptr;
};

class FiltroGlobal2 : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The table is temporary and exists for this connection alone, so the lists under test
        // have to read through the same one.
        criaTabelaProduto(connection());
    }

    // Adds the rows through the dialog's insert button, then confirms.
    static void filtra(TF_FiltroGlobal2& filtro, const std::vector<Criterio>& criterios)
    {
        // The rows are added to those already in the dialog: criteria kept from an earlier filter
        // still apply unless the test deletes them first. The click leaves the new row current,
        // which is where the values go.
        for (const Criterio& c : criterios) {
            filtro.B_InsereCriterio->click();
            db::Query& q = filtro.Q_Criterio;
            q.fieldByName("conector").setValue(c.conector);
            q.fieldByName("campo").setValue(c.campo);
            q.fieldByName("operador").setValue(c.operador);
            // A value left out is stored as null, not as an empty text.
            q.fieldByName("valor1").setValue(c.valor1 ? QVariant(c.valor1) : QVariant());
            q.fieldByName("valor2").setValue(c.valor2 ? QVariant(c.valor2) : QVariant());
        }
        // When the criteria are refused this returns with the dialog still open, and the caller
        // has to cancel it.
        filtro.B_OK->click();
    }

    // Joins the fields with "|" and the rows with a space; a null gives an empty part, so a row
    // without a second value ends in "|", as in "E|codigo|DENTRO|1,2|".
    static QString criterios(db::Query& q)
    {
        QStringList rows;
        for (q.first(); !q.eof(); q.next()) {
            QStringList values;
            for (int i = 0; i < q.fieldCount(); ++i)
                values << q.field(i).asString();
            rows << values.join('|');
        }
        return rows.join(' ');
    }

    testsupport::ScriptedDialogs dialogs;
};

// The name becomes part of the test's name, so it must be unique and hold letters, digits or
// underscores. The codes are listed in the list's order, and an empty text means that no row
// matches.
struct FiltroCase {
    const char* name;
    std::vector<Criterio> criterios;
    const char* codigos;
};

class CriteriaRows : public FiltroGlobal2, public ::testing::WithParamInterface<FiltroCase> {};

TEST_P(CriteriaRows, SelectExactlyTheMatchingRowsAndAreKeptForTheNextFilter)
{
    F_Produto5 lista;
    lista.show();
    const FiltroCase& c = GetParam();
    dialogs.expectForm<TF_FiltroGlobal2>([&c](TF_FiltroGlobal2& filtro) {
        filtra(filtro, c.criterios);
        EXPECT_FALSE(filtro.isVisible());
        EXPECT_TRUE(filtro.OK);
    });
    lista.B_Filtro->click();
    EXPECT_EQ(codigos(*lista.MainTable), QString(c.codigos));
    EXPECT_EQ(lista.Q_Criterio_Filtro2.recordCount(), static_cast<int>(c.criterios.size()));
    EXPECT_TRUE(lista.MainTable->sqlText().endsWith("/* Clausula ORDER BY */\nORDER BY \"codigo\"")) << "the ordering stays last";
}

// The products' balances are 10, 20, none, 5 and 30. In DecimalCommaAndThousandGroups "7,5" reads
// as 7.5 and "1.000,5" as 1000.5, which leaves 10, 20 and 30, so codes 1, 2 and 5; product 3 drops
// out because a null balance satisfies no comparison. In EntreDecimals the blanks around " 3,5 "
// are ignored, and 1.5 to 3.5 takes codes 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, CriteriaRows,
    ::testing::Values(FiltroCase{"DentroList", {{"E", "codigo", "DENTRO", "1,2,3"}}, "1 2 3"},
                      FiltroCase{"DentroListOfTexts", {{"E", "descricao", "DENTRO", "PORCA, PINO"}}, "2 5"},
                      FiltroCase{"Nulo", {{"E", "saldo", "NULO"}}, "3"},
                      FiltroCase{"ValueWithAQuoteAsTyped", {{"E", "descricao", "IGUAL", "D'AGUA"}}, "4"},
                      FiltroCase{"QuoteThatTriesToCloseTheLiteral", {{"E", "descricao", "IGUAL", "X' or '1' = '1"}}, ""},
                      FiltroCase{"EntreIncludesBothEnds", {{"E", "codigo", "ENTRE", "2", "4"}}, "2 3 4"},
                      FiltroCase{"DateAsTyped", {{"E", "validade", "IGUAL", "31/12/2024"}}, "1 4"},
                      FiltroCase{"ContendoOrEqual", {{"E", "descricao", "CONTENDO", "AR"}, {"OU", "codigo", "IGUAL", "5"}}, "1 3 5"},
                      FiltroCase{"IniciadoAndGreater", {{"E", "descricao", "INICIADO", "P"}, {"E", "saldo", "MAIOR", "15"}}, "2 5"},
                      FiltroCase{"FinalizadoAndLessOrEqual", {{"E", "descricao", "FINALIZADO", "A"}, {"E", "saldo", "MENOR IGUAL", "5"}}, "4"},
                      FiltroCase{"DecimalCommaAndThousandGroups", {{"E", "saldo", "MAIOR", "7,5"}, {"E", "saldo", "MENOR", "1.000,5"}}, "1 2 5"},
                      FiltroCase{"NegativeNumber", {{"E", "saldo", "MAIOR", "-12"}}, "1 2 4 5"},
                      FiltroCase{"EntreDecimals", {{"E", "codigo", "ENTRE", "1,5", " 3,5 "}}, "2 3"},
                      FiltroCase{"DentroNumbers", {{"E", "codigo", "DENTRO", "2, 4"}}, "2 4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FiltroGlobal2, EveryValueIsABoundParameter)
{
    F_Produto5 lista;
    lista.show();
    dialogs.expectForm<TF_FiltroGlobal2>([](TF_FiltroGlobal2& filtro) {
        // Parameters are numbered across the rows: the list of two takes 1 and 2, the range 3 and
        // 4, and NULO takes none.
        filtra(filtro, {{"E", "codigo", "DENTRO", "1, 2"}, {"OU", "descricao", "ENTRE", "A", "B"}, {"E", "saldo", "NULO"}});
    });
    lista.B_Filtro->click();
    EXPECT_EQ(lista.MainTable->sql(), QStringList({"select codigo, descricao, saldo, validade", "  from produto",
                                                   "/* Clausula WHERE */", "WHERE ",
                                                   "  \"codigo\" IN (:pFiltro1, :pFiltro2)",
                                                   "OR  \"descricao\" BETWEEN :pFiltro3 AND :pFiltro4",
                                                   "AND  \"saldo\" IS NULL ",
                                                   "/* Clausula ORDER BY */", "ORDER BY \"codigo\""}));
    // AND binds before OR, so this reads as code 1 or 2, or else a description from A to B with no
    // balance. ARRUELA meets both last conditions and adds code 3.
    EXPECT_EQ(codigos(*lista.MainTable), QString("1 2 3"));
}

TEST_F(FiltroGlobal2, DeletingEveryRowRestoresTheFullList)
{
    F_Produto5 lista;
    lista.show();
    dialogs.expectForm<TF_FiltroGlobal2>([](TF_FiltroGlobal2& filtro) { filtra(filtro, {{"E", "codigo", "DENTRO", "1,2"}}); });
    lista.B_Filtro->click();
    ASSERT_EQ(codigos(*lista.MainTable), QString("1 2"));

    dialogs.expectForm<TF_FiltroGlobal2>([](TF_FiltroGlobal2& filtro) {
        EXPECT_EQ(criterios(filtro.Q_Criterio), QString("E|codigo|DENTRO|1,2|")) << "the last criteria come back";
        filtro.B_ExcluiCriterio->click();
        // Confirming with no rows left is accepted and removes the filter.
        filtro.B_OK->click();
    });
    lista.B_Filtro->click();
    EXPECT_EQ(codigos(*lista.MainTable), QString("1 2 3 4 5"));
    EXPECT_FALSE(lista.MainTable->sqlText().contains("WHERE")) << lista.MainTable->sqlText().toStdString();
    EXPECT_TRUE(lista.Q_Criterio_Filtro2.isEmpty());
}

TEST_F(FiltroGlobal2, CriterionTheDatabaseRefusesLeavesTheListAndTheLastCriteriaUnchanged)
{
    F_Produto5 lista;
    lista.show();
    dialogs.expectForm<TF_FiltroGlobal2>([](TF_FiltroGlobal2& filtro) { filtra(filtro, {{"E", "codigo", "DENTRO", "1,2"}}); });
    lista.B_Filtro->click();
    // The statement with the first filter in it, to be found unchanged after the second one fails.
    const QString sql = lista.MainTable->sqlText();

    dialogs.expectForm<TF_FiltroGlobal2>([](TF_FiltroGlobal2& filtro) {
        // Joins the kept DENTRO row, so both criteria are tried together. The refusal comes from
        // the database, which cannot compare the numeric code with "abc".
        filtra(filtro, {{"E", "codigo", "IGUAL", "abc"}});
        EXPECT_TRUE(filtro.isVisible()) << "the dialog stays open to correct the criterion";
        EXPECT_FALSE(filtro.OK);
        // B_Filtro's click returns once the dialog closes, so a refused dialog must be cancelled
        // here.
        filtro.B_Cancela->click();
    });
    dialogs.expectMessage("Erro no Critério de Seleção!", MessageIcon::Error);
    lista.B_Filtro->click();
    EXPECT_EQ(lista.MainTable->sqlText(), sql);
    EXPECT_EQ(codigos(*lista.MainTable), QString("1 2"));
    EXPECT_EQ(criterios(lista.Q_Criterio_Filtro2), QString("E|codigo|DENTRO|1,2|"));
}

TEST_F(FiltroGlobal2, UnreadableDateIsRefusedBeforeTheDatabase)
{
    F_Produto5 lista;
    lista.show();
    dialogs.expectForm<TF_FiltroGlobal2>([](TF_FiltroGlobal2& filtro) {
        // The text has the right shape but names no real day: February 2024 ends on the 29th.
        filtra(filtro, {{"E", "validade", "MENOR", "31/02/2024"}});
        EXPECT_TRUE(filtro.isVisible());
        filtro.B_Cancela->click();
    });
    dialogs.expectMessage("Data Inválida!\n\rFormato válido : DD/MM/AAAA", MessageIcon::None);
    lista.B_Filtro->click();
    EXPECT_EQ(lista.MainTable->sql(), F_Produto5::kSelect);
    EXPECT_TRUE(lista.Q_Criterio_Filtro2.isEmpty());
}

// The refused text is the part quoted in the message: the offending item alone, without the blanks
// around it. "1, 2.5.6" is refused for "2.5.6", and a single blank for an empty text.
struct NumeroRecusadoCase {
    const char* name;
    Criterio criterio;
    const char* recusado;
};

class CriterionNumberThatDoesNotReadAsOne : public FiltroGlobal2, public ::testing::WithParamInterface<NumeroRecusadoCase> {};

TEST_P(CriterionNumberThatDoesNotReadAsOne, IsRefusedBeforeTheDatabaseWithAMessage)
{
    const NumeroRecusadoCase& c = GetParam();
    F_Produto5 lista;
    lista.show();
    dialogs.expectForm<TF_FiltroGlobal2>([&c](TF_FiltroGlobal2& filtro) {
        filtra(filtro, {c.criterio});
        EXPECT_TRUE(filtro.isVisible()) << "the dialog stays open to correct the value";
        EXPECT_FALSE(filtro.OK);
        filtro.B_Cancela->click();
    });
    dialogs.expectMessage(QString::fromUtf8("Número inválido: \"%1\"").arg(c.recusado), MessageIcon::Error);
    lista.B_Filtro->click();
    EXPECT_EQ(lista.MainTable->sql(), F_Produto5::kSelect);
    EXPECT_TRUE(lista.Q_Criterio_Filtro2.isEmpty());
}

// Some of these would not fail by themselves in the database. NaN is a legal numeric value in
// PostgreSQL, so "DIFERENTE NaN" would list the products that have a balance instead of reporting
// a typing error. "1.2,3" is refused because a thousand group needs three digits.
INSTANTIATE_TEST_SUITE_P(
    Hostile, CriterionNumberThatDoesNotReadAsOne,
    ::testing::Values(NumeroRecusadoCase{"TwoDots", {"E", "saldo", "IGUAL", "1.2.3"}, "1.2.3"},
                      NumeroRecusadoCase{"ShortThousandGroup", {"E", "saldo", "MAIOR", "1.2,3"}, "1.2,3"},
                      NumeroRecusadoCase{"NaN", {"E", "saldo", "DIFERENTE", "NaN"}, "NaN"},
                      NumeroRecusadoCase{"Infinity", {"E", "saldo", "MENOR", "Infinity"}, "Infinity"},
                      NumeroRecusadoCase{"NegativeInf", {"E", "saldo", "MAIOR IGUAL", "-inf"}, "-inf"},
                      NumeroRecusadoCase{"EntreEndingInNaN", {"E", "codigo", "ENTRE", "1", "nan"}, "nan"},
                      NumeroRecusadoCase{"DentroItemWithTwoDots", {"E", "codigo", "DENTRO", "1, 2.5.6"}, "2.5.6"},
                      NumeroRecusadoCase{"SignsOnly", {"E", "saldo", "MENOR IGUAL", "+-"}, "+-"},
                      NumeroRecusadoCase{"Hexadecimal", {"E", "codigo", "IGUAL", "0x10"}, "0x10"},
                      NumeroRecusadoCase{"UnderscoreGroups", {"E", "saldo", "MAIOR", "1_000"}, "1_000"},
                      NumeroRecusadoCase{"Empty", {"E", "saldo", "IGUAL", " "}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FiltroGlobal2, QueryOwnParametersSurviveSuccessiveFilters)
{
    // The query's own parameter has the name the filter would give its first value.
    F_Produto5 lista({"select * from (select codigo, descricao, saldo from produto where codigo <= :pFiltro1) p",
                      "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"codigo\" DESC"});
    // Set before show(), after which the list is expected to be open with codes up to 4.
    lista.MainTable->paramByName("pFiltro1").setAsFloat(4);
    lista.show();
    ASSERT_EQ(codigos(*lista.MainTable), QString("4 3 2 1"));

    dialogs.expectForm<TF_FiltroGlobal2>([](TF_FiltroGlobal2& filtro) {
        // The dialog has taken note of the query's own parameter before adding its own.
        EXPECT_EQ(filtro.ParametersValues.size(), 1u);
        filtra(filtro, {{"E", "saldo", "NULO"}, {"OU", "codigo", "DENTRO", "1,4,5"}});
    });
    lista.B_Filtro->click();
    // Product 3 has no balance, and 1 and 4 are in the typed list; 5 is in it too but exceeds the
    // query's own limit of 4.
    EXPECT_EQ(codigos(*lista.MainTable), QString("4 3 1"));

    dialogs.expectForm<TF_FiltroGlobal2>([](TF_FiltroGlobal2& filtro) {
        // Removes both rows kept from the first filter, going back to the first row before the
        // second deletion, so that the new criterion stands alone.
        filtro.B_ExcluiCriterio->click();
        filtro.Q_Criterio.first();
        filtro.B_ExcluiCriterio->click();
        filtra(filtro, {{"E", "descricao", "INICIADO", "P"}});
    });
    lista.B_Filtro->click();
    EXPECT_EQ(codigos(*lista.MainTable), QString("2 1"));
    // The filter had to name its values differently from pFiltro1; had it reused the name, this 4
    // would have been overwritten and the limit lost.
    EXPECT_EQ(lista.MainTable->paramByName("pFiltro1").asFloat(), 4.0);
    EXPECT_EQ(lista.MainTable->sqlText().count("/* Clausula WHERE */"), 1);
    // Counts the lines equal to "WHERE ", so neither the marker nor the inner lower-case where is
    // included: the second filter replaced the first instead of being added after it.
    EXPECT_EQ(lista.MainTable->sql().count("WHERE "), 1);
}

TEST_F(FiltroGlobal2, NewRowDefaultsAndTheOperatorDecidesWhichValuesAreTyped)
{
    F_Produto5 lista;
    lista.show();
    dialogs.expectForm<TF_FiltroGlobal2>([](TF_FiltroGlobal2& filtro) {
        ui::DbGrid* grid = filtro.GridCriterio;
        EXPECT_EQ(grid->column(grid->findColumn("campo")).pickList, QStringList({"codigo", "descricao", "saldo", "validade"}));
        filtro.B_InsereCriterio->click();
        // Reads the current row, which is the one just inserted.
        const auto valor = [&](const char* field) { return filtro.Q_Criterio.fieldByName(field).asString(); };
        EXPECT_EQ(valor("conector"), QString("E"));
        EXPECT_EQ(valor("campo"), QString("codigo")) << "the query's first field";
        EXPECT_EQ(valor("operador"), QString("IGUAL"));

        ui::QueryModel* model = grid->model();
        const auto cell = [&](const char* field) { return model->index(0, grid->findColumn(field)); };
        // The model decides cell by cell whether a value can be typed, following the operator of
        // that row.
        const auto editable = [&](const char* field) { return (model->flags(cell(field)) & Qt::ItemIsEditable) != 0; };
        const auto valores = [&] { return valor("valor1") + '|' + valor("valor2"); };
        EXPECT_TRUE(editable("valor1"));
        EXPECT_FALSE(editable("valor2"));

        // Written through the model, as the grid's editor does, so the rules tied to the operator
        // run. ENTRE must be chosen before valor2 is filled, because until then that cell is not
        // editable.
        ASSERT_TRUE(model->setData(cell("valor1"), "7"));
        ASSERT_TRUE(model->setData(cell("operador"), "ENTRE"));
        EXPECT_TRUE(editable("valor2"));
        ASSERT_TRUE(model->setData(cell("valor2"), "9"));
        EXPECT_EQ(valores(), QString("7|9"));

        ASSERT_TRUE(model->setData(cell("operador"), "MAIOR"));
        EXPECT_EQ(valores(), QString("7|")) << "only ENTRE keeps a second value";
        EXPECT_FALSE(editable("valor2"));

        // NULO compares with no value, so it clears the first one as well and closes both cells.
        ASSERT_TRUE(model->setData(cell("operador"), "NULO"));
        EXPECT_EQ(valores(), QString("|"));
        EXPECT_FALSE(editable("valor1"));

        QWidget* viewport = grid->view()->viewport();
        const QPoint point = grid->view()->visualRect(cell("valor1")).center();
        // A pointer move with no button pressed, over the centre of the closed valor1 cell.
        // sendEvent() delivers it at once, so the cursor can be checked on the next line.
        QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        EXPECT_EQ(viewport->cursor().shape(), Qt::ForbiddenCursor);
        filtro.B_Cancela->click();
    });
    lista.B_Filtro->click();
    EXPECT_TRUE(lista.Q_Criterio_Filtro2.isEmpty()) << "a cancelled dialog keeps nothing";
}

// The field and connector columns are text boxes too: whatever they hold stays one name or is
// refused, and the list's statements are read read-only.
struct HostileCase {
    const char* name;
    std::vector<Criterio> criterios;
};

class HostileCriteriaRow : public FiltroGlobal2, public ::testing::WithParamInterface<HostileCase> {
protected:
    void SetUp() override
    {
        // Runs first because it prepares the connection and the produto table that the cases work
        // on.
        FiltroGlobal2::SetUp();
        // A real table: a read-only transaction still lets a session write its temporary ones.
        exec("drop table if exists auditoria; create table auditoria (codigo numeric);"
             "create function pg_temp.audita(codigo numeric) returns boolean language plpgsql as"
             " $$ begin insert into auditoria values (codigo); return true; end $$");
    }
};

TEST_P(HostileCriteriaRow, RunsNothingButTheListAndIsRefusedAsACriterionError)
{
    F_Produto5 lista;
    lista.show();
    const std::vector<Criterio> criterios = GetParam().criterios;
    dialogs.expectForm<TF_FiltroGlobal2>([&criterios](TF_FiltroGlobal2& filtro) {
        filtra(filtro, criterios);
        EXPECT_FALSE(filtro.OK);
        filtro.B_Cancela->click();
    });
    dialogs.expectMessage("Erro no Critério de Seleção!", MessageIcon::Error);
    lista.B_Filtro->click();
    // The two counts cover different cases. A read-only transaction would still allow deleting
    // from the temporary produto, so five rows show that the typed text did not become a statement
    // of its own; an empty auditoria shows that the function wrote nothing.
    EXPECT_EQ(scalar("select count(*) from produto").toString(), QString("5"));
    EXPECT_EQ(scalar("select count(*) from auditoria").toString(), QString("0"));
    EXPECT_EQ(lista.MainTable->sql(), F_Produto5::kSelect);
    EXPECT_EQ(codigos(*lista.MainTable), QString("1 2 3 4 5"));
}

// The field cases hold a double quote that would end the quoted name early if it were not kept as
// part of it. The connector cases need a valid row first, since the first row's connector is not
// written. The function is called with its pg_temp prefix because PostgreSQL does not search the
// temporary schema for functions.
INSTANTIATE_TEST_SUITE_P(
    , HostileCriteriaRow,
    ::testing::Values(
        HostileCase{"DeleteInTheFieldName", {{"E", "codigo\">0;delete from produto;select from produto where \"codigo", "NULO"}}},
        HostileCase{"DeleteInTheConnector",
                    {{"E", "codigo", "NULO"}, {";delete from produto;select from produto where", "codigo", "NULO"}}},
        HostileCase{"WritingFunctionInTheFieldName", {{"E", "codigo\" is null or pg_temp.audita(codigo) or \"codigo", "NULO"}}},
        HostileCase{"WritingFunctionInTheConnector", {{"E", "codigo", "NULO"}, {"OR pg_temp.audita(codigo) OR", "codigo", "NULO"}}},
        HostileCase{"QuoteOnlyFieldName", {{"E", "\"", "NULO"}}}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST_F(FiltroGlobal2, ListFilteredByCriteriaStillRefreshesAndItsRowsStillSave)
{
    F_Produto5 lista;
    lista.show();
    dialogs.expectForm<TF_FiltroGlobal2>([](TF_FiltroGlobal2& filtro) { filtra(filtro, {{"E", "codigo", "DENTRO", "1,2"}}); });
    lista.B_Filtro->click();
    // The filter lives in the query's statement and parameter values, so closing and reopening
    // must give the same rows without the dialog.
    lista.MainTable->close();
    lista.MainTable->open();
    EXPECT_EQ(codigos(*lista.MainTable), QString("1 2"));
    EXPECT_FALSE(connection().inTransaction()) << "the read-only reading ended with the open";
    // Would be refused if the read-only transaction were still open on this connection.
    exec("update produto set saldo = 99 where codigo = 1");
    EXPECT_EQ(scalar("select saldo from produto where codigo = 1").toString(), QString("99"));
}

}  // namespace
