#pragma once

#include <QString>

namespace platform {

// Settings of an installation (server names, credentials, addresses). They come from the
// settings file named by KOLMO_SETTINGS, else <config dir>/kolmo-compras/settings.ini, and an
// environment variable KOLMO_<GROUP>_<KEY> (upper case) overrides the file: "database/password"
// is KOLMO_DATABASE_PASSWORD. Secrets live here, never in the source.
QString setting(const QString& key, const QString& defaultValue = {});

}  // namespace platform
