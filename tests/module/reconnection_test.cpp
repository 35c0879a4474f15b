// The host hands the module a new connection (DBSync) while the list and the map are open: what
// the buyer typed and did not save yet stays on the screens and is saved on the new connection.
#include "entry/module_entry.h"
#include "module/datamodule_library.h"
#include "module/erro.h"
#include "module_fixture.h"
#include "platform/db/query.h"
#include "platform/widgets/date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/query_model.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {

void deliverPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

const QString kConexaoPerdida = QStringLiteral("A conexão com o banco de dados foi perdida. Feche a tela e entre novamente.");

// The connection the host replaces: kept open, closed by the host once DBSync returned, or lost
// before (the server ended it, and the buyer's refresh was told so) and then closed.
enum class Anterior { Mantida, Fechada, Perdida };

// Process 2026/1 with three participants; the module runs on a host connection of its own, so
// that the test can replace it and close it, and the fixture's connection reads the database.
class NewConnection : public ModuleTest, public ::testing::WithParamInterface<Anterior> {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        emptyAllTables();
        load(QStringLiteral(COMPARISON_FIXTURES "/cadastros.sql"));
        load(QStringLiteral(COMPARISON_FIXTURES "/cotacao.sql"));
        load(QStringLiteral(QUOTATION_FIXTURES "/mapa.sql"));
        exec("update kolmo_mat.cotacao_compra_fornecedor set prazo_entrega = 10 where id_cotacao_compra_fornecedor = 12");
        host_ = hostConnection();
        module_entry::dbSync(host_->handle());
    }

    void TearDown() override
    {
        module_entry::libExit();
        replacement_.reset();
        host_.reset();
        ModuleTest::TearDown();
    }

    void load(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        exec(QString::fromUtf8(file.readAll()));
    }

    // A session as the host prepares it: the clock of the fixtures and company 1.
    static std::unique_ptr<db::Connection> hostConnection()
    {
        auto connection = testsupport::TestDatabase::instance().connect();
        connection->exec(QStringLiteral("select kolmo.congela_relogio('2026-06-15 10:00:00')"));
        connection->exec(QStringLiteral("call kolmo.pkg_kolmo__set_empresa(1)"));
        return connection;
    }

    // The host connects again and hands the new session to the module; it may then close the
    // old one.
    void reconnect(TF_CotacaoCompraDetalhe& mapa)
    {
        if (GetParam() == Anterior::Perdida) {
            exec(QStringLiteral("select pg_terminate_backend(%1, 60000)").arg(PQbackendPID(host_->handle())));
            dialogs.expectForm<TF_Erro>([](TF_Erro& erro) { EXPECT_EQ(erro.Memo1->toPlainText(), kConexaoPerdida); });
            mapa.B_Localiza->click();
        }
        replacement_ = hostConnection();
        module_entry::dbSync(replacement_->handle());
        if (GetParam() != Anterior::Mantida)
            host_.reset();
    }

    std::unique_ptr<db::Connection> host_;
    std::unique_ptr<db::Connection> replacement_;
};

TEST_P(NewConnection, TheMapKeepsTheTypedTermAndPriceAndSavesThemOnIt)
{
    module_entry::openPurchaseList(false);
    QPointer<TF_CotacaoCompra> lista = F_CotacaoCompra;
    ASSERT_TRUE(lista);
    const QDate inicio = lista->cxDateEdit1->date();
    ASSERT_TRUE(lista->Q_Maintable.locate({"numero_processo"}, {1}));
    const int processos = lista->Q_Maintable.recordCount();

    dialogs.expectForm<TF_CotacaoCompraDetalhe>([&](TF_CotacaoCompraDetalhe& mapa) {
        ColunaFornecedor& beta = *mapa.coluna(2);
        // The delivery term typed, still in its box (it reaches the participant when it is saved).
        beta.edtPrazoEntrega->selectAll();
        QTest::keyClicks(beta.edtPrazoEntrega, "25");
        ASSERT_EQ(beta.Q_Fornecedor.state(), db::State::Edit);
        // A price typed in the material grid, its row not saved yet.
        ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
        ui::DbGrid* grade = beta.cxGridFor;
        ASSERT_TRUE(grade->model()->setData(grade->model()->index(mapa.Q_Material.currentRow(), grade->findColumn("VALOR_UNITARIO_2")),
                                            "4,5"));
        ASSERT_EQ(mapa.Q_Material.state(), db::State::Edit);

        reconnect(mapa);
        EXPECT_EQ(DataModule_Library->Database1.handle(), replacement_->handle());
        EXPECT_EQ(beta.edtPrazoEntrega->text(), QString("25")) << "the typed term stays on the screen";
        EXPECT_DOUBLE_EQ(mapa.Q_Material.fieldByName("valor_unitario_2").asFloat(), 4.5);

        mapa.B_Localiza->click();  // any error form fails the test
        EXPECT_EQ(scalar("select cast(prazo_entrega as text) from kolmo_mat.cotacao_compra_fornecedor"
                         " where id_cotacao_compra_fornecedor = 12")
                      .toString(),
                  QString("25"));
        EXPECT_EQ(scalar("select cast(valor_unitario as text) from kolmo_mat.cotacao_compra_material"
                         " where id_cotacao_compra_fornecedor = 12 and codigo_material = 100")
                      .toString(),
                  QString("4.5"));
        EXPECT_EQ(beta.Q_Fornecedor.state(), db::State::Browse);
        EXPECT_EQ(beta.Q_Fornecedor.fieldByName("prazo_entrega").asFloat(), 25.0) << "the map read again shows it";
        mapa.close();
    });
    lista->B_Altera->click();

    EXPECT_TRUE(lista->Q_Maintable.isActive()) << "the list stayed open under the new connection";
    EXPECT_EQ(lista->Q_Maintable.recordCount(), processos);
    EXPECT_EQ(lista->Q_Maintable.fieldByName("numero_processo").asInteger(), 1);
    EXPECT_EQ(lista->cxDateEdit1->date(), inicio);
    lista->close();
    deliverPostedEvents();
    EXPECT_TRUE(lista.isNull());
}

// Another buyer saved the same participant's terms while the host reconnected: the screen's
// rows, kept from before, still name what they read, so the save is refused and the typed term
// stays on the screen; the other buyer's term stays in the database.
TEST_P(NewConnection, AnotherBuyersSaveMeanwhileIsNotOverwritten)
{
    module_entry::openPurchaseList(false);
    QPointer<TF_CotacaoCompra> lista = F_CotacaoCompra;
    ASSERT_TRUE(lista);
    ASSERT_TRUE(lista->Q_Maintable.locate({"numero_processo"}, {1}));
    dialogs.expectForm<TF_CotacaoCompraDetalhe>([&](TF_CotacaoCompraDetalhe& mapa) {
        ColunaFornecedor& beta = *mapa.coluna(2);
        beta.edtPrazoEntrega->selectAll();
        QTest::keyClicks(beta.edtPrazoEntrega, "25");
        reconnect(mapa);
        exec("update kolmo_mat.cotacao_compra_fornecedor set prazo_entrega = 30 where id_cotacao_compra_fornecedor = 12");

        dialogs.expectForm<TF_Erro>([](TF_Erro& erro) {
            EXPECT_EQ(erro.Memo1->toPlainText(), QString("O registro não foi gravado: ele foi alterado ou excluído por outro usuário."));
        });
        mapa.B_Localiza->click();
        EXPECT_EQ(beta.Q_Fornecedor.state(), db::State::Edit);
        EXPECT_EQ(beta.edtPrazoEntrega->text(), QString("25"));
        beta.Q_Fornecedor.cancel();
        mapa.close();
    });
    lista->B_Altera->click();
    EXPECT_EQ(scalar("select cast(prazo_entrega as text) from kolmo_mat.cotacao_compra_fornecedor"
                     " where id_cotacao_compra_fornecedor = 12")
                  .toString(),
              QString("30"));
    lista->close();
    deliverPostedEvents();
}

std::string nome(const ::testing::TestParamInfo<Anterior>& info)
{
    static const char* const nomes[] = {"KeptOpen", "ClosedByTheHost", "LostBeforeTheHostReconnected"};
    return nomes[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(OldConnection, NewConnection, ::testing::Values(Anterior::Mantida, Anterior::Fechada, Anterior::Perdida), nome);

}  // namespace
