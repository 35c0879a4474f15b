/*
 * Builds the dispatcher's settings from named values, filling in defaults and refusing
 * combinations that contradict each other. loadSettings copies the plain values first, then
 * resolveServer settles the server address and encryption together, since each limits the other.
 * Everything that follows can rely on smtpUrl having a scheme and on tls agreeing with it.
 */
#include "settings.h"

#include <array>

namespace mailer {

namespace {

// The keys handed to readSettings; one that is read further down belongs here as well.
constexpr std::array kKeys = {
    "database",    "smtp_url",      "smtp_host",   "smtp_port",    "smtp_tls",     "smtp_user",   "smtp_password",
    "smtp_ca_file", "sender",       "poll_interval", "retry_delay", "smtp_timeout", "max_attempts", "batch_size",
};

// An unset key means no encryption. The comparison is exact, so "SSL" is refused, and the error
// leaves the value out.
TlsMode tlsMode(const std::string& text)
{
    if (text.empty() || text == "none")
        return TlsMode::None;
    if (text == "starttls")
        return TlsMode::StartTls;
    if (text == "ssl")
        return TlsMode::Ssl;
    throw SettingsError("smtp_tls must be none, starttls or ssl");
}

// The host named by an smtp:// or smtps:// address, without brackets.
std::string hostOf(const std::string& url)
{
    const auto start = url.find("://");
    std::string rest = start == std::string::npos ? url : url.substr(start + 3);
    rest = rest.substr(rest.find('@') == std::string::npos ? 0 : rest.find('@') + 1);
    if (!rest.empty() && rest.front() == '[')
        return rest.substr(1, rest.find(']') - 1);
    return rest.substr(0, rest.find_first_of(":/"));
}

bool isLoopback(const std::string& host)
{
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

// Needs settings.user to be filled in already, for the password check at its end.
void resolveServer(const settingsfile::Values& values, Settings& settings)
{
    const auto value = [&](const char* key) { return settingsfile::text(values, key); };
    settings.tls = tlsMode(value("smtp_tls"));
    settings.smtpUrl = value("smtp_url");
    // A given smtp_url wins, and smtp_host and smtp_port are then not looked at.
    if (settings.smtpUrl.empty()) {
        const std::string host = value("smtp_host");
        if (host.empty())
            throw SettingsError("no SMTP server: set smtp_url or smtp_host");
        const int defaultPort = settings.tls == TlsMode::Ssl ? 465 : settings.tls == TlsMode::StartTls ? 587 : 25;
        const int port = settingsfile::wholeNumber(values, "smtp_port", defaultPort, 1);
        const bool ipv6 = host.find(':') != std::string::npos;
        settings.smtpUrl = std::string(settings.tls == TlsMode::Ssl ? "smtps://" : "smtp://")
                           + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
    } else if (settings.smtpUrl.rfind("smtps://", 0) == 0) {
        settings.tls = TlsMode::Ssl;
    } else if (settings.smtpUrl.rfind("smtp://", 0) != 0) {
        throw SettingsError("smtp_url must start with smtp:// or smtps://");
    } else if (settings.tls == TlsMode::Ssl) {
        throw SettingsError("smtp_tls is ssl but smtp_url starts with smtp://: use smtps://");
    }
    // A password sent without encryption can be read on the way; only the machine itself is spared.
    if (!settings.user.empty() && settings.tls == TlsMode::None && !isLoopback(hostOf(settings.smtpUrl)))
        throw SettingsError("smtp_user is set but smtp_tls is none: use starttls or ssl to send a password");
}

}  // namespace

Settings loadSettings(const std::string& file, const Environment& environment)
{
    const settingsfile::Values values = settingsfile::readSettings(file, kKeys, "KOLMO_MAILER_", environment);
    const auto value = [&](const char* key) { return settingsfile::text(values, key); };

    Settings settings;
    settings.database = value("database");
    settings.user = value("smtp_user");
    settings.password = value("smtp_password");
    settings.caFile = value("smtp_ca_file");
    settings.sender = value("sender");
    settings.pollInterval = std::chrono::seconds(settingsfile::wholeNumber(values, "poll_interval", 60, 1));
    settings.retryDelay = std::chrono::seconds(settingsfile::wholeNumber(values, "retry_delay", 300, 0));
    settings.smtpTimeout = std::chrono::seconds(settingsfile::wholeNumber(values, "smtp_timeout", 60, 1));
    settings.maxAttempts = settingsfile::wholeNumber(values, "max_attempts", 5, 1);
    settings.batchSize = settingsfile::wholeNumber(values, "batch_size", 10, 1);
    // Comes after the assignments above because it reads settings.user.
    resolveServer(values, settings);
    return settings;
}

}  // namespace mailer
