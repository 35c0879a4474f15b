#include "http_client.h"

#include "platform/errors.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform {

namespace {

constexpr int kDefaultTimeoutMs = 30000;

// The address as a message may show it: without user name and password.
QString shown(const QUrl& url)
{
    return url.toString(QUrl::RemoveUserInfo);
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(-1) == b.port(-1);
}

// Last guard for texts that come from the network stack: whatever it wrote, neither the password
// nor the encoded credentials leave in a message.
QString withoutSecrets(QString text, const QString& user, const QString& password)
{
    if (!password.isEmpty()) {
        text.replace(password, QStringLiteral("***"));
        text.replace(QString::fromLatin1(QUrl::toPercentEncoding(password)), QStringLiteral("***"));
        text.replace(QString::fromLatin1((user + QLatin1Char(':') + password).toUtf8().toBase64()), QStringLiteral("***"));
    }
    return text;
}

}  // namespace

QByteArray httpGet(const QUrl& url, const QString& user, const QString& password, int timeoutMs)
{
    const QString login = user.isEmpty() && password.isEmpty() ? url.userName() : user;
    const QString secret = user.isEmpty() && password.isEmpty() ? url.password() : password;
    const QString urlPassword = url.password();
    const auto fail = [&](const QString& text) {
        throw Error(withoutSecrets(withoutSecrets(text, login, secret), url.userName(), urlPassword));
    };
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        fail(QStringLiteral("Endereço inválido: %1").arg(shown(url)));
    if (timeoutMs <= 0)
        timeoutMs = kDefaultTimeoutMs;

    // The credentials never travel in the address: the request goes to the address without its
    // user part. The portal expects them on the first request (basic authentication, sent at
    // once); redirects are followed only within the same origin, so they never reach another
    // server, and a server that asks for them again gets them once more through the
    // authenticator, only for this origin.
    const QUrl target = url.adjusted(QUrl::RemoveUserInfo);
    QNetworkAccessManager manager;
    manager.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    bool credentialsGiven = false;
    QObject::connect(&manager, &QNetworkAccessManager::authenticationRequired, &manager,
                     [&](QNetworkReply* reply, QAuthenticator* authenticator) {
                         // A second request means the credentials were refused: asking again
                         // would only repeat them.
                         if (credentialsGiven || !sameOrigin(reply->url(), target) || (login.isEmpty() && secret.isEmpty()))
                             return;
                         credentialsGiven = true;
                         authenticator->setUser(login);
                         authenticator->setPassword(secret);
                     });

    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/html"));
    request.setRawHeader("Accept", "text/html, */*");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    if (!login.isEmpty() || !secret.isEmpty())
        request.setRawHeader("Authorization", "Basic " + (login + QLatin1Char(':') + secret).toUtf8().toBase64());

    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();
    reply->deleteLater();

    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (timedOut || error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
        fail(QStringLiteral("Tempo esgotado (%1 ms) à espera de %2").arg(timeoutMs).arg(shown(target)));
    if (error == QNetworkReply::TooManyRedirectsError)
        fail(QStringLiteral("Redirecionamentos demais a partir de %1").arg(shown(target)));
    if (error == QNetworkReply::InsecureRedirectError) {
        const QUrl to = reply->url().resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
        fail(QStringLiteral("Redirecionamento recusado: %1 envia para %2, fora do servidor chamado")
                 .arg(shown(reply->url()), shown(to)));
    }
    if (status == 0)
        fail(QStringLiteral("Falha ao acessar %1: %2").arg(shown(target), reply->errorString()));
    if (error != QNetworkReply::NoError || status < 200 || status > 299)
        fail(QStringLiteral("HTTP %1: %2").arg(status).arg(reply->errorString()));
    return reply->readAll();
}

}  // namespace platform
