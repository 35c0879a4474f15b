// What a process saves: the line under the map, the closing dialog and the report "Economia do
// Processo", on the comparison fixture's process 2026/1 (opened 10/06/2026) made into a case
// worked out by hand:
//   PARAFUSO SEXTAVADO, 2 boxes of 10: ALFA R$ 100.00 (winner), BETA US$ 19.99 x 5.1234 =
//     R$ 102.42, GAMA R$ 120.00; highest 120.00, average 322.42 / 3 = 107.47, ideal 100.00; last
//     bought on 05/06 at R$ 4.80 a unit = R$ 48.00 a box, 2 boxes R$ 96.00.
//   FARINHA DE TRIGO, 50 kg: ALFA R$ 250.00, BETA US$ 40.00 x 5.1234 = R$ 204.94 (winner), GAMA
//     no price; highest 250.00, average 227.47, ideal 204.94; never bought.
//   The process: awarded 304.94, highest 370.00, average 334.94, ideal 304.94, last purchase 96.00;
//   savings 65.06 and 30.00, 0.00 over the ideal value, -4.00 against the last purchase.
#include "framework/page_viewer.h"
#include "framework/preview.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation/cotacao_compra_detalhe_fechamento.h"
#include "quotation/rel_economia_processo.h"
#include "quotation_fixture.h"
#include "../report/report_test_support.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

const QString kEconomia =
    QStringLiteral("Economia: 65,06 sobre a maior cotação, 30,00 sobre a média, -4,00 sobre a última compra; 0,00 acima do valor ideal");

class Economia : public QuotationTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        emptyAllTables();
        exec("select kolmo.congela_relogio('2026-06-15 10:00:00')");
        exec("call kolmo.pkg_kolmo__set_empresa(1)");
        carrega(QStringLiteral(COMPARISON_FIXTURES "/cadastros.sql"));
        carrega(QStringLiteral(COMPARISON_FIXTURES "/cotacao.sql"));
        loadFixture("mapa.sql");
        exec("update kolmo_mat.cotacao_compra_fornecedor set codigo_moeda = 2 where id_cotacao_compra_fornecedor = 12;"
             "update kolmo_mat.cotacao_compra_fornecedor set encerrada = 1;"
             "update kolmo_mat.cotacao_compra_material set codigo_unidade_medida = 'CX', quantidade = 2, quantidade_compra = 2"
             " where codigo_material = 100;"
             "update kolmo_mat.cotacao_compra_material set valor_total = 19.99 where id_cotacao_compra_fornecedor = 12 and codigo_material = 100;"
             "update kolmo_mat.cotacao_compra_material set valor_total = 40.00 where id_cotacao_compra_fornecedor = 12 and codigo_material = 200;"
             "insert into kolmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, numero_nota,"
             "                                    data_emissao, data_entrada)"
             " values (1, 1, 30, 900, '2026-06-05', '2026-06-05 14:00');"
             "insert into kolmo_mat.item_entrada (sequencial_nota_entrada, codigo_material, codigo_unidade_medida, quantidade,"
             "                                    valor_unitario, valor_total)"
             " values (1, 100, 'UN', 30, 4.80, 144.00)");
    }

    void apuraVencedores()
    {
        exec("update kolmo_mat.cotacao_compra_material set vencedor = 1"
             " where (id_cotacao_compra_fornecedor, codigo_material) in ((11, 100), (12, 200))");
    }

    void carrega(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        connection().execScript(file.readAll());
    }

    // From here on this session counts its reads of the processes' savings (the view read through
    // a function that counts); TearDown puts the view back.
    void contaLeiturasEconomia()
    {
        exec("alter view kolmo_mat.v_economia_processo rename to v_economia_processo_contada;"
             "create function kolmo_mat.economia_processo_contada() returns setof kolmo_mat.v_economia_processo_contada"
             " language plpgsql as $$ begin"
             "   perform set_config('kolmo.leituras_economia',"
             "     cast(coalesce(cast(nullif(current_setting('kolmo.leituras_economia', true), '') as int), 0) + 1 as text), false);"
             "   return query select * from kolmo_mat.v_economia_processo_contada;"
             " end $$;"
             "create view kolmo_mat.v_economia_processo as select * from kolmo_mat.economia_processo_contada();"
             "select set_config('kolmo.leituras_economia', '0', false)");
        contando_ = true;
    }
    // The reads counted since the last call.
    int leiturasEconomia()
    {
        const int lidas = scalar("select cast(current_setting('kolmo.leituras_economia') as int)").toInt();
        exec("select set_config('kolmo.leituras_economia', '0', false)");
        return lidas;
    }
    void TearDown() override
    {
        if (contando_)
            exec("drop view kolmo_mat.v_economia_processo;"
                 "drop function kolmo_mat.economia_processo_contada();"
                 "alter view kolmo_mat.v_economia_processo_contada rename to v_economia_processo");
        QuotationTest::TearDown();
    }

    static void guarda(const QImage& imagem, const char* nome)
    {
        QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
        EXPECT_TRUE(imagem.save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(nome))));
    }

    QTemporaryDir pasta;

private:
    bool contando_ = false;
};

TEST_F(Economia, TheMapShowsTheSavingsOnlyOnceWinnersExist)
{
    abreMapa(1, [](TF_CotacaoCompraDetalhe& mapa) { EXPECT_TRUE(mapa.lblEconomia->isHidden()); });
    apuraVencedores();
    abreMapa(1, [](TF_CotacaoCompraDetalhe& mapa) {
        EXPECT_FALSE(mapa.lblEconomia->isHidden());
        EXPECT_EQ(mapa.lblEconomia->text(), kEconomia);
        mapa.resize(1280, 760);
        guarda(mapa.grab().toImage(), "economia_mapa");
    });
}

// Opening the map again on a process with winners, refreshing it and reopening the purchase read
// the savings line once each.
TEST_F(Economia, TheMapReadsItsSavingsLineOncePerOpeningOrRefresh)
{
    apuraVencedores();
    exec("insert into kolmo_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, data) values (1, '30 DIAS', 30, '0');"
         "insert into kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) values (1, '30 DIAS');"
         "insert into kolmo_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra, codigo_forma_pagamento,"
         "  percentual_pagamento) values (1, 1, 100);"
         "update kolmo_mat.cotacao_compra_fornecedor set id_condicao_pagamento_compra = 1");
    abreMapa(1, [](TF_CotacaoCompraDetalhe&) {});
    contaLeiturasEconomia();
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        EXPECT_EQ(mapa.lblEconomia->text(), kEconomia);
        EXPECT_EQ(leiturasEconomia(), 1) << "opening";
        mapa.B_Localiza->click();
        EXPECT_EQ(mapa.lblEconomia->text(), kEconomia);
        EXPECT_EQ(leiturasEconomia(), 1) << "refreshing";
        dialogs.expectMessage(QStringLiteral("Deseja fechar a compra?"), platform::MessageIcon::Question, platform::Button::Yes);
        dialogs.expectForm<TF_CotacaoCompraDetalheFechamento>([this](TF_CotacaoCompraDetalheFechamento& fechamento) {
            EXPECT_EQ(fechamento.lblEconomia->text(), kEconomia);
            EXPECT_EQ(leiturasEconomia(), 2) << "closing: the map's line and the closing dialog's";
        });
        mapa.B_FecharCompra->click();
        EXPECT_EQ(mapa.lblEconomia->text(), kEconomia);
        EXPECT_EQ(leiturasEconomia(), 0) << "after the closing dialog";
    });
}

TEST_F(Economia, TheClosingDialogShowsTheSavingsAndPreviewsTheReport)
{
    apuraVencedores();
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        TF_CotacaoCompraDetalheFechamento& fechamento = *mapa.F_CotacaoCompraDetalheFechamento;
        fechamento.preencheOrdens({});
        EXPECT_EQ(fechamento.lblEconomia->text(), kEconomia);
        QStringList textos;
        dialogs.expectForm<TF_Preview>([&](TF_Preview& preview) {
            EXPECT_TRUE(preview.Executed);
            textos = reporttest::allTexts(preview.ppViewer1->document());
        });
        fechamento.B_Economia->click();
        EXPECT_TRUE(textos.contains("Economia do Processo")) << textos.join('|').toStdString();
        EXPECT_TRUE(textos.contains(kEconomia)) << textos.join('|').toStdString();
    });
}

// The PDF's text, read by pdftotext: the materials' figures and the process's sums to the cent.
TEST_F(Economia, TheReportPrintsEveryMaterialsFiguresAndTheProcessTotals)
{
    apuraVencedores();
    RelEconomiaProcesso relatorio(2026, 1);
    const QString pdf = pasta.filePath("ECONOMIA.PDF");
    relatorio.gravaPdf(pdf);
    const QString texto = reporttest::pdfText(pdf);
    QStringList linhas;
    for (const QString& l : texto.split('\n'))
        linhas << l.simplified();
    const auto temLinha = [&](const QString& inicio) {
        return std::any_of(linhas.begin(), linhas.end(), [&](const QString& l) { return l.startsWith(inicio); });
    };
    EXPECT_TRUE(temLinha("Economia do Processo")) << texto.toStdString();
    EXPECT_TRUE(temLinha("PARAFUSO SEXTAVADO CX 2 100,00 120,00 107,47 100,00 96,00")) << texto.toStdString();
    EXPECT_TRUE(temLinha("FARINHA DE TRIGO KG 50 204,94 250,00 227,47 204,94")) << texto.toStdString();
    EXPECT_TRUE(temLinha("Total do processo 304,94 370,00 334,94 304,94 96,00")) << texto.toStdString();
    EXPECT_TRUE(texto.simplified().contains(kEconomia)) << texto.toStdString();
    // The bars' savings of the screw: against the highest, the average and the last purchase.
    EXPECT_TRUE(temLinha("Maior cotação 120,00 economia 20,00")) << texto.toStdString();
    EXPECT_TRUE(temLinha("Última compra 96,00 economia -4,00")) << texto.toStdString();
    guarda(relatorio.render().pageImage(0, 1.5), "economia_processo");
}

}  // namespace
