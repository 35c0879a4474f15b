// The pending requests beside a request being entered, with the write-off option off and on.
#include "demo_fixture.h"
#include "quotation/cotacao_compra.h"
#include "platform/display_format.h"
#include "platform/widgets/db_grid.h"
#include "quotation/solicitacoes_pendentes.h"
#include "readability.h"

#include <QCoreApplication>
#include <QDir>

#include <QToolButton>

namespace {

// Requests of material 1001 in warehouse 1 of company 1; the one being entered is 2026/606, on
// 15/06/2026. Process 2026/990050 has a purchase order; process 2026/990051 has none, though an order of
// another process is numbered 2026/990051 (order numbers far above what the demo's sequence reaches).
class PendingRequests : public DemoTest {
protected:
    // Leaves nine known requests in an otherwise emptied table, so the lists compared below don't
    // depend on what the demo data holds. The base SetUp has to run first, and the attachments go
    // before the requests they belong to.
    void SetUp() override
    {
        DemoTest::SetUp();
        exec("delete from kolmo_mat.solicitacao_compra_anexos");
        exec("delete from kolmo_mat.solicitacao_compra");
        // Process 990077 exists here just to own the purchase order numbered 2026/990051.
        exec("insert into kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)"
             " select 2026, n, timestamp '2026-06-01', 1 from unnest(array[990050, 990051, 990077]) n");
        // The second order shares its number with process 990051 but belongs to 990077. A lookup
        // that matched order numbers instead of process numbers would drop request 609.
        exec("insert into kolmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo, codigo_empresa,"
             " codigo_fornecedor, data_emissao) values (2026, 990900, 2026, 990050, 1, 1, timestamp '2026-06-06'),"
             " (2026, 990051, 2026, 990077, 1, 1, timestamp '2026-06-06')");
        exec("insert into kolmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade)"
             " values (990001, 2026, 990900, 1001, 40)");
        // 601 is the plain pending case and each other row varies something: 602 has a process
        // with an order, 603 was written off on 12/06, 604 carries 'N', 605 points at a purchase
        // item, 607 is dated after the base date, 608 is for another material and 609 has a
        // process without an order.
        exec("insert into kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,"
             " quantidade, codigo_almoxarifado, aprovado, ano_processo, numero_processo, data_baixa, id_item_compra) values"
             " (2026, 601, 1, timestamp '2026-06-01 10:00', 1001, 10, 1, 'S', null, null, null, null),"
             " (2026, 602, 1, timestamp '2026-06-05 10:00', 1001, 20, 1, 'P', 2026, 990050, null, null),"
             " (2026, 603, 1, timestamp '2026-06-10 10:00', 1001, 5, 1, 'S', null, null, timestamp '2026-06-12 08:00', null),"
             " (2026, 604, 1, timestamp '2026-06-10 10:00', 1001, 30, 1, 'N', null, null, null, null),"
             " (2026, 605, 1, timestamp '2026-06-10 10:00', 1001, 40, 1, 'S', null, null, null, 990001),"
             " (2026, 606, 1, timestamp '2026-06-15 09:00', 1001, 7, 1, 'S', null, null, null, null),"
             " (2026, 607, 1, timestamp '2026-06-20 10:00', 1001, 50, 1, 'S', null, null, null, null),"
             " (2026, 608, 1, timestamp '2026-06-02 10:00', 1002, 60, 1, 'S', null, null, null, null),"
             " (2026, 609, 1, timestamp '2026-06-03 10:00', 1001, 3, 1, 'S', 2026, 990051, null, null)");
    }
    // Both tests set the option before they build the form and load the grid.
    void opcaoBaixa(bool ligada) { exec(QStringLiteral("update kolmo.config_kolmo set utiliza_baixa_solicit_compra = %1").arg(ligada ? 1 : 0)); }
    // "number: quantity" of each row listed.
    static QStringList listadas(TF_SolicitacoesPendentes& f)
    {
        QStringList linhas;
        db::Query& q = f.Q_SolicitacoesPendentes;
        // Rows are read in the order of the form's own query, so comparing the lists checks the
        // sorting as well. The cursor ends past the last row.
        for (q.first(); !q.eof(); q.next())
            linhas << QStringLiteral("%1: %2").arg(q.fieldByName("NUMERO_SOLICITACAO").asString(), q.fieldByName("QUANTIDADE").asString());
        return linhas;
    }
};

struct CasoPendentes {
    const char* nome;
    bool opcaoBaixa;
    // 0 stands for a request without a warehouse.
    double almoxarifado;
    QStringList esperadas;
    double total;
};

// Expected rows follow the request date, not the number: 609 (03/06) comes before 603 (10/06).
// With the option on, 10 + 3 + 20 + 0 + 7 gives 40; with it off, 10 + 3 + 5 gives 18.
const CasoPendentes kCasos[] = {
    {"option off: not the request being entered, not one whose process has an order, nothing after the base date", false, 1,
     {"601: 10", "609: 3", "603: 5"}, 18},
    {"option on: the request being entered too, and one written off by then with 0", true, 1,
     {"601: 10", "609: 3", "602: 20", "603: 0", "606: 7"}, 40},
    {"a request without a warehouse lists every warehouse", false, 0, {"601: 10", "609: 3", "603: 5"}, 18},
    {"another warehouse lists none", false, 2, {}, 0},
};

TEST_F(PendingRequests, ListsThePendingRequestsOfTheMaterialWithTheirSumWithTheWriteOffOptionOffAndOn)
{
    for (const CasoPendentes& caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        opcaoBaixa(caso.opcaoBaixa);
        TF_SolicitacoesPendentes f;
        // The arguments name the request being entered (606 of 2026), its date as the base date,
        // the warehouse, the company and the material.
        f.atualiza_Grid(606, 2026, QDate(2026, 6, 15), caso.almoxarifado, 1, 1001);
        f.show();
        EXPECT_EQ(listadas(f), caso.esperadas);
        // The footer is compared as text, so the expected sum goes through the same kind of
        // display format, with two decimals.
        EXPECT_EQ(f.cxGrid1->footerText(4), platform::formatFloat(QStringLiteral(" ,0.00;- ,0.00"), caso.total));
        EXPECT_EQ(f.windowTitle(), QString("Solicitações Pendentes"));
        EXPECT_TRUE(f.B_Localiza->isHidden());
        EXPECT_TRUE(f.b_imprime->isHidden());
    }
}

TEST_F(PendingRequests, TheDialogShowsNoCaptionOrNumberCut)
{
    opcaoBaixa(true);
    TF_SolicitacoesPendentes f;
    f.atualiza_Grid(606, 2026, QDate(2026, 6, 15), 1, 1, 1001);
    f.show();
    // Lets pending layout and paint events run before the window is grabbed and measured.
    QCoreApplication::processEvents();
    // Saving a pixmap doesn't create missing directories.
    QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
    EXPECT_TRUE(f.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/solicitacoes-pendentes.png")));
    EXPECT_EQ(testsupport::cutTexts(f), QStringList());
}

}  // namespace
