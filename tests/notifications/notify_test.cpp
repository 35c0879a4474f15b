// The notification dialog as the buyer uses it: recipients, sender, subject, message and files,
// then "&Enviar" or "&Sair".
#include "notifications/notify.h"
#include "notify_fixture.h"
#include "platform/db/field.h"
#include "platform/gui/shell.h"
#include "platform/widgets/db_grid.h"
#include "readability.h"

#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace {

using platform::Button;
using platform::MessageIcon;

const QByteArray kProposta("%PDF-1.4\0\x01\xff proposta", 22);
const QByteArray kPlanilha("\xd0\xcf\x11\xe0 planilha\0", 14);

// Drives the dialog through its own widgets and its recipient query. Messages and forms are
// announced to the scripted dialogs before the click that opens them.
class NotifyDialog : public NotifyTest {
protected:
    // The grid's rows as "tick|code|name|addresses", one per line.
    static QString linhas(TF_Notify& d)
    {
        // Reads by row number without moving the query's current row, so a test can still check
        // afterwards which row the dialog left current.
        QStringList texto;
        db::Query& q = d.Q_Destinatarios;
        for (int linha = 0; linha < q.recordCount(); ++linha) {
            QStringList colunas;
            for (const char* campo : {"SELECIONADO", "CODIGO_CLIENTE", "RAZAO_SOCIAL", "EMAIL"})
                colunas << q.valueAt(linha, q.fieldByName(QLatin1String(campo)).index()).toString();
            texto << colunas.join(QLatin1Char('|'));
        }
        return texto.join(QLatin1Char('\n'));
    }

    // Leaves the given row current, which later steps of some tests depend on.
    static void marca(TF_Notify& d, int linha, int selecionado)
    {
        d.Q_Destinatarios.setCurrentRow(linha);
        d.Q_Destinatarios.edit();
        d.Q_Destinatarios.fieldByName(QStringLiteral("SELECIONADO")).setValue(selecionado);
        d.Q_Destinatarios.post();
    }

    // The placeholders are in another letter case than the tags on purpose, so each send also
    // checks that case is ignored.
    static void preenche(TF_Notify& d)
    {
        d.edtAssunto->setText(QStringLiteral("Cotação <numero_processo>"));
        d.meMensagens->setPlainText(QStringLiteral("Prezado(a) <Razao_Social_Fornecedor>, anexos: <lista_anexo>"));
    }

    // "&Enviar" confirmed, the dialog shown as its caller shows it; its result.
    int envia(TF_Notify& d, const std::function<void()>& depoisDaPergunta = {})
    {
        // The script runs once exec() below has opened the dialog. Inside it the question is
        // announced first, then whatever the callback announces, and only then comes the click,
        // since the click opens those messages in that order.
        dialogs.expectForm<TF_Notify>([&](TF_Notify& f) {
            dialogs.expectMessage(QStringLiteral("Deseja Enviar as Notificações?"), MessageIcon::Question, Button::Yes);
            if (depoisDaPergunta)
                depoisDaPergunta();
            f.B_Enviar->click();
        });
        // The result is Accepted or Rejected, as the real caller would get it.
        return platform::dialogs().exec(d);
    }

    int linhasNaFila() { return scalar("select count(*) from kolmo.notificacao").toInt(); }
};

TEST_F(NotifyDialog, ShowsEachEntityTickedWithItsAddressesOfTheProcesssTypeAndTheSenders)
{
    ListaEntidades entidades = convidados();
    // An entity without addresses is still listed and ticked, with an empty address column, so the
    // buyer can type one.
    entidades << TEntidade(12);
    const auto d = dialogo(entidades);
    EXPECT_EQ(d->windowTitle(), QString("Notificação"));
    EXPECT_EQ(linhas(*d), QString("1|100|ALFA PARAFUSOS LTDA|vendas@alfa.com.br;cotacao@alfa.com.br\n"
                                  "1|110|BETA FERRAGENS SA|compras@beta.com.br\n"
                                  "1|120|GAMA SEM EMAIL|"));
    QStringList remetentes;
    for (int i = 0; i < d->cmbRemetente->count(); ++i)
        remetentes << d->cmbRemetente->itemText(i);
    // The process's default sender comes first, then the address of the user's own entity, 20. The
    // first one is preselected.
    EXPECT_EQ(remetentes, QStringList({"compras@kolmo.com.br", "comprador@kolmo.com.br"}));
    EXPECT_EQ(d->cmbRemetente->currentIndex(), 0);
    EXPECT_TRUE(d->pnlAnexos->isVisible());
    EXPECT_EQ(d->meMensagens->height(), 248);

    // The finance process: finance addresses and senders, no attachment list, a taller message box.
    d->gerenciarNotificacoes(1, QStringLiteral("KOLMO_FIN.TITULO"), {TEntidade(10)}, 1, false);
    // The same dialog is prepared a second time: the single line shows that the earlier recipients
    // were replaced, not added to.
    EXPECT_EQ(linhas(*d), QString("1|100|ALFA PARAFUSOS LTDA|financeiro@alfa.com.br"));
    EXPECT_EQ(d->cmbRemetente->itemText(0), QString("financeiro@kolmo.com.br"));
    EXPECT_FALSE(d->pnlAnexos->isVisible());
    // Hiding the attachment list gives the message box 130 more pixels, from 248 to 378.
    EXPECT_EQ(d->meMensagens->height(), 378);
}

TEST_F(NotifyDialog, SelectionButtonsTickClearAndFlipEveryRow)
{
    const auto d = dialogo();
    // Starts from ticks 1 and 0 with the second row current, so the flip must give 0 and 1. Equal
    // ticks could not tell a flip from a plain "select all" or "clear".
    marca(*d, 1, 0);
    d->btnInverterSelecao->click();
    EXPECT_EQ(d->Q_Destinatarios.fieldByName("SELECIONADO").asInteger(), 1) << "the current row stays";
    // The first character of each line is the tick, so the two rows read together as "01".
    EXPECT_EQ(linhas(*d).section('\n', 0, 0).left(1) + linhas(*d).section('\n', 1, 1).left(1), QString("01"));
    d->btnDesmarcarTodos->click();
    EXPECT_EQ(linhas(*d).section('\n', 0, 0).left(1) + linhas(*d).section('\n', 1, 1).left(1), QString("00"));
    d->btnSelecionarTodos->click();
    EXPECT_EQ(linhas(*d).section('\n', 0, 0).left(1) + linhas(*d).section('\n', 1, 1).left(1), QString("11"));
}

// The lookup lists the entity's addresses of the other types, searched by their type's ending.
TEST_F(NotifyDialog, AnotherAddressOfTheEntityJoinsTheRowsAddresses)
{
    const auto d = dialogo();
    d->Q_Destinatarios.first();
    dialogs.expectForm<PesquisaLivre>([&](PesquisaLivre& f) {
        EXPECT_EQ(f.ComboBox1->currentText(), QString("Tipo de Email"));
        EXPECT_EQ(f.ComboBox2->currentText(), QString("Finalizado"));
        // Entity 10 has four addresses. The two purchasing ones are already in the row, which
        // leaves two to offer.
        EXPECT_EQ(f.Query.recordCount(), 2) << "finance and the address without a type";
        f.Word_Search->setText(QStringLiteral("ceiro"));
        // The search button belongs to the fixture's lookup form, the one the global pointer leads
        // to, while the search word is typed in the form received here.
        pesquisa.B_Pesquisa->click();
        // A failed ASSERT leaves only this lambda, so "OK" would not be pressed and the checks
        // after the click would still run.
        ASSERT_EQ(f.Query.recordCount(), 1);
        f.B_OK->click();
    });
    d->btnAdicionarEmail->click();
    EXPECT_EQ(linhas(*d).section('\n', 0, 0),
              QString("1|100|ALFA PARAFUSOS LTDA|vendas@alfa.com.br;cotacao@alfa.com.br;financeiro@alfa.com.br"));
}

TEST_F(NotifyDialog, AChosenTemplateGivesTheSubjectAndAddsItsMessage)
{
    const auto d = dialogo();
    // Text typed beforehand shows the difference between the two fields: the template's message is
    // added on a new line, while its subject goes into the subject box.
    d->meMensagens->setPlainText(QStringLiteral("Bom dia."));
    dialogs.expectForm<PesquisaLivre>([&](PesquisaLivre& f) {
        EXPECT_EQ(f.Query.recordCount(), 1) << "only the templates of the process";
        f.B_OK->click();
    });
    d->btnSelecionarAssunto->click();
    // The placeholder stays as it is in the dialog, because its value differs by recipient and is
    // filled in only when sending.
    EXPECT_EQ(d->edtAssunto->text(), QString("Cotação <NUMERO_PROCESSO>"));
    EXPECT_EQ(d->meMensagens->toPlainText(), QString("Bom dia.\nPrezado(a) <RAZAO_SOCIAL_FORNECEDOR>, segue a cotação."));
}

TEST_F(NotifyDialog, AFileIsAttachedOnceListedWithItsSizeOpenedAndRemoved)
{
    // 1536 bytes are one and a half times 1024, which the list shows as "1,5 Kb" with a decimal
    // comma.
    const QString caminho = arquivo(QStringLiteral("proposta.pdf"), QByteArray(1536, 'p'));
    const testsupport::ArquivosAbertos aberturas;
    const auto d = dialogo();
    dialogs.expectFileName(caminho);
    d->btnAnexarArquivo->click();
    ASSERT_EQ(d->lvAnexos->topLevelItemCount(), 1);
    EXPECT_EQ(d->lvAnexos->topLevelItem(0)->text(0), QString("proposta.pdf"));
    EXPECT_EQ(d->lvAnexos->topLevelItem(0)->text(1), QString("1,5 Kb"));

    dialogs.expectMessage(QStringLiteral("ATENÇÃO: O Arquivo \" proposta.pdf\" já foi anexado. Por favor verifique."), MessageIcon::Warning);
    // Attaching the same file again is refused even with an entity given, and the list keeps its
    // single entry.
    EXPECT_FALSE(d->adicionarAnexo({.nomeArquivo = QStringLiteral("proposta.pdf"), .caminhoArquivo = caminho, .tamanhoArquivo = QStringLiteral("1,5 Kb")}, 10));
    EXPECT_EQ(d->anexos().size(), 1);

    d->lvAnexos->setCurrentItem(d->lvAnexos->topLevelItem(0));
    // The signal is emitted directly, which spares the test from finding the item's place on the
    // screen.
    emit d->lvAnexos->itemDoubleClicked(d->lvAnexos->topLevelItem(0), 0);
    ASSERT_EQ(aberturas.lista.size(), 1);
    EXPECT_EQ(aberturas.lista[0].first, caminho);
    d->btnRemoverAnexo->click();
    EXPECT_EQ(d->lvAnexos->topLevelItemCount(), 0);
    // Both the visible list and the dialog's own list are checked, since the sending must not pick
    // up a file that is no longer shown.
    EXPECT_TRUE(d->anexos().isEmpty());
}

// Subject and message filled per recipient, the files for everyone and for the entity, its row
// with every column, the attachment rows byte for byte; the new address is kept with the entity.
TEST_F(NotifyDialog, SendingQueuesOneEmailPerTickedRecipientWithItsFiles)
{
    const auto d = dialogo();
    preenche(*d);
    // The last argument is 0 for everyone, or the id of the one entity that gets the file.
    d->adicionarAnexo({QStringLiteral("COTACAO.PDF"), arquivo(QStringLiteral("COTACAO.PDF"), kProposta), QStringLiteral("22 bytes")}, 0);
    d->adicionarAnexo({QStringLiteral("alfa.xls"), arquivo(QStringLiteral("alfa.xls"), kPlanilha), QStringLiteral("14 bytes")}, 10);
    d->Q_Destinatarios.first();
    d->Q_Destinatarios.edit();
    d->Q_Destinatarios.fieldByName("EMAIL").setValue(QStringLiteral("vendas@alfa.com.br;Gerente@Alfa.com.br"));
    d->Q_Destinatarios.post();
    d->cmbRemetente->setCurrentIndex(1);

    const int resultado = envia(*d, [&] {
        dialogs.expectMessage(QStringLiteral("Notificações Geradas com Sucesso!"), MessageIcon::Warning);
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_TRUE(d->notificacoesGeradas());
    // The creating user is compared inside the SQL and appears as "t", so the expected text does
    // not depend on the database user running the tests.
    const QString colunas = QStringLiteral("id_processo_notificacao, tipo, remetente, destinatario, assunto, mensagem, enviado, tabela,"
                                           " chave, codigo_empresa, usuario_criacao = upper(current_user), data_criacao");
    // The dialog uses the entity's id as the key of each row, so "10" and "11" find the two
    // e-mails.
    EXPECT_EQ(fila(colunas, "10"), QString("2|E|comprador@kolmo.com.br|vendas@alfa.com.br;Gerente@Alfa.com.br|Cotação 2026/7|"
                                           "Prezado(a) ALFA PARAFUSOS LTDA, anexos: COTACAO.PDF; alfa.xls|0|KOLMO_MAT.PROCESSO_COMPRA|"
                                           "10|1|t|2026-06-15 10:00:00"));
    EXPECT_EQ(fila(colunas, "11"), QString("2|E|comprador@kolmo.com.br|compras@beta.com.br|Cotação 2026/7|"
                                           "Prezado(a) BETA FERRAGENS SA, anexos: COTACAO.PDF|0|KOLMO_MAT.PROCESSO_COMPRA|"
                                           "11|1|t|2026-06-15 10:00:00"));
    EXPECT_EQ(scalar("select string_agg(a.nome_arquivo || '=' || encode(a.anexo, 'base64'), ' ' order by a.id_notificacao_anexo)"
                     "  from kolmo.notificacao n join kolmo.notificacao_anexo a using (id_notificacao) where n.chave = '10'")
                  .toString(),
              "COTACAO.PDF=" + QString::fromLatin1(kProposta.toBase64()) + " alfa.xls=" + QString::fromLatin1(kPlanilha.toBase64()));
    EXPECT_EQ(scalar("select string_agg(a.nome_arquivo, ' ') from kolmo.notificacao n"
                     "  join kolmo.notificacao_anexo a using (id_notificacao) where n.chave = '11'").toString(),
              QString("COTACAO.PDF"));
    // The new address takes the type "CP" from process 2, the type the grid was loaded with.
    EXPECT_EQ(scalar("select tipo_mail from kolmo_ven.entidade_email where email = 'gerente@alfa.com.br'").toString(), QString("CP"));
}

// The address being typed in the grid when "&Enviar" is pressed goes with the e-mail.
TEST_F(NotifyDialog, OnlyTheTickedRecipientsAreQueuedWithTheAddressesBeingTyped)
{
    const auto d = dialogo();
    preenche(*d);
    // Entity 10 is left out, so the only row expected in the queue is that of entity 11.
    marca(*d, 0, 0);
    // Without an active window no widget has the focus, and focusWidget() below would have nothing
    // to return.
    QApplication::setActiveWindow(d.get());
    QTableView* grade = d->grdDestinatarios->view();
    // Row 1 is entity 11 and column 3 holds its addresses.
    const QModelIndex celula = grade->model()->index(1, 3);
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(celula).center());
    // The first key goes to the grid and opens the cell's editor with "c"; the rest goes to the
    // editor, which now has the focus. Enter is never pressed, so the text reaches the queue only
    // if sending first takes over the open edit.
    QTest::keyClick(grade, 'c');
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("otacao@beta.com.br"));
    envia(*d, [&] { dialogs.expectMessage(QStringLiteral("Notificações Geradas com Sucesso!"), MessageIcon::Warning); });
    EXPECT_EQ(scalar("select string_agg(chave || ' ' || destinatario, ', ') from kolmo.notificacao").toString(),
              QString("11 cotacao@beta.com.br"));
}

// A file gone before "&Enviar": no e-mail goes without it, no success is claimed, and the dialog
// reports that nothing was queued.
TEST_F(NotifyDialog, AFileThatCannotBeStoredQueuesNothingAndClaimsNoSuccess)
{
    const auto d = dialogo();
    preenche(*d);
    const QString caminho = arquivo(QStringLiteral("COTACAO.PDF"), kProposta);
    d->adicionarAnexo({QStringLiteral("COTACAO.PDF"), caminho, QStringLiteral("22 bytes")}, 0);
    // Removed after it was attached, so the failure comes while sending and not while attaching.
    QFile::remove(caminho);
    const QString erro = "Erro ao gerar Anexo Notificação. Erro: " + caminho + ": No such file or directory";
    // The same error is announced twice because the file is for everyone and both recipients are
    // ticked: each e-mail fails on its own. No success message is announced.
    const int resultado = envia(*d, [&] {
        dialogs.expectMessage(erro, MessageIcon::Error);
        dialogs.expectMessage(erro, MessageIcon::Error);
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_FALSE(d->notificacoesGeradas());
    EXPECT_EQ(linhasNaFila(), 0);
    EXPECT_EQ(scalar("select count(*) from kolmo.notificacao_anexo").toInt(), 0);
}

// Refusals leave the dialog open for the buyer to put things right; nothing is written.
TEST_F(NotifyDialog, RefusedSendsKeepTheDialogOpenAndWriteNothing)
{
    struct Caso {
        const char* nome;
        std::function<void(TF_Notify&)> prepara;
        const char* recusa;  // null: the buyer answered No
    };
    const Caso casos[] = {
        {"answered No", [](TF_Notify&) {}, nullptr},
        {"nobody ticked", [](TF_Notify& d) { d.btnDesmarcarTodos->click(); },
         "ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."},
        {"an invalid address", [](TF_Notify& d) {
             marca(d, 1, 1);
             d.Q_Destinatarios.edit();
             // The first address is good and the second has no dot after the "@", so the whole
             // list must be checked and not just its start. The refusal names the entity by its
             // id, 11, not by its code, 110.
             d.Q_Destinatarios.fieldByName("EMAIL").setValue(QStringLiteral("compras@beta.com.br;novo@beta"));
             d.Q_Destinatarios.post();
         },
         "Email Inválido para a Entidade: 11 - BETA FERRAGENS SA!"},
        {"no message", [](TF_Notify& d) { d.meMensagens->clear(); },
         "É Necessário Informar uma Mensagem para a Entidade: 10 - ALFA PARAFUSOS LTDA!"},
    };
    for (const Caso& caso : casos) {
        // A new dialog for each case, so that ticks and texts changed by one do not reach the
        // next.
        const auto d = dialogo();
        preenche(*d);
        caso.prepara(*d);
        // The question comes before the checks: even with nobody ticked the buyer first answers
        // Yes and is then refused.
        dialogs.expectMessage(QStringLiteral("Deseja Enviar as Notificações?"), MessageIcon::Question,
                              caso.recusa ? Button::Yes : Button::No);
        if (caso.recusa)
            dialogs.expectMessage(QString::fromUtf8(caso.recusa), MessageIcon::Warning);
        // Clicked without exec(), on the dialog already shown by dialogo(), so isVisible() tells
        // directly whether the refusal closed it.
        d->B_Enviar->click();
        EXPECT_TRUE(d->isVisible()) << caso.nome;
        EXPECT_EQ(linhasNaFila(), 0) << caso.nome;
        // New addresses are stored with the entity as part of sending, so a refused send must
        // leave "novo@beta" out of the table too.
        EXPECT_EQ(scalar("select count(*) from kolmo_ven.entidade_email where email = 'novo@beta'").toInt(), 0) << caso.nome;
    }
}

TEST_F(NotifyDialog, LeavingWithSairQueuesNothingAndReportsFalse)
{
    const auto d = dialogo();
    preenche(*d);
    dialogs.expectForm<TF_Notify>([](TF_Notify& f) { f.B_Sair->click(); });
    // "&Sair" asks nothing: no message is announced, even though subject and message are filled
    // in.
    EXPECT_EQ(platform::dialogs().exec(*d), QDialog::Rejected);
    EXPECT_FALSE(d->notificacoesGeradas());
    EXPECT_EQ(linhasNaFila(), 0);
}

// The dialog as a picture in the build folder, with and without the attachment list.
TEST_F(NotifyDialog, ShowsNoCaptionOrTextCut)
{
    for (const bool anexos : {true, false}) {
        const auto d = dialogo(convidados(), anexos);
        preenche(*d);
        // The test creates no file at this path; the name and the size text to show are given
        // here.
        d->adicionarAnexo({QStringLiteral("COTACAO.PDF"), QStringLiteral("/tmp/COTACAO.PDF"), QStringLiteral("22 bytes")}, 0);
        // Layout changes wait in the event queue. They are carried out first so that the check and
        // the picture see the final sizes.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(testsupport::cutTexts(*d), QStringList()) << anexos;
        QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
        // Gives "notificacao.png" with the list and "notificacao-sem-anexos.png" without it, so
        // the second pass does not overwrite the first.
        const QString png = QStringLiteral(KOLMO_SCREENSHOT_DIR "/notificacao%1.png").arg(anexos ? "" : "-sem-anexos");
        EXPECT_TRUE(d->grab().save(png)) << png.toStdString();
    }
}

}  // namespace
