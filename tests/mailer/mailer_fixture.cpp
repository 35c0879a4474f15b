/*
 * Shared ground for the mailer tests: rows are put straight into the queue tables, the dispatcher
 * is run against them, and the outcome is read back from two sides. One side is the row itself,
 * through state(); the other is the mail the local server stored, through received(). The id that
 * queue() returns ties the two together, since state() selects by it and notificacaoOf() finds it
 * again in a received message. A test makes a folder and a server first, then builds settings or
 * an environment from that server's address.
 */
#include "mailer_fixture.h"

#include "platform/db/query.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

namespace mailertest {

// The base class goes first because the statements below need its database. A failed assertion
// here ends SetUp, and GoogleTest then skips the test body.
void MailerTest::SetUp()
{
    DatabaseTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    // Both queue tables are emptied so that a drain meets only the rows of the current test.
    // Process 2, which queue() refers to, may remain from an earlier test, hence ON CONFLICT DO
    // NOTHING.
    exec(QStringLiteral("DELETE FROM kolmo.notificacao_anexo; DELETE FROM kolmo.notificacao;"
                        "INSERT INTO kolmo.processo_notificacao (id_processo_notificacao, descricao, remetente_default)"
                        " VALUES (2, 'COMPRAS', 'compras@kolmo.example') ON CONFLICT DO NOTHING"));
}

QString MailerTest::queue(const QueuedRow& row)
{
    db::Query insert;
    insert.setConnection(&connection());
    insert.setSqlText(QStringLiteral(
        "INSERT INTO kolmo.notificacao (id_processo_notificacao, remetente, destinatario, assunto, mensagem, tabela, chave)"
        " VALUES (2, :remetente, :destinatario, :assunto, :mensagem, 'KOLMO_MAT.ORDEM_COMPRA', '1')"
        " RETURNING id_notificacao"));
    insert.paramByName(QStringLiteral("remetente")).setAsString(row.sender);
    insert.paramByName(QStringLiteral("destinatario")).setAsString(row.recipients);
    insert.paramByName(QStringLiteral("assunto")).setAsString(row.subject);
    insert.paramByName(QStringLiteral("mensagem")).setAsString(row.body);
    // RETURNING makes this insert produce a row, so it is opened like a select and the new id is
    // read from its first field.
    insert.open();
    const QString id = insert.field(0).value().toString();
    for (const auto& [name, content] : row.attachments) {
        db::Query file;
        file.setConnection(&connection());
        file.setSqlText(QStringLiteral("INSERT INTO kolmo.notificacao_anexo (id_notificacao, nome_arquivo, anexo)"
                                       " VALUES (CAST(:id AS numeric), :nome, :anexo)"));
        // The id travels as text throughout the fixture, and the SQL casts it to numeric where it
        // meets the column.
        file.paramByName(QStringLiteral("id")).setAsString(id);
        file.paramByName(QStringLiteral("nome")).setAsString(name);
        file.paramByName(QStringLiteral("anexo")).setAsBlob(content);
        file.execSql();
    }
    return id;
}

RowState MailerTest::state(const QString& id)
{
    db::Query row;
    row.setConnection(&connection());
    row.setSqlText(QStringLiteral("SELECT enviado, tentativas, falhou, data_envio IS NOT NULL, coalesce(resposta_servidor, '')"
                                  "  FROM kolmo.notificacao WHERE id_notificacao = CAST(:id AS numeric)"));
    row.paramByName(QStringLiteral("id")).setAsString(id);
    row.open();
    // The fields are read by position, so the select list and the members of RowState must keep
    // the same order. A null answer arrives as an empty string, and data_envio is reduced to
    // whether it is set.
    return {row.field(0).value().toInt(), row.field(1).value().toInt(), row.field(2).value().toInt(),
            row.field(3).value().toBool(), row.field(4).value().toString()};
}

QString MailerTest::newMailFolder()
{
    // The counter rises before use, giving mail1, then mail2, so two servers in one test never
    // share a folder.
    const QString path = folder_.filePath(QStringLiteral("mail%1").arg(++mailFolders_));
    QDir().mkpath(path);
    return path;
}

QJsonArray MailerTest::received(const QString& folder)
{
    QProcess reader;
    reader.start(QString::fromUtf8(kPython), {QString::fromStdString(scriptPath("read_messages.py")), folder});
    // These checks do not stop the function. Output that is not a JSON array becomes an empty
    // array, so the exit code check is what tells a failed reader from an empty folder.
    EXPECT_TRUE(reader.waitForFinished(60000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
}

QString MailerTest::notificacaoOf(const QJsonObject& message)
{
    // A Message-ID starting with <notificacao.42. gives "42"; one of another form gives an empty
    // string.
    static const QRegularExpression pattern(QStringLiteral("^<notificacao\\.(\\d+)\\."));
    return pattern.match(message[QStringLiteral("message_id")].toString()).captured(1);
}

mailer::Settings MailerTest::settingsFor(const SmtpSinkProcess& server) const
{
    mailer::Settings settings;
    settings.database = testsupport::TestDatabase::instance().conninfo().toStdString();
    settings.smtpUrl = server.url();
    settings.retryDelay = std::chrono::seconds(0);
    settings.smtpTimeout = std::chrono::seconds(20);
    return settings;
}

mailer::DrainResult MailerTest::drain(const mailer::Settings& settings)
{
    // The flag stays false, so the drain is never asked to stop early. Each call builds a new
    // dispatcher, while log_ gathers the output of all drains in the test.
    const std::atomic<bool> stop{false};
    mailer::Dispatcher dispatcher(settings, log_);
    return dispatcher.drain(stop);
}

QProcessEnvironment MailerTest::programEnvironment(const SmtpSinkProcess& server) const
{
    // The system environment is the base, and insert replaces a variable of the same name that the
    // caller already had.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KOLMO_MAILER_DATABASE"), testsupport::TestDatabase::instance().conninfo());
    environment.insert(QStringLiteral("KOLMO_MAILER_SMTP_URL"), QString::fromStdString(server.url()));
    environment.insert(QStringLiteral("KOLMO_MAILER_RETRY_DELAY"), QStringLiteral("0"));
    return environment;
}

}  // namespace mailertest
