#pragma once

#include "settings_file/settings_file.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace portal {

// The usual size of a pool of database sessions: more sessions than the processors can run only
// make the saves wait for each other's locks and for the scheduler.
inline int twiceTheCores() { return 2 * static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// How the portal listens, reaches the database and guards its token address.
struct Settings {
    std::string listenAddress = "127.0.0.1";
    int listenPort = 8090;          // 0: any free port (the log says which)
    std::string database;           // libpq connection string of a member of kolmo_portal
    std::string user;               // basic authentication of the token address
    std::string password;           // never logged
    std::string tokenSecret;        // key of the tokens' stored hashes and of the forms' CSRF fields; never logged
    int tokenDays = 30;             // a token's longest life
    int connections = twiceTheCores();  // database sessions shared by the requests
    int threads = 64;               // requests served at once
    int attemptsPerMinute = 10;     // failed token or password attempts per client address
};

using SettingsError = settingsfile::SettingsError;
using Environment = settingsfile::Environment;

// Reads "key = value" lines from the file (when a path is given; "#" starts a comment line),
// then a variable KOLMO_PORTAL_<KEY> of the environment overrides each key. Keys: listen_address,
// listen_port, database, user, password, token_secret, token_days, connections, threads,
// attempts_per_minute. The token address's user and password and a token secret of at least 32
// characters are required. Throws SettingsError naming the key at fault (never its value).
Settings loadSettings(const std::string& file, const Environment& environment = &std::getenv);

}  // namespace portal
