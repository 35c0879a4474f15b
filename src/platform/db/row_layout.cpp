/*
 * Turns a grid of row numbers into a table of values. The constructor checks the columns and
 * derives the number of groups, addRow() and setSource() record which result row each group reads,
 * and table() follows those numbers to copy the texts.
 */
#include "row_layout.h"

#include "result_builder.h"
#include "platform/errors.h"

#include <algorithm>
#include <cstring>
#include <libpq-fe.h>

namespace db {

RowLayout::RowLayout(std::shared_ptr<const pg_result> values, std::vector<Column> columns)
    : values_(std::move(values)), columns_(std::move(columns))
{
    const int fields = PQnfields(values_.get());
    for (const Column& c : columns_) {
        if (c.group < 0 || c.source < 0 || c.source >= fields)
            throw platform::Error(QStringLiteral("A coluna %1 lê fora do resultado.").arg(QString::fromUtf8(c.name)));
        // Columns in groups 0 and 2 alone give 3 groups: each row keeps a slot for group 1 though
        // no column reads it.
        groups_ = std::max(groups_, c.group + 1);
    }
}

int RowLayout::addRow()
{
    sources_.resize(sources_.size() + static_cast<size_t>(groups_), -1);
    return rows_++;
}

void RowLayout::setSource(int row, int group, int sourceRow)
{
    if (row < 0 || row >= rows_ || group < 0 || group >= groups_ || sourceRow < -1 || sourceRow >= PQntuples(values_.get()))
        throw platform::Error(QStringLiteral("Linha %1 do resultado fora do arranjo (linha %2, grupo %3).").arg(sourceRow).arg(row).arg(group));
    // Slots lie row by row: with 3 groups, row 2, group 1 is slot 7.
    sources_[static_cast<size_t>(row) * groups_ + group] = sourceRow;
}

RowTable RowLayout::table() const
{
    ResultBuilder names;
    for (const Column& c : columns_)
        names.addColumn(c.name, c.typeOid, c.modifier);
    // The table is sized for rows_ times the columns, so the loops below must append one value per
    // cell, nulls included, or later values would shift.
    RowTable table(names.take(), rows_);
    const pg_result* values = values_.get();
    std::vector<int> absentLength(columns_.size());
    for (size_t c = 0; c < columns_.size(); ++c)
        absentLength[c] = columns_[c].absent ? static_cast<int>(std::strlen(columns_[c].absent)) : 0;
    for (int r = 0; r < rows_; ++r) {
        const int* sources = sources_.data() + static_cast<size_t>(r) * groups_;
        for (size_t c = 0; c < columns_.size(); ++c) {
            const Column& column = columns_[c];
            const int source = sources[column.group];
            if (source < 0) {
                table.append(column.absent, absentLength[c]);
                continue;
            }
            // A null in a row that exists stays null; the absent text is not used for it.
            const ValueText value = valueText(values, source, column.source);
            table.append(value.data, value.length);
        }
    }
    return table;
}

}  // namespace db
