#include "result.h"

#include <cstring>
#include <libpq-fe.h>

namespace db {

ValueText valueText(const pg_result* result, int row, int column)
{
    // Only an empty text can be a null, so most values are read without asking. A value in text
    // form holds no NUL: its length is where its text ends.
    const char* data = PQgetvalue(result, row, column);
    if (*data == '\0' && PQgetisnull(result, row, column))
        return {};
    return {data, static_cast<int>(std::strlen(data))};
}

}  // namespace db
