/*
 * Allocates and grows the storage behind the table: a text block, replaced by a larger one when
 * full, and an array of offsets into it whose size is fixed at construction.
 */
#include "row_table.h"

#include "platform/errors.h"

#include <algorithm>
#include <libpq-fe.h>
#include <limits>

namespace db {

RowTable::RowTable(Result columns, int rows)
    : columns_(std::move(columns)), fields_(PQnfields(columns_.get())), rows_(rows), cells_(static_cast<size_t>(rows) * fields_)
{
    starts_ = std::make_unique_for_overwrite<unsigned[]>(cells_ + 1);
    starts_[0] = 0;
    grow(cells_ * 8);
}

void RowTable::grow(size_t size)
{
    // The offsets in starts_ are unsigned, so the end of the text must fit in one.
    if (used_ + size > std::numeric_limits<unsigned>::max())
        throw platform::Error(QStringLiteral("Memória insuficiente para guardar as linhas."));
    // With 78 of 80 bytes used, 5 more give a room of 160.
    const size_t room = std::max(2 * room_, used_ + size);
    auto texts = std::make_unique_for_overwrite<char[]>(room);
    if (used_)
        std::memcpy(texts.get(), texts_.get(), used_);
    texts_ = std::move(texts);
    room_ = room;
}

void RowTable::tooManyValues()
{
    throw platform::Error(QStringLiteral("Valor além das linhas da tabela."));
}

}  // namespace db
