#pragma once

#include "platform/gui/shell.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace testsupport {

// A folder of files a test hands to the screens (attachments to pick).
class PastaDeArquivos {
public:
    // Writes the file and gives its path.
    QString arquivo(const QString& nome, const QByteArray& conteudo) const
    {
        QFile f(pasta_.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return f.fileName();
    }
    QString caminho(const QString& nome) const { return pasta_.filePath(nome); }

private:
    QTemporaryDir pasta_;
};

// The shell's file opener replaced for the test's lifetime: every file the screens ask to open is
// recorded with its contents at that moment; the previous opener comes back afterwards.
class ArquivosAbertos {
public:
    ArquivosAbertos()
        : anterior_(platform::setFileOpener([this](const QString& caminho) {
              QFile arquivo(caminho);
              EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
              lista.append({caminho, arquivo.readAll()});
              return true;
          }))
    {
    }
    ~ArquivosAbertos() { platform::setFileOpener(std::move(anterior_)); }
    ArquivosAbertos(const ArquivosAbertos&) = delete;
    ArquivosAbertos& operator=(const ArquivosAbertos&) = delete;

    QList<std::pair<QString, QByteArray>> lista;

private:
    platform::FileOpener anterior_;
};

}  // namespace testsupport
