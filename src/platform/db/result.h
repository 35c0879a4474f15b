#pragma once

#include <memory>

struct pg_result;

namespace db {

// A libpq result, cleared (PQclear) when it goes out of scope.
using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

// A value as the server's text: data is null for a null.
struct ValueText {
    const char* data = nullptr;
    int length = 0;
};

// The value at a row and column of a result.
ValueText valueText(const pg_result* result, int row, int column);

}  // namespace db
