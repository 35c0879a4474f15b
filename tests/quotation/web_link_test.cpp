/*
 * Checks how the quotation list obtains a supplier's web link: it requests a token over HTTP, with
 * credentials taken from the environment, and appends it to the portal address in the company's
 * parameters. A local server plays the token service, so parametros has to point the parameters at
 * it before a request can succeed. Failures arrive as platform::Error, which erro turns into text
 * to compare.
 */
#include "http_test_server.h"
#include "platform/errors.h"
#include "quotation/cotacao_compra.h"
#include "quotation_fixture.h"

namespace {

class WebLink : public QuotationTest {
protected:
    void SetUp() override
    {
        QuotationTest::SetUp();
        qputenv("KOLMO_PORTAL_USER", "portal");
        qputenv("KOLMO_PORTAL_PASSWORD", "segredo12345");
        exec(QString("insert into kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_usuario,"
                     " codigo_empresa, sequencial_local_entrega) values (2026, 1, '2026-06-14', upper(current_user), 1, 1);"
                     "insert into kolmo_mat.cotacao_compra (ano_processo, numero_processo) values (2026, 1)"));
    }

    void TearDown() override
    {
        qunsetenv("KOLMO_PORTAL_USER");
        qunsetenv("KOLMO_PORTAL_PASSWORD");
        QuotationTest::TearDown();
    }

    // The argument is the address that the quotation's number is appended to, not a token.
    void parametros(const QString& token)
    {
        exec(QString("insert into kolmo_mat.parametro_materiais (codigo_empresa, url_processo_web, url_criptografia_cotacao)"
                     " values (1, 'https://portal.exemplo/cotacao?t=', '%1')").arg(token));
    }

    QString erro()
    {
        try {
            lista().LinkCotacaoWebFornecedor("4711");
        } catch (const platform::Error& e) {
            return e.message();
        }
        // An empty result means that nothing was thrown.
        return {};
    }

    HttpTestServer servidor;
};

TEST_F(WebLink, AppendsTheTokenWithoutItsFirstAndLastCharacterToThePortal)
{
    parametros(servidor.url() + "/token?id=");
    servidor.requireCredentials();
    // The body includes the quotation marks: eight characters come in, and the six between the
    // marks go into the link.
    servidor.answer(200, "\"a1b2c3\"");
    lista().LinkCotacaoWebFornecedor("4711");
    EXPECT_EQ(lista().URLcriptografado, QString("https://portal.exemplo/cotacao?t=a1b2c3"));
    ASSERT_FALSE(servidor.requests().isEmpty());
    // A demand for credentials can cause more than one request, so the last is the one examined.
    const QByteArray request = servidor.requests().last();
    EXPECT_TRUE(request.startsWith("GET /token?id=4711 HTTP/1.1")) << request.toStdString();
    EXPECT_TRUE(request.contains("Authorization: Basic " + QByteArray("portal:segredo12345").toBase64())) << request.toStdString();
}

TEST_F(WebLink, AnyFailureGivesTheOneMessage)
{
    const QString mensagem = "Erro ao comunicar com o servidor referente ao Processo WEB!";
    EXPECT_EQ(erro(), mensagem) << "company without parameters";

    parametros(servidor.url() + "/token?id=");
    servidor.answer(500, "falhou");
    EXPECT_EQ(erro(), mensagem) << "error status";
    EXPECT_TRUE(lista().URLcriptografado.isEmpty());

    // The port is read while the server still listens; closing it then leaves an address where
    // nothing answers.
    const quint16 porta = servidor.serverPort();
    servidor.close();
    // The parameter row exists by now, so it is updated rather than inserted again.
    exec(QString("update kolmo_mat.parametro_materiais set url_criptografia_cotacao = 'http://127.0.0.1:%1/token?id='").arg(porta));
    EXPECT_EQ(erro(), mensagem) << "refused connection";
}

}  // namespace
