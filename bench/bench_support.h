#pragma once

// What the benchmark programs share: arguments, timing, and the 2,000-row listing both report
// benchmarks render.

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>

namespace bench {

// The index-th command-line argument, empty when absent.
inline QString argument(int argc, char** argv, int index)
{
    return argc > index ? QString::fromUtf8(argv[index]) : QString();
}

// Widgets and fonts without a display, unless the caller chose a platform.
inline void preferOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The best wall-clock time of a few runs, in seconds.
inline double bestSeconds(const std::function<void()>& run, int runs = 5)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

inline double secondsSince(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A listing of 2,000 materials: its statement and its eight columns.
inline const char* const kListingStatement =
    "select g as codigo, 'MATERIAL DE CONSUMO ' || g as descricao, 'UN' as unidade, g * 0.75 as quantidade,"
    "       g * 12.3456 as preco, g * 9.2592 as total, date '2026-01-01' + g % 365 as entrega, g % 97 as grupo"
    "  from generate_series(1, 2000) g";

struct ListingColumn {
    const char* caption;
    const char* field;
    int width;
    const char* format;
};

inline const ListingColumn kListingColumns[] = {
    {"Código", "codigo", 60, ""},          {"Descrição", "descricao", 200, ""}, {"Und", "unidade", 30, ""},
    {"Quantidade", "quantidade", 75, ",0.00"}, {"Preço", "preco", 80, ",0.00"},   {"Total", "total", 90, ",0.00"},
    {"Entrega", "entrega", 70, "dd/mm/yyyy"}, {"Grupo", "grupo", 50, "0"}};

}  // namespace bench
