// Several dispatchers over one queue, and a server that goes away in the middle of a run.
#include "mailer_fixture.h"

#include <QProcess>

#include <map>

namespace mailertest {
namespace {

using SharedQueue = MailerTest;

TEST_F(SharedQueue, TwoDispatchersDeliverEachOfFortyRowsExactlyOnce)
{
    QStringList ids;
    for (int i = 1; i <= 40; ++i)
        ids << queue({QStringLiteral("compras@kolmo.example"), QStringLiteral("f%1@alfa.example").arg(i),
                      QStringLiteral("Pedido %1").arg(i), QStringLiteral("m"),
                      {{QStringLiteral("pedido.pdf"), QByteArray(20000, 'p')}}});
    const QString folder = newMailFolder();
    SmtpSinkProcess server({"--dir", folder.toStdString()});
    QProcessEnvironment environment = programEnvironment(server);
    // With three rows to a batch, forty rows need at least fourteen batches, so the two programs
    // keep going back to the same queue.
    environment.insert(QStringLiteral("KOLMO_MAILER_BATCH_SIZE"), QStringLiteral("3"));

    QProcess first, second;
    // start() returns at once, so both programs work at the same time. Waiting inside this loop
    // would run them one after the other and test nothing shared.
    for (QProcess* dispatcher : {&first, &second}) {
        dispatcher->setProcessEnvironment(environment);
        dispatcher->start(QStringLiteral(KOLMO_MAILER_PROGRAM), {QStringLiteral("--once")});
    }
    for (QProcess* dispatcher : {&first, &second}) {
        ASSERT_TRUE(dispatcher->waitForFinished(120000));
        EXPECT_EQ(dispatcher->exitCode(), 0) << dispatcher->readAllStandardError().toStdString();
    }

    std::map<QString, int> deliveries;
    for (const auto& message : received(folder))
        ++deliveries[notificacaoOf(message.toObject())];
    // Checked before the loop, because deliveries[id] adds a zero entry for an id that is absent.
    ASSERT_EQ(deliveries.size(), 40u);
    for (const auto& id : ids) {
        EXPECT_EQ(deliveries[id], 1) << id.toStdString();
        EXPECT_EQ(state(id).enviado, 1);
    }
}

TEST_F(SharedQueue, RowsNotAcceptedWhenTheServerStopsStayQueuedAndGoOnTheNextRun)
{
    QStringList ids;
    for (int i = 1; i <= 10; ++i)
        ids << queue({QStringLiteral("compras@kolmo.example"), QStringLiteral("f%1@alfa.example").arg(i),
                      QStringLiteral("Pedido %1").arg(i), QStringLiteral("m"), {}});
    const QString before = newMailFolder();
    const QString after = newMailFolder();
    {
        // With batches of three, the server stops after the first row of the second batch. The
        // rest of that batch has been taken from the queue but not accepted, and must count as
        // queued again.
        SmtpSinkProcess stopping({"--dir", before.toStdString(), "--stop-after", "4"});
        mailer::Settings settings = settingsFor(stopping);
        settings.batchSize = 3;
        const auto result = drain(settings);
        EXPECT_TRUE(result.serverUnavailable);
        EXPECT_EQ(result.sent, 4);
        // The process has to be gone before the next drain, which relies on nobody listening on
        // its port.
        stopping.waitForExit();
        int queued = 0;
        for (const auto& id : ids) {
            const RowState row = state(id);
            queued += row.enviado == 0;
            if (row.enviado == 0) {
                EXPECT_EQ(row.tentativas, 0) << "an unreachable server costs the row no attempt";
                EXPECT_EQ(row.falhou, 0);
            }
        }
        EXPECT_EQ(queued, 6);
        // Nobody answers on that port any more: the queue stays as it was.
        EXPECT_TRUE(drain(settings).serverUnavailable);
    }
    // Of ten rows four were accepted, so exactly six remain for the new server.
    SmtpSinkProcess restarted({"--dir", after.toStdString()});
    EXPECT_EQ(drain(settingsFor(restarted)).sent, 6);

    std::map<QString, int> deliveries;
    // Both folders are counted together: a row sent before the stop and again after it would show
    // up as 2.
    for (const auto& folder : {before, after})
        for (const auto& message : received(folder))
            ++deliveries[notificacaoOf(message.toObject())];
    ASSERT_EQ(deliveries.size(), 10u);
    for (const auto& id : ids) {
        EXPECT_EQ(deliveries[id], 1) << id.toStdString();
        EXPECT_EQ(state(id).enviado, 1);
    }
}

}  // namespace
}  // namespace mailertest
