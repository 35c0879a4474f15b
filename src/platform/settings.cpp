/*
 * Looks a setting up in the environment first, then in the INI file, then falls back to the
 * caller's default.
 */
#include "settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

QString settingsFile()
{
    // An empty variable counts as not given here.
    const QString named = qEnvironmentVariable("KOLMO_SETTINGS");
    if (!named.isEmpty())
        return named;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/kolmo-compras/settings.ini");
}

}  // namespace

QString setting(const QString& key, const QString& defaultValue)
{
    const QByteArray variable = "KOLMO_" + key.toUpper().replace(QLatin1Char('/'), QLatin1Char('_')).toLatin1();
    // Tests for presence, not content: a variable set to nothing still overrides the file with an
    // empty string.
    if (qEnvironmentVariableIsSet(variable.constData()))
        return qEnvironmentVariable(variable.constData());
    const QSettings file(settingsFile(), QSettings::IniFormat);
    return file.value(key, defaultValue).toString();
}

}  // namespace platform
