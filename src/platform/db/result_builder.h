#pragma once

#include "connection.h"

#include <QByteArray>
#include <vector>

namespace db {

// A result made on this side, in the same form as one the server sends, so that a query can
// take rows assembled from other results (a pivot, say). Columns first, then rows; a value is
// the server's text form and stays null until set.
//
//     ResultBuilder builder;
//     builder.addColumn("codigo", PQftype(source, 0), PQfmod(source, 0));
//     const int row = builder.addRow();
//     builder.set(row, 0, PQgetvalue(source, 0, 0), PQgetlength(source, 0, 0));
//     Result result = builder.take();
class ResultBuilder {
public:
    ResultBuilder();

    // Adds a column (type and modifier as PQftype and PQfmod give them); before the first row.
    void addColumn(const QByteArray& name, unsigned int typeOid, int modifier);
    int columnCount() const { return static_cast<int>(names_.size()); }
    // Appends a row of nulls; returns its number.
    int addRow();
    // Sets a value of a row already added (the bytes are copied).
    void set(int row, int column, const char* value, int length);
    // Sets a value of a row already added to a value of another result; a null stays null.
    void copy(int row, int column, const pg_result* source, int sourceRow, int sourceColumn);
    Result take();

private:
    void fixColumns();

    Result result_;
    std::vector<QByteArray> names_;
    std::vector<unsigned int> types_;
    std::vector<int> modifiers_;
    bool columnsFixed_ = false;
    int rows_ = 0;
};

// The given rows of a result, with its first `columns` columns (all when -1), as a result of
// their own.
Result copyRows(const pg_result* source, const std::vector<int>& rows, int columns = -1);

}  // namespace db
