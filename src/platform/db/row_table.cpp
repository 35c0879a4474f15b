#include "row_table.h"

#include "platform/errors.h"

#include <libpq-fe.h>
#include <limits>

namespace db {

RowTable::RowTable(Result columns, int rows) : columns_(std::move(columns)), fields_(PQnfields(columns_.get())), rows_(rows)
{
    const size_t cells = static_cast<size_t>(rows) * fields_;
    starts_.reserve(cells + 1);
    nulls_.reserve(cells);
    texts_.reserve(cells * 8);
    starts_.push_back(0);
}

void RowTable::append(const char* data, int length)
{
    if (nulls_.size() >= static_cast<size_t>(rows_) * fields_)
        throw platform::Error(QStringLiteral("Valor além das linhas da tabela."));
    nulls_.push_back(data == nullptr);
    if (data) {
        if (texts_.size() + length + 1 > std::numeric_limits<unsigned>::max())
            throw platform::Error(QStringLiteral("Memória insuficiente para guardar as linhas."));
        texts_.append(data, static_cast<size_t>(length));
        texts_.push_back('\0');
    }
    starts_.push_back(static_cast<unsigned>(texts_.size()));
}

}  // namespace db
