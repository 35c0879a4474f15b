/*
 * Prepares the demo data for the web, starts a real portal on it and gives the tests both ways in.
 * linkDoModulo goes through the module, while tokenDoPortal and posta speak HTTP to the portal
 * directly. The two participant ids found in SetUp feed the item queries and most of the module's
 * calls, so nothing here works before SetUp has run. estadoGravado gives a text of the saved data
 * to compare around a post.
 */
#include "portal_fixture.h"

#include "quotation/cotacao_compra.h"

#include <QRegularExpression>
#include <stdexcept>

namespace portaltest {

void PortalTest::SetUp()
{
    // The base class comes first, since scalar and exec below work on the data it sets up.
    DemoTest::SetUp();
    const auto daOrdem = [this](int ordem) {
        return scalar(QStringLiteral("select cf.id_cotacao_compra_fornecedor from kolmo_mat.cotacao_compra_fornecedor cf"
                                     " join kolmo_mat.cotacao_compra c using (id_cotacao_compra)"
                                     " where c.ano_processo = 2026 and c.numero_processo = 2 and cf.ordem = %1").arg(ordem))
            .toString();
    };
    participante = daOrdem(3);
    outroParticipante = daOrdem(2);
    // The portal runs on the real clock, the demo on a frozen one: the proposals have no validity yet.
    exec("update kolmo_mat.cotacao_compra_fornecedor set data_validade = null where id_cotacao_compra_fornecedor in ("
         + participante + ", " + outroParticipante + ");"
         "update kolmo_mat.cotacao_compra_fornecedor set formato_envio = 'W' where id_cotacao_compra_fornecedor = " + participante);
    // The portal must be running before the parameters are written, because its address holds a
    // port known only after the start.
    portal = std::make_unique<PortalProcess>();
    exec(QStringLiteral("update kolmo_mat.parametro_materiais set utiliza_processo_web = 1,"
                        " url_processo_web = '%1/cotacao/', url_criptografia_cotacao = '%1/token/' where codigo_empresa = 1")
             .arg(portal->url()));
    // These are for the module, which runs inside the test process; the portal has received its
    // own copy.
    qputenv("KOLMO_PORTAL_USER", PortalProcess::kUser);
    qputenv("KOLMO_PORTAL_PASSWORD", PortalProcess::kPassword);
}

void PortalTest::TearDown()
{
    qunsetenv("KOLMO_PORTAL_USER");
    qunsetenv("KOLMO_PORTAL_PASSWORD");
    // The portal is stopped before the base class takes down what it set up, so no portal is still
    // at work on that data.
    portal.reset();
    DemoTest::TearDown();
}

QString PortalTest::linkDoModulo()
{
    // The call leaves the address in URLcriptografado instead of returning it, so it has to be
    // read right after.
    lista().LinkCotacaoWebFornecedor(participante);
    return lista().URLcriptografado;
}

httplib::Client PortalTest::cliente() const
{
    httplib::Client client("127.0.0.1", portal->port());
    client.set_follow_location(false);
    client.set_read_timeout(60, 0);
    return client;
}

std::string PortalTest::tokenDoPortal(const QString& idParticipante)
{
    auto client = cliente();
    client.set_basic_auth(PortalProcess::kUser, PortalProcess::kPassword);
    const auto emitido = client.Get(("/token/" + idParticipante.toStdString()).c_str());
    // It throws because the ASSERT macros cannot be used in a function that returns a value.
    if (!emitido || emitido->status != 200)
        throw std::runtime_error("no token for participant " + idParticipante.toStdString());
    // The body is the token between two quotes; dropping the first and last character leaves the
    // token alone.
    return emitido->body.substr(1, emitido->body.size() - 2);
}

httplib::Result PortalTest::posta(const std::string& token, httplib::Params campos)
{
    auto client = cliente();
    const auto pagina = client.Get(("/cotacao/" + token).c_str());
    const QRegularExpression csrf(QStringLiteral("name=\"csrf\" value=\"([^\"]*)\""));
    // A refused link shows no form and so no CSRF field. The post is then sent without it, and the
    // test sees the portal's own answer.
    if (pagina) {
        if (const auto achado = csrf.match(QString::fromStdString(pagina->body)); achado.hasMatch())
            campos.emplace("csrf", achado.captured(1).toStdString());
    }
    return client.Post(("/cotacao/" + token).c_str(), campos);
}

QString PortalTest::itemProprio()
{
    // Taking the smallest id gives the same item on each call within a test.
    return scalar("select min(id_cotacao_compra_material) from kolmo_mat.cotacao_compra_material"
                  " where id_cotacao_compra_fornecedor = " + participante).toString();
}

QString PortalTest::itemDeOutro()
{
    return scalar("select min(id_cotacao_compra_material) from kolmo_mat.cotacao_compra_material"
                  " where id_cotacao_compra_fornecedor = " + outroParticipante).toString();
}

QString PortalTest::estadoGravado()
{
    // Whole rows are turned into text, so a change in any column shows. There is no filter by
    // process: items and participants of all processes are covered, and the log by its number of
    // rows.
    return scalar("select string_agg(CAST(cm AS text), ';' order by cm.id_cotacao_compra_material)"
                  "       || '|' || (select count(*) from kolmo_mat.cotacao_compra_material_log)"
                  "       || '|' || (select string_agg(CAST(cf AS text), ';' order by cf.id_cotacao_compra_fornecedor)"
                  "                    from kolmo_mat.cotacao_compra_fornecedor cf)"
                  "  from kolmo_mat.cotacao_compra_material cm").toString();
}

}  // namespace portaltest
