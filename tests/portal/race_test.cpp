// Two live sessions: a buyer determining winners and a supplier saving at the same moment. The
// save waits for the buyer's transaction and is then refused (the link expired with the winners);
// nothing of it is written.
#include "portal_fixture.h"

#include <QDeadlineTimer>
#include <QThread>
#include <optional>
#include <thread>

namespace portaltest {
namespace {

using Race = PortalTest;

TEST_F(Race, ASaveWaitingForTheWinnersDeterminationIsRefusedOnceTheWinnersExist)
{
    const std::string token = tokenOf(linkDoModulo());
    const std::string item = itemProprio().toStdString();
    const QString cotacao = scalar("select id_cotacao_compra from kolmo_mat.cotacao_compra_fornecedor"
                                   " where id_cotacao_compra_fornecedor = " + participante).toString();
    const QString antes = scalar("select string_agg(CAST(cm AS text), ';' order by cm.id_cotacao_compra_material) from kolmo_mat.cotacao_compra_material cm"
                                 " where id_cotacao_compra_fornecedor = " + participante).toString();

    // The buyer's session holds the quotation's lock, as the winner routines take it, with a winner written.
    auto comprador = testsupport::TestDatabase::instance().connect();
    comprador->execScript("BEGIN; SELECT kolmo_mat.pkg_cotacao_compra__bloqueia(" + cotacao + ");"
                          " UPDATE kolmo_mat.cotacao_compra_material SET vencedor = 1 WHERE id_cotacao_compra_fornecedor = "
                          + outroParticipante + ";");

    std::optional<httplib::Result> resposta;
    const httplib::Params campos = {{"acao", "salvar"}, {"item", item}, {"valor_unitario_" + item, "9,99"},
                                    {"quantidade_compra_" + item, "1"}, {"tipo_imposto_" + item, "P"}};
    // The form key is read before the save waits: it needs no lock.
    const auto pagina = cliente().Get(("/cotacao/" + token).c_str());
    ASSERT_TRUE(pagina);
    const auto inicio = pagina->body.find("name=\"csrf\" value=\"") + 19;
    httplib::Params comChave = campos;
    comChave.emplace("csrf", pagina->body.substr(inicio, pagina->body.find('"', inicio) - inicio));
    std::thread fornecedor([&] { resposta.emplace(cliente().Post(("/cotacao/" + token).c_str(), comChave)); });

    const QDeadlineTimer limite(30000);
    bool esperando = false;
    while (!esperando && !limite.hasExpired()) {
        esperando = scalar("select count(*) from pg_stat_activity where usename = 'portal_teste' and wait_event_type = 'Lock'").toInt() > 0;
        QThread::msleep(20);
    }
    EXPECT_TRUE(esperando) << "the supplier's save waits for the buyer";
    comprador->execScript(QStringLiteral("COMMIT"));
    fornecedor.join();

    ASSERT_TRUE(resposta && *resposta);
    EXPECT_EQ((*resposta)->status, 410) << "the link has expired with the winners";
    EXPECT_NE((*resposta)->body.find("Os vencedores deste processo de compra já foram definidos"), std::string::npos) << (*resposta)->body;
    EXPECT_EQ(scalar("select string_agg(CAST(cm AS text), ';' order by cm.id_cotacao_compra_material) from kolmo_mat.cotacao_compra_material cm"
                     " where id_cotacao_compra_fornecedor = " + participante).toString(),
              antes);
}

}  // namespace
}  // namespace portaltest
