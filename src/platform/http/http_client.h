#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace platform {

// One blocking HTTP GET with basic authentication, as the supplier portal's token address
// expects. Returns the body of a 2xx answer; anything else (an error status, a refused or
// timed-out connection, a redirect to another server, a bad address) throws platform::Error
// with the reason.
//
// The credentials are the user and password given or, when those are empty, the ones written in
// the address. They are handed only to the network stack's authentication (when the server asks
// for them), and only to the scheme, host and port of the address: a redirect is followed only
// within that same origin. No message carries them, and the address shows in messages without
// its user part. The whole request, redirects included, ends after timeoutMs (a value not above
// zero means the 30 s default).
QByteArray httpGet(const QUrl& url, const QString& user, const QString& password, int timeoutMs = 30000);

}  // namespace platform
