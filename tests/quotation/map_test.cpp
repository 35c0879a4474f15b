#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation_fixture.h"
#include "platform/widgets/db_grid.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

using platform::Button;
using platform::MessageIcon;

// The map opened on the comparison fixture: process 2026/1, three participants, two materials.
class Map : public QuotationTest {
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
    }

    void carrega(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        connection().exec(file.readAll());
    }

    // Opens the map on a process of the list and runs the test inside it.
    void abreMapa(int numero, std::function<void(TF_CotacaoCompraDetalhe&)> act)
    {
        TF_CotacaoCompra& f = lista();
        ASSERT_TRUE(f.Q_Maintable.locate({"numero_processo"}, {numero}));
        dialogs.expectForm<TF_CotacaoCompraDetalhe>(std::move(act));
        f.B_Altera->click();
    }
};

TEST_F(Map, ShowsOneColumnPerParticipantWithItsName)
{
    abreMapa(1, [](TF_CotacaoCompraDetalhe& mapa) {
        mapa.grab().save("/tmp/mapa.png");
        for (int k = 1; k <= 3; ++k) {
            auto* c = qobject_cast<ColunaFornecedor*>(mapa.BuscaComponenteFornecedor(QString("pnlFornecedor_%1").arg(k)));
            ASSERT_NE(c, nullptr) << k;
            EXPECT_TRUE(c->isVisible()) << k;
        }
        EXPECT_EQ(mapa.coluna(2)->txtRazaoFornecedor->text(), QString("BETA DISTRIBUIDORA SA"));
        EXPECT_EQ(mapa.Q_Material.recordCount(), 2);
        EXPECT_EQ(TF_CotacaoCompraDetalhe::SufixoNomeComponente("Q_Fornecedor_3"), QString("_3"));
        EXPECT_EQ(TF_CotacaoCompraDetalhe::SufixoNomeComponente("Q_Material"), QString("_Material"));
        EXPECT_EQ(TF_CotacaoCompraDetalhe::SufixoNomeComponente("semsublinhado"), QString("semsublinhado"));
    });
}

}  // namespace
