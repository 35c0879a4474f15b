/*
 * Assembles a libpq result in memory, value by value. Column descriptions are gathered in vectors
 * and handed to libpq together by fixColumns(), which the first addRow() or take() runs, whichever
 * comes first; after that no column can be added. Rows then grow through addRow() and are filled
 * by set() or copy(). take() moves the result out, so a builder yields one result.
 */
#include "result_builder.h"

#include "platform/errors.h"

#include <algorithm>

namespace db {

ResultBuilder::ResultBuilder() : result_(PQmakeEmptyPGresult(nullptr, PGRES_TUPLES_OK), &PQclear)
{
    if (!result_)
        throw platform::Error(QStringLiteral("Memória insuficiente para montar o resultado."));
}

void ResultBuilder::addColumn(const QByteArray& name, unsigned int typeOid, int modifier)
{
    if (columnsFixed_)
        throw platform::Error(QStringLiteral("Colunas acrescentadas depois das linhas."));
    names_.push_back(name);
    types_.push_back(typeOid);
    modifiers_.push_back(modifier);
}

// libpq accepts the attributes of a result just once, so both callers test columnsFixed_ first.
// The names are copied into the result, and the format stays 0, which means text.
void ResultBuilder::fixColumns()
{
    std::vector<PGresAttDesc> columns(names_.size());
    for (size_t c = 0; c < names_.size(); ++c) {
        columns[c].name = names_[c].data();
        columns[c].typid = types_[c];
        columns[c].typlen = -1;
        columns[c].atttypmod = modifiers_[c];
    }
    if (!PQsetResultAttrs(result_.get(), static_cast<int>(columns.size()), columns.data()))
        throw platform::Error(QStringLiteral("Memória insuficiente para montar o resultado."));
    columnsFixed_ = true;
}

int ResultBuilder::addRow()
{
    if (!columnsFixed_)
        fixColumns();
    // A new row starts with every column null; the first column's null is set explicitly.
    if (!PQsetvalue(result_.get(), rows_, 0, nullptr, -1))
        throw platform::Error(QStringLiteral("Memória insuficiente para montar o resultado."));
    return rows_++;
}

void ResultBuilder::set(int row, int column, const char* value, int length)
{
    // The row test matters because PQsetvalue appends a tuple when given the row just past the
    // end, which would leave rows_ behind.
    if (row >= rows_ || column >= columnCount())
        throw platform::Error(QStringLiteral("Valor fora do resultado: linha %1, coluna %2.").arg(row).arg(column));
    if (!PQsetvalue(result_.get(), row, column, const_cast<char*>(value), value ? length : -1))
        throw platform::Error(QStringLiteral("Memória insuficiente para montar o resultado."));
}

void ResultBuilder::copy(int row, int column, const pg_result* source, int sourceRow, int sourceColumn)
{
    const ValueText value = valueText(source, sourceRow, sourceColumn);
    if (value.data)
        set(row, column, value.data, value.length);
}

Result ResultBuilder::take()
{
    if (!columnsFixed_)
        fixColumns();
    return std::move(result_);
}

// Rows come out in the order of the list, and a row listed twice comes out twice. Asking for 8
// columns of a 5-column source gives 5.
Result copyRows(const pg_result* source, const std::vector<int>& rows, int columns)
{
    const int count = columns < 0 ? PQnfields(source) : std::min(columns, PQnfields(source));
    ResultBuilder copy;
    for (int c = 0; c < count; ++c)
        copy.addColumn(PQfname(source, c), PQftype(source, c), PQfmod(source, c));
    for (const int r : rows) {
        const int row = copy.addRow();
        for (int c = 0; c < count; ++c)
            copy.copy(row, c, source, r, c);
    }
    return copy.take();
}

}  // namespace db
