/*
 * Builds a grid's columns from a table of descriptions and captions them by position, so both
 * functions need the same table in the same order, on a grid that had no columns before.
 */
#include "colunas_grade.h"

#include "platform/widgets/db_grid.h"
#include "translation.h"

void montaColunas(ui::DbGrid& grade, std::span<const ColunaGrade> colunas)
{
    for (const ColunaGrade& c : colunas)
        grade.addColumn({.name = QLatin1String(c.campo),
                         .fieldName = QLatin1String(c.campo),
                         .width = c.largura,
                         .displayFormat = c.formato ? QLatin1String(c.formato) : QString()});
}

void tituloColunas(ui::DbGrid& grade, std::span<const ColunaGrade> colunas)
{
    for (std::size_t i = 0; i < colunas.size(); ++i)
        grade.setColumnCaption(static_cast<int>(i), Cotacao::tr(colunas[i].titulo));
}
