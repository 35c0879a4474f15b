/*
 * Drives the purchase map of a demo process through its buttons and dialogs, and then reads the
 * tables to see which requests, suppliers and item rows came out. A test hands abreMapa a function
 * that works on the open map. Inside it, the handler or answer for each dialog is registered
 * before the click that opens it, so the handlers nest in the order in which the windows appear.
 * The fixture keeps the id of the quotation and the queries that turn its state into short texts
 * to compare. One test adds a second buyer on a connection of its own, and the last one needs the
 * shared search window.
 */
#include "demo_fixture.h"
#include "framework/filtro_global.h"
#include "framework/preview.h"
#include "framework/pesquisa_global2.h"
#include "platform/db/connection.h"
#include "platform/db/database_error.h"
#include "platform/widgets/db_grid.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation/cotacao_compra_detalhe_solicitacao.h"
#include "quotation/detalhe_solicitacao_compra2_novo.h"
#include "readability.h"
#include "test_database.h"

#include <QCoreApplication>
#include <QDir>

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <libpq-fe.h>
#include <thread>

namespace {

using platform::Button;
using platform::MessageIcon;

// Process 2026/2 of the demo: suppliers 1, 16 and 5 quote ingredients 1001 to 1004, one request
// each; approved requests wait for a process, among them a second one of 1003.
class MapRequests : public DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        // Kept as text because it is only pasted into SQL.
        cotacao = scalar("select id_cotacao_compra from kolmo_mat.cotacao_compra where ano_processo = 2026 and numero_processo = 2")
                      .toString();
    }

    // The pending request of the material, "year/number".
    QString pendente(int material)
    {
        // If several requests wait, min picks the first in text order, so a test gets the same one
        // each time. Once the request is in a process this no longer finds it, so the tests read
        // it before they add it.
        return scalar(QStringLiteral("select min(ano_solicitacao || '/' || numero_solicitacao) from kolmo_mat.solicitacao_compra"
                                     " where codigo_material = %1 and ano_processo is null and aprovado = 'S'")
                          .arg(material))
            .toString();
    }

    // The process of a request, "year/number" or "-".
    QString processo(const QString& solicitacao)
    {
        // In SQL, joining a text with null gives null, so a request without a process falls
        // through to "-".
        return scalar(QStringLiteral("select coalesce(ano_processo || '/' || numero_processo, '-') from kolmo_mat.solicitacao_compra"
                                     " where ano_solicitacao || '/' || numero_solicitacao = '%1'")
                          .arg(solicitacao))
            .toString();
    }

    // The material's item rows in the map's quotation as "supplier:offered", in position order.
    QString itens(int material)
    {
        // The cast to double precision drops trailing zeros, so a quantity reads as "400". The
        // order is that of the columns on the map and not of the codes, which puts supplier 16
        // before supplier 5. A material without item rows gives an empty text.
        return scalar(QStringLiteral("select coalesce(string_agg(cf.codigo_fornecedor || ':' || cast(cm.quantidade_compra as double precision), ','"
                                     " order by cf.ordem), '') from kolmo_mat.cotacao_compra_material cm"
                                     " join kolmo_mat.cotacao_compra_fornecedor cf using (id_cotacao_compra_fornecedor)"
                                     " where cf.id_cotacao_compra = %1 and cm.codigo_material = %2")
                          .arg(cotacao)
                          .arg(material))
            .toString();
    }

    // In the requests dialog: the request's row selected.
    static void seleciona(TF_CotacaoCompraDetalheSolicitacao& d, const QString& solicitacao)
    {
        // A failure leaves only this helper and not the test that called it; the key in the
        // message tells which request was not listed.
        ASSERT_TRUE(d.Q_Solicitacoes.locate({QStringLiteral("SOLICITACAO")}, {solicitacao})) << solicitacao.toStdString();
        QTableView* view = d.grdSolicitacoes->view();
        // recNo counts from 1 and the rows of the model from 0. Select adds to what is already
        // selected, and Rows extends it over the whole line.
        view->selectionModel()->select(view->model()->index(d.Q_Solicitacoes.recNo() - 1, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    static bool temMaterial(TF_CotacaoCompraDetalhe& mapa, int material)
    {
        // When it finds the material it also makes it the current one. The tests that remove a
        // request rely on this, since the button then works on that material.
        return mapa.Q_Material.locate({QStringLiteral("codigo_material")}, {material});
    }

    QString cotacao;
};

TEST_F(MapRequests, TheDialogListsThePendingRequestsOfTheProcessCompanyByFamilyAndGroup)
{
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraDetalheSolicitacao>([&](TF_CotacaoCompraDetalheSolicitacao& d) {
            EXPECT_EQ(d.windowTitle(), QString("Adiciona Solicitação na Cotação de Compra"));
            QCoreApplication::processEvents();
            QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
            EXPECT_TRUE(d.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/solicitacoes-dialogo.png")));
            EXPECT_EQ(testsupport::cutTexts(d), QStringList());
            // The dialog starts with the company of the process, not with all companies.
            EXPECT_EQ(d.cmbEmpresa->currentData().toInt(), 1);
            EXPECT_GE(d.Q_FamiliaGrupo.recordCount(), 5);
            EXPECT_EQ(d.Q_FamiliaGrupo.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger(), 1);
            EXPECT_EQ(d.Q_Solicitacoes.recordCount(), 5) << "family 1, group 1: 1001, 1005, 1002, 1006 and the second 1003";
            // The entry with the value 0 stands for all companies.
            d.cmbEmpresa->setCurrentIndex(d.cmbEmpresa->findData(0));
            // The count stays at 5 because family 1, group 1 has no pending request of another
            // company.
            EXPECT_EQ(d.Q_Solicitacoes.recordCount(), 5);
            // Moving to another pair is enough to list its requests; no button is needed.
            d.Q_FamiliaGrupo.locate({QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("CODIGO_GRUPO")}, {5, 1});
            EXPECT_EQ(d.Q_Solicitacoes.recordCount(), 2) << "all companies: 4001 of company 1 and 4002 of company 2";
            // No row has been selected, so the button must answer with this error and add nothing.
            dialogs.expectMessage(QStringLiteral("Selecione pelo menos uma Solicitação"), MessageIcon::Error, Button::Ok);
            d.B_OK->click();
        });
        mapa.btnIncluirSolicitacao->click();
    });
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapRequests, TheFilterNarrowsTheRequestsAndTheFamilyGroupListFollowsThem)
{
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraDetalheSolicitacao>([&](TF_CotacaoCompraDetalheSolicitacao& d) {
            EXPECT_EQ(d.b_Filtro->toolTip(), QString("Filtra os dados"));
            const int pares = d.Q_FamiliaGrupo.recordCount();
            // With a single pair, the drop to 1 checked below would prove nothing.
            ASSERT_GT(pares, 1);
            dialogs.expectForm<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
                // The criterion is about a material, yet it also narrows the list of pairs, which
                // has to follow the requests that are left.
                filtro.MemoWhere->setPlainText("codigo_material = 1005");
                filtro.B_OK->click();
            });
            d.b_Filtro->click();
            EXPECT_EQ(d.Q_FamiliaGrupo.recordCount(), 1) << "only the pair of material 1005";
            EXPECT_EQ(d.Q_Solicitacoes.recordCount(), 1);
            EXPECT_EQ(d.Q_Solicitacoes.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asInteger(), 1005);

            // The second opening needs a handler of its own, because each one registered serves
            // one dialog.
            dialogs.expectForm<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
                EXPECT_EQ(filtro.MemoWhere->toPlainText(), QString("codigo_material = 1005")) << "the last criterion comes back";
                filtro.MemoWhere->clear();
                filtro.B_OK->click();
            });
            d.b_Filtro->click();
            EXPECT_EQ(d.Q_FamiliaGrupo.recordCount(), pares) << "an empty criterion gives every pair again";
            EXPECT_EQ(d.Q_Solicitacoes.recordCount(), 5);
        });
        mapa.btnIncluirSolicitacao->click();
    });
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapRequests, TheRequestsDetailOpensViewOnlyAndItsHistoryPrints)
{
    const QString solicitacao = pendente(1005);
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraDetalheSolicitacao>([&](TF_CotacaoCompraDetalheSolicitacao& d) {
            ASSERT_TRUE(d.Q_Solicitacoes.locate({QStringLiteral("SOLICITACAO")}, {solicitacao}));
            dialogs.expectForm<TF_Detalhe_Solicitacao_Compra2_Novo>([&](TF_Detalhe_Solicitacao_Compra2_Novo& detalhe) {
                EXPECT_EQ(detalhe.MainTable->fieldByName(QStringLiteral("ANO_SOLICITACAO")).asString() + '/'
                              + detalhe.MainTable->fieldByName(QStringLiteral("NUMERO_SOLICITACAO")).asString(),
                          solicitacao);
                // Passes if the save button is hidden or disabled; either one keeps the detail
                // from being saved.
                EXPECT_FALSE(detalhe.B_Grava->isVisible() && detalhe.B_Grava->isEnabled()) << "view-only";
            });
            d.b_DetalheSolicitacao->click();
            // Registered without a handler: it is enough that the preview opens.
            dialogs.expectForm<TF_Preview>();
            d.b_UltimasCompras->click();
        });
        mapa.btnIncluirSolicitacao->click();
    });
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapRequests, AddingARequestLinksItAndGivesItsMaterialAnItemRowPerParticipant)
{
    const QString solicitacao = pendente(1005);
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraDetalheSolicitacao>([&](TF_CotacaoCompraDetalheSolicitacao& d) {
            seleciona(d, solicitacao);
            d.B_OK->click();
            // Checked while the dialog is still open, so the list must have been read again right
            // after the request was added.
            EXPECT_FALSE(d.Q_Solicitacoes.locate({QStringLiteral("SOLICITACAO")}, {solicitacao})) << "no longer pending";
        });
        mapa.btnIncluirSolicitacao->click();
        // Runs after the dialog has closed, so the map itself must have taken up the new material.
        EXPECT_TRUE(temMaterial(mapa, 1005)) << "the map shows the new material";
    });
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(processo(solicitacao), QString("2026/2"));
    // One row for each of the three participants, all with the quantity 400.
    EXPECT_EQ(itens(1005), QString("1:400,16:400,5:400"));
}

TEST_F(MapRequests, AContractSupplierOfTheMaterialJoinsWithItsContractItem)
{
    const QString solicitacao = pendente(1002);
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraDetalheSolicitacao>([&](TF_CotacaoCompraDetalheSolicitacao& d) {
            seleciona(d, solicitacao);
            // Registered before the click, since the message comes up while the request is being
            // added.
            dialogs.expectMessage(QStringLiteral("Existe fornecedor com contrato para esse material. Será incluso automaticamente."),
                                  MessageIcon::Information, Button::Ok);
            d.B_OK->click();
        });
        mapa.btnIncluirSolicitacao->click();
        // The three participants and supplier 2, who joins through the contract.
        EXPECT_EQ(mapa.TotalFornecedores(), 4);
        // The columns of the map count from 1, so the supplier who joined is in the fourth.
        EXPECT_EQ(mapa.coluna(4)->Q_Fornecedor.fieldByName(QStringLiteral("codigo_fornecedor")).asInteger(), 2);
    });
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(processo(solicitacao), QString("2026/2"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from kolmo_mat.cotacao_compra_material cm"
                                    " join kolmo_mat.cotacao_compra_fornecedor cf using (id_cotacao_compra_fornecedor)"
                                    " where cf.id_cotacao_compra = %1 and cf.codigo_fornecedor = 2 and cm.codigo_material = 1002"
                                    " and cm.id_contrato_fornecedor_item is not null")
                         .arg(cotacao))
                  .toInt(),
              1)
        << "its item of the material carries the contract";
}

TEST_F(MapRequests, WithoutPlacesForEveryContractSupplierNoneJoinsAndTheRequestStaysAdded)
{
    // Suppliers 7 and 8 get contracts for 1002 too: three contract suppliers for two places.
    exec("insert into kolmo_mat.contrato_fornecedor (codigo_fornecedor, codigo_empresa, data_validade, tipo_frete, prazo_entrega)"
         " select f, 1, '2027-01-31', 'C', 5 from unnest(array[7, 8]) f");
    // The contracts are found through their suppliers, because their ids are only created by the
    // insert above.
    exec("insert into kolmo_mat.contrato_fornecedor_item (id_contrato_fornecedor, codigo_material, valor_unitario, valor_imposto)"
         " select id_contrato_fornecedor, 1002, 3, 0 from kolmo_mat.contrato_fornecedor where codigo_fornecedor in (7, 8)");
    const QString solicitacao = pendente(1002);
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraDetalheSolicitacao>([&](TF_CotacaoCompraDetalheSolicitacao& d) {
            seleciona(d, solicitacao);
            dialogs.expectMessage(QStringLiteral("Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois ultrapassa o limite máximo de 5 fornecedores na cotação. Por favor, adicione manualmente!"),
                                  MessageIcon::Warning, Button::Ok);
            d.B_OK->click();
        });
        mapa.btnIncluirSolicitacao->click();
    });
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(processo(solicitacao), QString("2026/2"));
    // Still the three from before. Two places were free, but three contract suppliers do not fit
    // within the limit of five, so not even some of them join.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra = %1").arg(cotacao))
                  .toInt(),
              3);
}

// Buyer B pulls the same request into process 2026/1 on a second live connection and commits once
// buyer A's addition waits for it.
TEST_F(MapRequests, TwoBuyersAddingTheSameRequestOneSucceedsTheOtherIsRefused)
{
    const QString solicitacao = pendente(1005);
    const QString outra =
        scalar("select id_cotacao_compra from kolmo_mat.cotacao_compra where ano_processo = 2026 and numero_processo = 1").toString();
    // The number of buyer A's server process, by which the observer below can see that A is
    // waiting for a lock.
    const QString pidA = scalar("select pg_backend_pid()").toString();
    auto b = testsupport::TestDatabase::instance().connect();
    // Takes the detail of the error out of the handler, so that it can be compared after the map
    // has closed.
    QString chave;
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraDetalheSolicitacao>([&](TF_CotacaoCompraDetalheSolicitacao& d) {
            seleciona(d, solicitacao);
            // An open transaction keeps the request locked by buyer B until the commit, so buyer
            // A's addition has to wait.
            b->exec(QStringLiteral("begin"));
            b->exec(QStringLiteral("select kolmo_mat.pkg_cotacao_compra__inclui_solicitacao(%1, %2, %3)")
                        .arg(outra, solicitacao.section('/', 0, 0), solicitacao.section('/', 1, 1)));
            std::atomic<bool> confirmou{false};
            // B_OKClick blocks this thread until B commits, so the commit has to come from another
            // one.
            std::thread bConfirma([&] {
                // The observer has its own connection, so its polling touches neither A's blocked
                // session nor B's open transaction.
                auto observador = testsupport::TestDatabase::instance().connect();
                const QString espera =
                    QStringLiteral("select count(*) from pg_stat_activity where pid = %1 and wait_event_type = 'Lock'").arg(pidA);
                // Asks at most 500 times with pauses of 20 ms, about 10 seconds, and then commits
                // anyway, so the test cannot wait forever if A never reaches the lock.
                for (int i = 0; i < 500; ++i) {
                    db::Result r = observador->exec(espera);
                    if (QByteArray(PQgetvalue(r.get(), 0, 0)) == "1")
                        break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                // The main thread has finished with this connection before the thread starts, so
                // the two never use it at the same time.
                b->exec(QStringLiteral("commit"));
                confirmou = true;
            });
            try {
                // Calls the handler directly and not through a click, so that the exception
                // reaches this catch without passing through Qt's event handling.
                d.B_OKClick();
            } catch (const db::DatabaseError& e) {
                chave = e.parts().detail;
            }
            // The thread uses locals of this handler, and destroying a std::thread that was not
            // joined ends the program.
            bConfirma.join();
            EXPECT_TRUE(confirmou);
        });
        mapa.btnIncluirSolicitacao->click();
        EXPECT_FALSE(temMaterial(mapa, 1005));
    });
    EXPECT_EQ(chave, QString("SOLICITACAO_NAO_PENDENTE"));
    EXPECT_EQ(processo(solicitacao), QString("2026/1")) << "the request stays with the buyer who took it first";
    EXPECT_EQ(itens(1005), QString()) << "no item rows in the refused process";
    // Checks how the error reaches the user: the function takes the key from the DETAIL line and
    // puts the request from the HINT line into the sentence. The doubled backslash leaves "\n" for
    // PostgreSQL, which the E'' literal turns into a line break.
    EXPECT_EQ(scalar(QStringLiteral("select kolmo.pkg_erro__mensagem_erro(E'P0001: x\\nDETAIL: SOLICITACAO_NAO_PENDENTE\\nHINT: %1')")
                         .arg(solicitacao))
                  .toString(),
              QStringLiteral("A Solicitação %1 já foi incluída em outro Processo de Compra ou não está mais pendente. Por favor, verifique!")
                  .arg(solicitacao));
}

TEST_F(MapRequests, RemovingTheOnlyRequestOfAMaterialRemovesTheMaterialForEveryone)
{
    const QString solicitacao =
        scalar("select ano_solicitacao || '/' || numero_solicitacao from kolmo_mat.solicitacao_compra"
               " where ano_processo = 2026 and numero_processo = 2 and codigo_material = 1001")
            .toString();
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        // Also makes 1001 the current material, the one the button below works on.
        ASSERT_TRUE(temMaterial(mapa, 1001));
        dialogs.expectMessage(QStringLiteral("Deseja excluir a solicitação?"), MessageIcon::Question, Button::Yes);
        // The material has only this request, so after the question there is no choice to make and
        // no search window is expected.
        mapa.btnExcluirSolicitacao->click();
        EXPECT_FALSE(temMaterial(mapa, 1001));
    });
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(processo(solicitacao), QString("-"));
    // The item rows are gone for every supplier, not just for one.
    EXPECT_EQ(itens(1001), QString());
}

// Adds the search window that the map needs when a material has several requests to choose from.
class MapRequestsLookup : public MapRequests {
protected:
    void SetUp() override
    {
        MapRequests::SetUp();
        // The window is reached through a global pointer, which is lent the fixture's object for
        // the length of one test.
        F_PesquisaGlobal2 = &pesquisa;
    }
    void TearDown() override
    {
        // Cleared before the object goes away with the fixture, so the pointer never outlives it.
        F_PesquisaGlobal2 = nullptr;
        MapRequests::TearDown();
    }
    TF_PesquisaGlobal2 pesquisa;
};

TEST_F(MapRequestsLookup, RemovingOneOfTwoRequestsKeepsTheOtherQuantityForEveryOpenParticipant)
{
    // Reopens the quotation of every supplier, so that all of them count as open participants and
    // must get the new quantity.
    exec(QStringLiteral("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 0 where id_cotacao_compra = %1").arg(cotacao));
    const QString segunda = pendente(1003);
    // Adds the second request through the database function, so the test starts with two requests
    // of 1003 without going through the dialog.
    exec(QStringLiteral("select kolmo_mat.pkg_cotacao_compra__inclui_solicitacao(%1, %2, %3)")
             .arg(cotacao, segunda.section('/', 0, 0), segunda.section('/', 1, 1)));
    // Two requests of 1003 are now in the process; the condition on the priority picks the one
    // that was there before.
    const QString primeira =
        scalar("select ano_solicitacao || '/' || numero_solicitacao from kolmo_mat.solicitacao_compra"
               " where ano_processo = 2026 and numero_processo = 2 and codigo_material = 1003 and prioridade <> 1")
            .toString();
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        ASSERT_TRUE(temMaterial(mapa, 1003));
        dialogs.expectMessage(QStringLiteral("Deseja excluir a solicitação?"), MessageIcon::Question, Button::Yes);
        // With two requests the button asks which one to remove, and this window offers both.
        dialogs.expectForm<PesquisaLivre>([&](PesquisaLivre& f) {
            EXPECT_EQ(f.Query.recordCount(), 2);
            // The material and the process stay parameters, through a search as well.
            const QString texto = f.Query.sqlText();
            // The text must hold the parameter names and not the values, so the search may add its
            // own condition without fixing the material or the process in the text.
            EXPECT_TRUE(texto.contains(QStringLiteral(":codigo_material")));
            EXPECT_TRUE(texto.contains(QStringLiteral(":numero_processo")));
            EXPECT_FALSE(texto.contains(QStringLiteral("= 1003")));
            f.Word_Search->setText(primeira);
            // The search button belongs to the shared window and not to the list f, but it narrows
            // the query of f from 2 rows to 1.
            pesquisa.B_Pesquisa->click();
            EXPECT_EQ(f.Query.recordCount(), 1);
            ASSERT_TRUE(f.Query.locate({QStringLiteral("Número")}, {primeira}));
            f.B_OK->click();
        });
        mapa.btnExcluirSolicitacao->click();
        EXPECT_TRUE(temMaterial(mapa, 1003));
    });
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(processo(primeira), QString("-"));
    EXPECT_EQ(processo(segunda), QString("2026/2"));
    // Only the quantity of the request that stays is left, 60, and all three participants have it.
    EXPECT_EQ(itens(1003), QString("1:60,16:60,5:60"));
}

}  // namespace
