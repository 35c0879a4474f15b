// The consumption and purchase history: the search, its refusals and the sheet previewed and printed.
#include "demo_fixture.h"
#include "quotation/cotacao_compra.h"
#include "framework/page_viewer.h"
#include "framework/preview.h"
#include "platform/display_format.h"
#include "platform/widgets/date_edit.h"
#include "platform/widgets/db_grid.h"
#include "quotation/historico_consumo_compras.h"
#include "quotation/rel_historico_consumo_compras.h"
#include "readability.h"
#include "../report/report_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using platform::MessageIcon;
using Tela = TF_Historico_Consumo_Compras;

// Expected amounts go through the platform's own formatter with a fixed mask of two decimals, so
// the tests compare whole texts without spelling out the separators themselves.
QString valor(double v) { return platform::formatFloat(QStringLiteral("##,###,###,##0.00"), v); }

// Material 9002 left the stock 12 this month and 30 the month before (and 1,000 eight months
// ago, outside the six months); requests 2026/700 of it and 2026/701 of flour (1001).
class ConsumptionHistory : public DemoTest {
protected:
    // The inserts build on rows the base fixture must already hold: warehouse 1, company 1,
    // employee 3 and flour 1001 are used here but not created here, so the base SetUp has to run
    // first.
    void SetUp() override
    {
        DemoTest::SetUp();
        exec("insert into kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo, data_visto,"
             " estoque_minimo, lead_time, codigo_almoxarifado) values (9002, 'ETIQUETA TERMICA DE TESTE', 'UN', 2, 2, timestamp '2026-01-01',"
             " 15, 9, 1)");
        exec("insert into kolmo_mat.estoque (codigo_material, codigo_almoxarifado, codigo_unidade_medida) values (9002, 1, 'UN')");
        // October's 2000 in and 1000 out keep the stock positive (958 after May and June) and test
        // the six-month limit: if that month were counted, the average would be 1042 / 6 = 173.67
        // instead of 7.
        exec("insert into kolmo_mat.saldo_estoque (codigo_material, codigo_almoxarifado, mes, quantidade_entrada, quantidade_saida) values"
             " (9002, 1, timestamp '2025-10-01', 2000, 1000), (9002, 1, timestamp '2026-05-01', 0, 30), (9002, 1, timestamp '2026-06-01', 0, 12)");
        // Both dates fall inside the June range that pesquisa() types in, and 10 June is also the
        // reference date the last-purchases test passes for request 700.
        exec("insert into kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,"
             " quantidade, codigo_unidade_medida, codigo_funcionario, aprovado) values"
             " (2026, 700, 1, timestamp '2026-06-10 09:00', 9002, 25, 'UN', 3, 'S'),"
             " (2026, 701, 1, timestamp '2026-06-11 09:00', 1001, 80, 'KG', 3, 'S')");
    }
    // The search of 2026's requests 700 to 701 in June.
    void pesquisa(Tela& tela)
    {
        // Edit1, the material filter, is left as the test set it: blank, the search finds both
        // requests; with 9002 in it, just request 700.
        tela.DateEdit1->setDate(QDate(2026, 6, 1));
        tela.DateEdit2->setDate(QDate(2026, 6, 30));
        for (QSpinBox* ano : {tela.Edit_Ano_Sol_Inicial, tela.Edit_Ano_Sol_Final})
            ano->setValue(2026);
        tela.Edit_Numero_Sol_Inicial->setValue(700);
        tela.Edit_Numero_Sol_Final->setValue(701);
        tela.SpeedButton2->click();
    }
    QStringList visualiza(Tela& tela)
    {
        QStringList textos;
        // The expectation is registered before the click because the preview opens and is handled
        // while click() is still running. The callback fills the local list by reference, so the
        // list is complete when click() returns and stays empty if no preview came.
        dialogs.expectForm<TF_Preview>([&textos](TF_Preview& preview) { textos = reporttest::allTexts(preview.ppViewer1->document()); });
        tela.B_Visualiza->click();
        return textos;
    }
};

TEST(ConsumptionHistorySequence, ARequestIsNumberedByItsYearsDigitsFollowedByItsNumbers)
{
    // The two numbers are joined as digits with no zero padding: 2007 and 5 give 20075, while 2007
    // and 32657 give 200732657, which still fits below the 32-bit limit of 2147483647.
    EXPECT_EQ(Tela::sequencial(2007, 5), 20075);
    EXPECT_EQ(Tela::sequencial(2007, 32657), 200732657);
}

TEST_F(ConsumptionHistory, TheSearchRefusesAMissingDateAndAnEndBeforeTheStart)
{
    // A default QDate is invalid, which is how a blank date edit is represented here. Each end is
    // left blank in turn, because both share one message and one check could otherwise hide the
    // lack of the other.
    const std::tuple<QDate, QDate, const char*> casos[] = {
        {QDate(), QDate(2026, 6, 30), "Data Inicial ou Data Final não pode ser nula !"},
        {QDate(2026, 6, 1), QDate(), "Data Inicial ou Data Final não pode ser nula !"},
        {QDate(2026, 6, 30), QDate(2026, 6, 1), "Data Inicial não pode ser maior que Data Final !"},
    };
    for (const auto& [inicio, fim, mensagem] : casos) {
        // Each case gets its own screen, so that neither a query nor an enabled button from one
        // case can carry over to the next.
        Tela tela;
        tela.show();
        tela.DateEdit1->setDate(inicio);
        tela.DateEdit2->setDate(fim);
        dialogs.expectMessage(QString::fromUtf8(mensagem), MessageIcon::Error);
        tela.SpeedButton2->click();
        EXPECT_TRUE(dialogs.done()) << mensagem;
        // The refusal has to come before the query is opened. Button1 is the step between
        // searching and printing, so it stays disabled while there is no result.
        EXPECT_FALSE(tela.Q_Solicitacao.isActive());
        EXPECT_FALSE(tela.Button1->isEnabled());
    }
}

TEST_F(ConsumptionHistory, TheSearchFindsTheRangeOfRequestsAndPrintingNeedsASelection)
{
    Tela tela;
    tela.show();
    pesquisa(tela);
    ASSERT_EQ(tela.Q_Solicitacao.recordCount(), 2);
    EXPECT_TRUE(tela.Button1->isEnabled());
    // Finding requests does not select them: Button1 has not been pressed yet, so the preview is
    // refused even though two rows are listed.
    dialogs.expectMessage("É necessário selecionar as solicitações !", MessageIcon::Error);
    tela.B_Visualiza->click();
    EXPECT_TRUE(dialogs.done());
    // The range still covers both requests; flour's 2026/701 drops out because of the material
    // alone.
    tela.Edit1->setText("9002");
    pesquisa(tela);
    EXPECT_EQ(tela.Q_Solicitacao.recordCount(), 1) << "one material";
}

TEST_F(ConsumptionHistory, TwoMonthsOfConsumptionShowTwoMonthsAndTheirSumDividedBySixAndPreviewingTwiceGivesTheSameSheet)
{
    Tela tela;
    tela.show();
    tela.Edit1->setText("9002");
    pesquisa(tela);
    // This selects the requests found; without it the preview would end in the refusal checked in
    // the previous test.
    tela.Button1->click();
    const QStringList primeira = visualiza(tela);
    // QStringList::contains compares whole entries, so the text must be exactly these two months,
    // newest first. October's 1,000 or a month without consumption would make it differ.
    EXPECT_TRUE(primeira.contains(QStringLiteral("JUN/2026: %1 - MAI/2026: %2 -").arg(valor(12), valor(30))))
        << primeira.join('|').toStdString();
    // The divisor is the length of the period, not the number of months with consumption: 42 / 6 =
    // 7, where 42 / 2 would give 21.
    EXPECT_TRUE(primeira.contains(valor(7))) << "(12 + 30) / 6";
    EXPECT_TRUE(primeira.contains(valor(15))) << "minimum stock";
    EXPECT_TRUE(primeira.contains("2026/700"));
    EXPECT_TRUE(primeira.contains("Solicitação de Compras"));
    // Clock times are stripped from both sheets because the two previews may be made at different
    // moments. The rest has to match, so a second preview that added to the first one's data would
    // fail here.
    EXPECT_EQ(visualiza(tela).join('|').remove(QRegularExpression("\\d\\d:\\d\\d(:\\d\\d)?")),
              QStringList(primeira).join('|').remove(QRegularExpression("\\d\\d:\\d\\d(:\\d\\d)?")));
}

TEST_F(ConsumptionHistory, ThePrintedSheetShowsEachRequestsMaterialBlock)
{
    Tela tela;
    tela.show();
    pesquisa(tela);
    tela.Button1->click();
    QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
    const QString pdf = QStringLiteral(KOLMO_SCREENSHOT_DIR "/historico-consumo.pdf");
    // The dialog's printer is pointed at a PDF file, so the test needs no real printer and can
    // read the printed text back. Accepting the dialog is what lets the printing go on.
    dialogs.expectForm<QPrintDialog>([&pdf](QPrintDialog& dialogo) {
        dialogo.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialogo.printer()->setOutputFileName(pdf);
        dialogo.done(QDialog::Accepted);
    });
    tela.B_Imprime->click();
    // Stops here if the print dialog never came: the PDF's path is fixed, so a file left by an
    // earlier run could otherwise be read as this one's output.
    ASSERT_TRUE(dialogs.done());
    const QString texto = reporttest::pdfText(pdf);
    for (const char* esperado : {"2026/700", "9002", "ETIQUETA TERMICA DE TESTE", "2026/701", "1001", "FARINHA DE TRIGO TIPO 1",
                                 "Consumo nos últimos 6 meses", "3 Últimas Compras", "4 Últimas Solicitações"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // No material was typed, so both requests are on the sheet, and the label is counted to catch
    // a block that is missing or repeated.
    EXPECT_EQ(texto.count("Material:"), 2) << "one block per request";
}

TEST_F(ConsumptionHistory, TheLastPurchasesOfARequestPreviewItsSheetOrSayNothingWasBought)
{
    dialogs.expectForm<TF_Preview>([](TF_Preview& preview) {
        const QStringList textos = reporttest::allTexts(preview.ppViewer1->document());
        EXPECT_TRUE(textos.contains("2026/700"));
        EXPECT_FALSE(textos.contains("2026/701"));
    });
    // This is a static call that needs no screen. The period ends on the given date and starts six
    // months before it, so 10/06/2026 gives the 10/12/2025 quoted in the message below.
    Tela::UltimasCompras(9002, 1, QDate(2026, 6, 10), 2026, 700);
    EXPECT_TRUE(dialogs.done());
    dialogs.expectMessage("Não Houve Compras no Período de 10/12/2025 à 10/06/2026", MessageIcon::Information);
    // The request number is the one argument that changes, to a request the fixture did not
    // insert, so the different outcome comes from the request and not from the material or the
    // period.
    Tela::UltimasCompras(9002, 1, QDate(2026, 6, 10), 2026, 799);
    EXPECT_TRUE(dialogs.done());
}

TEST_F(ConsumptionHistory, TheScreenShowsNoCaptionOrNumberCut)
{
    Tela tela;
    tela.show();
    pesquisa(tela);
    // Pending layout and paint events are handled first, so that the picture and the search for
    // cut texts see the screen in its final size.
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
    EXPECT_TRUE(tela.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/historico-consumo.png")));
    EXPECT_EQ(testsupport::cutTexts(tela), QStringList());
}

}  // namespace
