/*
 * Follows an error from a button's click through platform::guard to the window the user gets. A
 * database error or a thrown platform::Error leads to TF_Erro, with a readable message in Memo1
 * and the raw text in sMensagemTecnica. An error starting with CTB_ONLINE leads to the list of
 * accounting inconsistencies instead, or to no window when there are none. Each dialog has to be
 * announced before the click, since it is handled while the click is being processed.
 */
#include "module/erro.h"
#include "module/processar_contabilizacao_inconsistencia.h"
#include "module_fixture.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/gui/action_guard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The button repeats an insert whose key is already in the table, so each click fails with a
// unique violation inside the guard.
class ErrorForm : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        exec("create temp table material_teste (codigo numeric primary key)");
        exec("insert into material_teste values (1)");
        dbSync();
        QObject::connect(&button, &QPushButton::clicked, &button, [this] {
            platform::guard(&button, [] {
                db::Query q;
                q.setSqlText("insert into material_teste values (1)");
                q.execSql();
            });
        });
    }

    QPushButton button;
};

TEST_F(ErrorForm, ShowsTheDatabasesTextAndCopiesTheTechnicalOne)
{
    dialogs.expectForm<TF_Erro>([](TF_Erro& form) {
        EXPECT_EQ(form.Memo1->toPlainText(), QString("Já existe um registro com estes dados (material_teste_pkey)."));
        // 23505 is the SQLSTATE of a unique violation; the technical text keeps it in front of the
        // server's own wording.
        EXPECT_TRUE(form.sMensagemTecnica.startsWith("23505: duplicate key value violates unique constraint")) << form.sMensagemTecnica.toStdString();
        form.Copiarinformaestcnicas1->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(),
                  "****** Mensagem Exibida ******\n" + form.Memo1->toPlainText() + "\n\n****** Mensagem Técnica ******\n"
                      + form.sMensagemTecnica);
        // Two headings, the one-line message, a blank line and the first technical line make five;
        // each line break in the technical text adds one more.
        EXPECT_EQ(QApplication::clipboard()->text().split('\n').size(), 5 + form.sMensagemTecnica.count('\n'));
    });
    QTest::mouseClick(&button, Qt::LeftButton);
}

TEST_F(ErrorForm, EnterInTheMessageClosesTheWindow)
{
    dialogs.expectForm<TF_Erro>([](TF_Erro& form) {
        // The key goes to the message box and not to a button, so Return has to close the form
        // from there, with the result Accepted.
        form.Memo1->setFocus();
        QTest::keyClick(form.Memo1, Qt::Key_Return);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Accepted);
    });
    QTest::mouseClick(&button, Qt::LeftButton);
}

const QString kConexaoPerdida = QStringLiteral("A conexão com o banco de dados foi perdida. Feche a tela e entre novamente.");

TEST_F(ErrorForm, ALostConnectionIsShownInPortugueseWithTheRawTextInTheDetails)
{
    // From here on the insert fails for want of a connection, before the duplicate key can matter.
    endThisSession();

    dialogs.expectForm<TF_Erro>([](TF_Erro& form) {
        EXPECT_EQ(form.Memo1->toPlainText(), kConexaoPerdida);
        EXPECT_TRUE(form.sMensagemTecnica.startsWith("08006: ")) << form.sMensagemTecnica.toStdString();
        form.Copiarinformaestcnicas1->trigger();
        EXPECT_TRUE(QApplication::clipboard()->text().endsWith("****** Mensagem Técnica ******\n" + form.sMensagemTecnica));
    });
    QTest::mouseClick(&button, Qt::LeftButton);
}

// Recognised from the text alone: the database that would translate it is the one lost.
TEST_F(ErrorForm, ConnectionLossIsRecognisedFromTheRawText)
{
    // The flag says whether the fixed Portuguese message is expected. One lost case has no code at
    // all, only the wording. The last case carries a number starting with 08 in its message while
    // its code is P0001, so digits inside the text must not count as a connection code.
    const struct {
        const char* raw;
        bool lost;
    } cases[] = {
        {"08006: FATAL:  terminating connection due to administrator command\nno connection to the server", true},
        {"08006: server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally", true},
        {"08003: no connection to the server", true},
        {"08001: could not connect to server", true},
        {"57P01: terminating connection due to administrator command", true},
        {"no connection to the server", true},
        {"23505: duplicate key value violates unique constraint \"material_teste_pkey\"\nCONSTRAINT: material_teste_pkey", false},
        {"P0001: Cotação 080006 inexistente\nDETAIL: COTACAO_INEXISTENTE", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        // A new button for each case: on a shared one the handlers would add up and a click would
        // raise the earlier errors again.
        QPushButton failing;
        QObject::connect(&failing, &QPushButton::clicked, &failing, [&failing, &c] {
            // The test's connection is alive here, so nothing but the text can lead to the
            // lost-connection message.
            platform::guard(&failing, [&c] { throw platform::Error(QString::fromUtf8(c.raw)); });
        });
        dialogs.expectForm<TF_Erro>([&c](TF_Erro& form) {
            // For the other errors any text but the fixed one passes; the raw text must be kept in
            // both kinds of case.
            EXPECT_EQ(form.Memo1->toPlainText() == kConexaoPerdida, c.lost) << form.Memo1->toPlainText().toStdString();
            EXPECT_EQ(form.sMensagemTecnica, QString::fromUtf8(c.raw));
        });
        QTest::mouseClick(&failing, Qt::LeftButton);
    }
}

class AccountingInconsistencies : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        dbSync();
        QObject::connect(&button, &QPushButton::clicked, &button, [this] {
            // The prefix decides the route: this error is answered with the stored inconsistencies
            // and not with TF_Erro.
            platform::guard(&button, [] { throw platform::Error("CTB_ONLINE: lançamento sem conta"); });
        });
    }

    QPushButton button;
};

TEST_F(AccountingInconsistencies, NoneFoundShowsNothing)
{
    QTest::mouseClick(&button, Qt::LeftButton);  // any dialog would fail the test
    EXPECT_EQ(scalar("select count(*) from kolmo_fis.inconsistencia_contabilizacao").toDouble(), 0.0);
}

TEST_F(AccountingInconsistencies, AreListedThenCleared)
{
    // Registered on the connection that dbSync handed to the module, so the form reads the same
    // session's entry.
    exec("call kolmo_fis.pkg_inconsistencia_contabil__registra(1, '2026-12-01', 'NF 10', 'NF', '10', 'Conta sem centro de custo')");
    dialogs.expectForm<TF_ProcessarContabilizacaoInconsistencia>([](TF_ProcessarContabilizacaoInconsistencia& form) {
        EXPECT_EQ(form.windowTitle(), QString("Inconsistências Contábeis"));
        ASSERT_EQ(form.Q_Inconsistencia->recordCount(), 1);
        EXPECT_EQ(form.Q_Inconsistencia->fieldByName("descricao").asString(), QString("Conta sem centro de custo"));
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    // Showing the list uses it up: once the form has closed, both the entries and the session's
    // table are empty.
    EXPECT_EQ(scalar("select count(*) from kolmo_fis.inconsistencia_contabilizacao").toDouble(), 0.0);
    EXPECT_EQ(scalar("select count(*) from kolmo_fis.inconsistencia_contabil_sessao").toDouble(), 0.0);
}

}  // namespace
