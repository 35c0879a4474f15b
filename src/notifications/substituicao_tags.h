#pragma once

#include "notificacoes.h"

// A tag's value as it stands in a text: numbers as the screens show them, nothing for NULL.
QString textoDaTag(const QVariant& valor);

// The text with every tag's placeholder replaced by its value, tag after tag in the order they
// were added, letter case ignored ("<numero_processo>" is "<NUMERO_PROCESSO>"). A placeholder
// without a tag stays as typed.
QString SubstituiVariavelMensagem(const QList<TTag>& ListaTags, const QString& mensagemOriginal);
