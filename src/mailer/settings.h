#pragma once

#include "settings_file/settings_file.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

namespace mailer {

enum class TlsMode { None, StartTls, Ssl };

// How the dispatcher reaches the database and the SMTP server, and how it treats the queue.
struct Settings {
    std::string database;  // libpq connection string
    std::string smtpUrl;   // smtp://host:port or smtps://host:port
    TlsMode tls = TlsMode::None;
    std::string user;
    std::string password;  // never logged, never read from the database
    std::string caFile;    // certificates that sign the server's, when not the system's
    std::string sender;    // for rows without remetente
    std::chrono::seconds pollInterval{60};
    std::chrono::seconds retryDelay{300};
    std::chrono::seconds smtpTimeout{60};
    int maxAttempts = 5;
    int batchSize = 10;
};

using SettingsError = settingsfile::SettingsError;
using Environment = settingsfile::Environment;

// Reads "key = value" lines from the file (when a path is given; "#" starts a comment line),
// then a variable KOLMO_MAILER_<KEY> of the environment overrides each key. Keys: database,
// smtp_url or smtp_host and smtp_port, smtp_tls (none, starttls, ssl), smtp_user, smtp_password,
// smtp_ca_file, sender, poll_interval, retry_delay, smtp_timeout (seconds), max_attempts,
// batch_size. Throws SettingsError naming the key at fault (never its value).
Settings loadSettings(const std::string& file, const Environment& environment = &std::getenv);

}  // namespace mailer
