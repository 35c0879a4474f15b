/*
 * Fills placeholders by running one replacement over the whole text per tag, so a value put in by
 * one tag is searched by the tags after it.
 */
#include "substituicao_tags.h"

#include "platform/display_format.h"

QString textoDaTag(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return platform::formatFloat(QString(), valor.toDouble());
    default:
        return valor.toString();
    }
}

QString SubstituiVariavelMensagem(const QList<TTag>& ListaTags, const QString& mensagemOriginal)
{
    QString texto = mensagemOriginal;
    for (const TTag& tag : ListaTags) {
        // An empty search text would match at every position.
        if (!tag.variavel.isEmpty())
            texto.replace(tag.variavel, textoDaTag(tag.valor), Qt::CaseInsensitive);
    }
    return texto;
}
