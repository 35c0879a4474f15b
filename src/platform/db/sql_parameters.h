#pragma once

#include <QString>
#include <QStringList>

namespace db {

// A statement with named parameters (:name) turned into one with positional ones ($1, $2...).
// "::" stands for a literal colon; strings, quoted identifiers, comments and dollar-quoted
// bodies are copied untouched. A name used twice gets one position. Names compare without
// regard to letter case and keep the spelling of their first use.
struct ParsedSql {
    QString text;
    QStringList names;
};

ParsedSql parseSql(const QString& sql);

// The parameter names of a statement, in order of first use.
QStringList parameterNames(const QString& sql);

}  // namespace db
