/*
 * Checks how a stored file name becomes a path inside a given folder, how the private temporary
 * folder is set up, and how the function that opens files can be replaced. The path tests only
 * compare strings, while the folder test looks at the file system.
 */
#include "platform/gui/shell.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(Shell, AStoredNameKeepsOnlyItsLastPart)
{
    EXPECT_EQ(platform::pathInFolder("/tmp/p", "../../x.pdf", "anexo"), QString("/tmp/p/x.pdf"));
    // A backslash separates parts just as a slash does, so only y.txt is left.
    EXPECT_EQ(platform::pathInFolder("/tmp/p", "C:\\docs\\..\\y.txt", "anexo"), QString("/tmp/p/y.txt"));
    EXPECT_EQ(platform::pathInFolder("/tmp/p", " proposta.pdf ", "anexo"), QString("/tmp/p/proposta.pdf"));
}

TEST(Shell, ANameWithNothingLeftTakesTheSubstitute)
{
    for (const char* nome : {"", "..", "../", "a/..", "\\"})
        EXPECT_EQ(platform::pathInFolder("/tmp/p", nome, "anexo"), QString("/tmp/p/anexo")) << nome;
}

TEST(Shell, ALongNameIsCutToTheLengthLimitKeepingItsExtension)
{
    const QString caminho = platform::pathInFolder("/tmp/p", QString(300, QLatin1Char('a')) + ".xlsx", "anexo");
    // The limit covers the whole path: "/tmp/p/" takes 7 characters and ".xlsx" 5, which leaves
    // 243 of the 300 letters.
    EXPECT_EQ(caminho.size(), 255);
    EXPECT_TRUE(caminho.endsWith("aaa.xlsx"));
}

TEST(Shell, ThePrivateFolderLiesInTheTemporaryFolderAndOnlyItsUserMayEnter)
{
    const QFileInfo pasta(platform::privateTemporaryFolder());
    EXPECT_TRUE(pasta.isDir());
    EXPECT_EQ(pasta.absolutePath(), QDir(platform::temporaryFolder()).absolutePath());
    EXPECT_EQ(pasta.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    EXPECT_EQ(platform::privateTemporaryFolder(), pasta.filePath()) << "one folder while the program runs";
}

TEST(Shell, AnInstalledOpenerReceivesTheFileAndTheOneItReplacedComesBack)
{
    QStringList abertos;
    platform::FileOpener anterior = platform::setFileOpener([&](const QString& caminho) {
        abertos << caminho;
        return true;
    });
    EXPECT_TRUE(platform::openFile("/tmp/p/x.pdf"));
    EXPECT_EQ(abertos, QStringList{"/tmp/p/x.pdf"});
    // The lambda refers to abertos, a local of this test, so it must be uninstalled before the
    // test returns.
    platform::setFileOpener(std::move(anterior));
}

}  // namespace
