#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>

// A one-route HTTP server on the loopback for tests: answers every GET with the status and body
// it was given (or a redirect, or nothing at all), and keeps the requests it received.
class HttpTestServer : public QTcpServer {
    Q_OBJECT

public:
    HttpTestServer();

    void answer(int status, const QByteArray& body)
    {
        status_ = status;
        body_ = body;
    }
    // Answers "302 Found" pointing at the given address to every request for another path.
    void redirectTo(const QString& location) { location_ = location.toUtf8(); }
    // Asks for basic authentication (401 with a challenge) while a request carries no credentials,
    // as a server protected by basic authentication does.
    void requireCredentials() { requireCredentials_ = true; }
    // Reads requests and never answers them.
    void neverAnswer() { silent_ = true; }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    // Each request's first line and headers, as received.
    const QList<QByteArray>& requests() const { return requests_; }
    // Whether any request received carried an Authorization header.
    bool sawCredentials() const;

private:
    void serve();
    QByteArray response(const QByteArray& request) const;

    int status_ = 200;
    QByteArray body_;
    QByteArray location_;
    bool requireCredentials_ = false;
    bool silent_ = false;
    QList<QByteArray> requests_;
};
