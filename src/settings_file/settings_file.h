#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

namespace settingsfile {

// A setting at fault; the text names the key, never its value.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a variable of the environment is read (std::getenv in the programs, a table in tests).
using Environment = std::function<const char*(const char*)>;
using Values = std::map<std::string, std::string>;

// The "key = value" lines of the file, when a path is given ("#" starts a comment line, blank
// lines are skipped), then a variable <prefix><KEY> of the environment over each key. A key not
// in `keys` is refused with its file and line.
Values readSettings(const std::string& file, std::span<const char* const> keys, const std::string& prefix,
                    const Environment& environment);

// The key's value; the fallback when it is unset or empty.
std::string text(const Values& values, const std::string& key, const std::string& fallback = {});

// The key's whole number of at least `minimum`; the fallback when it is unset or empty.
int wholeNumber(const Values& values, const std::string& key, int fallback, int minimum);

}  // namespace settingsfile
