/*
 * Builds the error's message from the server's separate parts, leaving out empty ones, and keeps
 * the parts for callers.
 */
#include "database_error.h"

namespace db {

// The base class is initialised first, so rawText() reads parts before they are moved into parts_.
DatabaseError::DatabaseError(Parts parts) : platform::Error(rawText(parts)), parts_(std::move(parts)) {}

QString DatabaseError::rawText(const Parts& parts)
{
    QString text = parts.sqlState.isEmpty() ? parts.primary : parts.sqlState + ": " + parts.primary;
    const auto add = [&text](const char* key, const QString& value) {
        if (!value.isEmpty())
            text += QLatin1Char('\n') + QLatin1String(key) + QLatin1String(": ") + value;
    };
    add("DETAIL", parts.detail);
    add("HINT", parts.hint);
    add("CONSTRAINT", parts.constraint);
    add("TABLE", parts.table);
    add("COLUMN", parts.column);
    return text;
}

}  // namespace db
