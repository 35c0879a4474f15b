#include "settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>

namespace portal {

namespace {

constexpr std::array kKeys = {
    "listen_address", "listen_port", "database",    "user",    "password",
    "token_secret",   "token_days",  "connections", "threads", "attempts_per_minute",
};

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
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
        const std::string key = trimmed(text.substr(0, equals));
        if (equals == std::string::npos || std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
            throw SettingsError(path + ", line " + std::to_string(number) + ": unknown setting \"" + key + "\"");
        values[key] = trimmed(text.substr(equals + 1));
    }
    return values;
}

int number(const std::map<std::string, std::string>& values, const std::string& key, int fallback, int minimum)
{
    const auto found = values.find(key);
    if (found == values.end() || found->second.empty())
        return fallback;
    int value = 0;
    const auto& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum)
        throw SettingsError(key + " must be a whole number of at least " + std::to_string(minimum));
    return value;
}

}  // namespace

Settings loadSettings(const std::string& file, const Environment& environment)
{
    std::map<std::string, std::string> values;
    if (!file.empty())
        values = readFile(file);
    for (const char* key : kKeys) {
        std::string variable = "KOLMO_PORTAL_";
        for (const char* c = key; *c; ++c)
            variable += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        if (const char* value = environment(variable.c_str()))
            values[key] = trimmed(value);
    }
    const auto text = [&](const char* key, const std::string& fallback = {}) {
        const auto found = values.find(key);
        return found == values.end() || found->second.empty() ? fallback : found->second;
    };

    Settings settings;
    settings.listenAddress = text("listen_address", settings.listenAddress);
    settings.listenPort = number(values, "listen_port", settings.listenPort, 0);
    if (settings.listenPort > 65535)
        throw SettingsError("listen_port must be at most 65535");
    settings.database = text("database");
    settings.user = text("user");
    settings.password = text("password");
    settings.tokenSecret = text("token_secret");
    settings.tokenDays = number(values, "token_days", settings.tokenDays, 1);
    settings.connections = number(values, "connections", settings.connections, 1);
    settings.threads = number(values, "threads", settings.threads, 1);
    settings.attemptsPerMinute = number(values, "attempts_per_minute", settings.attemptsPerMinute, 1);
    if (settings.user.empty() || settings.password.empty())
        throw SettingsError("user and password of the token address are required");
    if (settings.tokenSecret.size() < 32)
        throw SettingsError("token_secret must have at least 32 characters");
    return settings;
}

}  // namespace portal
