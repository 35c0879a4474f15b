/*
 * Measures a file and writes its size in the largest unit it exceeds.
 */
#include "tamanho_arquivo.h"

#include "platform/display_format.h"

#include <QFileInfo>

// -1 marks a path that is not an existing file, apart from 0 for an empty one.
qint64 TamanhoArquivoBytes(const QString& caminho)
{
    const QFileInfo arquivo(caminho);
    return arquivo.exists() && arquivo.isFile() ? arquivo.size() : -1;
}

QString tamanhoFormatado(qint64 bytes)
{
    constexpr qint64 kKb = 1024, kMb = kKb * 1024, kGb = kMb * 1024;
    const double s = static_cast<double>(bytes);
    if (bytes > kGb)
        return platform::formatFloat(QStringLiteral("#.## Gb"), s / kGb);
    if (bytes > kMb)
        return platform::formatFloat(QStringLiteral("#.## Mb"), s / kMb);
    if (bytes <= kKb)
        return platform::formatFloat(QStringLiteral("#.## bytes"), s);
    return platform::formatFloat(QStringLiteral("#.## Kb"), s / kKb);
}

QString getTamanhoArquivoFormatado(const QString& caminho)
{
    return tamanhoFormatado(TamanhoArquivoBytes(caminho));
}
