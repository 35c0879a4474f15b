/*
 * Overloads of PrintTo that GoogleTest picks up when it has to show a Qt value; each turns the
 * value into text and streams it.
 */
#pragma once

// Lets GoogleTest print Qt values readably in failure messages.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

// Lookup goes by the argument's type, so the overloads must sit in the namespace Qt's own types
// are in.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']'; }
inline void PrintTo(const QDateTime& d, std::ostream* os) { *os << d.toString(Qt::ISODateWithMs).toStdString(); }
inline void PrintTo(const QVariant& v, std::ostream* os) { *os << "QVariant(" << (v.isValid() ? v.typeName() : "null") << ", " << v.toString().toStdString() << ')'; }
QT_END_NAMESPACE
