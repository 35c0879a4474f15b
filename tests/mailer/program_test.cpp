// kolmo_mailer as a program: the service woken by the queue's trigger, its stop, its log.
#include "mailer_fixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace mailertest {
namespace {

using Program = MailerTest;

// Waits until the condition holds or the time is up; says whether it holds.
bool eventually(const std::function<bool()>& condition, int milliseconds = 30000)
{
    // The condition is tried before the deadline is looked at, so it runs at least once even with
    // a time of zero. A slow condition is not interrupted and can overrun the limit.
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

TEST_F(Program, TheServiceSendsANewRowWhenTheTriggerWakesItAndStopsOnSigterm)
{
    const QString folder = newMailFolder();
    SmtpSinkProcess server({"--dir", folder.toStdString()});
    QProcessEnvironment environment = programEnvironment(server);
    // An hour between polls is far beyond the 30 seconds that eventually() allows, so a row sent
    // in time must have been announced by the trigger.
    environment.insert(QStringLiteral("KOLMO_MAILER_POLL_INTERVAL"), QStringLiteral("3600"));
    QProcess service;
    service.setProcessEnvironment(environment);
    service.start(QStringLiteral(KOLMO_MAILER_PROGRAM), {});
    QByteArray log;
    // No event loop runs here, so waitForReadyRead is what moves the child's output into the
    // buffer. Each read empties that buffer, and the pieces are joined in log so that a word split
    // between two reads is still found. The row is queued only after this, when the service is
    // already listening.
    ASSERT_TRUE(eventually([&] {
        service.waitForReadyRead(100);
        log += service.readAllStandardError();
        return log.contains("listening");
    })) << log.toStdString();

    const QString id = queue({QStringLiteral("compras@kolmo.example"), QStringLiteral("a@alfa.example"),
                              QStringLiteral("Agora"), QStringLiteral("m"), {}});

    EXPECT_TRUE(eventually([&] { return state(id).enviado == 1; })) << "the hour of polling is not waited for";
    // On Unix terminate() sends SIGTERM. NormalExit below then shows that the program ended by
    // itself, as a process killed by the signal would be reported as a crash.
    service.terminate();
    ASSERT_TRUE(service.waitForFinished(30000));
    EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(service.exitCode(), 0);
    // Adds what was written after the "listening" wait, including the line about the sent row.
    log += service.readAllStandardError();
    EXPECT_TRUE(log.contains("notificacao " + id.toUtf8() + ": 1 recipient, sent")) << log.toStdString();
    EXPECT_EQ(received(folder).size(), 1);
}

// One queued row serves three runs of the program: a wrong password, a misspelled key and the
// right settings. The first two must leave the row unsent so that the last can deliver it.
TEST_F(Program, ThePasswordNeverAppearsInTheLog)
{
    const QByteArray password = "S3gr3d0-do-servidor";
    const QString id = queue({QStringLiteral("compras@kolmo.example"), QStringLiteral("a@alfa.example"),
                              QStringLiteral("Autenticado"), QStringLiteral("corpo"), {}});
    const QString folder = newMailFolder();
    SmtpSinkProcess server({"--dir", folder.toStdString(), "--auth", "kolmo:" + password.toStdString()});
    QTemporaryDir settingsFolder;
    const QString settingsFile = settingsFolder.filePath(QStringLiteral("mailer.conf"));
    // Opening with WriteOnly truncates the file, so no setting survives from the run before. The
    // search for the password is part of every run, whatever its exit code.
    const auto run = [&](const QByteArray& settings) {
        QFile file(settingsFile);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settings);
        file.close();
        QProcess program;
        program.setProcessEnvironment(programEnvironment(server));
        program.start(QStringLiteral(KOLMO_MAILER_PROGRAM), {QStringLiteral("--once"), QStringLiteral("--config"), settingsFile});
        EXPECT_TRUE(program.waitForFinished(60000));
        // The PLAIN form has a zero byte before and after the user name. Its length, 7, is given
        // explicitly because a plain C string would end at the first zero.
        const QByteArray log = program.readAllStandardError();
        // As typed, and as AUTH LOGIN and AUTH PLAIN carry it.
        for (const QByteArray& secret :
             {password, password.toBase64(), QByteArray("\0kolmo\0", 7).append(password).toBase64()})
            EXPECT_FALSE(log.contains(secret)) << log.toStdString();
        return std::pair(program.exitCode(), log);
    };

    // The wrong password begins with the real one, so printing it as typed would also be caught by
    // the search in run.
    const auto [wrongCode, wrongLog] = run("smtp_user = kolmo\nsmtp_password = " + password + "-errado\n");
    EXPECT_EQ(wrongCode, 3) << "the server refused the login: the row waits";
    EXPECT_EQ(state(id).enviado, 0);
    // A refused login is not counted as an attempt on the row.
    EXPECT_EQ(state(id).tentativas, 0);

    // The misspelled key must be named in the log, while its value, the real password, must still
    // be absent.
    const auto [typoCode, typoLog] = run("smtp_user = kolmo\nsmtp_pasword = " + password + "\n");
    EXPECT_EQ(typoCode, 2);
    EXPECT_TRUE(typoLog.contains("smtp_pasword")) << typoLog.toStdString();

    const auto [code, log] = run("smtp_user = kolmo\nsmtp_password = " + password + "\n");
    EXPECT_EQ(code, 0) << log.toStdString();
    EXPECT_EQ(state(id).enviado, 1);
    // Exactly one message in the folder shows that the two earlier runs delivered nothing.
    EXPECT_EQ(received(folder).size(), 1);
}

}  // namespace
}  // namespace mailertest
