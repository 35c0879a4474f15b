#pragma once

#include <libpq-fe.h>

// What the three exports do. The load step runs at the first call into the module (see
// docs/architecture.md, "The module library").
namespace module_entry {

// Builds the global objects (and an application object when the host has none).
void load();
bool isLoaded();
void dbSync(PGconn* handle);
void openPurchaseList(bool modal);
void libExit();

}  // namespace module_entry
