/*
 * Covers two variants of a free search form that share the base PesquisaLivre: the user chooses a
 * column, an operator, a case mode and a text, and the form turns them into a condition around the
 * caller's statement. abre2() and abre5() register the user's actions and then open a variant; the
 * actions run on the base type while Open() waits. Tests of behaviour common to both loop over
 * variantes(), while the tables of operators, special characters and numbers run on
 * TF_PesquisaGlobal2 alone. The searched value travels as a parameter, so the SQL text holds only
 * the column and the operator.
 */
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "lookup_fixture.h"
#include "platform/errors.h"
#include "platform/gui/action_guard.h"
#include "platform/widgets/db_grid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTranslator>

namespace {

// The quoted aliases are the names offered in the column list and used in the condition, so the
// tests choose columns by them. It has no WHERE or ORDER BY of its own; those seen in the tests
// come from the form.
const QString kMateriais =
    QStringLiteral("SELECT codigo \"Código\", nome \"Descrição\", data \"Data\" FROM material_pesquisa");

class PesquisaLivreTest : public LookupTest {
protected:
    // Chooses column, operator and case mode (the radio's objectName), types the text and searches.
    static void pesquisa(PesquisaLivre& f, const QString& coluna, const QString& operador, const char* modo,
                         const QString& texto)
    {
        f.ComboBox1->setCurrentText(coluna);
        f.ComboBox2->setCurrentText(operador);
        f.findChild<QRadioButton*>(modo)->setChecked(true);
        f.Word_Search->setText(texto);
        // The text must be in place before the click: the button is disabled while the text is
        // empty, and click() on a disabled button does nothing.
        botao(f)->click();
    }

    // The variants name their search button differently and the base type does not offer one to
    // these tests. Whatever is not a TF_PesquisaGlobal2 is taken for a TF_PesquisaGlobal5 without
    // a check, so a third variant needs its own branch here.
    static QAbstractButton* botao(PesquisaLivre& f)
    {
        if (auto* v2 = qobject_cast<TF_PesquisaGlobal2*>(&f))
            return v2->B_Pesquisa;
        return static_cast<TF_PesquisaGlobal5&>(f).B_Localiza;
    }

    // Each variant opens kMateriais as its callers do: result column 1, search on the description
    // with "Contendo".
    using Act = std::function<void(PesquisaLivre&)>;
    QVariant abre2(const Act& act, pgStyle style = pgWordSearch)
    {
        dialogs.expectForm<PesquisaLivre>(act);
        // The operator number counts from 1 in the variant's own list: 1 is "Contendo" here, while
        // TF_PesquisaGlobal5 has it at 3.
        return form2.Open(kMateriais, 1, 2, 1, style);
    }

    QVariant abre5(const Act& act, pgStyle style = pgWordSearch)
    {
        dialogs.expectForm<PesquisaLivre>(act);
        return form5.Open(kMateriais, 1, 2, 3, style);
    }

    using Abre = std::function<QVariant(const Act&, pgStyle)>;
    // A std::function does not carry default arguments, so callers in the loops pass the style
    // themselves. The lambdas hold this and must not outlive the fixture.
    std::vector<std::pair<const char*, Abre>> variantes()
    {
        return {{"TF_PesquisaGlobal2", [this](const Act& act, pgStyle style) { return abre2(act, style); }},
                {"TF_PesquisaGlobal5", [this](const Act& act, pgStyle style) { return abre5(act, style); }}};
    }

    TF_PesquisaGlobal2 form2;
    TF_PesquisaGlobal5 form5;
};

TEST_F(PesquisaLivreTest, OpenPreselectsTheDefaultColumnAndOperatorOfEachVariant)
{
    for (const auto& [variante, abre] : variantes()) {
        SCOPED_TRACE(variante);
        const QVariant codigo = abre([](PesquisaLivre& f) {
            EXPECT_EQ(f.ComboBox1->currentText(), QString("Descrição"));
            EXPECT_EQ(f.ComboBox2->currentText(), QString("Contendo"));
            EXPECT_TRUE(f.RadioMaiuscula->isChecked());
            EXPECT_EQ(codigos(f.Query), QString("1 2 3 4 12"));
            // Moves the current row to code 4, so the result shows that OK takes the current row
            // and not just the first.
            f.Query.locate({"Código"}, {4});
            f.B_OK->click();
        }, pgWordSearch);
        EXPECT_EQ(codigo.toInt(), 4);
    }
}

TEST_F(PesquisaLivreTest, CancelEscAndOkOnAnEmptyListReturnNull)
{
    const std::vector<std::pair<const char*, std::function<void(PesquisaLivre&)>>> saidas = {
        {"Cancela", [](PesquisaLivre& f) { f.B_Cancela->click(); }},
        {"Esc", [](PesquisaLivre& f) {
             QApplication::setActiveWindow(&f);
             QTest::keyClick(&f, Qt::Key_Escape);
         }},
        {"OK on an empty list", [](PesquisaLivre& f) {
             // A search with no rows leaves the form open in both variants, so OK can still be
             // pressed on the empty list.
             pesquisa(f, "Descrição", "=", "RadioMaiuscula", "NADA ASSIM");
             ASSERT_TRUE(f.Query.isEmpty());
             f.B_OK->click();
         }},
    };
    for (const auto& [variante, abre] : variantes()) {
        for (const auto& [saida, act] : saidas) {
            SCOPED_TRACE(std::string(variante) + ", " + saida);
            const QVariant codigo = abre([&act](PesquisaLivre& f) {
                act(f);
                EXPECT_FALSE(f.isVisible());
            }, pgWordSearch);
            EXPECT_TRUE(codigo.isNull());
        }
    }
    // After the last exit the queries must be closed, whichever way the form was left.
    EXPECT_FALSE(form2.Query.isActive());
    EXPECT_FALSE(form5.Query.isActive());
}

// One search and the codes it must list, separated by spaces; an empty codigos means that no row
// may be found. The texts are UTF-8, since column names carry accents.
struct OperadorCase {
    const char* coluna;
    const char* operador;
    const char* modo;  // objectName of the radio button
    const char* texto;
    const char* codigos;
};

// googletest finds this overload by the argument's type and uses it in failure messages, which
// would otherwise show the raw bytes of the struct. The quotes make spaces around the text
// visible.
void PrintTo(const OperadorCase& c, std::ostream* os)
{
    *os << c.coluna << ' ' << c.operador << ' ' << c.modo << " \"" << c.texto << '"';
}

// The steps live in confere() so that PesquisaLivreCaracteres can run them over additional rows
// with its own table of cases.
class PesquisaLivreOperador : public PesquisaLivreTest, public ::testing::WithParamInterface<OperadorCase> {
protected:
    // Searches as the case says and compares the codes listed.
    void confere()
    {
        const OperadorCase& c = GetParam();
        abre2([&c](PesquisaLivre& f) {
            pesquisa(f, QString::fromUtf8(c.coluna), c.operador, c.modo, QString::fromUtf8(c.texto));
            EXPECT_EQ(codigos(f.Query), QString(c.codigos));
            f.B_Cancela->click();
        });
    }
};

TEST_P(PesquisaLivreOperador, FindsTheRowsTheConditionDescribes) { confere(); }

// RadioIdentico compares the text as typed, so "Parafuso" finds only 12, while the upper and lower
// case modes also find 1. "<" with "c" becomes a comparison with C, and only ARRUELA LISA sorts
// before it. On the code column "Contendo" looks at the digits, so 2 finds 12 as well, but "<" and
// ">" compare numbers: 12 is above 3. Dates are searched in the day/month/year form.
INSTANTIATE_TEST_SUITE_P(
    OperadoresEModos, PesquisaLivreOperador,
    ::testing::Values(OperadorCase{"Descrição", "Contendo", "RadioMaiuscula", "parafuso", "1 12"},
                      OperadorCase{"Descrição", "Contendo", "RadioMaiuscula", "  porca ", "2"},
                      OperadorCase{"Descrição", "Iniciado", "RadioMaiuscula", "par", "1 12"},
                      OperadorCase{"Descrição", "Finalizado", "RadioMaiuscula", "lisa", "3"},
                      OperadorCase{"Descrição", "Contendo", "RadioMinuscula", "PARAFUSO", "1 12"},
                      OperadorCase{"Descrição", "Contendo", "RadioIdentico", "Parafuso", "12"},
                      OperadorCase{"Descrição", "=", "RadioMaiuscula", "porca", "2"},
                      OperadorCase{"Descrição", "<>", "RadioIdentico", "PORCA", "1 3 4 12"},
                      OperadorCase{"Descrição", "<", "RadioMaiuscula", "c", "3"},
                      OperadorCase{"Código", "Contendo", "RadioMaiuscula", "2", "2 12"},
                      OperadorCase{"Código", "<", "RadioIdentico", "3", "1 2"},
                      OperadorCase{"Código", "<=", "RadioIdentico", "3", "1 2 3"},
                      OperadorCase{"Código", ">", "RadioIdentico", "3", "4 12"},
                      OperadorCase{"Código", ">=", "RadioIdentico", "4", "4 12"},
                      OperadorCase{"Data", "Contendo", "RadioMaiuscula", "/06/2024", "2 3"},
                      OperadorCase{"Data", "=", "RadioIdentico", "01/06/2024", "2"}));

// Materials whose names hold the characters LIKE gives a meaning to.
class PesquisaLivreCaracteres : public PesquisaLivreOperador {
protected:
    void SetUp() override
    {
        PesquisaLivreOperador::SetUp();
        // The rows come in pairs that differ only at the special character, so a typed character
        // acting as a wildcard or an escape would also find the neighbour: "o_2" would list 33
        // next to 32. The doubled backslash in the C++ text is a single one in the statement.
        exec("insert into material_pesquisa values (30, 'DESCONTO 50% OFF', null, 1), (31, 'DESCONTO 50 PCT OFF', null, 1),"
             " (32, 'FIO_2', null, 1), (33, 'FIO 2', null, 1), (34, 'PASTA C:\\TEMP', null, 1), (35, 'PASTA C:TEMP', null, 1)");
    }
};

TEST_P(PesquisaLivreCaracteres, PercentUnderscoreAndBackslashTypedAreSearchedLiterally) { confere(); }

// Worked cases: "%" as a wildcard would list the whole table instead of 30. "C:\T" with the
// backslash read as an escape would find 35 instead of 34. A backslash before "%" must not turn
// into an escaped percent sign, which would find 30. "3_" on the code column would match 30 to 35
// if the underscore stood for any character, and must match nothing.
INSTANTIATE_TEST_SUITE_P(
    CaracteresDoLike, PesquisaLivreCaracteres,
    ::testing::Values(OperadorCase{"Descrição", "Contendo", "RadioMaiuscula", "%", "30"},
                      OperadorCase{"Descrição", "Contendo", "RadioIdentico", "50%", "30"},
                      OperadorCase{"Descrição", "Contendo", "RadioMinuscula", "%%", ""},
                      OperadorCase{"Descrição", "Contendo", "RadioMaiuscula", "_", "32"},
                      OperadorCase{"Descrição", "Contendo", "RadioMaiuscula", "o_2", "32"},
                      OperadorCase{"Descrição", "Contendo", "RadioMaiuscula", "\\", "34"},
                      OperadorCase{"Descrição", "Contendo", "RadioMaiuscula", "C:\\T", "34"},
                      OperadorCase{"Descrição", "Contendo", "RadioMaiuscula", "\\%", ""},
                      OperadorCase{"Descrição", "Iniciado", "RadioMaiuscula", "FIO_", "32"},
                      OperadorCase{"Descrição", "Finalizado", "RadioMaiuscula", "_2", "32"},
                      OperadorCase{"Código", "Contendo", "RadioMaiuscula", "3_", ""}));

// A number typed for a numeric column compared as it is: the rows it selects, or the error the
// search gives (the list then stays as it was).
struct NumeroCase {
    const char* texto;
    const char* codigos;
    // Null when the text is accepted; otherwise the complete message expected from the search.
    const char* erro;
};

void PrintTo(const NumeroCase& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class PesquisaLivreNumero : public PesquisaLivreTest, public ::testing::WithParamInterface<NumeroCase> {
protected:
    void SetUp() override
    {
        PesquisaLivreTest::SetUp();
        // The search runs inside a button click, so its exception ends up in this handler and not
        // in the test body. The messages are collected to be compared after the click; the earlier
        // handler is kept for TearDown.
        anterior_ = platform::setExceptionHandler([this](QObject*, const std::exception& error) {
            // The platform's own errors carry a QString message; for other exceptions what() is
            // read as UTF-8.
            const auto* own = dynamic_cast<const platform::Error*>(&error);
            erros_ << (own ? own->message() : QString::fromUtf8(error.what()));
        });
    }
    void TearDown() override
    {
        // Must happen before the fixture goes away, because the installed lambda writes to erros_
        // through this.
        platform::setExceptionHandler(anterior_);
        PesquisaLivreTest::TearDown();
    }

    QStringList erros_;
    platform::ExceptionHandler anterior_;
};

TEST_P(PesquisaLivreNumero, IsSearchedOnlyWhenItReadsAsOneNumber)
{
    const NumeroCase& c = GetParam();
    abre2([this, &c](PesquisaLivre& f) {
        // Leaves 4 and 12 in the list first. A refused number must keep exactly these, which tells
        // it apart from a search that ran and found nothing.
        pesquisa(f, "Código", ">=", "RadioIdentico", "4");
        pesquisa(f, "Código", "=", "RadioIdentico", QString::fromUtf8(c.texto));
        EXPECT_EQ(codigos(f.Query), QString(c.codigos));
        EXPECT_EQ(erros_, c.erro ? QStringList{QString::fromUtf8(c.erro)} : QStringList());
        f.B_Cancela->click();
    });
}

// The comma is the decimal mark: "12,0" equals 12. "1.2" is accepted but equals no code; if the
// dot were dropped as a thousands mark it would find 12. Mixed or repeated marks are refused, and
// so are NaN and the infinities, which common floating-point parsers accept as numbers.
INSTANTIATE_TEST_SUITE_P(
    AcceptedAndHostile, PesquisaLivreNumero,
    ::testing::Values(NumeroCase{"12", "12", nullptr}, NumeroCase{"12,0", "12", nullptr},
                      NumeroCase{" 4 ", "4", nullptr}, NumeroCase{"0.001,0", "4 12", "Número inválido: \"0.001,0\""},
                      NumeroCase{"1.2.3", "4 12", "Número inválido: \"1.2.3\""},
                      NumeroCase{"1,2,3", "4 12", "Número inválido: \"1,2,3\""},
                      NumeroCase{"1.2", "", nullptr},
                      NumeroCase{"NaN", "4 12", "Número inválido: \"NaN\""},
                      NumeroCase{"inf", "4 12", "Número inválido: \"inf\""},
                      NumeroCase{"-Infinity", "4 12", "Número inválido: \"-Infinity\""},
                      NumeroCase{"doze", "4 12", "Número inválido: \"doze\""}));

// Gives the text operators other names, as a translation of the screen does.
class OutrosNomes : public QTranslator {
public:
    // A translator with no file loaded reports itself empty, and Qt does not announce a language
    // change when such a translator is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // The null string means "no translation here", so Qt shows the source text for everything
        // except this one operator.
        return QString::fromUtf8(source) == QLatin1String("Contendo") ? QStringLiteral("Containing") : QString();
    }
};

TEST_F(PesquisaLivreTest, SearchesByTheOperatorWhateverNameTheListShows)
{
    OutrosNomes nomes;
    QCoreApplication::installTranslator(&nomes);
    // Built after the translator is installed, so its lists get the translated name from the
    // start; the fixture's own forms were built before.
    TF_PesquisaGlobal2 traduzida;
    dialogs.expectForm<PesquisaLivre>([](PesquisaLivre& f) {
        EXPECT_EQ(f.ComboBox2->currentText(), QString("Containing"));
        pesquisa(f, "Descrição", "Containing", "RadioMaiuscula", "parafuso");
        EXPECT_EQ(codigos(f.Query), QString("1 12"));
        f.B_Cancela->click();
    });
    traduzida.Open(kMateriais, 1, 2, 1, pgWordSearch);
    // The lookup follows the language: the names go back with the translation.
    QCoreApplication::removeTranslator(&nomes);
    // Qt posts the language change to the windows. No event loop is running here, so the event is
    // delivered by hand before the list is read again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(traduzida.ComboBox2->itemText(0), QString("Contendo"));
}

TEST_F(PesquisaLivreTest, SearchingAgainReplacesTheConditionLine)
{
    abre2([](PesquisaLivre& f) {
        pesquisa(f, "Descrição", "Contendo", "RadioMaiuscula", "parafuso");
        pesquisa(f, "Descrição", "Iniciado", "RadioMaiuscula", "por");
        EXPECT_EQ(codigos(f.Query), QString("2"));
        // The caller's statement stays whole as a subquery, with marker lines after it. The second
        // search must leave a single WHERE line below its marker, with none of the "Contendo"
        // condition, and an ORDER BY marker with nothing below it.
        EXPECT_EQ(f.Query.sqlText(), QStringList({"SELECT * FROM (", kMateriais, ") PESQUISA", "/* Clausula WHERE */",
                                                  "WHERE Upper(\"Descrição\") LIKE :valor_pesquisa_global",
                                                  "/* Clausula ORDER BY */"})
                                         .join('\n'));
        f.B_Cancela->click();
    });
}

TEST_F(PesquisaLivreTest, AQuoteInTheSearchIsSearchedAsTyped)
{
    abre2([](PesquisaLivre& f) {
        pesquisa(f, "Descrição", "Contendo", "RadioMaiuscula", "d'agua");
        EXPECT_EQ(codigos(f.Query), QString("4"));
        EXPECT_EQ(f.Query.paramByName(PesquisaLivre::kParametro).asString(), QString("%D'AGUA%"));
        // The quote cannot end a string constant, because the typed text is only in the parameter
        // and never in the statement.
        EXPECT_FALSE(f.Query.sqlText().contains("AGUA"));
        f.B_Cancela->click();
    });
}

TEST_F(PesquisaLivreTest, Variant5PicksTheOnlyRowASearchFinds)
{
    const QVariant codigo = abre5([](PesquisaLivre& f) {
        // Finds codes 1 and 12, so nothing is picked yet; only the next search, with its single
        // row, closes the form without OK.
        pesquisa(f, "Descrição", "Contendo", "RadioMaiuscula", "parafuso");
        EXPECT_TRUE(f.isVisible()) << "two rows found: the list stays";
        pesquisa(f, "Descrição", "Contendo", "RadioMaiuscula", "arruela");
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(codigo.toInt(), 3);
}

TEST_F(PesquisaLivreTest, EnterInTheSearchTextAndF3Search)
{
    // Uses TF_PesquisaGlobal5 because it closes on a single match: a closed form with code 2
    // proves that the key started the search.
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_F3}) {
        const QVariant codigo = abre5([tecla](PesquisaLivre& f) {
            QApplication::setActiveWindow(&f);
            f.Word_Search->setFocus();
            f.Word_Search->setText("porca");
            QTest::keyClick(f.Word_Search, tecla);
            EXPECT_FALSE(f.isVisible()) << "the single row found is the pick";
        });
        EXPECT_EQ(codigo.toInt(), 2) << QKeySequence(tecla).toString().toStdString();
    }
}

TEST_F(PesquisaLivreTest, TheSearchButtonWaitsForText)
{
    for (const auto& [variante, abre] : variantes()) {
        SCOPED_TRACE(variante);
        abre([](PesquisaLivre& f) {
            f.Word_Search->clear();
            EXPECT_FALSE(botao(f)->isEnabled());
            f.Word_Search->setText("x");
            EXPECT_TRUE(botao(f)->isEnabled());
            f.B_Cancela->click();
        }, pgWordSearch);
    }
}

TEST_F(PesquisaLivreTest, WithPgSingleTheSearchBarIsHiddenAndF3DoesNothing)
{
    for (const auto& [variante, abre] : variantes()) {
        SCOPED_TRACE(variante);
        // With pgSingle there is no search text to use, so the action behind F3 has to be disabled
        // as well as the controls hidden; otherwise the key would still reach it.
        abre([](PesquisaLivre& f) {
            EXPECT_TRUE(f.Panel1->isHidden());
            EXPECT_TRUE(botao(f)->isHidden());
            EXPECT_FALSE(f.Pesquisar1->isEnabled());
            f.B_Cancela->click();
        }, pgSingle);
    }
}

TEST_F(PesquisaLivreTest, TitleClickSortsAndALaterSearchKeepsTheOrder)
{
    abre2([](PesquisaLivre& f) {
        // Grid titles count from 0, so 1 is "Descrição", unlike the column numbers given to
        // Open(), which count from 1.
        clicaTitulo(*f.DBGrid1, 1);
        EXPECT_EQ(f.Query.fieldByName("Código").asInteger(), 3) << "ARRUELA LISA first";
        pesquisa(f, "Descrição", "Contendo", "RadioMaiuscula", "c");
        EXPECT_EQ(codigos(f.Query), QString("2 4"));
        // codigos() lists "2 4" whatever the sort order, so the current row is what shows that the
        // sort survived the new search.
        EXPECT_EQ(f.Query.fieldByName("Código").asInteger(), 4) << "CAIXA D'AGUA before PORCA";
        EXPECT_TRUE(f.Query.sqlText().endsWith("/* Clausula ORDER BY */\nORDER BY \"Descrição\""));
        f.B_Cancela->click();
    });
}

TEST_F(PesquisaLivreTest, Variant5SortsByTheOrderField)
{
    dialogs.expectForm<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        EXPECT_EQ(f.Query.fieldByName("Código").asInteger(), 3) << "ARRUELA LISA first";
        f.B_Cancela->click();
    });
    // The last argument names the column to sort by; the spaces around it must not matter.
    form5.Open(kMateriais, 1, 2, 3, pgWordSearch, " Descrição ");
}

TEST_F(PesquisaLivreTest, ARowidColumnIsNeitherShownNorOffered)
{
    // ctid is PostgreSQL's own row identifier, and an unquoted alias is folded to lower case
    // there, so the column arrives as rowid.
    const QString sql = QStringLiteral("SELECT ctid AS ROWID, codigo \"Código\", nome \"Descrição\" FROM material_pesquisa");
    dialogs.expectForm<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        const int rowid = f.DBGrid1->findColumn("rowid");
        ASSERT_GE(rowid, 0);
        EXPECT_TRUE(f.DBGrid1->view()->isColumnHidden(rowid));
        EXPECT_FALSE(f.DBGrid1->view()->isColumnHidden(f.DBGrid1->findColumn("Código")));
        EXPECT_EQ(f.ComboBox1->count(), 2);
        // Qt::MatchFixedString ignores case, so the column may not be offered under any spelling
        // of its name.
        EXPECT_EQ(f.ComboBox1->findText("rowid", Qt::MatchFixedString), -1);
        EXPECT_EQ(f.ComboBox1->currentText(), QString("Descrição")) << "the default counts the caller's columns";
        f.B_Cancela->click();
    });
    // Both column numbers count ROWID although it is hidden: 2 is the code and 3 the description,
    // which is only the second entry in the column list.
    form5.Open(sql, 2, 3, 3, pgWordSearch);
}

}  // namespace
