/*
 * Builds the program's own error and picks the text to show for an exception by its type.
 */
#include "errors.h"

#include "db/database_error.h"

namespace platform {

// utf8_ is kept so that what() can return a pointer valid as long as the error; message_ must stay
// declared before it.
Error::Error(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

QString messageOf(const std::exception& error)
{
    if (const auto* database = dynamic_cast<const db::DatabaseError*>(&error))
        return database->parts().primary;
    if (const auto* own = dynamic_cast<const Error*>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

}  // namespace platform
