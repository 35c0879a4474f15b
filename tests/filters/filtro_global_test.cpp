/*
 * Drives a product list and its filter dialog against a real PostgreSQL table and compares the SQL
 * text, the rows, the number of opens and the remembered criterion. Each test queues the dialogs
 * it expects and then clicks B_Filtro or calls AplicaFiltro, so the queue has to be filled before
 * that call. Expected error texts are taken from the database itself by running a statement that
 * fails the same way. The later fixture swaps in a statement without parameters and counts table
 * rows, to show that a criterion can only narrow the list.
 */
#include "filter_forms.h"
#include "framework/filtro_global.h"
#include "platform/db/database_error.h"
#include "platform/db/transaction.h"
#include "scripted_dialogs.h"
#include "test_database.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using platform::MessageIcon;

const QString kBase = F_Produto::kSelect.join('\n');
// The form of the statement once a filter has been applied, even with no condition at all, so it
// differs from kBase. The line break before the parenthesis keeps it outside a line comment that
// might end the inner statement.
const QString kWrapped = "SELECT * FROM ( " + kBase + "\n) X";

class FiltroGlobal : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because connection() is used right after it. The form is
        // already constructed as a member at this point, but the table must exist before show(),
        // since the shown list reads from it.
        DatabaseTest::SetUp();
        criaTabelaProduto(connection());
        lista.show();
    }

    // The message the database gives for a statement it refuses.
    QString erroDoBanco(const QString& sql)
    {
        // Asking the database for its own message keeps the tests free of the server's exact
        // wording. If the statement is accepted, the failure is recorded and an empty string
        // returned, so the test runs on instead of stopping here.
        try {
            exec(sql);
        } catch (const db::DatabaseError& error) {
            return error.message();
        }
        ADD_FAILURE() << "the database accepted " << sql.toStdString();
        return {};
    }

    static void seleciona(QListWidget* list, const QString& text)
    {
        // The match is exact and must be unique, so "descricao" does not pick "descricao desc". A
        // failed ASSERT leaves only this helper; the calling script goes on with whatever was
        // selected before.
        const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        list->setCurrentItem(items.first());
    }

    static QStringList itens(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    // Members are built in this order and destroyed in reverse, so the scripted dialogs exist
    // before the form and outlive it.
    testsupport::ScriptedDialogs dialogs;
    F_Produto lista;
};

// One row of input and expectation. The name becomes part of the test name, so it may hold only
// letters and digits. The where text follows kWrapped directly and therefore brings its own
// leading space; codigos lists the expected rows separated by spaces.
struct CondicaoCase {
    const char* name;
    const char* criterio;
    const char* extra;
    const char* where;
    const char* codigos;
};

class CriterionAndExtraCondition : public FiltroGlobal, public ::testing::WithParamInterface<CondicaoCase> {};

TEST_P(CriterionAndExtraCondition, WrapTheInitialStatementEachInParentheses)
{
    lista.ULTIMO_CRITERIO_Filtro = GetParam().criterio;
    lista.AplicaFiltro(GetParam().extra);
    // Each condition has its own parentheses because AND binds tighter than OR. With "codigo = 1
    // or codigo = 2" as criterion and "codigo > 3" as extra condition, unbracketed text would let
    // row 1 through, while the bracketed form rightly gives no row.
    EXPECT_EQ(lista.Q_Produto.sqlText(), kWrapped + GetParam().where);
    EXPECT_EQ(codigos(lista.Q_Produto), QString(GetParam().codigos));
    EXPECT_EQ(lista.ULTIMA_CONDICAO_EXTRA, QString(GetParam().extra));
    EXPECT_EQ(lista.Q_Produto.state(), db::State::Browse);
}

// The last case is the intersection of the two before it: saldo >= 20 gives 2 and 5, codigo > 3
// gives 4 and 5, and both together leave 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, CriterionAndExtraCondition,
    ::testing::Values(CondicaoCase{"NeitherGivesTheBaseWithoutWhere", "", "", "", "1 2 3 4 5"},
                      CondicaoCase{"OnlyTheExtraCondition", "", "codigo > 3", " where (codigo > 3)", "4 5"},
                      CondicaoCase{"OnlyTheCriterion", "saldo >= 20", "", " where (saldo >= 20)", "2 5"},
                      CondicaoCase{"BothJoinedByAnd", "saldo >= 20", "codigo > 3", " where (saldo >= 20) AND (codigo > 3)", "5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FiltroGlobal, ReopensTheListOnlyWhenTheStatementChanges)
{
    // Showing the form has already opened the query, so the checks compare with this starting
    // count and not with a fixed number.
    const int abertas = lista.aberturas;
    dialogs.expectForm<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        filtro.MemoWhere->setPlainText("codigo = 2");
        filtro.B_Cancela->click();
    });
    lista.B_Filtro->click();
    EXPECT_EQ(lista.Q_Produto.sqlText(), kBase) << "a cancelled dialog changes nothing";
    EXPECT_EQ(lista.aberturas, abertas) << "and does not reopen the list";
    // The text typed before cancelling is dropped, not merely left unapplied, so the next dialog
    // does not start from it.
    EXPECT_EQ(lista.ULTIMO_CRITERIO_Filtro, QString());

    dialogs.expectForm<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        filtro.MemoWhere->setPlainText("codigo = 2");
        filtro.B_OK->click();
        EXPECT_FALSE(filtro.isVisible());
    });
    lista.B_Filtro->click();
    EXPECT_EQ(lista.aberturas, abertas + 1);
    EXPECT_EQ(codigos(lista.Q_Produto), QString("2"));
    EXPECT_EQ(lista.ULTIMO_CRITERIO_Filtro, QString("codigo = 2"));

    dialogs.expectForm<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), QString("codigo = 2")) << "the last criterion comes back";
        filtro.MemoWhere->setPlainText("CODIGO = 2");
        filtro.B_OK->click();
    });
    lista.B_Filtro->click();
    EXPECT_EQ(lista.aberturas, abertas + 1) << "the same statement in other letter case does not reopen";
}

TEST_F(FiltroGlobal, DescendingFieldIsQuotedWithDescAfterTheQuote)
{
    // The remembered ordering is text with quoted names. The dialog turns it back into entries of
    // the selected list and leaves those fields out of the available list, so a field stands in
    // one list at a time.
    lista.ULTIMO_ORDER_BY_Filtro = "\"codigo\"";  // as a title click leaves it
    dialogs.expectForm<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        filtro.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(itens(filtro.ListFieldOrderSelect), QStringList({"codigo"}));
        EXPECT_EQ(itens(filtro.ListFieldOrder), QStringList({"descricao", "saldo", "validade"}));
        filtro.ListFieldOrderSelect->setCurrentRow(0);
        filtro.B_Remove->click();
        seleciona(filtro.ListFieldOrder, "descricao");
        // The box is read when the field is added and puts " desc" into the entry itself. The
        // direction therefore travels with the entry and not as a separate setting.
        filtro.ckDesc->setChecked(true);
        filtro.B_adiciona->click();
        EXPECT_EQ(itens(filtro.ListFieldOrderSelect), QStringList({"descricao desc"}));
        EXPECT_EQ(itens(filtro.ListFieldOrder), QStringList({"codigo", "saldo", "validade"}));
        filtro.B_OK->click();
    });
    lista.B_Filtro->click();
    // The remembered form quotes the whole entry, "descricao desc", but in SQL that would name a
    // single column called so. The statement therefore closes the quote after the field name and
    // leaves desc outside.
    EXPECT_EQ(lista.Q_Produto.sqlText(), kWrapped + "\n/* Clausula ORDER BY */ order by \"descricao\" desc");
    EXPECT_EQ(codigos(lista.Q_Produto), QString("2 5 1 4 3"));
    EXPECT_EQ(lista.ULTIMO_ORDER_BY_Filtro, QString("\"descricao desc\""));

    dialogs.expectForm<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        EXPECT_EQ(itens(filtro.ListFieldOrderSelect), QStringList({"descricao desc"})) << "the last ordering comes back";
        EXPECT_EQ(itens(filtro.ListFieldOrder), QStringList({"codigo", "saldo", "validade"}));
        filtro.ListFieldOrderSelect->setCurrentRow(0);
        filtro.B_Remove->click();
        // Removing a descending entry strips its " desc" and puts the field back in its original
        // place, between codigo and saldo, not at the end.
        EXPECT_EQ(itens(filtro.ListFieldOrder), QStringList({"codigo", "descricao", "saldo", "validade"}));
        seleciona(filtro.ListFieldOrder, "saldo");
        filtro.ckDesc->setChecked(false);
        filtro.B_adiciona->click();
        filtro.B_OK->click();
    });
    lista.B_Filtro->click();
    EXPECT_EQ(lista.Q_Produto.sqlText(), kWrapped + "\n/* Clausula ORDER BY */ order by \"saldo\"");
    // Row 3 has no saldo, and PostgreSQL puts nulls last in ascending order, so it comes after 5.
    EXPECT_EQ(codigos(lista.Q_Produto), QString("4 1 2 5 3"));
}

TEST_F(FiltroGlobal, CriterionTheDatabaseRefusesKeepsTheDialogOpenAndTheListUntouched)
{
    const int abertas = lista.aberturas;
    // Comparing a numeric column with a quoted literal makes PostgreSQL convert the literal to
    // numeric, which fails with the same message as this explicit cast.
    const QString erro = erroDoBanco("select CAST('0 or 1 = 1' AS numeric)");
    dialogs.expectForm<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        seleciona(filtro.ListFieldWhere, "codigo");
        filtro.SpeedButton3->click();
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), QString(" \"codigo\" = '0 or 1 = 1'")) << "the typed text stays one value";
        filtro.B_OK->click();
        // OK tries the statement before closing. A refusal shows the message and leaves the form
        // open, so the script has to cancel it for the click on B_Filtro to finish.
        EXPECT_TRUE(filtro.isVisible());
        filtro.B_Cancela->click();
    });
    dialogs.expectInput("Valor igual a", "0 or 1 = 1");
    dialogs.expectMessage("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r" + erro, MessageIcon::Error);
    lista.B_Filtro->click();
    EXPECT_EQ(lista.Q_Produto.sqlText(), kBase);
    EXPECT_EQ(lista.aberturas, abertas);
    EXPECT_EQ(codigos(lista.Q_Produto), QString("1 2 3 4 5"));
}

TEST_F(FiltroGlobal, HiddenFilterThatTheDatabaseRefusesStopsSilentlyAfterTheMessage)
{
    lista.ULTIMO_CRITERIO_Filtro = "sem_coluna = 1";
    // A different statement serves here because the message for an unknown column names the column
    // and not the statement around it.
    const QString erro = erroDoBanco("select sem_coluna from produto");
    dialogs.expectMessage("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r" + erro, MessageIcon::Error);
    // Without a dialog to return to, AplicaFiltro shows the message itself and then throws
    // SilentAbort to stop its caller. The old statement is back by then, and the extra condition
    // is remembered only after success, so it is still empty.
    EXPECT_THROW(lista.AplicaFiltro("codigo > 1"), platform::SilentAbort);
    EXPECT_EQ(lista.Q_Produto.sqlText(), kBase);
    EXPECT_EQ(lista.ULTIMA_CONDICAO_EXTRA, QString());
}

TEST_F(FiltroGlobal, QueryParametersKeepTheirValuesThroughTheFilter)
{
    lista.Q_Produto.close();
    // The value has to survive the change of statement text. Row 5 also has saldo >= 10, so its
    // absence from the result shows that the limit of 4 is still applied.
    lista.Q_Produto.paramByName("ultimo").setAsFloat(4);
    lista.Q_Produto.open();
    lista.AplicaFiltro("saldo >= 10");
    EXPECT_EQ(codigos(lista.Q_Produto), QString("1 2"));
    EXPECT_EQ(lista.Q_Produto.paramByName("ultimo").asFloat(), 4.0);
}

// The answers are given in the order the button asks for them; BETWEEN asks twice. The memo text
// starts with a space because a button puts one before the comparison it adds.
struct BotaoCase {
    const char* name;
    const char* campo;
    const char* botao;
    std::vector<std::pair<const char*, const char*>> respostas;  // prompt and typed value
    const char* memo;
    const char* codigos;
};

class OperatorButton : public FiltroGlobal, public ::testing::WithParamInterface<BotaoCase> {};

TEST_P(OperatorButton, AddsTheComparisonAndTheValueIsSearchedAsTyped)
{
    const BotaoCase& c = GetParam();
    dialogs.expectForm<TF_FiltroGlobal>([&c](TF_FiltroGlobal& filtro) {
        seleciona(filtro.ListFieldWhere, c.campo);
        // The button is looked up by object name, and findChild returns null for a name that does
        // not exist, so a wrong name in a case crashes here instead of failing a check.
        filtro.findChild<QToolButton*>(c.botao)->click();
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), QString(c.memo));
        filtro.B_OK->click();
        // A closed form means that the database accepted the comparison, not only that the text
        // looks as expected.
        EXPECT_FALSE(filtro.isVisible());
    });
    for (const auto& [prompt, valor] : c.respostas)
        dialogs.expectInput(prompt, QString(valor));
    lista.B_Filtro->click();
    EXPECT_EQ(codigos(lista.Q_Produto), QString(c.codigos));
    EXPECT_EQ(lista.ULTIMO_CRITERIO_Filtro, QString(c.memo));
}

// Typed values are trimmed, quotes are doubled and numbers are rewritten for SQL: " 7,5 " becomes
// 7.5, and "1.000,5" loses its group dot and becomes 1000.5. In the EndingWith case the doubled
// quotes keep the whole text inside one literal, which matches no row. Row 3 is missing from both
// saldo <> 10 and saldo < 1000.5 because its saldo is null and a comparison with null is not true.
INSTANTIATE_TEST_SUITE_P(
    Cases, OperatorButton,
    ::testing::Values(
        BotaoCase{"EqualTextWithAQuote", "descricao", "SpeedButton3", {{"Valor igual a", "D'AGUA"}}, " \"descricao\" = 'D''AGUA'", "4"},
        BotaoCase{"ContainingAQuote", "descricao", "SpeedButton11", {{"Contendo", " 'AG "}}, " \"descricao\" like '%''AG%'", "4"},
        BotaoCase{"StartingWith", "descricao", "SpeedButton7", {{"Iniciado por", "PA"}}, " \"descricao\" like 'PA%'", "1"},
        BotaoCase{"EndingWithAQuoteThatTriesToCloseTheLiteral", "descricao", "SpeedButton10", {{"Finalizado por", "A' or '1' = '1"}},
                  " \"descricao\" like '%A'' or ''1'' = ''1'", ""},
        BotaoCase{"GreaterNumberAsTyped", "codigo", "SpeedButton16", {{"Maior que", "3"}}, " \"codigo\" > 3", "4 5"},
        BotaoCase{"DifferentNumber", "saldo", "SpeedButton6", {{"Diferente de", "10"}}, " \"saldo\" <> 10", "2 4 5"},
        BotaoCase{"DateThroughToDate", "validade", "SpeedButton3", {{"Valor igual a", "31/12/2024"}},
                  " \"validade\" = TO_DATE('31/12/2024', 'DD-MM-YYYY')", "1 4"},
        BotaoCase{"Period", "codigo", "SpeedButton12", {{"Valor Inicial", "2"}, {"Valor Final", "3"}}, " \"codigo\" BETWEEN 2 AND 3", "2 3"},
        BotaoCase{"GreaterNumberWithADecimalComma", "saldo", "SpeedButton16", {{"Maior que", " 7,5 "}}, " \"saldo\" > 7.5", "1 2 5"},
        BotaoCase{"LessNumberWithThousandGroups", "saldo", "SpeedButton14", {{"Menor que", "1.000,5"}}, " \"saldo\" < 1000.5", "1 2 4 5"},
        BotaoCase{"NegativeNumber", "saldo", "SpeedButton16", {{"Maior que", "-12"}}, " \"saldo\" > -12", "1 2 4 5"},
        BotaoCase{"PeriodOfDecimals", "codigo", "SpeedButton12", {{"Valor Inicial", "1,5"}, {"Valor Final", "3,5"}},
                  " \"codigo\" BETWEEN 1.5 AND 3.5", "2 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The recusado text is what the message quotes, after trimming: " Infinity " is reported as
// "Infinity". For a period it is the bound that failed, not the first one typed.
struct NumeroRecusadoCase {
    const char* name;
    const char* botao;
    std::vector<std::pair<const char*, const char*>> respostas;  // prompt and typed value
    const char* recusado;
};

class ButtonNumberThatDoesNotReadAsOne : public FiltroGlobal, public ::testing::WithParamInterface<NumeroRecusadoCase> {};

TEST_P(ButtonNumberThatDoesNotReadAsOne, IsRefusedWithAMessageAndAddsNothing)
{
    const NumeroRecusadoCase& c = GetParam();
    dialogs.expectForm<TF_FiltroGlobal>([&c](TF_FiltroGlobal& filtro) {
        seleciona(filtro.ListFieldWhere, "saldo");
        filtro.findChild<QToolButton*>(c.botao)->click();
        // Nothing is added, not even half a comparison: when a period gets 1 and then nan, the
        // valid first bound is dropped too.
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), QString());
        filtro.B_Cancela->click();
    });
    for (const auto& [prompt, valor] : c.respostas)
        dialogs.expectInput(prompt, QString(valor));
    dialogs.expectMessage(QString::fromUtf8("Número inválido: \"%1\"").arg(c.recusado), MessageIcon::Error);
    lista.B_Filtro->click();
    EXPECT_EQ(codigos(lista.Q_Produto), QString("1 2 3 4 5"));
}

// A dot is accepted only before a full group of three digits, so "1.2,3" is refused where
// "1.000,5" passes. NaN and the infinities are refused although PostgreSQL has such numeric
// values, as are hexadecimal and underscore forms.
INSTANTIATE_TEST_SUITE_P(
    Hostile, ButtonNumberThatDoesNotReadAsOne,
    ::testing::Values(NumeroRecusadoCase{"TwoDots", "SpeedButton3", {{"Valor igual a", "1.2.3"}}, "1.2.3"},
                      NumeroRecusadoCase{"TwoCommas", "SpeedButton6", {{"Diferente de", "1,2,3"}}, "1,2,3"},
                      NumeroRecusadoCase{"ShortThousandGroup", "SpeedButton16", {{"Maior que", "1.2,3"}}, "1.2,3"},
                      NumeroRecusadoCase{"NaN", "SpeedButton3", {{"Valor igual a", "NaN"}}, "NaN"},
                      NumeroRecusadoCase{"Infinity", "SpeedButton14", {{"Menor que", " Infinity "}}, "Infinity"},
                      NumeroRecusadoCase{"NegativeInf", "SpeedButton16", {{"Maior que", "-inf"}}, "-inf"},
                      NumeroRecusadoCase{"PeriodEndingInNaN", "SpeedButton12", {{"Valor Inicial", "1"}, {"Valor Final", "nan"}}, "nan"},
                      NumeroRecusadoCase{"SignsOnly", "SpeedButton13", {{"Menor ou igual a", "+-"}}, "+-"},
                      NumeroRecusadoCase{"Hexadecimal", "SpeedButton3", {{"Valor igual a", "0x10"}}, "0x10"},
                      NumeroRecusadoCase{"UnderscoreGroups", "SpeedButton15", {{"Maior ou igual a", "1_000"}}, "1_000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FiltroGlobal, OperatorButtonsAddNothingWithoutAFieldOrAValue)
{
    dialogs.expectForm<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        filtro.ListFieldWhere->clearSelection();
        // With no field selected the buttons differ: this one asks for the value first and
        // complains afterwards, while the next two complain at once. The queue below follows that
        // order.
        filtro.SpeedButton3->click();
        filtro.SpeedButton11->click();
        filtro.SpeedButton12->click();
        seleciona(filtro.ListFieldWhere, "validade");
        // This click gets 31/02/2024, which has the right shape but is no real day, and the next
        // one gets a cancelled prompt. Both must leave the box empty.
        filtro.SpeedButton14->click();
        filtro.SpeedButton13->click();
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), QString());
        filtro.SpeedButton4->click();
        filtro.SpeedButton9->click();
        filtro.SpeedButton8->click();
        filtro.SpeedButton5->click();
        // The four buttons append " ( ", " AND ", " OR " and " ) " in click order without asking
        // anything. Each brings its own spaces, hence the double ones where two pieces meet.
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), QString(" (  AND  OR  ) "));
        filtro.B_Cancela->click();
    });
    dialogs.expectInput("Valor igual a", "5")
        .expectMessage("Selecione um campo disponível!", MessageIcon::Error)
        .expectMessage("Nenhum campo foi selecionado !", MessageIcon::Error)
        .expectMessage("Selecione um campo disponível!", MessageIcon::Error)
        .expectInput("Menor que", "31/02/2024")
        .expectMessage("Data Inválida!\n\rEstilo válido : DD/MM/AAAA", MessageIcon::None)
        .expectInput("Menor ou igual a", std::nullopt);
    lista.B_Filtro->click();
}

TEST_F(FiltroGlobal, ClearEmptiesTheCriterionAndRestoreBringsBackTheOneItOpenedWith)
{
    lista.ULTIMO_CRITERIO_Filtro = "codigo = 1";
    dialogs.expectForm<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        filtro.SpeedButton1->click();
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), QString());
        filtro.MemoWhere->setPlainText("codigo = 2");
        // Restore goes back to the text the dialog opened with, not to the state before the last
        // edit, so "codigo = 2" is lost.
        filtro.SpeedButton2->click();
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), QString("codigo = 1"));
        filtro.B_Cancela->click();
    });
    lista.B_Filtro->click();
}

// The criterion box is free text; whatever is typed there can narrow the list and nothing else.
// The list's statement has no parameters here, as most lists have.
class HostileCriterion : public FiltroGlobal {
protected:
    void SetUp() override
    {
        FiltroGlobal::SetUp();
        // The query and SQL_INICIAL_Filtro must hold the same text, since the filter wraps the
        // latter and a refusal has to bring the former back. PostgreSQL refuses several commands
        // in a call with bound parameters anyway, so a statement without them is the case that
        // depends on how the text is sent.
        lista.Q_Produto.setSql(kSemParametros.split('\n'));
        lista.SQL_INICIAL_Filtro = kSemParametros;
        lista.Q_Produto.open();
        // A real table: a read-only transaction still lets a session write its temporary ones.
        exec("drop table if exists auditoria; create table auditoria (codigo numeric);"
             "create function pg_temp.audita(codigo numeric) returns boolean language plpgsql as"
             " $$ begin insert into auditoria values (codigo); return true; end $$");
    }

    static inline const QString kSemParametros = "select codigo, descricao, saldo, validade\n  from produto\n order by codigo";

    // These counts come from the tables themselves, because an open list would go on showing rows
    // that had since been deleted.
    QString escritos() { return scalar("select count(*) from auditoria").toString(); }
    QString produtos() { return scalar("select count(*) from produto").toString(); }

    // The message the database gives for a text with a second statement in one call.
    QString erroDeVariosComandos()
    {
        try {
            // Goes through the connection directly, as the filter's statement must; the fixture's
            // exec helper accepts several statements in one text, as SetUp relies on.
            connection().exec(QStringLiteral("select 1; select 2"));
        } catch (const db::DatabaseError& error) {
            return error.message();
        }
        ADD_FAILURE() << "the database ran two statements in one call";
        return {};
    }

    // The message the database gives for the audit function read in a read-only transaction.
    QString erroDeEscrita()
    {
        try {
            // The guard lives inside the try block, so it is destroyed before the handler runs and
            // the read-only transaction does not reach into the rest of the test.
            db::ReadOnlyTransaction readOnly(connection());
            connection().exec(QStringLiteral("select pg_temp.audita(1)"));
        } catch (const db::DatabaseError& error) {
            return error.message();
        }
        ADD_FAILURE() << "the audit function wrote inside a read-only transaction";
        return {};
    }
};

struct HostileCase {
    const char* name;
    const char* criterio;
};

class StackedStatementInTheCriterion : public HostileCriterion, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(StackedStatementInTheCriterion, DeletesNothingAndShowsTheDatabasesError)
{
    // The expected message is the one for several commands, not a syntax error, so every criterion
    // in this suite has to parse once it stands between the parentheses of the where clause.
    const QString erro = erroDeVariosComandos();
    lista.ULTIMO_CRITERIO_Filtro = GetParam().criterio;
    dialogs.expectMessage("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r" + erro, MessageIcon::Error);
    EXPECT_THROW(lista.AplicaFiltro(""), platform::SilentAbort);
    EXPECT_EQ(produtos(), QString("5"));
    EXPECT_EQ(escritos(), QString("0"));
    EXPECT_EQ(lista.Q_Produto.sqlText(), kSemParametros);
    EXPECT_EQ(codigos(lista.Q_Produto), QString("1 2 3 4 5"));
}

// In the first case the wrapper yields "where (codigo = 1); delete from produto; select 1 where
// (true)", which is balanced and would run if several commands were allowed. The "--" cases
// comment out the closing parenthesis instead. The case with its own commit would outlast a
// rollback, and the quoted semicolon is ordinary text inside a literal, not a separator. The empty
// first argument leaves the suite without a name prefix.
INSTANTIATE_TEST_SUITE_P(
    , StackedStatementInTheCriterion,
    ::testing::Values(HostileCase{"DeleteClosedByASelect", "codigo = 1); delete from produto; select 1 where (true"},
                      HostileCase{"DeleteWithTheRestCommentedOut", "codigo = 1) ; delete from produto --"},
                      HostileCase{"DeleteWithoutSpaces", "true);delete from produto;select(1"},
                      HostileCase{"AuditInsertAfterTheCriterion", "true); insert into auditoria values (9); select 1 where (true"},
                      HostileCase{"TruncateInsideATransaction", "true); begin; truncate produto; commit; select 1 where (true"},
                      HostileCase{"DeleteAfterAQuotedSemicolon", "descricao <> ';'); delete from produto; --"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

class WritingFunctionInTheCriterion : public HostileCriterion, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(WritingFunctionInTheCriterion, WritesNothingAndLeavesTheListAsItWas)
{
    lista.ULTIMO_CRITERIO_Filtro = GetParam().criterio;
    // Caught by hand because the message has to be inspected. A single statement that tries to
    // write is a valid select, so it passes the check for several commands and is stopped only by
    // the read-only transaction, which arrives here as an Error with no dialog queued.
    try {
        lista.AplicaFiltro("");
        ADD_FAILURE() << "the criterion was accepted";
    } catch (const platform::Error& error) {
        EXPECT_TRUE(error.message().contains("read-only transaction")) << error.message().toStdString();
    }
    EXPECT_EQ(escritos(), QString("0"));
    EXPECT_EQ(lista.Q_Produto.sqlText(), kSemParametros);
    EXPECT_EQ(codigos(lista.Q_Produto), QString("1 2 3 4 5"));
    EXPECT_EQ(lista.ULTIMA_CONDICAO_EXTRA, QString());
}

INSTANTIATE_TEST_SUITE_P(
    , WritingFunctionInTheCriterion,
    ::testing::Values(HostileCase{"CalledForEveryRow", "pg_temp.audita(codigo)"},
                      HostileCase{"CalledOnce", "pg_temp.audita(0) is not null"},
                      HostileCase{"BehindATrueCondition", "codigo > 0 and pg_temp.audita(codigo)"},
                      HostileCase{"InASubquery", "codigo in (select p.codigo from produto p where pg_temp.audita(p.codigo))"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST_F(HostileCriterion, StatementTypedIntoTheCriterionBoxDeletesNothingAndTheDatabasesErrorIsShown)
{
    const QString erro = erroDeVariosComandos();
    dialogs.expectForm<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        filtro.MemoWhere->setPlainText("codigo = 1); delete from produto; select 1 where (true");
        filtro.B_OK->click();
        // The same refusal that makes AplicaFiltro throw when called directly is handled inside
        // the dialog here, so the user can correct the text.
        EXPECT_TRUE(filtro.isVisible()) << "the dialog stays open to correct the criterion";
        filtro.B_Cancela->click();
    });
    dialogs.expectMessage("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r" + erro, MessageIcon::Error);
    lista.B_Filtro->click();
    EXPECT_EQ(produtos(), QString("5"));
    EXPECT_EQ(codigos(lista.Q_Produto), QString("1 2 3 4 5"));
}

TEST_F(HostileCriterion, WritingFunctionTypedIntoTheCriterionBoxWritesNothingAndTheDatabasesErrorIsShown)
{
    const QString erro = erroDeEscrita();
    dialogs.expectForm<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        filtro.MemoWhere->setPlainText("pg_temp.audita(codigo)");
        filtro.B_OK->click();
    });
    // The text is the database's alone, without the "Erro no filtro!" heading that a refused
    // statement gets, and the script needs no click on B_Cancela after OK.
    dialogs.expectMessage(erro, MessageIcon::Error);
    lista.B_Filtro->click();
    EXPECT_EQ(escritos(), QString("0"));
    EXPECT_EQ(codigos(lista.Q_Produto), QString("1 2 3 4 5"));
    EXPECT_EQ(lista.ULTIMO_CRITERIO_Filtro, QString()) << "a refused criterion is not kept";
}

TEST_F(HostileCriterion, ListFilteredByACriterionStillRefreshesAndItsRowsStillSave)
{
    lista.AplicaFiltro("codigo <= 2");
    EXPECT_EQ(codigos(lista.Q_Produto), QString("1 2"));
    // Reopening runs the filtered statement again outside AplicaFiltro, so the condition must be
    // part of the query's own text.
    lista.Q_Produto.close();
    lista.Q_Produto.open();
    EXPECT_EQ(codigos(lista.Q_Produto), QString("1 2"));
    EXPECT_FALSE(connection().inTransaction()) << "the read-only reading ended with the open";
    // PostgreSQL would refuse this update if the read-only transaction were still open on the
    // connection.
    exec("update produto set saldo = 99 where codigo = 1");
    EXPECT_EQ(scalar("select saldo from produto where codigo = 1").toString(), QString("99"));
}

}  // namespace
