/*
 * Keeps one table of texts per INI section and looks keys up in the table of the selected
 * language.
 */
#include "grid_localizer.h"

#include <QSettings>

void GridLocalizer::loadFromFile(const QString& fileName)
{
    QSettings file(fileName, QSettings::IniFormat);
    texts_.clear();
    int index = 0;
    for (const QString& section : file.childGroups()) {
        file.beginGroup(section);
        // Sections are numbered from 1 in the order childGroups() returns them.
        QHash<QString, QString>& texts = texts_[++index];
        for (const QString& key : file.childKeys())
            texts.insert(key, file.value(key).toString());
        file.endGroup();
    }
}

QString GridLocalizer::text(const QString& key, const QString& fallback) const
{
    if (!active_)
        return fallback;
    // A language without a section yields an empty table, hence the fallback.
    return texts_.value(language_).value(key, fallback);
}
