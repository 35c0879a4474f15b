#pragma once

#include "mailer/dispatcher.h"
#include "smtp_sink_process.h"
#include "test_database.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <sstream>

namespace mailertest {

struct QueuedRow {
    QString sender;
    QString recipients;
    QString subject;
    QString body;
    QList<QPair<QString, QByteArray>> attachments;  // stored name, content
};

// Where a row of the queue stands.
struct RowState {
    int enviado = 0;
    int tentativas = 0;
    int falhou = 0;
    bool dataEnvio = false;
    QString resposta;
};

// A test of the dispatcher: the program's database with a notification process, a folder for
// the local SMTP server's messages, and the dispatcher run in this process or as the program.
class MailerTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override;

    // Queues an e-mail as the purchasing module does; gives its id.
    QString queue(const QueuedRow& row);
    RowState state(const QString& id);

    // A folder for one SMTP server's messages.
    QString newMailFolder();
    // What a server stored in its folder, read back by Python's e-mail parser.
    QJsonArray received(const QString& folder);
    // The id_notificacao of a received message (from its Message-ID).
    static QString notificacaoOf(const QJsonObject& message);

    // Settings that send through the given server with no delay between attempts.
    mailer::Settings settingsFor(const SmtpSinkProcess& server) const;
    // One drain of the queue by a dispatcher with its own connection; its log goes to log().
    mailer::DrainResult drain(const mailer::Settings& settings);
    std::string log() const { return log_.str(); }

    // The environment that makes the program send through the server.
    QProcessEnvironment programEnvironment(const SmtpSinkProcess& server) const;

private:
    QTemporaryDir folder_;
    int mailFolders_ = 0;
    std::ostringstream log_;
};

}  // namespace mailertest
