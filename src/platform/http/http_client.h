#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace platform {

// One blocking HTTP GET with basic authentication, as the supplier portal's token address
// expects. Returns the body of a 2xx answer; anything else (an error status, a refused or
// timed-out connection, a bad address) throws platform::Error with the reason.
QByteArray httpGet(const QUrl& url, const QString& user, const QString& password, int timeoutMs = 30000);

}  // namespace platform
