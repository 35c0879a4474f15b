// The purchase-request list: which requests each situation lists and the colour of each row.
#include "demo_fixture.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_lookup_combo_box.h"
#include "quotation/solicitacao_compra2_novo.h"
#include "../report/report_test_support.h"
#include "framework/filtro_global.h"
#include "framework/page_viewer.h"
#include "framework/preview.h"
#include "readability.h"
#include "test_database.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

using Tela = TF_Solicitacao_Compra2_Novo;

// One case of the colour table: the facts of a list row that decide its colour, the state of the
// write-off option and the colour expected. nome only labels a failure.
struct CasoCor {
    const char* nome;
    LinhaSolicitacao linha;
    bool opcaoBaixa;
    QColor esperada;
};

const QColor kRoxo(128, 0, 128);
// Qt::green is (0, 255, 0) and would not compare equal, so this darker green is given by its
// components.
const QColor kVerde(0, 128, 0);

// The values of linha are the approval code, whether there is an approval date, whether the row is
// written off, and two numbers: a non-zero first one means in purchase, a non-zero second one
// bought. The cases fix the precedence. A "P" row turns from purple to green by its approval date
// alone, while an "N" row with the same date stays red. Blue and black win over green, and grey
// wins over the rest, but only with the option on. The last case expects an invalid QColor, which
// means no colour of its own.
const CasoCor kCores[] = {
    {"awaiting", {"P", false, false, 0, 0}, false, kRoxo},
    {"awaiting, write-off on", {"P", false, false, 0, 0}, true, kRoxo},
    {"approved", {"S", true, false, 0, 0}, false, kVerde},
    {"awaiting with approval date is green", {"P", true, false, 0, 0}, false, kVerde},
    {"refused", {"N", true, false, 0, 0}, false, QColor(Qt::red)},
    {"in purchase", {"S", true, false, 5, 0}, false, QColor(Qt::blue)},
    {"bought", {"S", true, false, 5, 7}, false, QColor(Qt::black)},
    {"written off, option on", {"S", true, true, 5, 7}, true, QColor(Qt::gray)},
    {"written off, option off keeps its situation colour", {"N", true, true, 0, 0}, false, QColor(Qt::red)},
    {"written-off refused, option on", {"N", true, true, 0, 0}, true, QColor(Qt::gray)},
    {"no approval code, no process: default", {"", false, false, 0, 0}, false, QColor()},
};

// corDaLinha is called on the class with plain values, so this test needs neither a screen nor the
// demo data and uses no fixture.
TEST(RequestListColours, EachRowTakesTheColourOfTheFirstRuleThatApplies)
{
    // EXPECT_EQ does not stop the loop, so one wrong colour does not hide the cases after it.
    for (const CasoCor& caso : kCores)
        EXPECT_EQ(Tela::corDaLinha(caso.linha, caso.opcaoBaixa), caso.esperada) << caso.nome;
}

// The situations of the list on the demo data: one request of company 1 per situation.
class RequestList : public DemoTest {
protected:
    // Reduces the demo data to five requests and gives each its situation. The tests name a
    // request by its index 0 to 4 in numeros_, so the order of the situacao calls below is part of
    // what every expected list means.
    void SetUp() override
    {
        DemoTest::SetUp();
        // Attachment rows carry the year and number of a request, so they go before the requests
        // they belong to.
        exec("delete from kolmo_mat.solicitacao_compra_anexos");
        // With no process and no purchase item, no request counts as in purchase or bought. Its
        // situation then depends only on the approval and write-off columns set below.
        exec("update kolmo_mat.solicitacao_compra set ano_processo = null, numero_processo = null, id_item_compra = null");
        // Keeps the five lowest numbers of company 1. The outer condition compares the number
        // alone, not the year or the company.
        exec("delete from kolmo_mat.solicitacao_compra where numero_solicitacao not in"
             " (select numero_solicitacao from kolmo_mat.solicitacao_compra where codigo_empresa = 1 order by numero_solicitacao limit 5)");
        // The aggregate orders by the numeric column and not by its text, so index 0 is the lowest
        // number, also when the numbers differ in length.
        numeros_ = scalar("select string_agg(cast(numero_solicitacao as text), ',' order by numero_solicitacao) from kolmo_mat.solicitacao_compra").toString().split(',');
        // A fatal failure in SetUp keeps the test body from running. Without it, a shorter list
        // would make numeros_[i] read past its end.
        ASSERT_EQ(numeros_.size(), 5);
        // awaiting, approved, refused, awaiting with an approval date, written off (approved)
        situacao(0, "aprovado = 'P', data_aprovacao = null");
        situacao(1, "aprovado = 'S', data_aprovacao = date '2026-06-01'");
        situacao(2, "aprovado = 'N', data_aprovacao = date '2026-06-01'");
        situacao(3, "aprovado = 'P', data_aprovacao = date '2026-06-01'");
        // Approved but without an approval date, and written off. In the cases of kListas this
        // request appears only when box 6 is ticked.
        situacao(4, "aprovado = 'S', data_aprovacao = null, data_baixa = date '2026-06-10', usuario_baixa = 'X'");
    }
    // Sets columns of the request with setup index i. colunas is the text of an SQL SET list, so
    // one call can change several columns, or one that is no situation at all, such as
    // codigo_empresa. The row is found by its number alone, so the same number in another year
    // would change too.
    void situacao(int i, const char* colunas)
    {
        exec(QStringLiteral("update kolmo_mat.solicitacao_compra set %1 where numero_solicitacao = %2").arg(QLatin1String(colunas), numeros_[i]));
    }
    // The option is stored as 1 or 0, and the update has no condition, so it reaches every row of
    // the configuration table. Each test that uses it calls it before it builds its Tela.
    void opcaoBaixa(bool ligada) { exec(QStringLiteral("update kolmo.config_kolmo set utiliza_baixa_solicit_compra = %1").arg(ligada ? 1 : 0)); }
    // A request of the setup as the write-off selection names it: "year/number".
    QString chave(int i)
    {
        // If the number exists in several years, the descending order and the limit give the key
        // of the latest one.
        return scalar(QStringLiteral("select ano_solicitacao || '/' || numero_solicitacao from kolmo_mat.solicitacao_compra"
                                     " where numero_solicitacao = %1 order by ano_solicitacao desc limit 1")
                          .arg(numeros_[i]))
            .toString();
    }
    // The requests listed, by their index in the setup.
    QStringList listadas(Tela& tela)
    {
        // Walks the screen's own query and not a copy, so the cursor ends behind the last row. A
        // test that needs a current row must position it after this call. A number that is not
        // from the setup shows up as "-1" and fails the comparison instead of being dropped.
        QStringList indices;
        db::Query& q = tela.Q_Solicitacao_Compra;
        for (q.first(); !q.eof(); q.next())
            indices << QString::number(numeros_.indexOf(q.fieldByName("NUMERO_SOLICITACAO").asString()));
        // Makes the result independent of the order of the query. Sorting as text is enough
        // because the indices have one digit.
        indices.sort();
        return indices;
    }

    QStringList numeros_;
};

// One run of the list: the option, the boxes ticked and the requests that must come out.
struct CasoLista {
    const char* nome;
    bool opcaoBaixa;
    std::vector<int> caixasMarcadas;  // 1..6
    // Setup indices as text in ascending order, the form that listadas returns.
    QStringList esperadas;
};

// Request 3, awaiting but with an approval date, is what separates the two states of the option.
// Boxes 1, 2 and 4 give 0 and 1 with the option off, and 0, 1 and 3 with it on. Request 4 has to
// stay out of the approved cases although its code is "S".
const CasoLista kListas[] = {
    {"boxes at start, option off", false, {1, 2, 4}, {"0", "1"}},
    {"boxes at start, option on", true, {1, 2, 4}, {"0", "1", "3"}},
    {"refused only", false, {3}, {"2"}},
    {"written off only, option on", true, {6}, {"4"}},
    {"approved, option off", false, {2}, {"1"}},
    {"approved, option on, not written off", true, {2}, {"1"}},
    {"awaiting, option on, also with an approval date", true, {1}, {"0", "3"}},
};

TEST_F(RequestList, EachSituationBoxListsItsRequestsWithTheWriteOffOptionOnAndOff)
{
    // Each case writes the option first and then builds a new screen, so no box or query state
    // passes from one case to the next.
    for (const CasoLista& caso : kListas) {
        opcaoBaixa(caso.opcaoBaixa);
        Tela tela;
        tela.show();
        // isVisible is true only for a widget whose window is shown, so this check has to follow
        // show.
        EXPECT_EQ(tela.CheckBox6->isVisible(), caso.opcaoBaixa) << caso.nome;
        // The position in this array ties the boxes to the numbers in caixasMarcadas: element i is
        // box i + 1.
        QCheckBox* caixas[] = {tela.CheckBox1, tela.CheckBox2, tela.CheckBox3, tela.CheckBox4, tela.CheckBox5, tela.CheckBox6};
        // Sets all six boxes, ticked or not, because boxes 1, 2 and 4 are already ticked when the
        // screen is built. Ticking alone would leave those on in a case such as "refused only".
        for (int i = 0; i < 6; ++i)
            caixas[i]->setChecked(std::find(caso.caixasMarcadas.begin(), caso.caixasMarcadas.end(), i + 1) != caso.caixasMarcadas.end());
        tela.b_executa->click();
        EXPECT_EQ(listadas(tela), caso.esperadas) << caso.nome;
        tela.close();
    }
}

// Fixes the start state that the cases "boxes at start" in kListas repeat as 1, 2 and 4. The state
// is there after construction, without showing the screen.
TEST_F(RequestList, TheBoxesAtStartAreAwaitingApprovedAndInPurchase)
{
    Tela tela;
    EXPECT_TRUE(tela.CheckBox1->isChecked());
    EXPECT_TRUE(tela.CheckBox2->isChecked());
    EXPECT_FALSE(tela.CheckBox3->isChecked());
    EXPECT_TRUE(tela.CheckBox4->isChecked());
    EXPECT_FALSE(tela.CheckBox5->isChecked());
    EXPECT_FALSE(tela.CheckBox6->isChecked());
}

TEST_F(RequestList, CompanyZeroListsTheRequestsOfEveryCompany)
{
    // Moves request 0 out of company 1, so the list for company 1 loses it and the list for all
    // companies must bring it back.
    situacao(0, "codigo_empresa = 2");
    Tela tela;
    tela.show();
    // No button is clicked: showing the screen has already run the query for company 1.
    EXPECT_EQ(listadas(tela), QStringList({"1"}));
    // The query is closed before its parameter changes and opened again afterwards, so the rows
    // read next belong to the new value.
    tela.Q_Solicitacao_Compra.close();
    // Zero lifts the company condition, so request 0 of company 2 and request 1 of company 1 are
    // both listed.
    tela.Q_Solicitacao_Compra.paramByName("codigo_empresa").setAsFloat(0);
    tela.Q_Solicitacao_Compra.open();
    EXPECT_EQ(listadas(tela), QStringList({"0", "1"}));
}

// One text in the write-off box and the requests that must be written off after the button is
// clicked.
struct CasoBaixa {
    const char* nome;
    const char* lista;       // indices of the setup's requests, or the literal text when malformed
    // Decides both how lista is read and which messages are expected: true passes the text as it
    // stands, false turns each index into a "year/number" key.
    bool malformada;
    // Includes request 4 in every case, because it is written off before the button is clicked.
    QStringList baixadas;    // indices written off afterwards
};

// A repeated key is accepted and counts once: "1,1,2" writes off 1 and 2, and with 4 that gives 1,
// 2 and 4. The malformed texts leave only 4, also when their first element is well formed, so no
// part of such a list is written.
const CasoBaixa kBaixas[] = {
    {"well-formed list", "0,1", false, {"0", "1", "4"}},
    {"repeated request updates each request once", "1,1,2", false, {"1", "2", "4"}},
    {"malformed list writes nothing", "2026/1;drop", true, {"4"}},
    {"empty element is malformed", "2026/1,,2026/2", true, {"4"}},
    {"a number without its year is malformed", "1", true, {"4"}},
};

TEST_F(RequestList, WriteOffUpdatesTheListedRequestsOnceAndRefusesAMalformedList)
{
    for (const CasoBaixa& caso : kBaixas) {
        // The cases share one database, so the write-offs of the case before are cleared and the
        // next line gives request 4 its own back.
        exec("update kolmo_mat.solicitacao_compra set data_baixa = null, usuario_baixa = null");
        situacao(4, "data_baixa = date '2026-06-10', usuario_baixa = 'X'");
        opcaoBaixa(true);
        Tela tela;
        tela.show();
        tela.b_executa->click();
        // The current row matters as well as the list: a write-off started from a row already
        // written off is refused, as the first case of kRamosBaixa shows.
        tela.Q_Solicitacao_Compra.first();  // request 0: not written off
        QString lista = QString::fromLatin1(caso.lista);
        // The real numbers are known only at run time, so the table holds indices and the keys are
        // built here.
        if (!caso.malformada) {
            QStringList chaves;
            for (const QString& i : lista.split(','))
                chaves << chave(i.toInt());
            lista = chaves.join(',');
        }
        tela.Edit_Solicitacao->setText(lista);
        // A malformed list must fail before the question is asked, so the error is the only
        // message expected. A good list leads to the question and then the confirmation.
        if (caso.malformada) {
            dialogs.expectMessage(QStringLiteral("Lista de solicitações inválida: %1").arg(lista), platform::MessageIcon::Error);
        } else {
            dialogs.expectMessage(QStringLiteral("Deseja baixar o(s) registro(s) selecionado(s) ?"), platform::MessageIcon::Question,
                                  platform::Button::Yes);
            dialogs.expectMessage(QStringLiteral("Registro(s) baixado(s)!!"), platform::MessageIcon::Information);
        }
        tela.b_baixar->click();
        // Checks that every expected message came; a write-off that ended early would leave some
        // waiting.
        EXPECT_TRUE(dialogs.done()) << caso.nome;
        QStringList baixadas;
        // Reads the result from the table and not from the screen. Going through the indices in
        // order gives the ascending list that the case holds.
        for (int i = 0; i < numeros_.size(); ++i)
            if (scalar(QStringLiteral("select count(*) from kolmo_mat.solicitacao_compra where data_baixa is not null and numero_solicitacao = %1")
                           .arg(numeros_[i])).toInt() > 0)
                baixadas << QString::number(i);
        EXPECT_EQ(baixadas, caso.baixadas) << caso.nome;
        // A completed write-off empties the box, while a refused list stays as it was typed.
        EXPECT_EQ(tela.Edit_Solicitacao->text().isEmpty(), !caso.malformada) << caso.nome;
        tela.close();
    }
}

// Request numbers start again every year: the write-off and its cancellation reach the request
// of the year selected, never the request of the same number of another year.
TEST_F(RequestList, WriteOffAndItsCancellationTouchOnlyTheSelectedYearsRequest)
{
    // Copies request 0 into the year before under the same number, already approved. The two rows
    // then differ in their year, which is what the write-off has to respect.
    exec(QStringLiteral("insert into kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data,"
                        "   codigo_material, quantidade, aprovado)"
                        " select ano_solicitacao - 1, numero_solicitacao, codigo_empresa, data - interval '1 year', codigo_material,"
                        "   quantidade, 'S'"
                        "  from kolmo_mat.solicitacao_compra where numero_solicitacao = %1")
             .arg(numeros_[0]));
    // Gives one entry per year in ascending order, telling whether that year's request is written
    // off. With the years 2025 and 2026 and nothing written off, the text is
    // "2025:false,2026:false".
    const auto baixadas = [this] {
        return scalar(QStringLiteral("select string_agg(ano_solicitacao || ':' || (data_baixa is not null), ',' order by ano_solicitacao)"
                                     "  from kolmo_mat.solicitacao_compra where numero_solicitacao = %1")
                          .arg(numeros_[0]))
            .toString();
    };
    // The copy was put one year earlier, so the highest year is that of the original request.
    const int ano = scalar(QStringLiteral("select max(ano_solicitacao) from kolmo_mat.solicitacao_compra where numero_solicitacao = %1")
                               .arg(numeros_[0]))
                        .toInt();
    const QString antes = QStringLiteral("%1:false,%2:false").arg(ano - 1).arg(ano);
    // Makes sure that both rows exist and start without a write-off. Otherwise the later
    // comparisons would prove nothing about the other year.
    ASSERT_EQ(baixadas(), antes);
    opcaoBaixa(true);
    Tela tela;
    tela.show();
    // Once written off, the request is listed by box 6, so the box must be ticked for the second
    // half of the test to find it again.
    tela.CheckBox6->setChecked(true);
    tela.b_executa->click();
    // Locates by year and number together, since the number alone could stop at the other year's
    // row.
    ASSERT_TRUE(tela.Q_Solicitacao_Compra.locate({"ANO_SOLICITACAO", "NUMERO_SOLICITACAO"}, {ano, numeros_[0].toDouble()}));
    // Puts the key of the current row into the write-off box, as the next check shows.
    tela.adicionaSolicitacao();
    EXPECT_EQ(tela.Edit_Solicitacao->text(), QStringLiteral("%1/%2").arg(ano).arg(numeros_[0]));
    dialogs.expectMessage(QStringLiteral("Deseja baixar o(s) registro(s) selecionado(s) ?"), platform::MessageIcon::Question,
                          platform::Button::Yes);
    dialogs.expectMessage(QStringLiteral("Registro(s) baixado(s)!!"), platform::MessageIcon::Information);
    tela.b_baixar->click();
    EXPECT_EQ(baixadas(), QStringLiteral("%1:false,%2:true").arg(ano - 1).arg(ano)) << "the other year's request is untouched";

    // Writes off the other year's request directly in the table. Now a cancellation that looked
    // only at the number would clear it too, and the last comparison would show it.
    exec(QStringLiteral("update kolmo_mat.solicitacao_compra set data_baixa = timestamp '2025-06-10', usuario_baixa = 'X'"
                        " where numero_solicitacao = %1 and ano_solicitacao = %2")
             .arg(numeros_[0])
             .arg(ano - 1));
    // Runs the query again so that the current row shows its write-off; cancelling from a row that
    // is not written off is refused.
    tela.b_executa->click();
    ASSERT_TRUE(tela.Q_Solicitacao_Compra.locate({"ANO_SOLICITACAO", "NUMERO_SOLICITACAO"}, {ano, numeros_[0].toDouble()}));
    tela.Combo_Tipo->setCurrentIndex(1);
    // The completed write-off has emptied the box, so the list holds only the key added now.
    tela.adicionaSolicitacao();
    dialogs.expectMessage(QStringLiteral("Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?"), platform::MessageIcon::Question,
                          platform::Button::Yes);
    dialogs.expectMessage(QStringLiteral("Registro(s) cancelado(s)!!"), platform::MessageIcon::Information);
    tela.b_baixar->click();
    // Both entries have changed since the first write-off, from false and true to true and false:
    // the earlier year by the statement above, the later one by the cancellation.
    EXPECT_EQ(baixadas(), QStringLiteral("%1:true,%2:false").arg(ano - 1).arg(ano)) << "the other year's write-off stays";
    EXPECT_TRUE(dialogs.done());
}

// After the filter the company box shows the company of the current row; F9 and the pop-up menus'
// "Executar Consulta" run the query, "Sair" (Alt+F4) closes the screen.
TEST_F(RequestList, FilterShowsTheCurrentRowsCompanyAndTheMenusRunTheQueryAndClose)
{
    // Gives request 0 a company other than the one the screen starts with, so the company box has
    // something to show after the filter.
    situacao(0, "codigo_empresa = 2");
    Tela tela;
    tela.show();
    // Key 0 stands for all companies. Requests 0 and 1 are both listed, and the filter then has a
    // row to remove.
    tela.DBLookupComboBox1->setKeyValue(0.0);
    tela.b_executa->click();
    ASSERT_EQ(tela.Q_Solicitacao_Compra.recordCount(), 2);
    // The handler is registered before the click, because the filter dialog is opened and answered
    // while the click is still running.
    dialogs.expectForm<TF_FiltroGlobal>([this](TF_FiltroGlobal& filtro) {
        filtro.MemoWhere->setPlainText(QStringLiteral("numero_solicitacao = %1").arg(numeros_[0]));
        filtro.B_OK->click();
    });
    tela.B_Filtro->click();
    ASSERT_EQ(tela.Q_Solicitacao_Compra.recordCount(), 1);
    // The box held 0 before the filter. It now holds the company of the one row left, request 0.
    EXPECT_EQ(tela.DBLookupComboBox1->keyValue().toDouble(), 2.0);

    // The screen and the view of its grid each have their own list of actions, so the command is
    // looked for in both.
    for (QWidget* menu : {static_cast<QWidget*>(&tela), static_cast<QWidget*>(tela.DBGrid1->view())}) {
        QAction* executa = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String("Executar Consulta"))
                executa = a;
        // Must be fatal, since the next line uses the pointer.
        ASSERT_NE(executa, nullptr) << menu->objectName().toStdString();
        EXPECT_EQ(executa->shortcut(), QKeySequence(Qt::Key_F9));
    }
    EXPECT_TRUE(tela.actions().contains(tela.Sair1));
    EXPECT_EQ(tela.Sair1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));

    // Request 0 is awaiting and is the only row listed. Without its box the next run must give an
    // empty list, which makes the effect of F9 visible.
    tela.CheckBox1->setChecked(false);
    // Qt delivers a window shortcut only in the active window, so the screen is made active and
    // the grid gets the focus before the key is sent.
    QApplication::setActiveWindow(&tela);
    tela.DBGrid1->view()->setFocus();
    QTest::keyClick(tela.DBGrid1->view(), Qt::Key_F9);
    EXPECT_EQ(tela.Q_Solicitacao_Compra.recordCount(), 0) << "F9 ran the query: the awaiting request left the list";
    tela.Sair1->trigger();
    EXPECT_FALSE(tela.isVisible());
}

// Closing the company box's list runs the query for the company chosen with the situations of the
// last run, not with boxes ticked since; the button takes the boxes as they are.
TEST_F(RequestList, ChoosingACompanyKeepsTheSituationsOfTheLastRun)
{
    Tela tela;
    tela.show();
    // The extra parentheses are needed because braces do not protect the commas of an initializer
    // list from the macro.
    ASSERT_EQ(listadas(tela), (QStringList{"0", "1"}));
    // Unticks a box without running the query, so the boxes and the situations of the last run now
    // differ.
    tela.CheckBox1->setChecked(false);
    tela.DBLookupComboBox1->setKeyValue(0.0);
    // Calls the close-up handler directly, as if the list of the box had just been closed.
    tela.DBLookupComboBox1->onCloseUp(tela.DBLookupComboBox1);
    // Request 0 is still listed although its box is now empty, so this run used the situations
    // kept from the one before.
    EXPECT_EQ(listadas(tela), (QStringList{"0", "1"}));
    tela.b_executa->click();
    EXPECT_EQ(listadas(tela), QStringList{"1"});
}

TEST_F(RequestList, PrintsItsGridInThePreview)
{
    Tela tela;
    tela.show();
    ASSERT_TRUE(tela.B_Print->isEnabled());
    // Declared outside the handler so that the texts are still there after the preview has closed;
    // the checks below run only then.
    QStringList textos;
    dialogs.expectForm<TF_Preview>([&](TF_Preview& preview) {
        EXPECT_TRUE(preview.Executed);
        textos = reporttest::allTexts(preview.ppViewer1->document());
    });
    tela.B_Print->click();
    EXPECT_TRUE(textos.contains(QStringLiteral("Listagem Solicitação de Compra"))) << textos.join('|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Nº Solicitação"))) << textos.join('|').toStdString();
}

TEST_F(RequestList, CancellingTheWriteOffClearsItsDateAndUser)
{
    opcaoBaixa(true);
    Tela tela;
    tela.show();
    // The written-off request 4 must be in the list before it can become the current row.
    tela.CheckBox6->setChecked(true);
    tela.b_executa->click();
    ASSERT_TRUE(tela.Q_Solicitacao_Compra.locate({"NUMERO_SOLICITACAO"}, {numeros_[4].toDouble()}));
    // Cancelling is refused unless the current row is written off, so the test makes sure of this
    // before it goes on.
    ASSERT_FALSE(tela.Q_Solicitacao_Compra.fieldByName("DATA_BAIXA").isNull());
    tela.Combo_Tipo->setCurrentIndex(1);
    tela.Edit_Solicitacao->setText(chave(4));
    dialogs.expectMessage(QStringLiteral("Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?"), platform::MessageIcon::Question,
                          platform::Button::Yes);
    dialogs.expectMessage(QStringLiteral("Registro(s) cancelado(s)!!"), platform::MessageIcon::Information);
    tela.b_baixar->click();
    // The "or" also catches a row that lost its date but kept its user. Zero is right because
    // request 4 was the only one written off.
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.solicitacao_compra where data_baixa is not null or usuario_baixa is not null").toInt(), 0);
}

TEST_F(RequestList, WithTheWriteOffOptionOffThePanelIsHiddenAndWriteOffDoesNothing)
{
    opcaoBaixa(false);
    Tela tela;
    tela.show();
    EXPECT_FALSE(tela.Combo_Tipo->isVisible());
    EXPECT_FALSE(tela.Edit_Solicitacao->isVisible());
    EXPECT_FALSE(tela.b_baixar->isVisible());
    EXPECT_FALSE(tela.b_LimparSolicitacoes->isVisible());
    tela.Edit_Solicitacao->setText(numeros_[0]);
    // Calls the handler itself, so the option has to stop the write-off there and not just through
    // the hidden button.
    tela.b_baixarClick();
    // The one left is request 4, written off by the setup.
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.solicitacao_compra where data_baixa is not null").toInt(), 1);
}

// One way for the button to end without writing: the operation chosen, the current row, the list
// and the messages that must follow.
struct CasoRamoBaixa {
    const char* nome;
    int tipo;               // Combo_Tipo: 0 "Baixar", 1 "Cancelar"
    int linha;              // setup index of the current row (4 is written off)
    const char* lista;      // empty, or the setup index to select
    // Used only for a message that is a question; the others are closed with Ok.
    platform::Button resposta;  // to the confirmation, when one is asked
    // In the order in which they must appear. The test tells a question by its final "?".
    std::vector<QString> mensagens;
};

// The first two cases show that the operation is checked against the current row and not against
// the list: request 1 is not written off, yet its write-off is refused while the cursor is on
// request 4.
const CasoRamoBaixa kRamosBaixa[] = {
    {"write-off of a written-off row", 0, 4, "1", platform::Button::None, {"Tipo selecionado incorreto!! Selecione outro."}},
    {"cancelling on a row not written off", 1, 0, "1", platform::Button::None, {"Tipo selecionado incorreto!! Selecione outro."}},
    {"write-off with nothing selected", 0, 0, "", platform::Button::None, {"Selecione a(s) solicitação(ões) primeiro!"}},
    {"cancelling with nothing selected", 1, 4, "", platform::Button::None, {"Selecione a(s) solicitação(ões) primeiro!"}},
    {"write-off answered No", 0, 0, "1", platform::Button::No,
     {"Deseja baixar o(s) registro(s) selecionado(s) ?", "Registro(s) não baixado(s)!"}},
    {"cancelling answered No", 1, 4, "4", platform::Button::No,
     {"Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?", "Baixa(s) cancelada(s)!"}},
};

TEST_F(RequestList, WriteOffRefusalsAndANoAnswerWriteNothing)
{
    opcaoBaixa(true);
    // Nothing is reset between the cases, because each one checks that it left the table as it
    // found it.
    for (const CasoRamoBaixa& caso : kRamosBaixa) {
        Tela tela;
        tela.show();
        // Lists request 4 as well, which some cases need as their current row.
        tela.CheckBox6->setChecked(true);
        tela.b_executa->click();
        ASSERT_TRUE(tela.Q_Solicitacao_Compra.locate({"NUMERO_SOLICITACAO"}, {numeros_[caso.linha].toDouble()})) << caso.nome;
        tela.Combo_Tipo->setCurrentIndex(caso.tipo);
        // An empty lista stays an empty text; otherwise the index is turned into its "year/number"
        // key.
        const QString lista = *caso.lista ? chave(QString::fromLatin1(caso.lista).toInt()) : QString();
        tela.Edit_Solicitacao->setText(lista);
        for (const QString& texto : caso.mensagens) {
            const bool pergunta = texto.endsWith(QLatin1String("?"));
            dialogs.expectMessage(texto, pergunta ? platform::MessageIcon::Question : platform::MessageIcon::Information,
                                  pergunta ? caso.resposta : platform::Button::Ok);
        }
        tela.b_baixar->click();
        EXPECT_TRUE(dialogs.done()) << caso.nome;
        // Joins the numbers of all written-off requests, so one more than request 4 would add a
        // comma and a number and fail the comparison.
        EXPECT_EQ(scalar("select string_agg(cast(numero_solicitacao as text), ',') from kolmo_mat.solicitacao_compra where data_baixa is not null")
                      .toString(),
                  numeros_[4])
            << caso.nome;
        // Unlike a completed write-off, a refusal or a No keeps the selection in the box.
        EXPECT_EQ(tela.Edit_Solicitacao->text(), lista) << caso.nome;
        tela.close();
    }
}

TEST_F(RequestList, TheWriteOffButtonNamesWhatItWouldDoOnTheCurrentRow)
{
    opcaoBaixa(true);
    Tela tela;
    tela.show();
    tela.CheckBox6->setChecked(true);
    tela.b_executa->click();
    // Only the cursor moves in this test, so the caption has to follow the current row without a
    // click and without a change of Combo_Tipo. The "&" in the captions marks the keyboard
    // shortcut.
    ASSERT_TRUE(tela.Q_Solicitacao_Compra.locate({"NUMERO_SOLICITACAO"}, {numeros_[4].toDouble()}));
    EXPECT_EQ(tela.b_baixar->text(), QString("&Cancelar baixa"));
    ASSERT_TRUE(tela.Q_Solicitacao_Compra.locate({"NUMERO_SOLICITACAO"}, {numeros_[0].toDouble()}));
    EXPECT_EQ(tela.b_baixar->text(), QString("&Baixar"));
}

// The list's query is also the record that the request detail edits: its defaults and the
// statements that write it back.
class RequestRecord : public RequestList {
protected:
    void SetUp() override
    {
        RequestList::SetUp();
        // The employee is found through the database user, with both names in upper case so that
        // their spelling does not matter. The values are read from the table, so the test does not
        // depend on who runs it.
        funcionario = scalar("select codigo_funcionario from kolmo_rh.funcionario where upper(username) = upper(current_user)").toDouble();
        objetoCusto = scalar("select codigo_objeto_custo from kolmo_rh.funcionario where upper(username) = upper(current_user)").toDouble();
    }
    // Reads one column straight from the table, past the screen's query. nome is pasted in as SQL,
    // and the row is found by number alone.
    QVariant coluna(const QString& numero, const char* nome)
    {
        return scalar(QStringLiteral("select %1 from kolmo_mat.solicitacao_compra where numero_solicitacao = %2").arg(QLatin1String(nome), numero));
    }
    // A row every save rule accepts: warehouse 1 of company 1, the user's employee, cost object
    // 4 with account 1131.
    static void valida(db::Query& q)
    {
        // The query must already be in append or edit. This only fills fields; the caller posts.
        q.fieldByName("CODIGO_MATERIAL").setValue(1001);
        q.fieldByName("CODIGO_UNIDADE_MEDIDA").setValue(QStringLiteral("KG"));
        q.fieldByName("CODIGO_ALMOXARIFADO").setValue(1);
        q.fieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(4);
        q.fieldByName("CODIGO_EMPENHO").setValue(1131);
        q.fieldByName("PREVISAO_ENTREGA").setValue(QDateTime(QDate(2026, 6, 30), QTime()));
        q.fieldByName("TIPO").setValue(1);
        q.fieldByName("FORMA").setValue(1);
    }
    double funcionario = 0;
    double objetoCusto = 0;
};

TEST_F(RequestRecord, ANewRequestTakesTheUsersEmployeeTheChosenCompanyAndNoPriorityAndIsInserted)
{
    Tela tela;
    tela.show();
    db::Query& q = tela.Q_Solicitacao_Compra;
    // Appending is enough to fill the defaults checked next, before any field is set.
    q.append();
    EXPECT_EQ(q.fieldByName("CODIGO_FUNCIONARIO").asFloat(), funcionario);
    EXPECT_EQ(q.fieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").asFloat(), objetoCusto);
    EXPECT_EQ(q.fieldByName("CODIGO_EMPRESA").asFloat(), 1);
    EXPECT_EQ(q.fieldByName("PRIORIDADE").asFloat(), 0);
    q.fieldByName("ANO_SOLICITACAO").setValue(2026);
    // coluna searches by number alone, so the new request needs a number that no other row has.
    q.fieldByName("NUMERO_SOLICITACAO").setValue(990001);
    q.fieldByName("DATA").setValue(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    q.fieldByName("QUANTIDADE").setValue(3.5);
    // Replaces the default cost object with 4, the value looked for in both columns below.
    valida(q);
    // The three calls belong together and in this order: the row is posted, the pending change is
    // sent, and then it is closed off. The table is read only after that.
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(coluna("990001", "codigo_objeto_custo").toDouble(), 4) << "the cost object is stored twice";
    EXPECT_EQ(coluna("990001", "codigo_objeto_custo_orcamento").toDouble(), 4);
    EXPECT_EQ(coluna("990001", "quantidade").toDouble(), 3.5);
}

TEST_F(RequestRecord, AChosenCompanyOtherThanAllIsTheNewRequestsCompany)
{
    Tela tela;
    tela.show();
    tela.DBLookupComboBox1->setKeyValue(2.0);
    tela.Q_Solicitacao_Compra.append();
    EXPECT_EQ(tela.Q_Solicitacao_Compra.fieldByName("CODIGO_EMPRESA").asFloat(), 2);
    // Drops the unfinished row so that the next append starts from the new key of the company box.
    tela.Q_Solicitacao_Compra.cancel();
    tela.DBLookupComboBox1->setKeyValue(0.0);
    tela.Q_Solicitacao_Compra.append();
    EXPECT_EQ(tela.Q_Solicitacao_Compra.fieldByName("CODIGO_EMPRESA").asFloat(), 1) << "<Todos> gives the current company";
    tela.Q_Solicitacao_Compra.cancel();
}

TEST_F(RequestRecord, AnEditNeverChangesTheProcessTheApproverOrTheApprovalDate)
{
    // Gives the request an approver before the screen reads it, so there is a value that the edit
    // could overwrite.
    exec(QStringLiteral("update kolmo_mat.solicitacao_compra set autorizante = 'CHEFE' where numero_solicitacao = %1").arg(numeros_[1]));
    Tela tela;
    tela.show();
    db::Query& q = tela.Q_Solicitacao_Compra;
    ASSERT_TRUE(q.locate({"NUMERO_SOLICITACAO"}, {numeros_[1].toDouble()}));
    q.edit();
    valida(q);
    // The one change that must arrive; it proves that the update ran and that the other two fields
    // were left out on purpose.
    q.fieldByName("QUANTIDADE").setValue(42);
    q.fieldByName("AUTORIZANTE").setValue(QStringLiteral("OUTRO"));
    q.fieldByName("DATA_APROVACAO").setValue(QDateTime(QDate(2020, 1, 1), QTime()));
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(coluna(numeros_[1], "quantidade").toDouble(), 42);
    EXPECT_EQ(coluna(numeros_[1], "autorizante").toString(), QString("CHEFE"));
    // The date is still the one the setup gave request 1, not the 2020 date put into the field.
    EXPECT_EQ(coluna(numeros_[1], "data_aprovacao").toDate(), QDate(2026, 6, 1));
}

TEST_F(RequestRecord, DeletingARequestDeletesItsAttachmentsFirst)
{
    // Two requests get an attachment, so the test can tell removing the attachments of one request
    // from emptying the table.
    for (int i : {0, 1})
        exec(QStringLiteral("insert into kolmo_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao, nome_arquivo)"
                            " select ano_solicitacao, numero_solicitacao, 'a.pdf' from kolmo_mat.solicitacao_compra where numero_solicitacao = %1")
                 .arg(numeros_[i]));
    Tela tela;
    tela.show();
    db::Query& q = tela.Q_Solicitacao_Compra;
    ASSERT_TRUE(q.locate({"NUMERO_SOLICITACAO"}, {numeros_[0].toDouble()}));
    q.deleteRecord();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from kolmo_mat.solicitacao_compra where numero_solicitacao = %1").arg(numeros_[0])).toInt(), 0);
    // Exactly one attachment is left, that of request 1.
    EXPECT_EQ(scalar("select string_agg(cast(numero_solicitacao as text), ',') from kolmo_mat.solicitacao_compra_anexos").toString(), numeros_[1]);
}

TEST_F(RequestRecord, AnApprovalGivenMeanwhileReachesTheRowBeingEdited)
{
    Tela tela;
    tela.show();
    db::Query& q = tela.Q_Solicitacao_Compra;
    ASSERT_TRUE(q.locate({"NUMERO_SOLICITACAO"}, {numeros_[0].toDouble()}));
    q.edit();
    // A second connection plays the approver and changes the row while the screen has it in edit.
    auto aprovador = testsupport::TestDatabase::instance().connect();
    aprovador->exec(QStringLiteral("update kolmo_mat.solicitacao_compra set aprovado = 'S' where numero_solicitacao = %1").arg(numeros_[0]));
    // Brings the new approval code into the row without ending the edit, which cancel does at the
    // end.
    tela.atualizaAprovacaoSolicitacaoCompra();
    EXPECT_EQ(q.fieldByName("APROVADO").asString(), QString("S"));
    q.cancel();
}

struct CasoBloqueio {
    const char* nome;
    const char* historico;  // rows (days ago, type) inserted for the material
    bool bloqueado;
};

// The last two cases hold the same types with their days swapped. With "D" five days ago and "B"
// yesterday the material is blocked; the other way round it is not, so only the newest row
// decides.
const CasoBloqueio kBloqueios[] = {
    {"no history", "", false},
    {"newest row blocks", "(5,'D'),(1,'B')", true},
    {"newest row releases", "(5,'B'),(1,'D')", false},
};

TEST_F(RequestRecord, AMaterialIsBlockedWhenItsNewestHistoryRowBlocksIt)
{
    for (const CasoBloqueio& caso : kBloqueios) {
        // Removes the history left by the demo data or the case before, so only the rows of this
        // case count.
        exec("delete from kolmo_mat.historico_bloqueio_material where codigo_material = 1001");
        // An empty "values" list is not valid SQL, so the case without history inserts nothing.
        if (*caso.historico)
            exec(QStringLiteral("insert into kolmo_mat.historico_bloqueio_material (codigo_material, data, tipo)"
                                " select 1001, localtimestamp - make_interval(days => d), t from (values %1) v(d, t)")
                     .arg(QLatin1String(caso.historico)));
        EXPECT_EQ(Tela::Material_Bloqueado(1001), caso.bloqueado) << caso.nome;
    }
}

TEST_F(RequestList, TheListWithItsWriteOffPanelShowsNoCaptionOrNumberCut)
{
    // With the option off the panel would be hidden and its captions could not be checked.
    opcaoBaixa(true);
    Tela tela;
    tela.show();
    tela.CheckBox6->setChecked(true);
    tela.b_executa->click();
    // Lets the pending layout and paint events run, so that the picture and the check see the
    // final sizes.
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
    EXPECT_TRUE(tela.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/solicitacoes-lista.png")));
    // Compared with an empty list, so that a failure prints the texts that are cut.
    EXPECT_EQ(testsupport::cutTexts(tela), QStringList());
}

TEST(RequestListLegend, ShowsSixColouredSituations)
{
    TF_Solicitacao_Compra2_Novo_Legenda legenda;
    EXPECT_EQ(legenda.windowTitle(), QString("Legenda"));
    // findChildren also searches nested widgets, so this counts every label in the window.
    EXPECT_EQ(legenda.findChildren<QLabel*>().size(), 6);
}

}  // namespace
