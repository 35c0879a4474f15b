/*
 * Records each request that arrives and answers it at most once per connection. serve() gathers
 * the bytes of a connection up to the blank line that ends the headers, stores them, and sends
 * what response() picks from the current settings. Those settings are read when the request
 * arrives, so a test has to make them before calling the client.
 */
#include "http_test_server.h"

#include <QTcpSocket>
#include <QUrl>

namespace {

bool hasAuthorization(const QByteArray& request)
{
    // Header names ignore case, hence the lower-casing; the leading line break keeps the word from
    // matching inside the request line.
    return request.toLower().contains("\r\nauthorization:");
}

// The path of the request line "GET /path?query HTTP/1.1".
QString requestedPath(const QByteArray& request)
{
    return QUrl(QString::fromUtf8(request.left(request.indexOf("\r\n")).split(' ').value(1))).path();
}

}  // namespace

HttpTestServer::HttpTestServer()
{
    // No port is given, so the system picks a free one, which url() reads back.
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, &HttpTestServer::serve);
}

bool HttpTestServer::sawCredentials() const
{
    for (const QByteArray& request : requests_)
        if (hasAuthorization(request))
            return true;
    return false;
}

QByteArray HttpTestServer::response(const QByteArray& request) const
{
    int status = status_;
    QByteArray body = body_;
    QByteArray headers = "Content-Type: text/html\r\n";
    // Credentials are checked before the redirect, so a protected server reveals its new address
    // only to a request that carries them.
    if (requireCredentials_ && !hasAuthorization(request)) {
        status = 401;
        body = "credenciais exigidas";
        headers += "WWW-Authenticate: Basic realm=\"portal\"\r\n";
    } else if (!location_.isEmpty() && requestedPath(request) != QUrl(QString::fromUtf8(location_)).path()) {
        status = 302;
        body.clear();
        headers += "Location: " + location_ + "\r\n";
    }
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\n" + headers + "Content-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

void HttpTestServer::serve()
{
    while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // A request may arrive in several pieces, so what came so far is kept on the socket
            // until the headers are complete.
            QByteArray request = socket->property("received").toByteArray() + socket->readAll();
            socket->setProperty("received", request);
            if (!request.contains("\r\n\r\n"))
                return;
            requests_ << request;
            // The socket stays open, so the client sees silence and not a closed connection.
            if (silent_)
                return;
            socket->write(response(request));
            // Closing waits until the written answer has gone out.
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}
