/*
 * Loads the library, looks up its three entry points by name, and unloads it on destruction; the
 * pointers are valid only during the object's life.
 */
#include "module_library.h"

#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace {

template <class Function>
void bind(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function)
        throw std::runtime_error(std::string("the module does not export ") + name);
}

}  // namespace

ModuleLibrary::ModuleLibrary(const QString& path)
{
    // RTLD_NOW makes an unresolved function fail here instead of at its first call.
    handle_ = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw std::runtime_error(dlerror());
    try {
        bind(handle_, "DBSync", DBSync);
        bind(handle_, "Ex_F_CotacaoCompra", Ex_F_CotacaoCompra);
        bind(handle_, "LibExit", LibExit);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // closed here.
        dlclose(handle_);
        throw;
    }
}

ModuleLibrary::~ModuleLibrary() { dlclose(handle_); }
