/*
 * Builds one map of settings from an optional "key = value" file and from environment variables,
 * then hands out single values from it as text or as a checked number. The file is read first and
 * the environment second, so a variable wins over a line. The two readers look only at the map,
 * and both treat an empty value like a missing key.
 */
#include "settings_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

namespace settingsfile {

namespace {

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

Values readSettings(const std::string& file, std::span<const char* const> keys, const std::string& prefix,
                    const Environment& environment)
{
    const auto known = [&](const std::string& key) {
        return std::find_if(keys.begin(), keys.end(), [&](const char* k) { return key == k; }) != keys.end();
    };
    Values values;
    if (!file.empty()) {
        std::ifstream in(file);
        if (!in)
            throw SettingsError("cannot read the settings file " + file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string text = trimmed(line);
            if (text.empty() || text.front() == '#')
                continue;
            // Only the first '=' splits the line: "a = b = c" gives key "a" and value "b = c". A
            // key repeated further down overwrites the earlier value.
            const auto equals = text.find('=');
            const std::string key = equals == std::string::npos ? text : trimmed(text.substr(0, equals));
            if (equals == std::string::npos || !known(key))
                throw SettingsError(file + ", line " + std::to_string(number) + ": unknown setting \"" + key + "\"");
            values[key] = trimmed(text.substr(equals + 1));
        }
    }
    for (const char* key : keys) {
        std::string variable = prefix;
        // Prefix "APP_" and key "port" look up "APP_PORT". The cast matters because toupper is
        // undefined for negative char values.
        for (const char* c = key; *c; ++c)
            variable += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        // A variable that is set but empty still replaces the file's value, after which the
        // readers give their fallback.
        if (const char* value = environment(variable.c_str()))
            values[key] = trimmed(value);
    }
    return values;
}

std::string text(const Values& values, const std::string& key, const std::string& fallback)
{
    const auto found = values.find(key);
    return found == values.end() || found->second.empty() ? fallback : found->second;
}

int wholeNumber(const Values& values, const std::string& key, int fallback, int minimum)
{
    const std::string value = text(values, key);
    if (value.empty())
        return fallback;
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The end check refuses trailing text such as "12x", and an overflow arrives as an error. The
    // fallback returned above is not held to the minimum.
    if (error != std::errc() || end != value.data() + value.size() || number < minimum)
        throw SettingsError(key + " must be a whole number of at least " + std::to_string(minimum));
    return number;
}

}  // namespace settingsfile
