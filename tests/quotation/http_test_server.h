#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>

// A one-route HTTP server on the loopback for tests: answers every GET with the status and body
// it was given, and keeps the requests it received.
class HttpTestServer : public QTcpServer {
    Q_OBJECT

public:
    HttpTestServer();

    void answer(int status, const QByteArray& body)
    {
        status_ = status;
        body_ = body;
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    // Each request's first line and headers, as received.
    const QList<QByteArray>& requests() const { return requests_; }

private:
    void serve();

    int status_ = 200;
    QByteArray body_;
    QList<QByteArray> requests_;
};
