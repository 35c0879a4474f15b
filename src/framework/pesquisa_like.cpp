/*
 * Builds a LIKE pattern in one pass, so an added backslash is never escaped again: "5%" with
 * Iniciado gives "5\%%".
 */
#include "pesquisa_like.h"

QString padraoLike(const QString& texto, PosicaoLike posicao)
{
    QString padrao;
    padrao.reserve(texto.size() + 2);
    if (posicao != PosicaoLike::Iniciado)
        padrao += u'%';
    for (const QChar c : texto) {
        if (c == u'\\' || c == u'%' || c == u'_')
            padrao += u'\\';
        padrao += c;
    }
    if (posicao != PosicaoLike::Finalizado)
        padrao += u'%';
    return padrao;
}
