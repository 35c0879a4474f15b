// What a buyer reads on the demo's map once its winners are determined.
#include "demo_fixture.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "readability.h"

#include <QCoreApplication>
#include <QDir>
#include <QToolButton>

namespace {

class WinnersReadability : public DemoTest {};

TEST_F(WinnersReadability, TheMapWithItsWinnersShowsNothingCut)
{
    // Every participant of process 2026/2 is closed before the map opens, because the button stays
    // disabled while one is still quoting.
    exec("update kolmo_mat.cotacao_compra_fornecedor cf set encerrada = 1 from kolmo_mat.cotacao_compra c"
         " where c.id_cotacao_compra = cf.id_cotacao_compra and c.ano_processo = 2026 and c.numero_processo = 2");
    abreMapa(2, [this](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectMessage("Deseja apurar o vencedor deste processo de compra ?", platform::MessageIcon::Question,
                              platform::Button::Yes);
        mapa.B_ObterVencedor->click();
        ASSERT_EQ(mapa.estado(), TF_CotacaoCompraDetalhe::Estado::VencedoresApurados);
        // Layout work the click left in the event queue is delivered first, so that the picture
        // and the check for cut texts both see the settled window.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // QPixmap::save does not create directories; mkpath does, and also succeeds when the
        // directory already exists.
        QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
        EXPECT_TRUE(mapa.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/demo-mapa-vencedores.png")));
        EXPECT_EQ(testsupport::cutTexts(mapa), QStringList());
    });
}

}  // namespace
