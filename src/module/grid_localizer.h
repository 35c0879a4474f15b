#pragma once

#include <QHash>
#include <QString>

// Translations of the grids' own texts, read from an INI file with one section per language
// ("[Portuguese]", "[Spanish]", "[English]") of key=text lines.
class GridLocalizer {
public:
    void loadFromFile(const QString& fileName);
    // 1-based language index into the file's sections.
    void setLanguage(int index) { language_ = index; }
    int language() const { return language_; }
    void setActive(bool active) { active_ = active; }
    bool isActive() const { return active_; }
    // The text for a key in the selected language; the given one when inactive or missing.
    QString text(const QString& key, const QString& fallback) const;

private:
    QHash<int, QHash<QString, QString>> texts_;
    int language_ = 1;
    bool active_ = false;
};
