// Output: PDF files with real text, printers, the preview and painted pages.
#include "platform/errors.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/pdf_export.h"
#include "platform/report/preview_widget.h"
#include "platform/report/printing.h"
#include "platform/report/report.h"
#include "report_test_support.h"

#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace reporttest;

class OutputTest : public ReportTest {
protected:
    // Builds the listing and returns its pages. The report is local and ends here, while the query
    // stays in items_ for the rest of the test. Call it once in a test, since createItems()
    // creates the table item and a second creation would collide with it.
    report::Document itemListing(int rows)
    {
        createItems(rows);
        items_ = open("select * from item order by id");
        report::Report listing;
        listing.setDataSource(items_.get());
        buildItemListing(listing);
        return listing.render();
    }

    QTemporaryDir dir_;

private:
    std::unique_ptr<db::Query> items_;
};

TEST_F(OutputTest, PdfHoldsTitleCaptionsAndFormattedValuesAsText)
{
    const QString file = dir_.filePath("listagem.pdf");
    report::exportPdf(itemListing(3), file);

    const QString text = pdfText(file);
    // The expected texts are UTF-8 literals and are converted explicitly because of their accents.
    // Row 3 costs 3 * 1234.56 = 3703.68.
    for (const char* expected : {"Relação de Itens", "Código", "Nome", "Preço", "Item 1", "1.234,56", "Item 3", "3.703,68"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " missing from:\n" << text.toStdString();
    // The extracted text fills the gaps between columns with a varying number of spaces, hence \s+
    // between the parts.
    EXPECT_TRUE(text.contains(QRegularExpression("Pag\\.:\\s+1\\s+/\\s+1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Item 1\\s+1\\.234,56"))) << "a row reads as one line";
}

TEST_F(OutputTest, PrinterPrintsTheChosenPageRange)
{
    const report::Document document = itemListing(150);
    ASSERT_EQ(document.pageCount(), 3);
    // The printer writes a PDF, so the result can be read back without a real device. Its page
    // range counts from 1.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_.filePath("impressora.pdf"));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);

    report::print(document, printer);

    const QString file = printer.outputFileName();
    EXPECT_TRUE(pdfInfo(file).contains(QRegularExpression("Pages:\\s+1\\n"))) << pdfInfo(file).toStdString();
    const QString text = pdfText(file);
    // Page 1 holds rows 1 to 61, so page 2 begins with Item 62. The space after "Item 1" below
    // keeps it from matching Item 100 and its followers, which do stand on this page.
    EXPECT_TRUE(text.contains("Item 62")) << text.toStdString();
    EXPECT_FALSE(text.contains("Item 1 "));
    // The footer keeps the page's place in the whole document, 2 of 3, although the file has a
    // single page.
    EXPECT_TRUE(text.contains(QRegularExpression("Pag\\.:\\s+2\\s+/\\s+3")));
}

TEST_F(OutputTest, PreviewShowsEveryPage)
{
    report::PreviewWidget preview(itemListing(150));
    // The widget is not shown, so the preview is asked for its pages explicitly before they are
    // counted.
    preview.view().updatePreview();

    EXPECT_EQ(preview.view().pageCount(), 3);
}

TEST_F(OutputTest, UnwritablePdfIsAnError)
{
    // The document is made outside EXPECT_THROW, so only the export can supply the expected error.
    // The folders sem/pasta do not exist in the new temporary directory.
    const report::Document document = itemListing(1);

    EXPECT_THROW(report::exportPdf(document, dir_.filePath("sem/pasta/listagem.pdf")), platform::Error);
}

// The widths follow from A4 at 96 units to the inch: 210 - 20 = 190 mm gives 718.1, and 297 - 20 =
// 277 mm gives 1046.9.
struct PageCase {
    QPageLayout::Orientation orientation;
    qreal bandWidth;     // units inside 10-mm margins
    const char* pdfSize;  // as pdfinfo reports it
};

class PageSetup : public OutputTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageSetup, GivesTheBandsThePaperWidthAndThePdfThePaperSize)
{
    const PageCase& c = GetParam();
    report::Report form;
    // The orientation comes first because pageWidth() depends on it, and the label is placed 100
    // units from the right edge by that width. The form has no data source, yet its detail band
    // must still print.
    form.setOrientation(c.orientation);
    EXPECT_NEAR(form.pageWidth(), c.bandWidth, 0.1);
    form.detail().setHeight(20);
    form.detail().addLabel("à direita", QRectF(form.pageWidth() - 100, 0, 100, 16)).setAlignment(Qt::AlignRight);
    const QString file = dir_.filePath("pagina.pdf");

    report::exportPdf(form.render(), file);

    EXPECT_TRUE(pdfInfo(file).contains(c.pdfSize)) << pdfInfo(file).toStdString();
    EXPECT_TRUE(pdfText(file).contains("à direita"));
}

INSTANTIATE_TEST_SUITE_P(A4, PageSetup,
                         ::testing::Values(PageCase{QPageLayout::Portrait, 718.1, "595 x 842 pts"},
                                           PageCase{QPageLayout::Landscape, 1046.9, "842 x 595 pts"}),
                         [](const auto& info) { return info.param.orientation == QPageLayout::Portrait ? "Portrait" : "Landscape"; });

TEST_F(OutputTest, PagePaintsAtTheScaleAskedWithItsPictures)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    report::Report form;
    form.title().setHeight(60);
    form.title().addImage(logo, QRectF(0, 0, 120, 60));  // the picture keeps its shape: 120 x 60
    const report::Document document = form.render();

    // At scale 2 each unit becomes two pixels, so the positions below are worked out in units from
    // the margin and then doubled.
    const QImage page = document.pageImage(0, 2);

    EXPECT_EQ(page.size(), (document.pageSize() * 2).toSize());
    EXPECT_EQ(QColor(page.pixel(qRound((kMargin + 60) * 2), qRound((kMargin + 30) * 2))), QColor(Qt::red));
    // The picture ends 120 units from the margin, so 130 falls on bare paper to its right, level
    // with the picture's middle.
    EXPECT_EQ(QColor(page.pixel(qRound((kMargin + 130) * 2), qRound((kMargin + 30) * 2))), QColor(Qt::white));
}

}  // namespace
