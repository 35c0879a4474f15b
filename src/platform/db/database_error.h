#pragma once

#include "platform/errors.h"

namespace db {

// An error reported by the database server (or the connection to it).
// message() is the raw text: "<SQLSTATE>: <message>" followed by "KEY: value" lines for the
// detail, hint, constraint, table and column the server named. The server-side translator of
// error messages reads those keys; nothing parses the prose.
class DatabaseError : public platform::Error {
public:
    struct Parts {
        QString sqlState;
        QString primary;
        QString detail;
        QString hint;
        QString constraint;
        QString table;
        QString column;
    };

    explicit DatabaseError(Parts parts);

    const Parts& parts() const { return parts_; }
    const QString& sqlState() const { return parts_.sqlState; }

    static QString rawText(const Parts& parts);

private:
    Parts parts_;
};

}  // namespace db
