#pragma once

#include <QString>
#include <libpq-fe.h>

// The purchasing module loaded with dlopen, and its three entry points.
class ModuleLibrary {
public:
    explicit ModuleLibrary(const QString& path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    void (*DBSync)(void*, PGconn*, void*) = nullptr;
    void (*Ex_F_CotacaoCompra)(void*, unsigned char) = nullptr;
    void (*LibExit)() = nullptr;

private:
    void* handle_ = nullptr;
};
