#pragma once

#include "result.h"

#include <cstring>
#include <memory>

namespace db {

// Rows kept on this side, without the result they were read from: the values' texts, as the
// server sent them, in one block. A query reads a laid-out result's rows from one (RowLayout
// makes it), so a wide map keeps only what it shows.
class RowTable {
public:
    RowTable(Result columns, int rows);

    // Appends the next value, row by row and column by column (data null for a null). A wide map
    // appends millions: the common case is a copy and two additions.
    void append(const char* data, int length)
    {
        if (appended_ == cells_)
            tooManyValues();
        if (data) {
            const size_t size = static_cast<size_t>(length) + 1;
            if (used_ + size > room_)
                grow(size);
            char* to = texts_.get() + used_;
            std::memcpy(to, data, size - 1);
            to[size - 1] = '\0';
            used_ += size;
        }
        starts_[++appended_] = static_cast<unsigned>(used_);
    }

    int rowCount() const { return rows_; }
    // The columns' names and types, as a result without rows.
    const pg_result* columns() const { return columns_.get(); }
    ValueText text(int row, int column) const
    {
        const size_t i = static_cast<size_t>(row) * fields_ + column;
        if (starts_[i + 1] == starts_[i])
            return {};
        return {texts_.get() + starts_[i], static_cast<int>(starts_[i + 1] - starts_[i]) - 1};
    }

private:
    // Makes room for size more bytes of text (twice the room, or what they need).
    void grow(size_t size);
    [[noreturn]] static void tooManyValues();

    Result columns_;
    int fields_ = 0;
    int rows_ = 0;
    size_t cells_ = 0;
    size_t appended_ = 0;
    // Each value's text followed by a NUL; a null takes no room at all (an empty text takes its
    // NUL), so a value is null when it ends where it starts.
    std::unique_ptr<char[]> texts_;
    size_t room_ = 0;
    size_t used_ = 0;
    // Where each value starts in texts_, and where the last ends: cells_ + 1 of them, made whole
    // as the values come.
    std::unique_ptr<unsigned[]> starts_;
};

}  // namespace db
