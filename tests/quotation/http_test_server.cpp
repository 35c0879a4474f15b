#include "http_test_server.h"

#include <QTcpSocket>

HttpTestServer::HttpTestServer()
{
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, &HttpTestServer::serve);
}

void HttpTestServer::serve()
{
    while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            QByteArray request = socket->property("received").toByteArray() + socket->readAll();
            socket->setProperty("received", request);
            if (!request.contains("\r\n\r\n"))
                return;
            requests_ << request;
            socket->write("HTTP/1.1 " + QByteArray::number(status_) + " X\r\nContent-Type: text/html\r\nContent-Length: "
                          + QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}
