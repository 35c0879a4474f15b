// The whole road in a real browser: the buyer sends a web invitation from the map, the supplier
// opens the queued link in headless Chromium, types prices for three materials, saves, opens the
// link again (the draft is kept) and finishes; the map, refreshed, shows exactly those values and
// totals and the participant as finished. The page's picture is kept in the build's screens folder.
#include "notifications/notify.h"
#include "portal_fixture.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "platform/widgets/db_text.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

namespace portaltest {
namespace {

using platform::Button;
using platform::MessageIcon;

// "R$ 1.234,56" as a number.
double valorDaPagina(QString texto)
{
    texto = texto.section(QLatin1Char(' '), -1);
    texto.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return texto.toDouble();
}

class Browser : public PortalTest {
protected:
    void SetUp() override
    {
        PortalTest::SetUp();
        // The session's user is the buyer MARINA SOUZA.
        exec("update kolmo_rh.funcionario set username = null where upper(username) = upper(current_user);"
             "update kolmo_rh.funcionario set username = upper(current_user) where codigo_funcionario = 1");
    }

    // Column 3's send button with the notification dialog's "&Enviar": the e-mail is queued.
    QString conviteNaFila()
    {
        abreMapa(2, [this](TF_CotacaoCompraDetalhe& mapa) {
            dialogs.expectForm<TF_Notify>([this](TF_Notify& d) {
                dialogs.expectMessage(QStringLiteral("Deseja Enviar as Notificações?"), MessageIcon::Question, Button::Yes);
                dialogs.expectMessage(QStringLiteral("Notificações Geradas com Sucesso!"), MessageIcon::Warning);
                d.B_Enviar->click();
            });
            mapa.coluna(3)->btnEnviarProposta->click();
        });
        return scalar("select mensagem from kolmo.notificacao").toString();
    }
};

TEST_F(Browser, ASupplierPricesThreeMaterialsSavesReopensAndFinishesAndTheMapShowsIt)
{
    const QString mensagem = conviteNaFila();
    const auto achado = QRegularExpression(QStringLiteral("http://127\\.0\\.0\\.1:\\d+/cotacao/[A-Za-z0-9_-]{43}")).match(mensagem);
    ASSERT_TRUE(achado.hasMatch()) << mensagem.toStdString();

    QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
    const QString imagem = QStringLiteral(KOLMO_SCREENSHOT_DIR "/portal_cotacao.png");
    QFile::remove(imagem);
    const QStringList precos = {"12,34", "5,5", "1234,56789"};
    QProcess navegador;
    navegador.start(QStringLiteral(PYTHON), QStringList{QStringLiteral(PORTAL_BROWSER_SCRIPT), achado.captured(0), imagem} + precos);
    ASSERT_TRUE(navegador.waitForFinished(180000));
    const QByteArray saida = navegador.readAllStandardOutput();
    ASSERT_EQ(navegador.exitCode(), 0) << navegador.readAllStandardError().toStdString() << saida.toStdString();
    const QJsonObject pagina = QJsonDocument::fromJson(saida).object();
    ASSERT_FALSE(pagina.isEmpty()) << saida.toStdString();
    EXPECT_TRUE(pagina["aviso"].toString().contains("Cotação finalizada")) << saida.toStdString();
    EXPECT_TRUE(pagina["travada"].toBool()) << "the finished page takes no more input";
    EXPECT_GT(QFileInfo(imagem).size(), 10000) << "the page's picture";
    EXPECT_TRUE(pagina["cabe_no_celular"].toBool()) << "a phone's width needs no sideways scrolling";
    EXPECT_EQ(scalar("select encerrada_web from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra_fornecedor = " + participante).toInt(), 1);

    const QJsonObject itens = pagina["itens"].toObject();
    ASSERT_EQ(itens.size(), 3);
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        mapa.B_LocalizaClick();
        for (auto it = itens.begin(); it != itens.end(); ++it) {
            const double material = scalar("select codigo_material from kolmo_mat.cotacao_compra_material where id_cotacao_compra_material = " + it.key()).toDouble();
            ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {material}));
            const QJsonObject item = it.value().toObject();
            EXPECT_DOUBLE_EQ(mapa.Q_Material.fieldByName("valor_unitario_3").asFloat(), valorDaPagina(item["preco"].toString()));
            EXPECT_DOUBLE_EQ(mapa.Q_Material.fieldByName("quantidade_compra_3").asFloat(), 10.0);
            EXPECT_NEAR(mapa.Q_Material.fieldByName("valor_total_3").asFloat(), valorDaPagina(item["total"].toString()), 0.005);
            EXPECT_DOUBLE_EQ(mapa.Q_Material.fieldByName("valor_total_3").asFloat(),
                             10 * valorDaPagina(item["preco"].toString()));
        }
        ColunaFornecedor& coluna = *mapa.coluna(3);
        EXPECT_NEAR(coluna.Q_Fornecedor.fieldByName("valor_total").asFloat(), valorDaPagina(pagina["total"].toString()), 0.005);
        EXPECT_EQ(coluna.imgFornecedor->toolTip(), QString("Fornecedor finalizou digitação"));
    });
}

}  // namespace
}  // namespace portaltest
