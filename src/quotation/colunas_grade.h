#pragma once

#include <span>

namespace ui { class DbGrid; }

// One read-only column of a dialog's grid: its field, its title (translated in the Cotacao
// context), its width and, for numbers, its display format.
struct ColunaGrade {
    const char* campo;
    const char* titulo;
    int largura;
    const char* formato = nullptr;
};

// The grid's columns in the given order, named after their fields.
void montaColunas(ui::DbGrid& grade, std::span<const ColunaGrade> colunas);
// Their titles in the current language (on creation and on each language change).
void tituloColunas(ui::DbGrid& grade, std::span<const ColunaGrade> colunas);
