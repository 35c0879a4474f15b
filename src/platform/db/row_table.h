#pragma once

#include "result.h"

#include <string>
#include <vector>

namespace db {

// Rows kept on this side, without the result they were read from: the values' texts, as the
// server sent them, in one block. A query reads a laid-out result's rows from one (RowLayout
// makes it), so a wide map keeps only what it shows.
class RowTable {
public:
    RowTable(Result columns, int rows);

    // Appends the next value, row by row and column by column (data null for a null).
    void append(const char* data, int length);

    int rowCount() const { return rows_; }
    // The columns' names and types, as a result without rows.
    const pg_result* columns() const { return columns_.get(); }
    ValueText text(int row, int column) const
    {
        const size_t i = static_cast<size_t>(row) * fields_ + column;
        if (nulls_[i])
            return {};
        return {texts_.data() + starts_[i], static_cast<int>(starts_[i + 1] - starts_[i]) - 1};
    }

private:
    Result columns_;
    int fields_ = 0;
    int rows_ = 0;
    std::string texts_;             // each value's text followed by a NUL
    std::vector<unsigned> starts_;  // where each value starts in texts_, and where the last ends
    std::vector<bool> nulls_;
};

}  // namespace db
