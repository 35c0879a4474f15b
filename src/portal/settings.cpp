/*
 * Builds the portal's settings from the file and the environment, and refuses values it cannot
 * start with. readSettings() collects the values of the known keys. Each one then replaces the
 * default that a fresh Settings already holds, and the required texts are checked at the end.
 */
#include "settings.h"

#include <array>

namespace portal {

namespace {

// A new setting needs its key here as well as a line in loadSettings().
constexpr std::array kKeys = {
    "listen_address", "listen_port", "database",    "user",    "password",
    "token_secret",   "token_days",  "connections", "threads", "attempts_per_minute",
};

}  // namespace

Settings loadSettings(const std::string& file, const Environment& environment)
{
    const settingsfile::Values values = settingsfile::readSettings(file, kKeys, "KOLMO_PORTAL_", environment);
    const auto text = [&](const char* key, const std::string& fallback = {}) { return settingsfile::text(values, key, fallback); };

    Settings settings;
    settings.listenAddress = text("listen_address", settings.listenAddress);
    settings.listenPort = settingsfile::wholeNumber(values, "listen_port", settings.listenPort, 0);
    // 65535 is the highest TCP port; 65536 is refused here.
    if (settings.listenPort > 65535)
        throw SettingsError("listen_port must be at most 65535");
    settings.database = text("database");
    settings.user = text("user");
    settings.password = text("password");
    settings.tokenSecret = text("token_secret");
    settings.tokenDays = settingsfile::wholeNumber(values, "token_days", settings.tokenDays, 1);
    settings.connections = settingsfile::wholeNumber(values, "connections", settings.connections, 1);
    settings.threads = settingsfile::wholeNumber(values, "threads", settings.threads, 1);
    settings.attemptsPerMinute = settingsfile::wholeNumber(values, "attempts_per_minute", settings.attemptsPerMinute, 1);
    // These two have no default, so a missing key and an empty value are refused alike.
    if (settings.user.empty() || settings.password.empty())
        throw SettingsError("user and password of the token address are required");
    if (settings.tokenSecret.size() < 32)
        throw SettingsError("token_secret must have at least 32 characters");
    return settings;
}

}  // namespace portal
