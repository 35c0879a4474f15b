#pragma once

#include <QStringList>

namespace platform {

// A fixed statement kept as a .sql file compiled into the program (":/sql/<subsystem>/<name>.sql"),
// as SQL lines. Throws platform::Error when there is no such resource.
QStringList sqlResource(const QString& path);

// Every statement compiled into the program, by resource path (for the test that prepares them).
QStringList sqlResources();

}  // namespace platform
