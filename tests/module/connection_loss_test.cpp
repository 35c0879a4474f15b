#include "entry/module_entry.h"
#include "module/datamodule_library.h"
#include "module/erro.h"
#include "module_fixture.h"
#include "platform/db/query.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

const QString kConexaoPerdida = QStringLiteral("A conexão com o banco de dados foi perdida. Feche a tela e entre novamente.");

void deliverPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The module on the host's connection with process 2026/1 in the list; the test ends that
// connection from another one, as a server restart or an administrator would.
class ConnectionLoss : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        emptyAllTables();
        exec("select kolmo.congela_relogio('2026-06-15 10:00:00')");
        exec("call kolmo.pkg_kolmo__set_empresa(1)");
        load(QStringLiteral(COMPARISON_FIXTURES "/cadastros.sql"));
        load(QStringLiteral(COMPARISON_FIXTURES "/cotacao.sql"));
        load(QStringLiteral(QUOTATION_FIXTURES "/mapa.sql"));
        dbSync();
    }

    void TearDown() override
    {
        module_entry::libExit();
        replacement_.reset();
        ModuleTest::TearDown();
    }

    void load(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        exec(QString::fromUtf8(file.readAll()));
    }

    // The host connects again and hands the new session to the module.
    void reconnectAndSync()
    {
        replacement_ = testsupport::TestDatabase::instance().connect();
        replacement_->exec(QStringLiteral("select kolmo.congela_relogio('2026-06-15 10:00:00')"));
        replacement_->exec(QStringLiteral("call kolmo.pkg_kolmo__set_empresa(1)"));
        module_entry::dbSync(replacement_->handle());
    }

    void expectTheLostConnectionOnce()
    {
        dialogs.expectForm<TF_Erro>([](TF_Erro& form) { EXPECT_EQ(form.Memo1->toPlainText(), kConexaoPerdida); });
    }

    std::unique_ptr<db::Connection> replacement_;
};

TEST_F(ConnectionLoss, ClosingTheMapAndTheListAfterTheLossRaisesNoSecondError)
{
    module_entry::openPurchaseList(false);
    QPointer<TF_CotacaoCompra> lista = F_CotacaoCompra;
    ASSERT_TRUE(lista);
    ASSERT_TRUE(lista->Q_Maintable.locate({"numero_processo"}, {1}));
    dialogs.expectForm<TF_CotacaoCompraDetalhe>([&](TF_CotacaoCompraDetalhe& mapa) {
        endThisSession();  // the module works on the fixture's session
        expectTheLostConnectionOnce();
        lista->B_Localiza->click();  // the first error: the user is told the connection is gone
        EXPECT_FALSE(DataModule_Library->Database1.isConnected());
        mapa.close();  // any further dialog fails the test
        EXPECT_FALSE(mapa.isVisible());
    });
    lista->B_Altera->click();
    lista->close();
    deliverPostedEvents();
    EXPECT_TRUE(lista.isNull());
    EXPECT_EQ(F_CotacaoCompra, nullptr);
}

TEST_F(ConnectionLoss, AfterTheHostReconnectsAndSyncsTheScreensOpenAgain)
{
    module_entry::openPurchaseList(false);
    QPointer<TF_CotacaoCompra> lista = F_CotacaoCompra;
    ASSERT_TRUE(lista);
    endThisSession();  // the module works on the fixture's session
    expectTheLostConnectionOnce();
    lista->B_Localiza->click();
    lista->close();
    deliverPostedEvents();
    ASSERT_TRUE(lista.isNull());

    reconnectAndSync();
    EXPECT_TRUE(DataModule_Library->Database1.isConnected());
    EXPECT_EQ(DataModule_Library->Database1.handle(), replacement_->handle());

    module_entry::openPurchaseList(false);  // any error form fails the test
    lista = F_CotacaoCompra;
    ASSERT_TRUE(lista);
    ASSERT_TRUE(lista->Q_Maintable.isActive());
    ASSERT_TRUE(lista->Q_Maintable.locate({"numero_processo"}, {1}));
    dialogs.expectForm<TF_CotacaoCompraDetalhe>([](TF_CotacaoCompraDetalhe& mapa) {
        EXPECT_TRUE(mapa.Q_Material.isActive());
        EXPECT_FALSE(mapa.Q_Material.isEmpty());
        mapa.close();
    });
    lista->B_Altera->click();
    lista->close();
    deliverPostedEvents();
    EXPECT_TRUE(lista.isNull());
}

}  // namespace
