// A server that requires STARTTLS: the dispatcher encrypts when told to, checks the server's
// certificate, and never sends in the clear instead.
#include "mailer_fixture.h"

#include <QProcess>

namespace mailertest {
namespace {

// Here sent is the expected outcome, from which all the checks on the result and the row are
// derived.
struct TlsCase {
    const char* name;
    mailer::TlsMode tls;
    bool trustTheCertificate;
    bool sent;
};

class StartTls : public MailerTest, public ::testing::WithParamInterface<TlsCase> {};

// Each case makes a fresh certificate, queues one row and drains once against a server that holds
// that certificate.
TEST_P(StartTls, SendsOnlyOverAVerifiedEncryptedSession)
{
    const TlsCase& c = GetParam();
    QTemporaryDir keys;
    const QString certificate = keys.filePath(QStringLiteral("cert.pem"));
    const QString key = keys.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"), key,
                   QStringLiteral("-out"), certificate});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    const QString id = queue({QStringLiteral("compras@kolmo.example"), QStringLiteral("a@alfa.example"),
                              QStringLiteral("Cifrado"), QStringLiteral("m"), {}});
    const QString folder = newMailFolder();
    SmtpSinkProcess server({"--dir", folder.toStdString(), "--tls-cert", certificate.toStdString(), "--tls-key",
                            key.toStdString()});
    mailer::Settings settings = settingsFor(server);
    settings.tls = c.tls;
    // Without this the certificate is unknown to the client, and the session is expected to fail.
    if (c.trustTheCertificate)
        settings.caFile = certificate.toStdString();

    const auto result = drain(settings);

    // A failed session counts against the server, not the row: the row stays unsent, unfailed and
    // with no attempts used.
    EXPECT_EQ(result.serverUnavailable, !c.sent);
    const RowState row = state(id);
    EXPECT_EQ(row.enviado, c.sent ? 1 : 0);
    EXPECT_EQ(row.tentativas, c.sent ? 1 : 0) << "a session that cannot start costs the row no attempt";
    EXPECT_EQ(row.falhou, 0);
    EXPECT_EQ(received(folder).size(), c.sent ? 1 : 0);
}

// The last case trusts the certificate but asks for no TLS, so its failure comes from the missing
// encryption alone and not from verification.
INSTANTIATE_TEST_SUITE_P(
    Delivery, StartTls,
    ::testing::Values(TlsCase{"WithTheServersCertificateTrusted", mailer::TlsMode::StartTls, true, true},
                      TlsCase{"NotWithAnUnknownCertificate", mailer::TlsMode::StartTls, false, false},
                      TlsCase{"NotInTheClearWhenTlsIsNotAsked", mailer::TlsMode::None, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mailertest
