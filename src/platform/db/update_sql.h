#pragma once

#include <QStringList>

namespace db {

// The statements that write a cached change back. They name the row's fields as parameters:
// :FIELD is the new value, :OLD_FIELD the value the row had in the database.
struct UpdateSql {
    QStringList insertSql;
    QStringList modifySql;
    QStringList deleteSql;
};

}  // namespace db
