/*
 * Runs platform::httpGet against a local HttpTestServer and checks the request it sends, the body
 * it returns and the text of its errors. Each test first tells the server how to behave, then
 * makes the request, then looks at the result and at the requests the server recorded. The server
 * lives in the test's own thread, so it can answer only because events are handled while httpGet
 * waits. Error cases go through failureOf, which turns the thrown error into its text.
 */
#include "http_test_server.h"
#include "platform/errors.h"
#include "platform/http/http_client.h"

#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kUser = QStringLiteral("portal");
const QString kPassword = QStringLiteral("segredo12345");
// This is the form the credentials take in a Basic Authorization header. It can be decoded back to
// the password, so the error texts are searched for it as well as for the plain password.
const QByteArray kBasicCredentials = QByteArray("portal:segredo12345").toBase64();

// Gives the error's text, or an empty string if the request succeeded, so a caller that checks
// what a text lacks must also check that it is not empty. Only platform::Error is caught; another
// exception fails the test.
QString failureOf(const QUrl& url, const QString& user, const QString& password, int timeoutMs = 30000)
{
    try {
        platform::httpGet(url, user, password, timeoutMs);
    } catch (const platform::Error& e) {
        return e.message();
    }
    return {};
}

// The address is taken by value, so the caller's copy stays without credentials.
QUrl withUserInfo(QUrl url)
{
    url.setUserName(kUser);
    url.setPassword(kPassword);
    return url;
}

// The two ways the portal's credentials reach the client: as its arguments, or written in the
// address itself.
struct CredentialsWay {
    const char* name;
    bool inAddress;
};
const CredentialsWay kCredentialsWays[] = {{"as arguments", false}, {"in the address", true}};

// In the address way the user and password arguments are empty, which leaves the address as the
// client's one source for them.
QString failureWithCredentials(const CredentialsWay& way, const QUrl& url, int timeoutMs = 30000)
{
    return way.inAddress ? failureOf(withUserInfo(url), {}, {}, timeoutMs) : failureOf(url, kUser, kPassword, timeoutMs);
}

TEST(HttpClient, ReturnsTheBodyOfASuccessfulAnswerToAGetWithBasicAuthentication)
{
    for (const CredentialsWay& way : kCredentialsWays) {
        HttpTestServer servidor;
        // A request without credentials now gets a 401, so receiving the body already shows that
        // they were sent.
        servidor.requireCredentials();
        servidor.answer(200, "\"a1b2c3\"");
        const QUrl endereco(servidor.url() + "/token?id=4711");
        const QByteArray corpo = way.inAddress ? platform::httpGet(withUserInfo(endereco), {}, {})
                                               : platform::httpGet(endereco, kUser, kPassword);
        EXPECT_EQ(corpo, QByteArray("\"a1b2c3\"")) << way.name;
        ASSERT_FALSE(servidor.requests().isEmpty()) << way.name;
        // The last request is the one to examine: a client may first ask without credentials and
        // repeat the request after the server's challenge.
        const QByteArray request = servidor.requests().last();
        EXPECT_TRUE(request.startsWith("GET /token?id=4711 HTTP/1.1")) << way.name << request.toStdString();
        EXPECT_TRUE(request.contains("Authorization: Basic " + kBasicCredentials)) << way.name << request.toStdString();
    }
}

TEST(HttpClient, ARedirectToAnotherServerFailsAndThatServerNeverSeesTheCredentials)
{
    for (const CredentialsWay& way : kCredentialsWays) {
        HttpTestServer outro;
        // The second server would answer 200, so if the redirect were followed the call would
        // succeed and the error text would be empty. Both servers share the loopback host and
        // differ in port, which is enough to count as another server.
        outro.answer(200, "\"capturado\"");
        HttpTestServer portal;
        portal.requireCredentials();
        portal.redirectTo(outro.url() + "/captura");

        const QString mensagem = failureWithCredentials(way, QUrl(portal.url() + "/token?id=4711"));

        EXPECT_TRUE(mensagem.startsWith("Redirecionamento recusado")) << way.name << ": " << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(outro.url() + "/captura")) << way.name << ": " << mensagem.toStdString();
        EXPECT_FALSE(outro.sawCredentials()) << way.name;
        EXPECT_TRUE(outro.requests().isEmpty()) << way.name;
        EXPECT_FALSE(mensagem.contains(kPassword)) << way.name << mensagem.toStdString();
    }
}

TEST(HttpClient, FollowsARedirectWithinTheSameServerWithTheCredentials)
{
    HttpTestServer portal;
    portal.requireCredentials();
    portal.answer(200, "\"a1b2c3\"");
    // The server redirects until the requested path equals the new one: /token gets the 302,
    // /novo/token gets the 200 with the body.
    portal.redirectTo(portal.url() + "/novo/token?id=4711");
    EXPECT_EQ(platform::httpGet(QUrl(portal.url() + "/token?id=4711"), kUser, kPassword), QByteArray("\"a1b2c3\""));
    ASSERT_FALSE(portal.requests().isEmpty());
    const QByteArray request = portal.requests().last();
    EXPECT_TRUE(request.startsWith("GET /novo/token?id=4711 HTTP/1.1")) << request.toStdString();
    EXPECT_TRUE(request.contains("Authorization: Basic " + kBasicCredentials)) << request.toStdString();
}

TEST(HttpClient, AServerThatNeverAnswersEndsWithTheTimeOutError)
{
    HttpTestServer mudo;
    mudo.neverAnswer();
    const QString mensagem = failureOf(QUrl(mudo.url() + "/token?id=4711"), kUser, kPassword, 200);
    EXPECT_TRUE(mensagem.startsWith("Tempo esgotado")) << mensagem.toStdString();
    // The request did arrive, so the 200 ms ran out waiting for the answer and not while
    // connecting, and the client did not try again.
    EXPECT_EQ(mudo.requests().size(), 1);
}

TEST(HttpClient, NoErrorTextShowsTheCredentials)
{
    struct Case {
        const char* name;
        // Sets the server up for the failure and returns the address to ask for, which need not be
        // the server's own.
        std::function<QUrl(HttpTestServer&)> prepare;
    };
    const Case cases[] = {
        {"error status", [](HttpTestServer& s) { s.answer(500, "falhou"); return QUrl(s.url() + "/token?id=1"); }},
        {"credentials refused", [](HttpTestServer& s) { s.answer(401, "negado"); return QUrl(s.url() + "/token?id=1"); }},
        {"refused connection", [](HttpTestServer& s) {
             // The address is built before closing, because a server that no longer listens
             // reports port 0.
             const QUrl url(s.url() + "/token?id=1");
             s.close();
             return url;
         }},
        {"time-out", [](HttpTestServer& s) { s.neverAnswer(); return QUrl(s.url() + "/token?id=1"); }},
        {"redirect to another server", [](HttpTestServer& s) {
             s.redirectTo("http://127.0.0.1:1/captura");
             return QUrl(s.url() + "/token?id=1");
         }},
        {"address without a scheme", [](HttpTestServer&) { return QUrl("//portal.exemplo/token?id=1"); }},
    };
    for (const Case& c : cases) {
        for (const CredentialsWay& way : kCredentialsWays) {
            HttpTestServer servidor;
            const QUrl endereco = c.prepare(servidor);
            // The 300 ms limit matters for the silent server, which would otherwise hold the test
            // for the default 30 seconds in each of the two ways.
            const QString mensagem = failureWithCredentials(way, endereco, 300);
            // An empty text means the request succeeded, and the two checks below would then pass
            // without testing anything.
            EXPECT_FALSE(mensagem.isEmpty()) << c.name << ", " << way.name;
            EXPECT_FALSE(mensagem.contains(kPassword)) << c.name << ", " << way.name << ": " << mensagem.toStdString();
            EXPECT_FALSE(mensagem.contains(QString::fromLatin1(kBasicCredentials))) << c.name << ", " << way.name;
        }
    }
}

}  // namespace
