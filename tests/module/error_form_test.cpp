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
        EXPECT_TRUE(form.sMensagemTecnica.startsWith("23505: duplicate key value violates unique constraint")) << form.sMensagemTecnica.toStdString();
        form.Copiarinformaestcnicas1->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(),
                  "****** Mensagem Exibida ******\n" + form.Memo1->toPlainText() + "\n\n****** Mensagem Técnica ******\n"
                      + form.sMensagemTecnica);
        EXPECT_EQ(QApplication::clipboard()->text().split('\n').size(), 5 + form.sMensagemTecnica.count('\n'));
    });
    QTest::mouseClick(&button, Qt::LeftButton);
}

TEST_F(ErrorForm, EnterInTheMessageClosesTheWindow)
{
    dialogs.expectForm<TF_Erro>([](TF_Erro& form) {
        form.Memo1->setFocus();
        QTest::keyClick(form.Memo1, Qt::Key_Return);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Accepted);
    });
    QTest::mouseClick(&button, Qt::LeftButton);
}

class AccountingInconsistencies : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        dbSync();
        QObject::connect(&button, &QPushButton::clicked, &button, [this] {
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
    exec("call kolmo_fis.pkg_inconsistencia_contabil__registra(1, '2026-12-01', 'NF 10', 'NF', '10', 'Conta sem centro de custo')");
    dialogs.expectForm<TF_ProcessarContabilizacaoInconsistencia>([](TF_ProcessarContabilizacaoInconsistencia& form) {
        EXPECT_EQ(form.windowTitle(), QString("Inconsistências Contábeis"));
        ASSERT_EQ(form.Q_Inconsistencia->recordCount(), 1);
        EXPECT_EQ(form.Q_Inconsistencia->fieldByName("descricao").asString(), QString("Conta sem centro de custo"));
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(scalar("select count(*) from kolmo_fis.inconsistencia_contabilizacao").toDouble(), 0.0);
    EXPECT_EQ(scalar("select count(*) from kolmo_fis.inconsistencia_contabil_sessao").toDouble(), 0.0);
}

}  // namespace
