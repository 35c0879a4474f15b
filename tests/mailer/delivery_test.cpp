// What reaches the SMTP server for each queued e-mail, and what the queue records of it.
#include "mailer_fixture.h"

#include <QJsonArray>
#include <QRandomGenerator>

namespace mailertest {
namespace {

using Delivery = MailerTest;

// The generator is seeded with the size, so a given size yields the same bytes on each run and a
// failure can be repeated. The result is ten bytes longer than size because of the fixed ending;
// its length is given explicitly to match those ten bytes.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (auto& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    // Lines that SMTP would take for the end of the message were they sent as they are.
    return bytes + QByteArray("\r\n.\r\n..\r\n.", 10);
}

QStringList strings(const QJsonValue& value)
{
    QStringList list;
    for (const auto& item : value.toArray())
        list << item.toString();
    return list;
}

TEST_F(Delivery, EveryQueuedRowArrivesOnceWithItsTextsRecipientsAndFiles)
{
    // The first row gathers the difficult input: spaces, a line break and a trailing semicolon
    // among the recipients, accents in the subject and in a file name, and body lines that start
    // with a dot, end in spaces or run to 300 characters. The second is the plain case. The third
    // has no sender and an empty file, which must still arrive as an attachment of zero bytes.
    const QueuedRow rows[] = {
        {QStringLiteral("compras@kolmo.example"), QStringLiteral(" fornecedor@alfa.example ;\nvendas@alfa.example; "),
         QStringLiteral("Ordem de compra nº 2026/15 — aprovação de orçamento para a Açúcar & Cia, conforme cotação "
                        "do processo 2026/7 com itens de ação promocional"),
         QStringLiteral("Prezado(a) João,\n\nSegue a ordem de compra em anexo.\n.\n.linha que começa com ponto\n"
                        "linha com espaços no fim   \n= sinal de igual\n")
             + QString(300, QLatin1Char('x')) + QStringLiteral("\nAtenciosamente,\nCompras"),
         {{QStringLiteral("ORDEM_COMPRA.PDF"), randomBytes(70000)},
          {QStringLiteral("Especificação técnica – revisão 2.xls"), randomBytes(1000)}}},
        {QStringLiteral("compras@kolmo.example"), QStringLiteral("beta@beta.example"), QStringLiteral("Plain subject"),
         QStringLiteral("Short body"), {}},
        {QString(), QStringLiteral("gama@gama.example"), QStringLiteral("Sem remetente na linha"), QStringLiteral("Corpo"),
         {{QStringLiteral("vazio.txt"), QByteArray()}}},
    };
    // Kept in the order of rows, so that a position in ids is also the position in rows.
    QStringList ids;
    for (const auto& row : rows)
        ids << queue(row);
    const QString folder = newMailFolder();
    SmtpSinkProcess server({"--dir", folder.toStdString()});
    mailer::Settings settings = settingsFor(server);
    // Needed by the third row only; the others must keep their own sender although this one is
    // set.
    settings.sender = "padrao@kolmo.example";
    // Three rows with a batch of two make the drain go back to the queue for a second batch.
    settings.batchSize = 2;

    const auto result = drain(settings);

    EXPECT_EQ(result.sent, 3);
    EXPECT_FALSE(result.serverUnavailable);
    const QJsonArray messages = received(folder);
    ASSERT_EQ(messages.size(), 3);
    for (const auto& value : messages) {
        const QJsonObject message = value.toObject();
        // The row is found through the id carried by the message, so the order of arrival does not
        // matter.
        const qsizetype index = ids.indexOf(notificacaoOf(message));
        ASSERT_GE(index, 0) << message[QStringLiteral("message_id")].toString().toStdString();
        ids[index].clear();  // a second message for the same row would no longer find it
        const QueuedRow& row = rows[index];
        SCOPED_TRACE(row.subject.toStdString());
        const QString sender = row.sender.isEmpty() ? QStringLiteral("padrao@kolmo.example") : row.sender;
        QStringList recipients = row.recipients.split(QLatin1Char(';'));
        for (auto& recipient : recipients)
            recipient = recipient.trimmed();
        recipients.removeAll(QString());
        // Sender and recipients are checked twice, as given to the server in the SMTP dialogue and
        // as written in the message headers, since the two are separate in a mail.
        EXPECT_EQ(message[QStringLiteral("mail_from")].toString(), sender);
        EXPECT_EQ(message[QStringLiteral("from")].toString(), sender);
        EXPECT_EQ(strings(message[QStringLiteral("rcpt_tos")]), recipients);
        EXPECT_EQ(strings(message[QStringLiteral("to")]), recipients);
        EXPECT_EQ(message[QStringLiteral("subject")].toString(), row.subject);
        EXPECT_EQ(message[QStringLiteral("body")].toString(), row.body);
        EXPECT_FALSE(message[QStringLiteral("date")].toString().isEmpty());
        EXPECT_EQ(message[QStringLiteral("defects")].toInt(), 0);
        const QJsonArray files = message[QStringLiteral("attachments")].toArray();
        ASSERT_EQ(files.size(), row.attachments.size());
        for (int i = 0; i < files.size(); ++i) {
            const QJsonObject file = files[i].toObject();
            EXPECT_EQ(file[QStringLiteral("name")].toString(), row.attachments[i].first);
            // The contents come as base64 because JSON text cannot carry arbitrary bytes.
            EXPECT_EQ(QByteArray::fromBase64(file[QStringLiteral("content")].toString().toLatin1()),
                      row.attachments[i].second);
        }
    }
    for (const auto& value : messages) {
        const RowState row = state(notificacaoOf(value.toObject()));
        EXPECT_EQ(row.enviado, 1);
        EXPECT_TRUE(row.dataEnvio);
        // A delivery that works at the first try counts as an attempt too, and leaves no answer
        // stored.
        EXPECT_EQ(row.tentativas, 1);
        EXPECT_TRUE(row.resposta.isEmpty());
    }
    EXPECT_EQ(received(folder).size(), 3) << "a second look finds nothing more";
    EXPECT_EQ(drain(settings).sent, 0) << "a sent row is not sent again";
}

TEST_F(Delivery, ARecipientTheServerRefusesIsRecordedAndTheOtherRowsStillGo)
{
    const QString partly = queue({QStringLiteral("compras@kolmo.example"),
                                  QStringLiteral("aceito@alfa.example;recusado@alfa.example"), QStringLiteral("Parte"),
                                  QStringLiteral("m"), {}});
    const QString refused = queue({QStringLiteral("compras@kolmo.example"), QStringLiteral("recusado@alfa.example"),
                                   QStringLiteral("Nada"), QStringLiteral("m"), {}});
    const QString whole = queue({QStringLiteral("compras@kolmo.example"), QStringLiteral("outro@beta.example"),
                                 QStringLiteral("Tudo"), QStringLiteral("m"), {}});
    const QString folder = newMailFolder();
    SmtpSinkProcess server({"--dir", folder.toStdString(), "--refuse", "recusado@alfa.example"});

    drain(settingsFor(server));

    // Sent to the accepted recipient, the refusal kept: sending again would repeat it to the others.
    const RowState partlyState = state(partly);
    EXPECT_EQ(partlyState.enviado, 1);
    EXPECT_TRUE(partlyState.resposta.contains(QStringLiteral("recusado@alfa.example: 550")));
    // Every recipient refused for good (5xx): the row fails at once with the answer.
    const RowState refusedState = state(refused);
    EXPECT_EQ(refusedState.enviado, 0);
    EXPECT_EQ(refusedState.falhou, 1);
    EXPECT_TRUE(refusedState.resposta.contains(QStringLiteral("550 5.1.1")));
    EXPECT_EQ(state(whole).enviado, 1);

    const QJsonArray messages = received(folder);
    // Only the rows "Parte" and "Tudo" produce a message; the row whose single recipient was
    // refused must leave none behind.
    ASSERT_EQ(messages.size(), 2);
    for (const auto& value : messages) {
        const QJsonObject message = value.toObject();
        const QStringList envelope = strings(message[QStringLiteral("rcpt_tos")]);
        // The refused address must be missing from the recipients of the partly accepted row,
        // while its message still goes out.
        EXPECT_EQ(envelope, notificacaoOf(message) == partly ? QStringList{QStringLiteral("aceito@alfa.example")}
                                                              : QStringList{QStringLiteral("outro@beta.example")});
    }
}

// A retry setting and what the row must look like after the given number of drains. The name
// becomes part of the test name, so it may hold only letters, digits and underscores and must be
// unique.
struct RetryCase {
    const char* name;
    int retryDelaySeconds;
    int drains;
    int attempts;  // after the drains
    int failed;
};

class Retries : public MailerTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(Retries, ATemporaryRefusalIsTriedAgainAfterTheDelayUntilTheLastAttemptFails)
{
    const RetryCase& c = GetParam();
    const QString id = queue({QStringLiteral("compras@kolmo.example"), QStringLiteral("ocupado@alfa.example"),
                              QStringLiteral("Tente depois"), QStringLiteral("m"), {}});
    const QString folder = newMailFolder();
    SmtpSinkProcess server({"--dir", folder.toStdString(), "--defer", "ocupado@alfa.example"});
    mailer::Settings settings = settingsFor(server);
    // Fixed for the whole table: the third temporary refusal is the one that marks the row as
    // failed.
    settings.maxAttempts = 3;
    settings.retryDelay = std::chrono::seconds(c.retryDelaySeconds);

    // A drain goes on while a row is due. With no delay the row is due again at once, so one drain
    // uses up the three attempts and later drains find nothing to do. With 3600 seconds the second
    // drain comes too early and the count stays at 1.
    for (int i = 0; i < c.drains; ++i)
        drain(settings);

    const RowState row = state(id);
    EXPECT_EQ(row.tentativas, c.attempts);
    EXPECT_EQ(row.falhou, c.failed);
    EXPECT_EQ(row.enviado, 0);
    // The server's last answer is kept both while the row waits and after it has failed.
    EXPECT_TRUE(row.resposta.contains(QStringLiteral("450 4.2.1"))) << row.resposta.toStdString();
    EXPECT_TRUE(received(folder).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Delivery, Retries,
    ::testing::Values(RetryCase{"WithoutDelayAllAttemptsAtOnceThenFailed", 0, 1, 3, 1},
                      RetryCase{"AFailedRowIsNeverTriedAgain", 0, 3, 3, 1},
                      RetryCase{"WithinTheDelayTheRowWaits", 3600, 2, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct HopelessCase {
    const char* name;
    const char* sender;
    const char* recipients;
    // Part of the stored answer, not the whole text.
    const char* answer;
};

class HopelessRows : public MailerTest, public ::testing::WithParamInterface<HopelessCase> {};

TEST_P(HopelessRows, ARowThatCanNeverBeSentFailsAtOnceWithoutReachingTheServer)
{
    const HopelessCase& c = GetParam();
    const QString id = queue({QString::fromUtf8(c.sender), QString::fromUtf8(c.recipients), QStringLiteral("Assunto"),
                              QStringLiteral("m"), {}});
    const QString folder = newMailFolder();
    // A working server is present on purpose: the empty folder then shows that the mailer refused
    // the row itself, not that it had nowhere to send it.
    SmtpSinkProcess server({"--dir", folder.toStdString()});

    drain(settingsFor(server));

    const RowState row = state(id);
    EXPECT_EQ(row.falhou, 1);
    // The refusal counts as one attempt and is final at once, unlike a server that cannot be
    // reached, which costs the row none.
    EXPECT_EQ(row.tentativas, 1);
    EXPECT_TRUE(row.resposta.contains(QString::fromUtf8(c.answer))) << row.resposta.toStdString();
    EXPECT_TRUE(received(folder).isEmpty());
}

// " ; " holds only empty pieces after trimming. The empty sender fails because settingsFor()
// supplies no default one. A line break inside an address would start a new header or a new SMTP
// command, so such an address is refused as a whole and not cut at the break.
INSTANTIATE_TEST_SUITE_P(
    Delivery, HopelessRows,
    ::testing::Values(
        HopelessCase{"NoRecipients", "compras@kolmo.example", " ; ", "no recipients"},
        HopelessCase{"NoSenderOnTheRowNorInTheSettings", "", "a@alfa.example", "no sender"},
        HopelessCase{"ASenderThatWouldAddAHeader", "compras@kolmo.example\r\nBcc: x@evil.example", "a@alfa.example",
                     "invalid sender address"},
        HopelessCase{"ARecipientThatWouldAddACommand", "compras@kolmo.example",
                     "a@alfa.example>\r\nRCPT TO:<x@evil.example", "invalid address"},
        HopelessCase{"AnAddressWithoutDomain", "compras@kolmo.example", "fornecedor", "fornecedor: invalid address"}),
    [](const auto& info) { return std::string(info.param.name); });

struct StoredAnswerCase {
    const char* name;
    const char* recipients;
    // Serves two checks: the sent flag of the row and the number of messages the server must have
    // received, 0 or 1.
    int enviado;
    const char* stored;  // resposta_servidor, exactly
};

class StoredAnswers : public MailerTest, public ::testing::WithParamInterface<StoredAnswerCase> {};

// Nothing was sent to such an address; what is stored of it shows its control characters as
// escapes, on one line, and a backslash doubled so that the escapes stay unambiguous.
TEST_P(StoredAnswers, ARefusedAddressIsStoredWithItsControlCharactersEscaped)
{
    const StoredAnswerCase& c = GetParam();
    const QString id = queue({QStringLiteral("compras@kolmo.example"), QString::fromUtf8(c.recipients),
                              QStringLiteral("Assunto"), QStringLiteral("m"), {}});
    const QString folder = newMailFolder();
    SmtpSinkProcess server({"--dir", folder.toStdString()});

    drain(settingsFor(server));

    const RowState row = state(id);
    EXPECT_EQ(row.enviado, c.enviado);
    // Compared as a whole, so an extra line, a missing escape or a mention of the accepted address
    // would fail.
    EXPECT_EQ(row.resposta.toStdString(), c.stored);
    const QJsonArray messages = received(folder);
    ASSERT_EQ(messages.size(), c.enviado);
    // When a message was sent, its only recipient is the valid address; the case with no message
    // skips the loop.
    for (const auto& message : messages)
        EXPECT_EQ(strings(message.toObject()[QStringLiteral("rcpt_tos")]), QStringList{QStringLiteral("aceito@alfa.example")});
    EXPECT_EQ(log().find('\r'), std::string::npos) << "the log line holds no carriage return either";
}

// The expected answers are raw strings, so \r there is a backslash and a letter, while in the
// recipients it is a real carriage return. In the second case the address holds a single
// backslash, which must be stored as two; the escape character and the tab are stored as \x1b and
// \t.
INSTANTIATE_TEST_SUITE_P(
    Delivery, StoredAnswers,
    ::testing::Values(
        StoredAnswerCase{"EveryAddressRefusedTheRowFails", "a@alfa.example>\r\nRCPT TO:<x@evil.example", 0,
                         R"(a@alfa.example>\r\nRCPT TO:<x@evil.example: invalid address)"},
        StoredAnswerCase{"TheOthersGetTheMessageTheRowIsSent",
                         "aceito@alfa.example; b@alfa.example\r\nBcc: x@evil\\.example\x1b\tz",
                         1, R"(b@alfa.example\r\nBcc: x@evil\\.example\x1b\tz: invalid address)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mailertest
