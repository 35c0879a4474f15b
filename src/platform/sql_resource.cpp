/*
 * Reads SQL files from the program's resources, keeping the lines of each in a cache that all
 * threads share, and lists the files there.
 */
#include "sql_resource.h"

#include "errors.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMutex>

namespace platform {

// The statements are built into the program and never change: each is read once per run.
QStringList sqlResource(const QString& path)
{
    static QMutex mutex;
    static QHash<QString, QStringList> read;
    // Held during the read too, so two threads never fill the cache together.
    const QMutexLocker lock(&mutex);
    if (const auto found = read.constFind(path); found != read.constEnd())
        return *found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Instrução %1 não encontrada").arg(path));
    QString text = QString::fromUtf8(file.readAll());
    // Final newlines would otherwise become empty statement lines.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return read[path] = text.split(QLatin1Char('\n'));
}

QStringList sqlResources()
{
    QStringList paths;
    QDirIterator it(QStringLiteral(":/sql"), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    // QDirIterator promises no order.
    paths.sort();
    return paths;
}

}  // namespace platform
