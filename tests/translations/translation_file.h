#pragma once

#include <QList>
#include <QString>

// One message of a Qt Linguist translation file (.ts).
struct TranslatedText {
    QString context;
    QString source;
    QString disambiguation;  // the <comment> of the message
    QString translation;
    bool finished;  // false when marked unfinished, vanished or obsolete, or when empty

    // "Context / source (disambiguation)", for failure messages.
    QString describe() const;
};

// Every message of translations/compras_<language>.ts ("es", "en"), in file order.
QList<TranslatedText> readTranslationFile(const QString& language);
