/*
 * Checks a lookup that runs the caller's own statement and returns one column of the picked row,
 * or null when nothing is picked. The tests go through abre(), which prepares the query, registers
 * the user's actions and opens the form; the actions run before Open() returns. When the statement
 * has a :WordSearch parameter, the search bar fills it and the SQL text stays the same; a title
 * click does rewrite the SQL, and must put it back if the sorted statement fails.
 */
#include "framework/pesquisa_global.h"
#include "lookup_fixture.h"
#include "platform/widgets/db_grid.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

using platform::MessageIcon;

// The code is the second column, hence ResultField = 2 in abre(). The names are compared through
// upper(nome), so the search text has to reach the parameter in upper case to match at all.
const QString kFuncionarios = QStringLiteral(
    "select nome \"Nome\", codigo \"Código\" from material_pesquisa where upper(nome) like :WordSearch");

class PesquisaGlobal : public LookupTest {
protected:
    // Query text, ResultField and WordSearch are set before Open(), which shows the form according
    // to them. The form outlives the call, so GetResults() can be asked for the picked row
    // afterwards.
    QVariant abre(const QString& sql, const std::function<void(TF_PesquisaGlobal&)>& act)
    {
        form.Query.setSqlText(sql);
        form.ResultField = 2;
        // Derived from the statement so that the two cannot disagree: the search bar is wanted
        // exactly when there is a parameter for it to fill.
        form.WordSearch = sql.contains(QLatin1String(":WordSearch"));
        dialogs.expectForm<TF_PesquisaGlobal>(act);
        return form.Open();
    }

    static void pesquisa(TF_PesquisaGlobal& f, const QString& texto)
    {
        f.Word_Search->setText(texto);
        f.B_Pesquisa->click();
    }

    TF_PesquisaGlobal form;
};

TEST_F(PesquisaGlobal, OkReturnsTheResultColumnAndKeepsEveryColumnOfThePickedRow)
{
    const QVariant codigo = abre(kFuncionarios, [](TF_PesquisaGlobal& f) {
        EXPECT_FALSE(f.Panel1->isHidden());
        EXPECT_TRUE(f.Pesquisar1->isEnabled());
        EXPECT_EQ(codigos(f.Query), QString("1 2 3 4 12")) << "the empty search lists every row";
        pesquisa(f, "porca");
        EXPECT_EQ(codigos(f.Query), QString("2"));
        f.B_OK->click();
    });
    EXPECT_EQ(codigo.toInt(), 2);
    // The values are still there although the query is closed: the form keeps the picked row
    // itself. Columns count from 1.
    EXPECT_EQ(form.GetResults(1).toString(), QString("PORCA"));
    EXPECT_EQ(form.GetResults(2).toInt(), 2);
    EXPECT_FALSE(form.Query.isActive()) << "closed between uses";
}

TEST_F(PesquisaGlobal, CancelEscAndOkOnAnEmptyListReturnNull)
{
    const std::vector<std::pair<const char*, std::function<void(TF_PesquisaGlobal&)>>> saidas = {
        {"Cancela", [](TF_PesquisaGlobal& f) { f.B_Cancela->click(); }},
        {"Esc", [](TF_PesquisaGlobal& f) {
             QApplication::setActiveWindow(&f);
             QTest::keyClick(&f, Qt::Key_Escape);
         }},
        {"OK on an empty list", [](TF_PesquisaGlobal& f) {
             pesquisa(f, "nada assim");
             ASSERT_TRUE(f.Query.isEmpty());
             f.B_OK->click();
         }},
    };
    // The same form is opened again for each exit, so null must come from this exit and not from a
    // fresh object.
    for (const auto& [saida, act] : saidas) {
        SCOPED_TRACE(saida);
        const QVariant codigo = abre(kFuncionarios, [&act](TF_PesquisaGlobal& f) {
            act(f);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_TRUE(codigo.isNull());
        EXPECT_TRUE(form.GetResults(1).isNull());
    }
}

struct ModoCase {
    const char* modo;  // objectName of the radio button
    const char* texto;
    const char* parametro;
    const char* codigos;
};

class PesquisaGlobalModo : public PesquisaGlobal, public ::testing::WithParamInterface<ModoCase> {};

TEST_P(PesquisaGlobalModo, PutsTheTrimmedUpperCasedTextWithItsWildcardsInTheParameter)
{
    const ModoCase& c = GetParam();
    abre(kFuncionarios, [&c](TF_PesquisaGlobal& f) {
        f.findChild<QRadioButton*>(c.modo)->setChecked(true);
        pesquisa(f, c.texto);
        EXPECT_EQ(f.Query.paramByName("WordSearch").asString(), QString::fromUtf8(c.parametro));
        EXPECT_EQ(codigos(f.Query), QString(c.codigos));
        EXPECT_EQ(f.Query.sqlText(), kFuncionarios) << "the statement stays the caller's";
    });
}

// RadioButton1 puts a wildcard on both sides, RadioButton2 after the text and RadioButton3 before
// it. So "afuso" finds nothing as a beginning although it is inside PARAFUSO, and "  porca " loses
// its spaces before becoming %PORCA%.
INSTANTIATE_TEST_SUITE_P(
    Modos, PesquisaGlobalModo,
    ::testing::Values(ModoCase{"RadioButton1", "parafuso", "%PARAFUSO%", "1 12"},
                      ModoCase{"RadioButton1", "  porca ", "%PORCA%", "2"},
                      ModoCase{"RadioButton2", "par", "PAR%", "1 12"},
                      ModoCase{"RadioButton2", "afuso", "AFUSO%", ""},
                      ModoCase{"RadioButton3", "lisa", "%LISA", "3"},
                      ModoCase{"RadioButton3", "d'agua", "%D'AGUA", "4"}));

TEST_F(PesquisaGlobal, EnterInTheSearchBarSearchesAndInTheGridPicks)
{
    const QVariant codigo = abre(kFuncionarios, [](TF_PesquisaGlobal& f) {
        // A widget gets keyboard focus only in the active window, and the hasFocus() check below
        // depends on that.
        QApplication::setActiveWindow(&f);
        f.Word_Search->setFocus();
        QTest::keyClicks(f.Word_Search, "porca");
        QTest::keyClick(f.Word_Search, Qt::Key_Return);
        EXPECT_EQ(codigos(f.Query), QString("2"));
        // The first Enter must move the focus to the grid, or the second one would search again
        // instead of picking the row.
        ASSERT_TRUE(f.DBGrid1->view()->hasFocus());
        QTest::keyClick(f.DBGrid1->view(), Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(codigo.toInt(), 2);
}

TEST_F(PesquisaGlobal, WithoutWordSearchTheSearchBarIsHiddenAndF3DoesNothing)
{
    abre("select nome \"Nome\", codigo \"Código\" from material_pesquisa", [](TF_PesquisaGlobal& f) {
        EXPECT_TRUE(f.Panel1->isHidden());
        EXPECT_FALSE(f.Pesquisar1->isEnabled());
        EXPECT_EQ(codigos(f.Query), QString("1 2 3 4 12"));
        f.B_Cancela->click();
    });
}

TEST_F(PesquisaGlobal, TitleClicksSortUpThenDownAndKeepTheSearch)
{
    abre(kFuncionarios, [](TF_PesquisaGlobal& f) {
        pesquisa(f, "a");
        // Title indexes count from 0, so 1 is the code column. codigos() gives the same text for
        // either direction, so the order is read from the current row: 1 after the first click, 12
        // after the second. Sorted as text, the downward order would start with 4.
        clicaTitulo(*f.DBGrid1, 1);
        EXPECT_EQ(f.Query.fieldByName("Código").asString(), QString("1"));
        clicaTitulo(*f.DBGrid1, 1);
        EXPECT_EQ(f.Query.fieldByName("Código").asString(), QString("12"));
        EXPECT_EQ(codigos(f.Query), QString("1 2 3 4 12"));
        EXPECT_TRUE(f.Query.sqlText().contains("where upper(nome) like :WordSearch"));
        f.B_Cancela->click();
    });
}

TEST_F(PesquisaGlobal, AFailingTitleSortSaysSoAndPutsTheListBack)
{
    // The first "where" of this statement is inside a text constant: the sorted statement breaks.
    const QString sql = QStringLiteral("select nome \"Nome\", codigo \"Código\", 'Elsewhere' \"Origem\" "
                                       "from material_pesquisa where upper(nome) like :WordSearch");
    abre(sql, [&sql, this](TF_PesquisaGlobal& f) {
        pesquisa(f, "parafuso");
        // Registered before the click, because the message appears while the click is being
        // handled.
        dialogs.expectMessage("Erro no filtro!", MessageIcon::Error);
        clicaTitulo(*f.DBGrid1, 0);
        EXPECT_EQ(f.Query.sqlText(), sql);
        ASSERT_TRUE(f.Query.isActive());
        EXPECT_EQ(codigos(f.Query), QString("1 12")) << "the search value survives the failure";
        f.B_Cancela->click();
    });
}

}  // namespace
