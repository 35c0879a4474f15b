#include "result.h"

#include <libpq-fe.h>

namespace db {

ValueText valueText(const pg_result* result, int row, int column)
{
    // Only an empty text can be a null, so most values are read without asking.
    const int length = PQgetlength(result, row, column);
    if (length == 0 && PQgetisnull(result, row, column))
        return {};
    return {PQgetvalue(result, row, column), length};
}

}  // namespace db
