// The module asks the real portal for a supplier's link; the link opens that supplier's page and
// nothing else; forged, expired, borrowed and guessed links are refused.
#include "platform/errors.h"
#include "portal/tokens.h"
#include "portal_fixture.h"
#include "quotation/cotacao_compra.h"

namespace portaltest {
namespace {

using Link = PortalTest;

// The link is checked from both sides: the supplier's own name, process and materials must be on
// the page, and the names and prices of the other participants must not.
TEST_F(Link, TheModulesRequestGetsALinkToTheSuppliersOwnPageOnly)
{
    const QString link = linkDoModulo();
    // The start of the link comes from url_processo_web, which SetUp fills with the address of the
    // running portal.
    ASSERT_TRUE(link.startsWith(portal->url() + "/cotacao/")) << link.toStdString();
    // The fixture's member named portal does not get in the way of the namespace: before a double
    // colon only namespaces and types are looked up.
    EXPECT_TRUE(portal::Tokens::wellFormed(tokenOf(link))) << link.toStdString();

    const auto pagina = cliente().Get(("/cotacao/" + tokenOf(link)).c_str());
    ASSERT_TRUE(pagina);
    EXPECT_EQ(pagina->status, 200);
    const QString html = QString::fromStdString(pagina->body);
    const QString proprio = scalar("select coalesce(f.nome_fantasia, f.razao_social) from kolmo_mat.fornecedor f"
                                   " join kolmo_mat.cotacao_compra_fornecedor cf using (codigo_fornecedor)"
                                   " where cf.id_cotacao_compra_fornecedor = " + participante).toString();
    EXPECT_TRUE(html.contains(proprio));
    EXPECT_TRUE(html.contains("2026/2"));
    EXPECT_EQ(html.count("class=\"item\""), 4) << "its four materials";
    // Nothing of the other participants: names and prices.
    const QStringList outros = scalar(
        "select string_agg(distinct x, '|') from (select coalesce(f.nome_fantasia, f.razao_social) x"
        "  from kolmo_mat.cotacao_compra_fornecedor cf join kolmo_mat.fornecedor f using (codigo_fornecedor)"
        "  join kolmo_mat.cotacao_compra c using (id_cotacao_compra)"
        " where c.ano_processo = 2026 and c.numero_processo = 2 and cf.id_cotacao_compra_fornecedor <> " + participante +
        " union all select replace(CAST(trim_scale(cm.valor_unitario) AS text), '.', ',') from kolmo_mat.cotacao_compra_material cm"
        "  join kolmo_mat.cotacao_compra_fornecedor cf using (id_cotacao_compra_fornecedor)"
        "  join kolmo_mat.cotacao_compra c using (id_cotacao_compra)"
        " where c.ano_processo = 2026 and c.numero_processo = 2 and cm.valor_unitario > 1"
        "   and cf.id_cotacao_compra_fornecedor <> " + participante + ") o").toString().split('|');
    // With an empty list the loop below would check nothing and pass. The query leaves out prices
    // of 1 or less.
    ASSERT_GT(outros.size(), 2);
    // A name or price counts as shown when it is a whole quoted attribute or a whole element text,
    // so 2,5 inside 12,50 raises no false alarm.
    for (const QString& outro : outros)
        EXPECT_FALSE(html.contains("\"" + outro + "\"") || html.contains(">" + outro + "<")) << outro.toStdString();
}

TEST_F(Link, TheDatabaseKeepsOnlyAKeyedHashOfTheToken)
{
    const std::string token = tokenOf(linkDoModulo());
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.cotacao_compra_portal_token where id_cotacao_compra_fornecedor = " + participante).toInt(), 1);
    // The token must be found neither as it is nor as its plain SHA-256, which anyone holding the
    // token could compute without the secret.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from kolmo_mat.cotacao_compra_portal_token"
                                    " where hash_token in (convert_to('%1', 'UTF8'), sha256(convert_to('%1', 'UTF8')))")
                         .arg(QString::fromStdString(token))).toInt(), 0);
    EXPECT_EQ(portal::Tokens(PortalProcess::kSecret).keyedHash(token).size(), 32u);
}

TEST_F(Link, WrongCredentialsGetNoTokenAndTheModuleShowsItsMessage)
{
    // Only the module, which runs in this process, sees the change: the portal got its own
    // password when it started. The next SetUp puts the right one back.
    qputenv("KOLMO_PORTAL_PASSWORD", "outra-senha");
    try {
        linkDoModulo();
        // Reached only when no exception came, and FAIL leaves the test at once. An exception of
        // another type is not caught and fails the test as well.
        FAIL() << "a token for a wrong password";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QString("Erro ao comunicar com o servidor referente ao Processo WEB!"));
    }
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.cotacao_compra_portal_token").toInt(), 0);
    // Neither the password tried nor the right one may appear in the log.
    EXPECT_FALSE(portal->log().contains("outra-senha"));
    EXPECT_FALSE(portal->log().contains(PortalProcess::kPassword));
}

// Each refused link: its status and the message on the page.
struct Recusa {
    const char* caso;
    int status;
    const char* mensagem;
};

TEST_F(Link, ForgedExpiredAndWonLinksAreRefusedWithAMessage)
{
    const std::string valido = tokenOf(linkDoModulo());
    // Without a response the status is 0 and the page empty, so the checks fail with the case's
    // name instead of dereferencing nothing.
    const auto abre = [&](const std::string& token) {
        auto resposta = cliente().Get(("/cotacao/" + token).c_str());
        return std::pair(resposta ? resposta->status : 0, resposta ? QString::fromStdString(resposta->body) : QString());
    };
    const auto confere = [&](const Recusa& r, const std::string& token) {
        const auto [status, html] = abre(token);
        EXPECT_EQ(status, r.status) << r.caso;
        EXPECT_TRUE(html.contains(QString::fromUtf8(r.mensagem))) << r.caso << ": " << html.toStdString();
        // A refused link must not offer a form, even when its token was once good.
        EXPECT_FALSE(html.contains("<form")) << r.caso;
    };
    // A new token has the right shape but was never issued, so it gets past a check of form and is
    // refused because it is unknown.
    confere({"forged", 404, "Link de cotação inválido."}, portal::Tokens::newToken());
    confere({"not a token", 404, "Link de cotação inválido."}, "nao-e-um-token");
    // The first letter becomes A, or B when it already was A, so the changed token is sure to
    // differ from the good one.
    confere({"changed by one letter", 404, "Link de cotação inválido."},
            std::string(valido).replace(0, 1, valido[0] == 'A' ? "B" : "A"));

    exec("update kolmo_mat.cotacao_compra_portal_token set data_expiracao = now() - interval '1 minute'");
    confere({"expired", 410, "Este link de cotação expirou."}, valido);

    // The token gets a day of life again, so this refusal can only come from the proposal's
    // validity. Without that, the case would repeat the one before.
    exec("update kolmo_mat.cotacao_compra_portal_token set data_expiracao = now() + interval '1 day';"
         "update kolmo_mat.cotacao_compra_fornecedor set data_validade = now() - interval '2 days'"
         " where id_cotacao_compra_fornecedor = " + participante);
    confere({"proposal no longer valid", 410, "Este link de cotação expirou."}, valido);

    // The validity is cleared again for the same reason. The winner is set on an item of the other
    // participant: one winner anywhere in the process closes this supplier's link too.
    exec("update kolmo_mat.cotacao_compra_fornecedor set data_validade = null where id_cotacao_compra_fornecedor = " + participante
         + "; update kolmo_mat.cotacao_compra_material set vencedor = 1 where id_cotacao_compra_fornecedor = " + outroParticipante);
    confere({"process with winners", 410, "Os vencedores deste processo de compra já foram definidos"}, valido);
}

TEST_F(Link, GuessingIsTurnedAwayAfterTheAllowedFailures)
{
    // The new portal starts before the old one is stopped, which works because each takes a free
    // port. The module's parameters still hold the old address, so from here on the test talks to
    // the portal directly and must not use linkDoModulo.
    portal = std::make_unique<PortalProcess>(3);
    // The client keeps the port it was made with, so it has to be created after the portal is
    // replaced.
    auto client = cliente();
    for (int i = 0; i < 3; ++i) {
        const auto resposta = client.Get(("/cotacao/" + portal::Tokens::newToken()).c_str());
        ASSERT_TRUE(resposta);
        EXPECT_EQ(resposta->status, 404);
    }
    // With a limit of 3, the three guesses above still get 404 and this fourth request is the
    // first to get 429.
    const auto bloqueada = client.Get(("/cotacao/" + portal::Tokens::newToken()).c_str());
    ASSERT_TRUE(bloqueada);
    EXPECT_EQ(bloqueada->status, 429);
    EXPECT_TRUE(QString::fromStdString(bloqueada->body).contains("Muitas tentativas"));

    // Right credentials do not lift the block: the failures of the page address count at the token
    // address too.
    client.set_basic_auth(PortalProcess::kUser, PortalProcess::kPassword);
    const auto token = client.Get(("/token/" + participante.toStdString()).c_str());
    ASSERT_TRUE(token);
    EXPECT_EQ(token->status, 429) << "the same client, also at the token address";
}

TEST_F(Link, TheTokenAddressAsksForCredentialsAndKnowsNoUnknownParticipant)
{
    auto client = cliente();
    const auto semSenha = client.Get(("/token/" + participante.toStdString()).c_str());
    ASSERT_TRUE(semSenha);
    EXPECT_EQ(semSenha->status, 401);
    // rfind from position 0 only matches at the start, so this checks that the header begins with
    // the Basic scheme.
    EXPECT_EQ(semSenha->get_header_value("WWW-Authenticate").rfind("Basic ", 0), 0u);
    client.set_basic_auth(PortalProcess::kUser, PortalProcess::kPassword);
    const auto desconhecido = client.Get("/token/987654321");
    ASSERT_TRUE(desconhecido);
    EXPECT_EQ(desconhecido->status, 404);
    // Neither the request without credentials nor the one for an unknown participant may leave a
    // token behind.
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.cotacao_compra_portal_token").toInt(), 0);
}

// E-mail and spreadsheet invitations carry the company's fixed link (LINK_COTACAO_WEB), the same
// for every supplier: the portal's page there says where the supplier's own link is and whom to
// answer. The demo's fixed link is that page on the port ./run gives the portal.
TEST_F(Link, TheInvitationsFixedLinkOpensThePageThatSaysWhereTheSuppliersOwnLinkIs)
{
    const QStringList fixos = scalar("select string_agg(distinct link_cotacao_web, '|') from kolmo_mat.parametro_materiais")
                                  .toString()
                                  .split(QLatin1Char('|'));
    // Distinct values are joined, so a single element means that all the links filled in agree.
    // The address is compared as text only; the requests below go to the test's own portal on its
    // own port.
    ASSERT_EQ(fixos, QStringList{QStringLiteral("http://127.0.0.1:8090/cotacao")});
    for (const char* caminho : {"/cotacao", "/cotacao/", "/"}) {
        SCOPED_TRACE(caminho);
        const auto pagina = cliente().Get(caminho);
        ASSERT_TRUE(pagina);
        EXPECT_EQ(pagina->status, 200);
        EXPECT_EQ(pagina->get_header_value("Content-Type"), "text/html; charset=utf-8");
        EXPECT_NE(pagina->get_header_value("Content-Security-Policy").find("default-src 'none'"), std::string::npos);
        const QString html = QString::fromStdString(pagina->body);
        EXPECT_TRUE(html.contains("<link rel=\"stylesheet\" href=\"/estilo.css\">")) << "the portal's style";
        EXPECT_TRUE(html.contains("abra o link pessoal que veio no convite de cotação"));
        EXPECT_TRUE(html.contains("responda ao comprador no e-mail que consta no convite"));
        EXPECT_FALSE(html.contains("<form")) << "no quotation opens here";
    }
}

}  // namespace
}  // namespace portaltest
