#include "test_database.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(HostProgram, RunsTheScreenEndToEndAndExitsCleanly)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("tela.png");
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(environment);
    host.start(QCoreApplication::applicationDirPath() + "/compras_host",
               {"--conn", testsupport::TestDatabase::instance().conninfo(), "--language", "3", "--png", picture});
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_GT(QFileInfo(picture).size(), 0);
}

}  // namespace
