/*
 * Exercises the shared routines of the module against a real session: sequences, switchable SQL
 * blocks, key lists, single-value lookups, the audit log and the check for unsaved changes. The
 * Routines fixture hands the test's connection to the module first, so what a routine writes can
 * be read back with scalar. Text replacement and the name for all companies need no database and
 * run without that fixture.
 */
#include "routines/rotinas.h"
#include "module_fixture.h"
#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/errors.h"

namespace {

class Routines : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        dbSync();
    }
};

TEST_F(Routines, SequenceNameIsTrimmedAndNamedWhenMissing)
{
    // Created in lower case and asked for in upper case with blanks around it. Both calls must
    // reach the same sequence, which gives 1 and then 2.
    exec("create temp sequence sq_teste_rotina");
    EXPECT_EQ(ProximoSequencial("  SQ_TESTE_ROTINA "), 1.0);
    EXPECT_EQ(ProximoSequencial("SQ_TESTE_ROTINA"), 2.0);
    try {
        // The error names the sequence without the surrounding blanks but with its schema.
        ProximoSequencial("  KOLMO_MAT.SQ_NAO_HA  ");
        FAIL() << "a missing sequence gave a number";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QString("Sequence KOLMO_MAT.SQ_NAO_HA não existe!"));
    }
}

TEST_F(Routines, OptionalBlocksSwitchOffAndOnAgain)
{
    // Switched off, the inner ends of both markers go, so the block becomes one long SQL comment.
    // Its colons are doubled, which hides the parameter from the parser: one colon before valor
    // becomes two, and the two inside the quoted text become four. Switching on halves them again,
    // so the original text must return exactly.
    const QString original = "select *\n  from t\n where 1 = 1\n/*FILTRO(I)*/ and a = :valor and b = '10::30' /*FILTRO(F)*/\n order by 1";
    db::Query q;
    q.setSqlText(original);
    AtivaBlocosSQL(q, {"FILTRO"}, false);
    EXPECT_EQ(q.sqlText(), QString("select *\n  from t\n where 1 = 1\n/*FILTRO(R) and a = ::valor and b = '10::::30' FILTRO(R)*/\n order by 1"));
    EXPECT_EQ(q.params().count(), 0) << "an inactive block holds no parameter";
    AtivaBlocosSQL(q, {"FILTRO"}, true);
    EXPECT_EQ(q.sqlText(), original);
    AtivaBlocosSQL(q, {"OUTRO"}, false);
    EXPECT_EQ(q.sqlText(), original) << "a key without markers changes nothing";
}

TEST_F(Routines, EveryBlockOfAKeySwitches)
{
    db::Query q;
    // Two blocks share the key: both must change, and the x between them must stay outside the
    // comments.
    q.setSqlText("/*K(I)*/ :a /*K(F)*/ x /*K(I)*/ :b /*K(F)*/");
    AtivaBlocosSQL(q, {"K"}, false);
    EXPECT_EQ(q.sqlText(), QString("/*K(R) ::a K(R)*/ x /*K(R) ::b K(R)*/"));
}

struct ReplaceCase {
    const char* text;
    const char* old;
    const char* replacement;
    const char* result;
};

class ReplaceAll : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAll, ScansLeftToRightWithoutRescanning)
{
    const auto& c = GetParam();
    EXPECT_EQ(SubstituiTexto(c.text, c.old, c.replacement), QString(c.result));
}

// Replaced text is not looked at again: three letters a, each doubled, give six, and four colons
// halved in pairs give two, not one. An empty search text changes nothing, and case matters.
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAll,
                         ::testing::Values(ReplaceCase{"a:b:c", ":", "::", "a::b::c"}, ReplaceCase{"aaa", "a", "aa", "aaaaaa"},
                                           ReplaceCase{"::::", "::", ":", "::"}, ReplaceCase{"abc", "", "x", "abc"},
                                           ReplaceCase{"abc", "B", "x", "abc"}));

// The column names the one place where a value of that type must arrive; stored is its content
// cast to text.
struct KeyListCase {
    const char* name;
    QVariant value;
    const char* column;
    const char* stored;
};

class KeyListValues : public Routines, public ::testing::WithParamInterface<KeyListCase> {};

TEST_P(KeyListValues, GoToTheColumnOfTheirType)
{
    // The key is emptied first, so the select finds just the row inserted next.
    LimpaClausulaIn(99);
    InsereClausulaIn(99, GetParam().value);
    const QString stored = scalar(QString("select cast(%1 as text) from kolmo.clausula_in where chave = 99").arg(GetParam().column)).toString();
    EXPECT_EQ(stored, QString(GetParam().stored));
}

// A date without a time is stored as midnight of that day.
INSTANTIATE_TEST_SUITE_P(Cases, KeyListValues,
                         ::testing::Values(KeyListCase{"Int", QVariant(42), "numero", "42"},
                                           KeyListCase{"Double", QVariant(2.5), "numero", "2.5"},
                                           KeyListCase{"Date", QVariant(QDate(2026, 2, 3)), "data", "2026-02-03 00:00:00"},
                                           KeyListCase{"Text", QVariant(QString("ABC")), "caracter", "ABC"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The type decides, not the value: 7 would fit the numeric column, but as a 64-bit integer it is
// refused. The final count of zero also needs key 99 to be empty beforehand.
TEST_F(Routines, KeyListRefusesBooleansAnd64BitIntegers)
{
    for (const QVariant& value : {QVariant(true), QVariant(qlonglong(7))}) {
        try {
            InsereClausulaIn(99, value);
            ADD_FAILURE() << "accepted a " << value.typeName();
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), QString("Tipo de dado inválido!"));
        }
    }
    EXPECT_EQ(scalar("select count(*) from kolmo.clausula_in where chave = 99").toDouble(), 0.0);
}

TEST_F(Routines, KeyValueTravelsAsAParameter)
{
    exec("create temp table fornecedor_teste (codigo numeric, nome varchar(30), situacao varchar(1))");
    exec("insert into fornecedor_teste values (5, 'ACME', 'A'), (6, 'INATIVO', 'I')");
    EXPECT_EQ(BuscaValor("fornecedor_teste", "nome", "codigo", "SITUACAO = 'A' ", 5).toString(), QString("ACME"));
    // Row 6 exists, but its situacao is I, so the extra condition leaves nothing and the result is
    // null.
    EXPECT_TRUE(BuscaValor("fornecedor_teste", "nome", "codigo", "SITUACAO = 'A' ", 6).isNull());
    // Sent as a value, this text cannot be compared with a numeric column and the server raises an
    // error; pasted into the statement it would have matched rows.
    EXPECT_THROW(BuscaValor("fornecedor_teste", "nome", "codigo", "", "5 or 1=1"), db::DatabaseError)
        << "the key is a value for the server, never statement text";
}

struct AuditCase {
    const char* name;
    const char* ativa;  // value of ativa_log_auditoria, SQL text
    bool listFormCreated;
    bool asUserKolmo;
    int rowsWritten;
};

class AuditLog : public Routines, public ::testing::WithParamInterface<AuditCase> {};

TEST_P(AuditLog, IsWrittenOnlyWhenSwitchedOnByZero)
{
    const AuditCase& c = GetParam();
    // The setting is placed as SQL text, so the word null becomes a real null and not a string.
    exec(QString("insert into kolmo.config_kolmo (ativa_log_auditoria) values (%1)").arg(c.ativa));
    MarcaFormularioListaCriado(c.listFormCreated);
    std::unique_ptr<db::Connection> kolmo;
    // The role is created only if the server does not have it yet. The connection logged in as
    // kolmo then serves as the main database for the log call.
    if (c.asUserKolmo) {
        exec("do $$ begin if not exists (select 1 from pg_roles where rolname = 'kolmo') then "
             "create role kolmo login; grant kolmo_user to kolmo; end if; end $$");
        kolmo = db::Connection::open(testsupport::TestDatabase::instance().conninfo() + " user=kolmo");
        db::registerDatabase(db::kMainDatabase, kolmo.get());
    }
    GravaLogAuditoria("Alterou o processo 2026/7", "UPDATE", "F_CotacaoCompraDetalhe");
    // The registration was given a bare pointer, so the fixture's connection is put back before
    // the one of kolmo is destroyed at the end of the test.
    if (kolmo)
        db::registerDatabase(db::kMainDatabase, &connection());
    MarcaFormularioListaCriado(false);
    EXPECT_EQ(scalar("select count(*) from kolmo.log_kolmo where form = 'F_CotacaoCompraDetalhe'").toInt(), c.rowsWritten);
    // Both tables are emptied so that the next case starts without this one's setting and log row.
    exec("delete from kolmo.log_kolmo; delete from kolmo.config_kolmo");
}

// Each case that writes nothing differs from the first in one point: the setting, the user or the
// list form.
INSTANTIATE_TEST_SUITE_P(Cases, AuditLog,
                         ::testing::Values(AuditCase{"SwitchedOnByZero", "0", true, false, 1},
                                           AuditCase{"OneMeansOff", "1", true, false, 0},
                                           AuditCase{"NullMeansOff", "null", true, false, 0},
                                           AuditCase{"NotForUserKolmo", "0", true, true, 0},
                                           AuditCase{"NotBeforeAListForm", "0", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Zero and negative numbers both stand for all companies.
TEST(CompanyName, AllCompaniesWithoutTouchingTheDatabase)
{
    // No connection is registered here: a query would fail.
    EXPECT_EQ(NomeEmpresa(0), QString("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-1), QString("<Todas>"));
}

TEST_F(Routines, UnsavedChangesAreSeenByState)
{
    exec("create temp table registro_teste (codigo numeric, nome varchar(30))");
    exec("insert into registro_teste values (1, 'A')");
    db::Query q;
    db::UpdateSql upd;
    // With cached updates the edits stay in the query, and the table is not written during the
    // test.
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q)) << "closed";
    q.setSqlText("select * from registro_teste");
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q)) << "browsing";
    q.edit();
    // Being in edit state is not enough; a field has to be given a new value.
    EXPECT_FALSE(RegistroAlterado(&q)) << "editing without a change";
    q.fieldByName("nome").setValue("B");
    EXPECT_TRUE(RegistroAlterado(&q));
    // Drops the changed name, so the appended record is judged by its own fields alone.
    q.cancel();
    q.append();
    EXPECT_FALSE(RegistroAlterado(&q)) << "a new empty record";
    q.fieldByName("codigo").setValue(2);
    EXPECT_TRUE(RegistroAlterado(&q));
}

}  // namespace
