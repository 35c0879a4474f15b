// The portal's settings: required secrets, numbers, the environment over the file.
#include "portal/settings.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace {

using portal::loadSettings;
using portal::SettingsError;

// A lookup with the manner of getenv: nullptr for a variable that is not set, "" for one set to
// nothing. The map is captured by copy, so the pointers returned stay valid as long as the
// function object that gave them.
std::function<const char*(const char*)> environment(const std::map<std::string, std::string>& variables)
{
    return [variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

// Enough for the settings to load; each test copies it and changes or adds one variable.
const std::map<std::string, std::string> kRequired = {
    {"KOLMO_PORTAL_USER", "portal"},
    {"KOLMO_PORTAL_PASSWORD", "senha"},
    {"KOLMO_PORTAL_TOKEN_SECRET", std::string(32, 'k')},
};

TEST(PortalSettings, TheEnvironmentOverridesTheFileKeyByKey)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("portal.conf").toStdString();
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // loadSettings reads it.
    std::ofstream(path) << "# portal\nlisten_port = 8091\ndatabase = dbname=a\nconnections = 4\n";
    auto variables = kRequired;
    variables["KOLMO_PORTAL_DATABASE"] = "dbname=b";
    const portal::Settings settings = loadSettings(path, environment(variables));
    EXPECT_EQ(settings.listenPort, 8091);
    EXPECT_EQ(settings.database, "dbname=b");
    EXPECT_EQ(settings.connections, 4);
    // Neither the file nor the environment gives the address, so this is the default.
    EXPECT_EQ(settings.listenAddress, "127.0.0.1");
}

struct Refused {
    const char* variable;
    const char* value;
    const char* message;
};

class PortalSettingsRefused : public testing::TestWithParam<Refused> {};

TEST_P(PortalSettingsRefused, NamesTheKeyAndNeverTheValue)
{
    auto variables = kRequired;
    variables[GetParam().variable] = GetParam().value;
    try {
        loadSettings({}, environment(variables));
        // Reached only if loadSettings did not throw. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "accepted";
    } catch (const SettingsError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
        // An empty value would be found at the start of whatever message is given, so the empty
        // password skips this check.
        if (*GetParam().value) {
            EXPECT_EQ(std::string(error.what()).find(GetParam().value), std::string::npos) << error.what();
        }
    }
}

// The message expected is the key's name as the file writes it, without the variable's prefix.
// 70000 is above 65535, the highest port.
INSTANTIATE_TEST_SUITE_P(Cases, PortalSettingsRefused,
                         testing::Values(Refused{"KOLMO_PORTAL_TOKEN_SECRET", "curto-demais", "token_secret"},
                                         Refused{"KOLMO_PORTAL_PASSWORD", "", "password"},
                                         Refused{"KOLMO_PORTAL_LISTEN_PORT", "70000", "listen_port"},
                                         Refused{"KOLMO_PORTAL_CONNECTIONS", "0", "connections"},
                                         Refused{"KOLMO_PORTAL_TOKEN_DAYS", "dez", "token_days"}));

}  // namespace
