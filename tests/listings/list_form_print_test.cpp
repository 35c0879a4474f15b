// Printing from a list form: the listing it builds, the preview it opens, and its pages.
#include "../report/report_test_support.h"
#include "framework/page_viewer.h"
#include "framework/preview.h"
#include "listing_fixture.h"
#include "platform/report/pdf_export.h"
#include "platform/widgets/db_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace listingtest;

// Tells which of a form's three grid pointers receives the grid for a case.
enum class Campo { Grid, cxGridTV, cxGridBandTV };

struct PrintCase {
    const char* name;
    // Chooses F_Itens5 when true and F_Itens when false.
    bool generation5;
    Campo campo;
    const char* sistema;  // the system's name at the foot tells the two report frames apart
    // Whether the column "Saldo", hidden in the fixture's grid, is still expected in the listing.
    bool printsHidden;
};

class ListFormPrint : public ListingTest, public ::testing::WithParamInterface<PrintCase> {
protected:
    // Prints from the form and returns what the preview showed.
    QStringList imprime(EntryGrid& form, ui::DbGrid* grid)
    {
        // The form's constructor has already set Grid, so it is cleared first; otherwise the
        // cxGridTV and cxGridBandTV cases would have two pointers set and would not show which one
        // was used.
        form.Grid = nullptr;
        (GetParam().campo == Campo::Grid ? form.Grid : GetParam().campo == Campo::cxGridTV ? form.cxGridTV : form.cxGridBandTV) = grid;
        form.show();
        QStringList texts;
        // The script is registered before the click and runs while the click is being handled, so
        // texts is filled by the time it is returned.
        dialogs.expectForm<TF_Preview>([&](TF_Preview& preview) {
            EXPECT_TRUE(preview.Executed);
            texts = reporttest::allTexts(preview.ppViewer1->document());
        });
        form.B_Print->click();
        return texts;
    }
};

// Both forms are built in each case but only the one chosen by generation5 is shown and printed;
// the other merely exists.
TEST_P(ListFormPrint, PreviewsTheListingOfTheFirstGridSetTitledAfterTheForm)
{
    criaItens(3);
    F_Itens itens2;
    F_Itens5 itens5;
    const QStringList texts = GetParam().generation5 ? imprime(itens5, itens5.G_Itens) : imprime(itens2, itens2.G_Itens);

    // The title is "Listagem " followed by the window title "Itens", and it has to be the first
    // text of the document.
    EXPECT_EQ(texts.first(), QString("Listagem Itens"));
    // The list is searched for a whole entry, not a part of one, so the leading blank in five of
    // the six expected names matters: it is what tells one report frame from the other.
    EXPECT_TRUE(texts.contains(GetParam().sistema)) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Item 3"));
    // Comparing with the flag checks both ways: the heading must be there when hidden columns
    // print and must be absent when they do not.
    EXPECT_EQ(texts.contains("Saldo"), GetParam().printsHidden);
}

// A hidden column is expected from cxGridTV on both forms, from Grid only on F_Itens5, and from
// cxGridBandTV on neither.
INSTANTIATE_TEST_SUITE_P(
    Forms, ListFormPrint,
    ::testing::Values(PrintCase{"Generation2Grid", false, Campo::Grid, "KOLMO - Sistemas Corporativos", false},
                      PrintCase{"Generation2TableView", false, Campo::cxGridTV, " KOLMO - Sistemas Corporativos", true},
                      PrintCase{"Generation2BandedView", false, Campo::cxGridBandTV, " KOLMO - Sistemas Corporativos", false},
                      PrintCase{"Generation5Grid", true, Campo::Grid, " KOLMO - Sistemas Corporativos", true},
                      PrintCase{"Generation5TableView", true, Campo::cxGridTV, " KOLMO - Sistemas Corporativos", true},
                      PrintCase{"Generation5BandedView", true, Campo::cxGridBandTV, " KOLMO - Sistemas Corporativos", false}),
    [](const auto& info) { return info.param.name; });

class ListFormPrinting : public ListingTest {};

TEST_F(ListFormPrinting, WithoutAGridDoesNothing)
{
    criaItens(3);
    F_Itens itens2;
    F_Itens5 itens5;
    for (EntryGrid* form : std::initializer_list<EntryGrid*>{&itens2, &itens5}) {
        form->Grid = nullptr;
        form->show();
        // A disabled button ignores click(), and the test would then pass without reaching the
        // print code, so the button is enabled by hand.
        form->B_Print->setEnabled(true);
        form->B_Print->click();  // a preview would be an unexpected dialog
    }
    EXPECT_TRUE(dialogs.log().isEmpty()) << dialogs.log().join('|').toStdString();
}

// Where "Página:" prints on the first page of the listing the form previews.
qreal paginaEm(const report::Document& document) { return reporttest::findText(document, 0, "Página:")->rect.left(); }

// The same form prints twice, first with its narrow columns and then with eight wide ones, so the
// second listing can be compared with the first.
TEST_F(ListFormPrinting, WideGridTurnsTheListingToLandscapeOnceAndDropsWhatStillDoesNotFit)
{
    criaItens(5);
    F_Itens5 form;
    form.show();
    // Keeps the left edge of "Página:" on the portrait page, the base for measuring how far the
    // footer moves later.
    qreal retrato = 0;
    dialogs.expectForm<TF_Preview>([&](TF_Preview& preview) {
        EXPECT_EQ(preview.ppViewer1->document().pageLayout().orientation(), QPageLayout::Portrait);
        retrato = paginaEm(preview.ppViewer1->document());
    });
    // The fixture's columns add up to 340 units even with the hidden one, well within the portrait
    // page, so this first listing stays upright.
    form.B_Print->click();

    // 150 units each: the fifth passes the portrait page (718), the seventh the landscape one (1047).
    const char* const campos[][2] = {{"Código", "codigo"},   {"Descrição", "descricao"}, {"Unidade", "unidade"},
                                      {"Saldo", "saldo"},     {"Preço", "preco"},         {"Entrega", "entrega"},
                                      {"Registro", "registro"}, {"Ativo", "ativo"}};
    // The fixture's columns must go first, or their widths would add to the new ones and shift the
    // point where columns stop fitting.
    form.G_Itens->clearColumns();
    for (const auto& campo : campos)
        form.G_Itens->addColumn(coluna(QString::fromUtf8(campo[0]), campo[1], 150));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("listagem.pdf");
    dialogs.expectForm<TF_Preview>([&](TF_Preview& preview) {
        const report::Document& document = preview.ppViewer1->document();
        EXPECT_EQ(document.pageLayout().orientation(), QPageLayout::Landscape);
        // One move gives 328 units; a footer moved twice would stand about 656 away and fail here.
        EXPECT_NEAR(paginaEm(document) - retrato, 328, 0.01) << "the footer moves once";
        // The document is reached through the preview's viewer, so it is exported here while the
        // preview is still open.
        report::exportPdf(document, pdf);
    });
    form.B_Print->click();

    // This is an A4 sheet on its side, measured in points.
    EXPECT_TRUE(reporttest::pdfInfo(pdf).contains("842 x 595 pts")) << reporttest::pdfInfo(pdf).toStdString();
    const QString text = reporttest::pdfText(pdf);
    EXPECT_TRUE(text.contains("Listagem Itens")) << text.toStdString();
    // Six columns take 900 units of 1047 and a seventh would need 1050. The line break required
    // right after "Entrega" shows that no heading follows it.
    EXPECT_TRUE(text.contains(QRegularExpression("Código\\s+Descrição\\s+Unidade\\s+Saldo\\s+Preço\\s+Entrega\\n")))
        << text.toStdString();
    EXPECT_FALSE(text.contains("Registro"));
    EXPECT_FALSE(text.contains("Ativo"));
    // arg() fills both %1 marks with the code and %2 with the balance, so code 3 looks for 3, Item
    // 3, UN and 30. The blank required after the balance keeps 10 from matching the start of 100.
    for (int codigo = 1; codigo <= 5; ++codigo)
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("%1\\s+Item %1\\s+UN\\s+%2\\s").arg(codigo).arg(codigo * 10))))
            << "row " << codigo << " in:\n" << text.toStdString();
}

TEST_F(ListFormPrinting, PreviewTurnsPagesAndKeepsTheFormsRow)
{
    // Enough rows for at least four pages, which the page changes below rely on.
    criaItens(200);
    F_Itens form;
    form.show();
    // Puts the list on a row other than the first, so a listing that left the query elsewhere
    // would be noticed at the end.
    ASSERT_TRUE(form.Q_Itens.locate({"codigo"}, {7}));
    dialogs.expectForm<TF_Preview>([](TF_Preview& preview) {
        PageViewer& viewer = *preview.ppViewer1;
        const int paginas = viewer.pageCount();
        // With four pages or more, the page 3 typed below is neither the first nor the last. A
        // failure here leaves only this lambda, not the whole test.
        ASSERT_GE(paginas, 4);
        // After each move the viewer, the number box and the status text must agree on the page.
        const auto naPagina = [&](int pagina) {
            EXPECT_EQ(viewer.currentPage(), pagina);
            EXPECT_EQ(preview.NumEdit1->text(), QString::number(pagina));
            EXPECT_EQ(preview.L_Status->text(), QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas));
        };
        EXPECT_EQ(preview.AdrockComboBox1->currentText(), QString("Largura da Página"));
        naPagina(1);

        preview.B_Proxima->click();
        naPagina(2);
        preview.B_Ultima->click();
        naPagina(paginas);
        preview.B_Anterior->click();
        naPagina(paginas - 1);
        preview.B_Primeira->click();
        naPagina(1);

        // Setting the text is only the typing; the page is asked for with Return.
        preview.NumEdit1->setText("3");
        QTest::keyClick(preview.NumEdit1, Qt::Key_Return);
        naPagina(3);
        // A number past the end goes to the last page, and the box is then expected to show that
        // page instead of 99.
        preview.NumEdit1->setText("99");
        QTest::keyClick(preview.NumEdit1, Qt::Key_Return);
        naPagina(paginas);
        // The keys are sent to the number box, which shows that they drive the viewer while the
        // box is being used.
        QTest::keyClick(preview.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        naPagina(1);
        QTest::keyClick(preview.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        naPagina(paginas);
        // Back to the first page, so that the scrolling checks start from its top.
        QTest::keyClick(preview.NumEdit1, Qt::Key_Home, Qt::ControlModifier);

        QScrollBar& vertical = *viewer.verticalScrollBar();
        // If the page had less than ten steps to scroll, Page Down would stop at the bottom and
        // the exact positions below could not be reached.
        ASSERT_GT(vertical.maximum(), 10 * vertical.singleStep()) << "a page wider than tall scrolls at page width";
        QTest::keyClick(preview.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(vertical.value(), 10 * vertical.singleStep());
        QTest::keyClick(preview.NumEdit1, Qt::Key_Down);
        EXPECT_EQ(vertical.value(), 11 * vertical.singleStep());
        // Without Ctrl, End goes to the foot of the current page and does not turn it.
        QTest::keyClick(preview.NumEdit1, Qt::Key_End);
        EXPECT_EQ(vertical.value(), vertical.maximum());
        naPagina(1);
        // Page Down turns the page only because the view is already at the bottom; earlier, from
        // the top, it scrolled ten steps.
        QTest::keyClick(preview.NumEdit1, Qt::Key_PageDown);
        naPagina(2);
        EXPECT_EQ(vertical.value(), 0) << "the next page shows from its top";
        QTest::keyClick(preview.NumEdit1, Qt::Key_PageUp);
        naPagina(1);

        preview.AdrockComboBox1->setCurrentText("Página Inteira");
        EXPECT_EQ(vertical.maximum(), 0) << "the whole page fits";
        // A percentage in the box becomes the viewer's scale divided by 100, here 1.5.
        preview.AdrockComboBox1->setCurrentText("150%");
        EXPECT_DOUBLE_EQ(viewer.scale(), 1.5);
    });
    form.B_Print->click();

    EXPECT_EQ(form.Q_Itens.fieldByName("codigo").asInteger(), 7) << "the list stays on its row";
}

TEST_F(ListFormPrinting, PreviewPrintsThePagesChosenInThePrinterDialog)
{
    criaItens(200);
    F_Itens form;
    form.show();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("impresso.pdf");
    // Both dialogs are scripted before the click, in the order they open: triggering Imprime1
    // inside the preview brings up the printer dialog.
    dialogs
        .expectForm<TF_Preview>([](TF_Preview& preview) {
            EXPECT_EQ(preview.Imprime1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
            preview.Imprime1->trigger();
        })
        .expectForm<QPrintDialog>([&](QPrintDialog& dialog) {
            // The dialog's upper limit is the page count of the listing, four pages for 200 items.
            EXPECT_EQ(dialog.maxPage(), 4);
            // The dialog's own printer is turned to a PDF file, so the choices made here can be
            // checked in the result.
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog.printer()->setOutputFileName(pdf);
            dialog.printer()->setPrintRange(QPrinter::PageRange);
            // From 2 to 2 asks for a single page in the middle, which neither a full print nor a
            // print of the first page could pass for.
            dialog.printer()->setFromTo(2, 2);
            dialog.done(QDialog::Accepted);
        });
    form.B_Print->click();

    EXPECT_TRUE(reporttest::pdfInfo(pdf).contains(QRegularExpression("Pages:\\s+1\\n"))) << reporttest::pdfInfo(pdf).toStdString();
    const QString text = reporttest::pdfText(pdf);
    // The page printed alone keeps its number from the listing instead of starting again at 1.
    EXPECT_TRUE(text.contains(QRegularExpression("Página:\\s+2\\s"))) << text.toStdString();
}

}  // namespace
