#pragma once

#include <memory>

struct pg_result;

namespace db {

// A libpq result, cleared (PQclear) when it goes out of scope.
using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

}  // namespace db
