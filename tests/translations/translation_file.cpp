/*
 * Pulls the messages of a .ts file into a flat list in one forward pass of a QXmlStreamReader.
 * Nested readNextStartElement() loops go down through context and message, and each loop ends at
 * its parent's end tag. So a branch must consume its element whole, through elementText() or
 * skipCurrentElement(), before the loop goes on. A file that cannot be opened or parsed ends in
 * std::runtime_error, never in a partial list.
 */
#include "translation_file.h"

#include <QFile>
#include <QXmlStreamReader>
#include <stdexcept>

namespace {

// The text of the current element; lupdate writes control characters as <byte value="xd"/>.
QString elementText(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            // For value="xd", mid(1) drops the x and "d" read in base 16 gives 13, the carriage
            // return.
            text += QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
            xml.skipCurrentElement();
            break;
        // This is the element's own end tag: skipCurrentElement() has already consumed those of
        // nested elements.
        case QXmlStreamReader::EndElement:
            return text;
        default:
            break;
        }
    }
    // Reached when the input ends or breaks inside the element; the caller finds the error in the
    // reader afterwards.
    return text;
}

}  // namespace

QString TranslatedText::describe() const
{
    return context + QStringLiteral(" / ") + source
           + (disambiguation.isEmpty() ? QString() : QStringLiteral(" (") + disambiguation + QLatin1Char(')'));
}

QList<TranslatedText> readTranslationFile(const QString& language)
{
    QFile file(QStringLiteral(KOLMO_TRANSLATIONS_DIR "/compras_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    QList<TranslatedText> texts;
    QString context;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("TS"))
            continue;  // its children are the contexts
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                // The messages that follow take this name, so it has to come before them in its
                // context.
                context = elementText(xml);
                continue;
            }
            if (xml.name() != QLatin1String("message")) {
                xml.skipCurrentElement();
                continue;
            }
            TranslatedText text{context, {}, {}, {}, false};
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    text.source = elementText(xml);
                } else if (xml.name() == QLatin1String("comment")) {
                    text.disambiguation = elementText(xml);
                } else if (xml.name() == QLatin1String("translation")) {
                    // Read before elementText(), which moves the reader on to the end tag, where
                    // the attributes are gone.
                    const bool marked = xml.attributes().hasAttribute(QStringLiteral("type"));
                    text.translation = elementText(xml);
                    text.finished = !marked && !text.translation.isEmpty();
                } else {
                    xml.skipCurrentElement();
                }
            }
            texts << text;
        }
    }
    // A parse error ends the loops just as the end of the document does, so only this check tells
    // them apart.
    if (xml.hasError())
        throw std::runtime_error("bad translation file " + file.fileName().toStdString() + ": "
                                 + xml.errorString().toStdString());
    return texts;
}
