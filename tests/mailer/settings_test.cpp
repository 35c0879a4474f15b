// The dispatcher's settings: where the SMTP server is, how it is reached, and what is refused.
#include "mailer/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace mailertest {
namespace {

// Settings are loaded from a map in place of the process environment, so cases cannot disturb each
// other or depend on the machine.
mailer::Settings load(const std::map<std::string, std::string>& variables)
{
    // A missing name gives a null pointer, as getenv does, which keeps "not set" apart from "set
    // to empty". The returned text belongs to the map, which outlives the call.
    return mailer::loadSettings({}, [&](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    });
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct ServerCase {
    const char* name;
    std::map<std::string, std::string> variables;
    const char* url;
    mailer::TlsMode tls;
};

class SmtpServerSettings : public ::testing::TestWithParam<ServerCase> {};

TEST_P(SmtpServerSettings, NameTheServerAndHowItIsReached)
{
    const mailer::Settings settings = load(GetParam().variables);
    // The URL is compared as whole text, so scheme, host and port must all match, including a port
    // that was filled in.
    EXPECT_EQ(settings.smtpUrl, GetParam().url);
    EXPECT_EQ(settings.tls, GetParam().tls);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SmtpServerSettings,
    ::testing::Values(
        ServerCase{"HostAlone", {{"KOLMO_MAILER_SMTP_HOST", "mail.example"}}, "smtp://mail.example:25", mailer::TlsMode::None},
        ServerCase{"StartTlsOnTheSubmissionPort",
                   {{"KOLMO_MAILER_SMTP_HOST", "mail.example"}, {"KOLMO_MAILER_SMTP_TLS", "starttls"}},
                   "smtp://mail.example:587", mailer::TlsMode::StartTls},
        ServerCase{"SslWithItsOwnScheme",
                   {{"KOLMO_MAILER_SMTP_HOST", "mail.example"}, {"KOLMO_MAILER_SMTP_TLS", "ssl"},
                    {"KOLMO_MAILER_SMTP_PORT", "2465"}},
                   "smtps://mail.example:2465", mailer::TlsMode::Ssl},
        ServerCase{"AnSmtpsUrlMeansSsl", {{"KOLMO_MAILER_SMTP_URL", "smtps://mail.example"}}, "smtps://mail.example",
                   mailer::TlsMode::Ssl},
        ServerCase{"ALoginToThisMachineMayGoWithoutTls",
                   {{"KOLMO_MAILER_SMTP_URL", "smtp://127.0.0.1:8025"}, {"KOLMO_MAILER_SMTP_USER", "kolmo"}},
                   "smtp://127.0.0.1:8025", mailer::TlsMode::None}),
    [](const auto& info) { return std::string(info.param.name); });

// Here named is a fragment that must occur in the error message, not the whole message.
struct RefusedCase {
    const char* name;
    std::map<std::string, std::string> variables;
    const char* named;  // what the message names
};

class RefusedSettings : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSettings, AreRefusedNamingTheKeyNotTheValue)
{
    try {
        load(GetParam().variables);
        // Reached only when load() accepted the settings. An exception of another type is not
        // caught here, and GoogleTest reports it as a failure.
        FAIL() << "accepted";
    } catch (const mailer::SettingsError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos) << error.what();
        // Every refused case plants this word as a value, be it a password, a TLS mode, a number
        // or a host, so finding it means the message repeated its input.
        EXPECT_EQ(std::string(error.what()).find("segredo"), std::string::npos) << error.what();
    }
}

// Each case is otherwise complete enough to fail for one reason. With a remote host and a login
// but no TLS mode, the message is expected to name the modes that would do, "starttls or ssl",
// instead of a key.
INSTANTIATE_TEST_SUITE_P(
    Settings, RefusedSettings,
    ::testing::Values(
        RefusedCase{"NoServer", {{"KOLMO_MAILER_SMTP_PASSWORD", "segredo"}}, "smtp_host"},
        RefusedCase{"APasswordInTheClearToAnotherMachine",
                    {{"KOLMO_MAILER_SMTP_HOST", "mail.example"}, {"KOLMO_MAILER_SMTP_USER", "kolmo"},
                     {"KOLMO_MAILER_SMTP_PASSWORD", "segredo"}},
                    "starttls or ssl"},
        RefusedCase{"AnUnknownTlsMode", {{"KOLMO_MAILER_SMTP_HOST", "mail.example"}, {"KOLMO_MAILER_SMTP_TLS", "segredo"}},
                    "smtp_tls"},
        RefusedCase{"NotANumber", {{"KOLMO_MAILER_SMTP_HOST", "mail.example"}, {"KOLMO_MAILER_MAX_ATTEMPTS", "segredo"}},
                    "max_attempts"},
        RefusedCase{"AnotherScheme", {{"KOLMO_MAILER_SMTP_URL", "http://segredo"}}, "smtp_url"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mailertest
