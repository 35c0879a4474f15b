#include "settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>

namespace mailer {

namespace {

constexpr std::array kKeys = {
    "database",    "smtp_url",      "smtp_host",   "smtp_port",    "smtp_tls",     "smtp_user",   "smtp_password",
    "smtp_ca_file", "sender",       "poll_interval", "retry_delay", "smtp_timeout", "max_attempts", "batch_size",
};

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

bool knownKey(const std::string& key)
{
    return std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end();
}

std::map<std::string, std::string> readFile(const std::string& path)
{
    std::map<std::string, std::string> values;
    std::ifstream in(path);
    if (!in)
        throw SettingsError("cannot read the settings file " + path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string text = trimmed(line);
        if (text.empty() || text.front() == '#')
            continue;
        const auto equals = text.find('=');
        const std::string key = equals == std::string::npos ? text : trimmed(text.substr(0, equals));
        if (equals == std::string::npos || !knownKey(key))
            throw SettingsError(path + ", line " + std::to_string(number) + ": unknown setting \"" + key + "\"");
        values[key] = trimmed(text.substr(equals + 1));
    }
    return values;
}

int positiveNumber(const std::map<std::string, std::string>& values, const std::string& key, int fallback,
                   int minimum = 1)
{
    const auto found = values.find(key);
    if (found == values.end() || found->second.empty())
        return fallback;
    int number = 0;
    const auto& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < minimum)
        throw SettingsError(key + " must be a whole number of at least " + std::to_string(minimum));
    return number;
}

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

void resolveServer(const std::map<std::string, std::string>& values, Settings& settings)
{
    const auto value = [&](const char* key) {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    };
    settings.tls = tlsMode(value("smtp_tls"));
    settings.smtpUrl = value("smtp_url");
    if (settings.smtpUrl.empty()) {
        const std::string host = value("smtp_host");
        if (host.empty())
            throw SettingsError("no SMTP server: set smtp_url or smtp_host");
        const int defaultPort = settings.tls == TlsMode::Ssl ? 465 : settings.tls == TlsMode::StartTls ? 587 : 25;
        const int port = positiveNumber(values, "smtp_port", defaultPort);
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
    std::map<std::string, std::string> values;
    if (!file.empty())
        values = readFile(file);
    for (const char* key : kKeys) {
        std::string variable = "KOLMO_MAILER_";
        for (const char* c = key; *c; ++c)
            variable += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        if (const char* value = environment(variable.c_str()))
            values[key] = trimmed(value);
    }
    const auto value = [&](const char* key) {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    };

    Settings settings;
    settings.database = value("database");
    settings.user = value("smtp_user");
    settings.password = value("smtp_password");
    settings.caFile = value("smtp_ca_file");
    settings.sender = value("sender");
    settings.pollInterval = std::chrono::seconds(positiveNumber(values, "poll_interval", 60));
    settings.retryDelay = std::chrono::seconds(positiveNumber(values, "retry_delay", 300, 0));
    settings.smtpTimeout = std::chrono::seconds(positiveNumber(values, "smtp_timeout", 60));
    settings.maxAttempts = positiveNumber(values, "max_attempts", 5);
    settings.batchSize = positiveNumber(values, "batch_size", 10);
    resolveServer(values, settings);
    return settings;
}

}  // namespace mailer
