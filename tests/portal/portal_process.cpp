/*
 * Runs the real portal program as a child process on the test database and stops it when the
 * object goes away. The settings travel through the child's environment, and the port comes back
 * through its log: the constructor reads standard error until the listening line appears. Once
 * constructed, the object therefore has a port that takes requests.
 */
#include "portal_process.h"

#include "test_database.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <stdexcept>

namespace portaltest {

PortalProcess::PortalProcess(int attemptsPerMinute)
{
    // The portal logs in as a member of kolmo_portal, as an installation's portal does.
    auto admin = testsupport::TestDatabase::instance().connect();
    // Roles belong to the whole server and outlive a single database, so a later start finds the
    // role already there.
    admin->execScript(QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'portal_teste') THEN "
                                     "CREATE ROLE portal_teste LOGIN IN ROLE kolmo_portal; END IF; END $$"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KOLMO_PORTAL_DATABASE"),
                       testsupport::TestDatabase::instance().conninfo() + QStringLiteral(" user=portal_teste"));
    environment.insert(QStringLiteral("KOLMO_PORTAL_USER"), QLatin1String(kUser));
    environment.insert(QStringLiteral("KOLMO_PORTAL_PASSWORD"), QLatin1String(kPassword));
    environment.insert(QStringLiteral("KOLMO_PORTAL_TOKEN_SECRET"), QLatin1String(kSecret));
    // Port 0 lets the system pick a free one, so several portals can run at once.
    environment.insert(QStringLiteral("KOLMO_PORTAL_LISTEN_PORT"), QStringLiteral("0"));
    environment.insert(QStringLiteral("KOLMO_PORTAL_ATTEMPTS_PER_MINUTE"), QString::number(attemptsPerMinute));
    process_.setProcessEnvironment(environment);
    process_.start(QStringLiteral(KOLMO_PORTAL_PROGRAM), {});
    const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    const QDeadlineTimer deadline(30000);
    // The wait ends with the port found, the time over or the program gone, so a failed start is
    // noticed early.
    while (port_ == 0 && !deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
        process_.waitForReadyRead(100);
        // The output is gathered before matching, since the line may arrive in pieces.
        log_ += process_.readAllStandardError();
        if (const auto match = listening.match(QString::fromUtf8(log_)); match.hasMatch())
            port_ = match.captured(1).toInt();
    }
    // The destructor does not run after this throw, but the QProcess member is still destroyed and
    // ends the child.
    if (port_ == 0)
        throw std::runtime_error("kolmo_portal did not start: " + log_.toStdString());
}

PortalProcess::~PortalProcess()
{
    process_.terminate();
    process_.waitForFinished(30000);
}

QByteArray PortalProcess::log()
{
    log_ += process_.readAllStandardError();
    return log_;
}

}  // namespace portaltest
