/*
 * Finds places for temporary files and opens files for the user. pathInFolder reduces a stored
 * name to a file name that fits the folder, and openFile hands a path to the installed opener or
 * to the desktop.
 */
#include "shell.h"

#include "platform/errors.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace platform {

namespace {

constexpr qsizetype kMaximoCaminho = 255;

FileOpener& instalado()
{
    static FileOpener opener;
    return opener;
}

// Cuts after the last separator of either kind: "..\a\nota.pdf" gives "nota.pdf", and "pasta/"
// gives an empty name.
QString baseName(const QString& storedName)
{
    QString nome = storedName;
    nome.remove(QChar(0));
    const qsizetype barra = std::max(nome.lastIndexOf(QLatin1Char('/')), nome.lastIndexOf(QLatin1Char('\\')));
    nome = nome.mid(barra + 1).trimmed();
    return nome == QLatin1String(".") || nome == QLatin1String("..") ? QString() : nome;
}

}  // namespace

QString temporaryFolder() { return QDir::tempPath(); }

QString privateTemporaryFolder()
{
    // Made once; if creation throws, the static stays unset and the next call tries again.
    static const QString pasta = [] {
        QTemporaryDir dir(temporaryFolder() + QStringLiteral("/kolmo-XXXXXX"));
        if (!dir.isValid())
            throw Error(dir.errorString());
        // Without this the folder would be deleted as soon as dir goes out of scope here.
        dir.setAutoRemove(false);
        return dir.path();
    }();
    return pasta;
}

QString pathInFolder(const QString& folder, const QString& storedName, const QString& substitute)
{
    QString nome = baseName(storedName);
    if (nome.isEmpty())
        nome = substitute;
    // Room for the name after the folder and one slash: a folder of 40 characters leaves 214.
    const qsizetype cabe = kMaximoCaminho - folder.size() - 1;
    if (nome.size() > cabe) {
        const QString sufixo = QFileInfo(nome).suffix();
        // An extension of half the room or more is not kept apart. With room for 214, a long
        // ".pdf" name keeps 210 characters plus the extension.
        const QString extensao = sufixo.isEmpty() || sufixo.size() >= cabe / 2 ? QString() : QLatin1Char('.') + sufixo;
        nome = nome.left(cabe - extensao.size()) + extensao;
    }
    return folder + QLatin1Char('/') + nome;
}

bool openFile(const QString& path)
{
    if (const FileOpener& opener = instalado())
        return opener(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

FileOpener setFileOpener(FileOpener opener)
{
    FileOpener anterior = std::move(instalado());
    instalado() = std::move(opener);
    return anterior;
}

}  // namespace platform
