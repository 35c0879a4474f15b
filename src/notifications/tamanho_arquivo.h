#pragma once

#include <QString>

// A file's size in bytes; -1 when there is no such file.
qint64 TamanhoArquivoBytes(const QString& caminho);

// A size as the attachment list shows it: up to two decimals of the unit that fits, "Gb" above
// 1 Gb, "Mb" above 1 Mb, "Kb" above 1 Kb, else "bytes" ("512 bytes", "1,5 Kb").
QString tamanhoFormatado(qint64 bytes);

// The size of a file as tamanhoFormatado shows it (the whole size: files of 4 Gb and more too).
QString getTamanhoArquivoFormatado(const QString& caminho);
