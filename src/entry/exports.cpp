// The module's three entry points, exported by name with C linkage. Errors propagate to the
// host's call.
#include "module_entry.h"

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))

MODULE_EXPORT void DBSync(void*, PGconn* handle, void*) { module_entry::dbSync(handle); }

MODULE_EXPORT void Ex_F_CotacaoCompra(void*, unsigned char modal) { module_entry::openPurchaseList(modal != 0); }

MODULE_EXPORT void LibExit() { module_entry::libExit(); }
