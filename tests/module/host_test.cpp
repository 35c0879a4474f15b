/*
 * Runs compras_host as a separate process, taken from the directory of the test program, and
 * judges it from outside: exit code, output and the picture it writes. One test goes through the
 * screen on the test database, the others check how passwords are refused and explained.
 */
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
    // Qt's offscreen platform lets the program draw its windows on a machine without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(environment);
    host.start(QCoreApplication::applicationDirPath() + "/compras_host",
               {"--conn", testsupport::TestDatabase::instance().conninfo(), "--language", "3", "--png", picture});
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_GT(QFileInfo(picture).size(), 0);
}

struct HostRun {
    int exitCode;
    QString output;
};

// Output and errors come back as one text, so a check holds whichever stream the host wrote to.
HostRun runHost(const QStringList& arguments)
{
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(environment);
    host.start(QCoreApplication::applicationDirPath() + "/compras_host", arguments);
    // After a minute the process is killed and waited for. The failure is recorded without
    // stopping, because a fatal assertion cannot be used in a function that returns a value.
    if (!host.waitForFinished(60000)) {
        host.kill();
        host.waitForFinished();
        ADD_FAILURE() << "the host did not finish";
    }
    return {host.exitCode(), QString::fromUtf8(host.readAllStandardOutput() + host.readAllStandardError())};
}

// A password on the command line is readable by every local user: the host refuses it before
// connecting and points to the environment or the password file.
TEST(HostProgram, RefusesAPasswordInTheConnectionString)
{
    const QString database = testsupport::TestDatabase::instance().conninfo();
    // The password appears last, first with spaces and quotes, between other keys, in the user
    // part of a URI and in its query.
    const QString cases[] = {
        database + " password=segredo",
        "password = 'segredo' " + database,
        "host=/nao/existe password=segredo dbname=kolmo",
        "postgresql://comprador:segredo@/kolmo",
        "postgresql:///kolmo?password=segredo",
    };
    for (const QString& conninfo : cases) {
        SCOPED_TRACE(conninfo.toStdString());
        QTemporaryDir dir;
        const HostRun run = runHost({"--conn", conninfo, "--png", dir.filePath("tela.png")});
        EXPECT_EQ(run.exitCode, 2) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("PGPASSWORD")) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("PGPASSFILE")) << run.output.toStdString();
        EXPECT_FALSE(run.output.contains("segredo")) << "the password is not repeated";
        // These words belong to libpq's report of a failed connection, which the case with the
        // nonexistent host directory would bring out.
        EXPECT_FALSE(run.output.contains("connection to server")) << "no connection was tried";
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("tela.png")));
    }
}

// Help needs no connection string and counts as success, unlike the refusal with code 2.
TEST(HostProgram, HelpSaysWhereThePasswordGoes)
{
    const HostRun run = runHost({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains("PGPASSWORD")) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("PGPASSFILE")) << run.output.toStdString();
}

}  // namespace
