// The printed report of the accounting inconsistencies.
#include "../report/report_test_support.h"
#include "listing_fixture.h"
#include "module/processar_contabilizacao_inconsistencia.h"
#include "platform/widgets/db_grid.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace listingtest;

// The report prints from rows this fixture inserts itself, so every name, date and count checked
// below traces back to SetUp().
class InconsistencyReport : public ListingTest {
protected:
    void SetUp() override
    {
        // The base opens the transaction that is never committed, so it has to run before the
        // inserts or they would outlast the test.
        ListingTest::SetUp();
        exec("insert into kolmo_fis.empresa (codigo_empresa, razao_social) values (9102, 'Indústria Teste Ltda')");
        exec("call kolmo.pkg_kolmo__set_empresa(9102)");
        // With the clock held on this day the period expected further down is 10/03/2026 a
        // 10/03/2026; a change to one date needs the other changed too.
        exec("select kolmo.congela_relogio('2026-03-10 08:00')");
        // The second description repeats 32 characters eight times and ends in "término.", 264
        // characters in all, so it cannot fit one line of its column and its last word shows
        // whether the text was cut.
        exec("insert into kolmo_fis.inconsistencia_contabilizacao values"
             " (9102, '2026-03-09', 'NF 10', 'NF', '10', 'Conta sem centro de custo'),"
             " (9102, '2026-03-10', 'NF 11', 'NFE', '11', '" + QString("Lançamento sem histórico padrão ").repeated(8) + "término.')");
    }
};

TEST_F(InconsistencyReport, PrintsTheCompanyThePeriodAndEveryInconsistencyWhole)
{
    TF_ProcessarContabilizacaoInconsistencia form;
    form.Q_Inconsistencia->open();
    QTemporaryDir dir;
    // Printing to a PDF file lets the test read the text back and needs no printer.
    form.Impressora.setOutputFormat(QPrinter::PdfFormat);
    form.Impressora.setOutputFileName(dir.filePath("inconsistencias.pdf"));
    form.show();
    EXPECT_EQ(form.G_Inconsistencia->footerText(0), QString("Total:2"));

    form.B_Imprime->click();

    const QString text = reporttest::pdfText(form.Impressora.outputFileName());
    for (const char* expected : {"Relação Inconsistências Contabilização", "Kolmo - Sistemas Corporativos - RB", "Emissão:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " missing from:\n" << text.toStdString();
    // The name was inserted in mixed case and is expected in capitals; \s+ leaves room for
    // whatever spacing the text extraction puts between label and value.
    EXPECT_TRUE(text.contains(QRegularExpression("Empresa:\\s+INDÚSTRIA TESTE LTDA"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Período:\\s+10/03/2026 a 10/03/2026")));
    EXPECT_TRUE(text.contains(QRegularExpression("Empresa\\s+Espécie\\s+Documento\\s+Descrição\\s+Data\\s+Chave")));
    EXPECT_TRUE(text.contains(QRegularExpression("9102\\s+NF\\s+10\\s+Conta sem centro de custo\\s+09/03/2026\\s+NF 10")));
    EXPECT_TRUE(text.contains(QRegularExpression("9102\\s+NFE\\s+11\\s+Lançamento sem histórico")));
    EXPECT_TRUE(text.contains("término.")) << "the description prints on as many lines as it takes";
    EXPECT_TRUE(text.contains(QRegularExpression("Pag\\.:\\s+1")));
}

}  // namespace
