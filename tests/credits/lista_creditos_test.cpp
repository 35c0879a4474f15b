// The credit list: situations, colours, the view-only detail the quotation map opens, and the
// screens rendered for a look.
#include "creditos_fixture.h"
#include "credits/identificacao_credito_pagar.h"
#include "credits/identificacao_credito_pagar_detalhe.h"
#include "credits/identificacao_credito_pagar_detalhe_titulo.h"
#include "framework/page_viewer.h"
#include "framework/preview.h"
#include "platform/widgets/db_grid.h"
#include "readability.h"
#include "../report/report_test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Adds static helpers that work on whatever form they are given, so a test can call them on the
// list or on a dialog from inside its callback.
class ListaCreditos : public CreditosTest {
protected:
    // The credits listed, by key.
    static QStringList chaves(TF_IdentificacaoCreditoPagar& lista)
    {
        // Walks the list's own query, so the keys follow the filter and sort in force at the call.
        // The walk moves the cursor: a field read afterwards need not belong to the first row.
        QStringList chaves;
        for (lista.Q_Credito.first(); !lista.Q_Credito.eof(); lista.Q_Credito.next())
            chaves << lista.Q_Credito.fieldByName(QStringLiteral("ID_CREDITO_PAGAR")).asString();
        return chaves;
    }
    // Rendered for a look; nothing a user must read is cut.
    static void salva(QWidget& tela, const char* nome)
    {
        // A non-fatal check, so a cut text fails the test and the image is still written to show
        // where.
        EXPECT_EQ(testsupport::cutTexts(tela), QStringList()) << nome;
        // save() does not create missing directories, so the path has to exist first.
        QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
        const QString png = QStringLiteral(KOLMO_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(nome));
        EXPECT_TRUE(tela.grab().save(png)) << png.toStdString();
    }
};

TEST_F(ListaCreditos, TheSituationBoxesNeverBothEmpty)
{
    exec("update kolmo_fin.credito_pagar set data_identificacao = '2026-03-06', usuario_identificacao = 'COMPRADOR'"
         " where id_credito_pagar = 2");
    TF_IdentificacaoCreditoPagar lista;
    abreLista(lista, 1);
    EXPECT_EQ(chaves(lista), (QStringList{"1", "3"})) << "pending only at first";
    // click() acts as a user's click and fires the box's handlers. Credit 2 joins after credit 3
    // because the default order does not go by key.
    lista.CheckIdentificados->click();
    EXPECT_EQ(chaves(lista), (QStringList{"1", "3", "2"})) << "by supplier, currency, date";
    lista.CheckPendentes->click();
    EXPECT_EQ(chaves(lista), (QStringList{"2"}));
    lista.CheckIdentificados->click();
    EXPECT_TRUE(lista.CheckPendentes->isChecked()) << "unticking the only ticked box ticks the other";
    EXPECT_FALSE(lista.CheckIdentificados->isChecked());
    EXPECT_EQ(chaves(lista), (QStringList{"1", "3"}));
    EXPECT_EQ(lista.Q_Credito.fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("Pendente"));
}

TEST_F(ListaCreditos, ATitleClickSortsByItsColumn)
{
    TF_IdentificacaoCreditoPagar lista;
    abreLista(lista, 1);
    // Emits the grid's signal in place of a mouse click; 5 is the column's index, so moving
    // columns changes what is sorted. Ascending, the values are 50.00, 300.00 (in dollars) and
    // 1,000.00, compared as plain numbers whatever the currency.
    emit lista.DBGrid1->titleClicked(5);
    EXPECT_EQ(chaves(lista), (QStringList{"3", "2", "1"})) << "by value";
    emit lista.DBGrid1->titleClicked(5);
    EXPECT_EQ(chaves(lista), (QStringList{"1", "2", "3"})) << "then descending";
}

TEST_F(ListaCreditos, AFullyPaidCreditShowsNothingPending)
{
    // Credit 1 is worth 1,000.00 and the linked payment nets 999.996, which leaves 0.004. That is
    // less than half a cent, so the recalculation is expected to mark the credit as identified
    // although the raw difference stays in VALOR_PENDENTE.
    exec("with p as (insert into kolmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_bruto, valor_liquido)"
         "           values (20, '2026-03-05', 999.996, 999.996) returning id_pagamento_fatura)"
         "insert into kolmo_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura)"
         "select 1, id_pagamento_fatura from p;"
         "select kolmo_fin.pkg_credito_pagar__atualiza_identificacao(1);");
    TF_IdentificacaoCreditoPagar lista;
    // Ticked before the list opens: with pending credits alone, credit 1 would be left out and the
    // reads below would find another row.
    lista.CheckIdentificados->setChecked(true);
    abreLista(lista, 1);
    EXPECT_EQ(lista.Q_Credito.fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("Identificado"));
    // The 13 characters are the date and the " - " after it. The date is the day of the
    // recalculation, not the payment's 05/03.
    EXPECT_EQ(lista.Q_Credito.fieldByName(QStringLiteral("DATA_USUARIO_IDENTIFICACAO")).asString().left(13),
              QStringLiteral("09/03/2026 - "));
    EXPECT_NEAR(lista.Q_Credito.fieldByName(QStringLiteral("VALOR_PENDENTE")).asFloat(), 0.004, 1e-9);
}

// What the quotation map's credit notice calls: one credit, every control but "Sair" disabled.
TEST_F(ListaCreditos, OneCreditOpensViewOnly)
{
    // Pays title 10 with credit 1: 500.00 gross less a 50.00 discount on account 4201 gives the
    // 450.00 total checked below.
    exec("select kolmo_fin.pkg_credito_pagar__grava_pagamento(1, 10, 500, 0, 0, 50, 0, null, null, 4201, null)");
    TF_IdentificacaoCreditoPagar lista;
    // Registered before the call that opens the detail, because the callback runs while that call
    // is still in progress.
    dialogs.expectForm<TF_IdentificacaoCreditoPagarDetalhe>([&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        EXPECT_EQ(d.Q_Titulo.recordCount(), 1);
        EXPECT_DOUBLE_EQ(d.Q_Total.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), 450.00);
        // The element type is spelled out because the controls are of different widget classes,
        // from which a braced list cannot deduce one.
        for (QWidget* controle : std::initializer_list<QWidget*>{d.edPesquisa, d.ComboBox1, d.b_titulos, d.b_modifica, d.b_exclui})
            EXPECT_FALSE(controle->isEnabled()) << controle->objectName().toStdString();
        EXPECT_FALSE(d.B_Grava->isVisible());
        EXPECT_FALSE(d.B_Novo->isVisible());
        EXPECT_TRUE(d.B_Sair->isEnabled());
        salva(d, "credito-detalhe-consulta");
    });
    // The result tells whether the credit was found: 1 opens the detail without showing the list,
    // while 99 returns false and has no form expected for it.
    EXPECT_TRUE(lista.MostraCredito(1));
    EXPECT_FALSE(lista.isVisible());
    EXPECT_FALSE(lista.MostraCredito(99));
}

TEST_F(ListaCreditos, AUserWhoMayNotChangeOnlySeesTheCredit)
{
    // Inserted before the list is built, so the forms find the restriction whenever they read the
    // rights. The user is stored in upper case.
    exec("insert into kolmo.direito_usuario (usuario, tela, no_update) values (upper(current_user), 'COMPRA_SUPRIMENTOS', 1)");
    TF_IdentificacaoCreditoPagar lista;
    abreLista(lista, 1);
    dialogs.expectForm<TF_IdentificacaoCreditoPagarDetalhe>([&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        EXPECT_FALSE(d.edPesquisa->isEnabled());
        EXPECT_FALSE(d.b_exclui->isEnabled());
        EXPECT_TRUE(d.B_Sair->isEnabled());
    });
    // The change button still opens the detail for this user; the restriction shows as disabled
    // controls, not as a refusal.
    lista.B_Altera->click();
}

TEST_F(ListaCreditos, ScreensRender)
{
    // Title 13 is paid with both additions, 100 + 5 + 1.33 = 106.33, so credit 1 is partly used
    // while credit 2, updated next, shows as identified.
    exec("select kolmo_fin.pkg_credito_pagar__grava_pagamento(1, 13, 100, 5, 1.33, 0, 0, 4102, 4101, null, null)");
    exec("update kolmo_fin.credito_pagar set data_identificacao = '2026-03-06', usuario_identificacao = 'COMPRADOR'"
         " where id_credito_pagar = 2");
    TF_IdentificacaoCreditoPagar lista;
    lista.CheckIdentificados->setChecked(true);
    abreLista(lista, 1);
    lista.resize(900, 300);
    salva(lista, "creditos-lista");
    dialogs.expectForm<TF_IdentificacaoCreditoPagarDetalhe>([&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        d.ComboBox1->setCurrentIndex(1);
        salva(d, "credito-detalhe");
        // Nested because the payment form opens from the detail: it is registered while the detail
        // is on screen and before the click that opens it.
        dialogs.expectForm<TF_IdentificacaoCreditoPagarDetalheTitulo>(
            [&](TF_IdentificacaoCreditoPagarDetalheTitulo& f) { salva(f, "credito-pagamento"); });
        d.edPesquisa->setText(QStringLiteral("T16"));
        d.b_baixardetalhe->click();
    });
    lista.B_Altera->click();
}

// The report repeats the list's selection: supplier groups with their currency totals, and the
// totals per currency at the end.
TEST_F(ListaCreditos, TheReportGroupsBySupplierAndCurrency)
{
    // The credit refers to a return note, which refers to an outgoing invoice, so the rows go in
    // from the invoice down. It gives the report a second supplier.
    exec("insert into kolmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota_saida, codigo_indice, data_emissao)"
         " values (4, 1, 504, 1, '2026-03-06');"
         "insert into kolmo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_fornecedor, data)"
         " values (4, 4, 2, '2026-03-06');"
         "insert into kolmo_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, codigo_tipo_baixa, id_nota_devolucao, data, valor)"
         " values (4, 2, 7, 4, '2026-03-06', 20.10);");
    exec("select kolmo_fin.pkg_credito_pagar__grava_pagamento(1, 10, 500, 0, 0, 50, 0, null, null, 4201, null)");
    TF_IdentificacaoCreditoPagar lista;
    abreLista(lista, 1);
    QStringList textos;
    dialogs.expectForm<TF_Preview>([&](TF_Preview& preview) {
        const report::Document& documento = preview.ppViewer1->document();
        textos = reporttest::allTexts(documento);
        QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
        EXPECT_TRUE(documento.pageImage(0).save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/creditos-relatorio.png")));
    });
    lista.B_Print->click();
    const QString todos = textos.join('|');
    // The first supplier's group adds 1,000.00 + 50.00 = 1,050.00 in value and 550.00 + 50.00 =
    // 600.00 pending; the second supplier's 20.10 brings the totals to 1,070.10 and 620.10. A text
    // must match whole, so 550,00 cannot pass for 50,00.
    for (const char* esperado : {"Identificação Crédito Fornecedor", "Período: 01/03/2026 a 09/03/2026", "Situação: Pendente",
                                 "METALURGICA SA", "PLASTIFLEX LTDA", "1.000,00", "550,00", "20,10", "US$", "300,00",
                                 "1.050,00", "600,00", "1.070,10", "620,10", "Kolmo - Sistemas Corporativos - RB"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado << " in " << todos.toStdString();
    // indexOf() gives -1 for a missing text, which would pass as the smaller position; the loop
    // above already requires both names.
    EXPECT_LT(todos.indexOf("METALURGICA SA"), todos.indexOf("PLASTIFLEX LTDA")) << "suppliers by name";
    EXPECT_EQ(textos.count(QStringLiteral("300,00")), 6) << "value and pending of the dollar credit, its group and the dollar total";
}

}  // namespace
