// Sending the approved purchase orders of a process ("Enviar Orden(s) de Compra") on the demo's
// lubricants process (company 1): its order goes to supplier 10 by e-mail; the tests add a
// second order, printed, for supplier 18 (also a participant).
#include "demo_fixture.h"
#include "framework/page_viewer.h"
#include "framework/preview.h"
#include "platform/widgets/db_grid.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_enviar_ordem_compra.h"
#include "quotation/instrucoes.h"
#include "quotation/relatorio_ordem_compra.h"
#include "../report/report_test_support.h"
#include "readability.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using platform::Button;
using platform::MessageIcon;

// The question B_Enviar asks before e-mailing. After Yes the e-mails are queued; after No the
// ticked printed orders are still previewed and marked, and the e-mail ones are left alone.
const QString kPergunta = QStringLiteral("Deseja enviar o E-Mail para todos os fornecedores selecionados ?");

// A typical test arranges rows, opens the dialog through naTela, scripts the expected messages and
// clicks B_Enviar, then reads the queue tables and the order's own columns. The messages are
// registered ahead of the click because the click runs the whole sending before it returns.
class EnviarOrdem : public DemoTest {
protected:
    void SetUp() override
    {
        // The demo must be loaded first: the statements below change and look up its rows.
        DemoTest::SetUp();
        // The session's user is the buyer MARINA SOUZA.
        exec("update kolmo_rh.funcionario set username = null where upper(username) = upper(current_user);"
             "update kolmo_rh.funcionario set username = upper(current_user) where codigo_funcionario = 1");
        // Found by its description, so the tests don't depend on the number the demo gives the
        // process; its year, 2026, is fixed in the helpers.
        processo = scalar("select numero_processo from kolmo_mat.processo_compra"
                          " where descricao = 'LUBRIFICANTES E GRAXAS - MANUTENCAO PREVENTIVA'").toInt();
        // Read while the process still has a single order. segundaOrdemImpressa later adds one
        // with this same number, after which the process alone no longer identifies one order.
        ordem = scalar(QStringLiteral("select numero_ordem_compra from kolmo_mat.ordem_compra where numero_processo = %1").arg(processo))
                    .toInt();
    }

    // A second approved order of the process, for supplier 18, printed, dated the year before
    // with the same number as the first one (orders are told apart by year and number).
    void segundaOrdemImpressa()
    {
        // Copies the existing order and replaces the year, supplier, payment condition, freight,
        // delivery term and total; the item's 4 x 25 = 100 agrees with that total. Setting
        // formato_envio to 'I' is what makes the dialog list supplier 18 as "Impresso". Call it
        // once per test at most, because the select takes the orders of the process and would find
        // two the second time.
        exec(QStringLiteral(
                 "insert into kolmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,"
                 "  codigo_empresa, codigo_fornecedor, codigo_indice, sequencial_local_entrega, id_condicao_pagamento_compra, tipo_frete,"
                 "  data_emissao, prazo_entrega, previsao_entrega, aprovado, data_aprovado, valor_total, usuario_criacao)"
                 " select 2025, numero_ordem_compra, ano_processo, numero_processo, codigo_empresa, 18, codigo_indice,"
                 "  sequencial_local_entrega, 2, 'F', data_emissao, 3, previsao_entrega, 'S', data_aprovado, 100, usuario_criacao"
                 " from kolmo_mat.ordem_compra where numero_processo = %1;"
                 "insert into kolmo_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material, codigo_unidade_medida,"
                 "  quantidade, valor_unitario, valor_total)"
                 " values (2025, %2, 2102, 'UN', 4, 25, 100);"
                 "update kolmo_mat.cotacao_compra_fornecedor cf set formato_envio = 'I' from kolmo_mat.cotacao_compra c"
                 " where c.id_cotacao_compra = cf.id_cotacao_compra and c.numero_processo = %1 and cf.codigo_fornecedor = 18")
                 .arg(processo)
                 .arg(ordem));
    }

    // The dialog as the list opens it, for the test to act in.
    void naTela(const std::function<void(TF_CotacaoCompraEnviarOrdemCompra&)>& act)
    {
        // The dialog lives only while act runs. Data it should see when opening must be written
        // before this call; a change made inside act plays the part of another user acting after
        // the dialog was read.
        TF_CotacaoCompraEnviarOrdemCompra tela;
        tela.abre(2026, processo, QStringLiteral("2026/%1").arg(processo), 1);
        act(tela);
    }

    // The default expression gives the sent flag and the date, "1 15/06/2026" for an order sent on
    // the frozen day and "0 -" for one not sent. The coalesce is needed because joining a null
    // date would make the whole text null.
    QString enviada(int ano, const char* colunas = "enviada || ' ' || coalesce(to_char(data_envio, 'DD/MM/YYYY'), '-')")
    {
        // The column text is spliced in as SQL, so a caller can pass another column such as
        // quantidade_envios. The year picks the order, since both share the number.
        return scalar(QStringLiteral("select %1 from kolmo_mat.ordem_compra where ano_ordem_compra = %2 and numero_ordem_compra = %3")
                          .arg(QLatin1String(colunas))
                          .arg(ano)
                          .arg(ordem))
            .toString();
    }

    // Counts the whole queue, not just this order's rows, so 0 also rules out a message queued
    // under a different key.
    int naFila() { return scalar("select count(*) from kolmo.notificacao").toInt(); }

    // A document of a request of the lubricants process (or of another process).
    void documento(const QString& nome, const QByteArray& conteudo, int enviar, const QString& solicitacao = {})
    {
        // Without a given request the document goes to the lowest-numbered one of the process. The
        // key is the year and the number as one text, for example "2026,5", which fills two
        // columns at once when it takes the place of %1 in the insert.
        const QString chave = solicitacao.isEmpty()
                                  ? scalar(QStringLiteral("select ano_solicitacao || ',' || numero_solicitacao from kolmo_mat.solicitacao_compra"
                                                          " where numero_processo = %1 order by numero_solicitacao limit 1")
                                               .arg(processo))
                                        .toString()
                                  : solicitacao;
        // The three texts are replaced in one arg call, so a percent sign in a file name isn't
        // taken for a marker. The content travels as Base64 because it may hold bytes that can't
        // stand in an SQL literal.
        exec(QStringLiteral("insert into kolmo_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao, nome_arquivo, anexo,"
                            " enviar_fornecedor) values (%1, '%2', decode('%3', 'base64'), %4)")
                 .arg(chave, nome, QString::fromLatin1(conteudo.toBase64()))
                 .arg(enviar));
    }

    // A request of another year pulled into a process.
    QString solicitacaoDe(int anoSolicitacao, int anoProcesso, int numeroProcesso)
    {
        // The process may exist already, as the demo's own does; then it is kept as it is. For a
        // new year and number pair a bare process is created to hold the request.
        exec(QStringLiteral("insert into kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)"
                            " values (%1, %2, '2025-06-01', 1) on conflict do nothing").arg(anoProcesso).arg(numeroProcesso));
        // The request number is 9000 plus the process's year, so requests for processes of 2025
        // and 2026 get 11025 and 11026 and don't collide.
        exec(QStringLiteral("insert into kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data,"
                            " codigo_material, quantidade, aprovado, ano_processo, numero_processo)"
                            " values (%1, 9000 + %2, 1, '2025-12-01', 2101, 1, 'S', %2, %3)")
                 .arg(anoSolicitacao)
                 .arg(anoProcesso)
                 .arg(numeroProcesso));
        // The same "year, number" form that documento puts into its insert.
        return QStringLiteral("%1, %2").arg(anoSolicitacao).arg(9000 + anoProcesso);
    }

    // The queued files, "name=content" in the order they were written.
    QStringList anexosNaFila()
    {
        // PostgreSQL breaks long Base64 into lines, while Qt's toBase64 doesn't; translate removes
        // the breaks so the two can be compared. Entries are split at blanks, so the file names
        // used in these tests must not contain one.
        return scalar("select string_agg(nome_arquivo || '=' || translate(encode(anexo, 'base64'), E'\\n', ''), ' ' order by id_notificacao_anexo)"
                      " from kolmo.notificacao_anexo")
            .toString()
            .split(' ', Qt::SkipEmptyParts);
    }

    // The queued order, written into the test's folder.
    QString pdfNaFila()
    {
        // Meant for a queue with one e-mailed order, since the file is looked up by name alone.
        // The local QFile is closed when the method returns, so the content is on disk before the
        // caller opens the path.
        QFile arquivo(pasta.filePath(QStringLiteral("ORDEM_COMPRA.PDF")));
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        // fromBase64 skips the line breaks PostgreSQL puts in, so they needn't be removed here.
        arquivo.write(QByteArray::fromBase64(
            scalar("select encode(anexo, 'base64') from kolmo.notificacao_anexo where nome_arquivo = 'ORDEM_COMPRA.PDF'").toByteArray()));
        return arquivo.fileName();
    }

    int processo = 0;
    // Number of the 2026 order and, once segundaOrdemImpressa has run, of the 2025 one too.
    int ordem = 0;
    // Removed together with the fixture, so a path from pdfNaFila is good only within the test.
    QTemporaryDir pasta;
};

TEST_F(EnviarOrdem, ListsTheApprovedOrdersUnsentTickedWithTheirWayOfSending)
{
    segundaOrdemImpressa();
    // An order already sent must still be listed, but unticked; this gives the list one row of
    // each kind.
    exec(QStringLiteral("update kolmo_mat.ordem_compra set enviada = 1 where ano_ordem_compra = 2025 and numero_ordem_compra = %1").arg(ordem));
    naTela([&](TF_CotacaoCompraEnviarOrdemCompra& tela) {
        db::Query& q = tela.Q_Fornecedor;
        QStringList linhas;
        for (q.first(); !q.eof(); q.next())
            linhas << q.fieldByName("ORDEM_COMPRA_FORNECEDOR").asString() + " " + q.fieldByName("CODIGO_FORNECEDOR").asString() + " "
                          + q.fieldByName("FORMA_ENVIO").asString() + " " + q.fieldByName("ENVIAR_ORDEM").asString();
        // The last figure is the tick: 0 for the 2025 order just marked as sent, 1 for the unsent
        // one. The equal numbers show that the year is part of the row's identity.
        EXPECT_EQ(linhas, QStringList({QStringLiteral("2025/%1 18 Impresso 0").arg(ordem), QStringLiteral("2026/%1 10 E-mail 1").arg(ordem)}));
        EXPECT_EQ(tela.cmbRemetente->itemText(0), QString("compras@kolmo-alimentos.example"));
        tela.show();
        EXPECT_EQ(testsupport::cutTexts(tela), QStringList());
        QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
        EXPECT_TRUE(tela.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/enviar_ordem_compra.png")));
        // Selecting all also ticks an order that was sent before. The first row is checked because
        // it is the 2025 order, which started at 0; the other was ticked from the start.
        tela.B_SelecionarTodos->click();
        q.first();
        EXPECT_EQ(q.fieldByName("ENVIAR_ORDEM").asInteger(), 1);
    });
}

TEST_F(EnviarOrdem, NothingTickedIsRefusedBeforeAnythingIsWritten)
{
    naTela([&](TF_CotacaoCompraEnviarOrdemCompra& tela) {
        // The tick is a field of the dialog's own dataset, so it is changed as a user would, by
        // editing and posting the row. The demo process has this one order, so nothing stays
        // ticked.
        tela.Q_Fornecedor.edit();
        tela.Q_Fornecedor.fieldByName("ENVIAR_ORDEM").setValue(0);
        tela.Q_Fornecedor.post();
        // The refusal comes in place of the e-mail question, which is why kPergunta isn't expected
        // here.
        dialogs.expectMessage(QStringLiteral("É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !"),
                              MessageIcon::Error);
        tela.B_Enviar->click();
    });
    EXPECT_EQ(naFila(), 0);
    EXPECT_EQ(enviada(2026), QString("0 -"));
}

// One queue row per e-mailed order: its key, the supplier's purchasing addresses, the company's
// order template filled in, the order's PDF and the documents of the process's requests that
// are flagged for suppliers (matched by the request's own process, whatever the request's year;
// two with one name both go, each with its own content); the order is marked as sent.
TEST_F(EnviarOrdem, EmailedOrderIsQueuedWithItsPdfAndFlaggedDocumentsAndMarkedSent)
{
    // Three flagged documents tell the matching rules apart: one of a request of 2026 and one of a
    // request of 2025, both in this process, and one whose request belongs to process 2025 with
    // the same number. The last would slip in if the process were matched by number without its
    // year.
    documento(QStringLiteral("ESPEC.TXT"), "primeira", 1);
    documento(QStringLiteral("ESPEC.TXT"), "segunda", 1, solicitacaoDe(2025, 2026, processo));
    documento(QStringLiteral("OUTRO_PROCESSO.TXT"), "nao", 1, solicitacaoDe(2026, 2025, processo));
    naTela([&](TF_CotacaoCompraEnviarOrdemCompra& tela) {
        dialogs.expectMessage(kPergunta, MessageIcon::Question, Button::Yes);
        tela.B_Enviar->click();
    });
    // The queries below read the queue without a filter and so rely on there being exactly one
    // row.
    ASSERT_EQ(naFila(), 1);
    // The key is the year directly followed by the order number, so order 7 of 2026 gives "20267".
    // Both supplier addresses share one row, separated by a semicolon. The closing 0 says the
    // message still waits in the queue, although the order itself counts as sent.
    EXPECT_EQ(scalar("select tabela || '|' || chave || '|' || destinatario || '|' || remetente || '|' || assunto || '|' || enviado"
                     " from kolmo.notificacao").toString(),
              QStringLiteral("KOLMO_MAT.ORDEM_COMPRA|2026%1|vendas@lubritec.example;cotacoes@lubritec.example|compras@kolmo-alimentos.example|"
                             "Ordem de compra 2026/%1 - KOLMO ALIMENTOS LTDA|0").arg(ordem));
    const QString mensagem = scalar("select mensagem from kolmo.notificacao").toString();
    EXPECT_TRUE(mensagem.startsWith("Prezado(a) RENATA BARBOSA,")) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("(processo 2026/%1)").arg(processo))) << mensagem.toStdString();
    // The body names the attachments in the order they are queued, with the repeated name listed
    // twice.
    EXPECT_TRUE(mensagem.contains("Anexos: ORDEM_COMPRA.PDF; ESPEC.TXT; FICHA_TECNICA_GRAXA_EP2.TXT; ESPEC.TXT")) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains("MARINA SOUZA")) << mensagem.toStdString();
    const QStringList anexos = anexosNaFila();
    // Stops the test on another count, as the indexes up to 3 would run past the end of the list.
    ASSERT_EQ(anexos.size(), 4);
    EXPECT_TRUE(anexos[0].startsWith("ORDEM_COMPRA.PDF=JVBERi0")) << "a PDF file";
    // "segunda" was inserted after "primeira" yet is queued before it: the document of the 2025
    // request goes ahead of the 2026 one. Comparing contents, not just names, proves that neither
    // file replaced the other.
    EXPECT_EQ(anexos[1], "ESPEC.TXT=" + QString::fromLatin1(QByteArray("segunda").toBase64()));
    EXPECT_TRUE(anexos[2].startsWith("FICHA_TECNICA_GRAXA_EP2.TXT="));
    EXPECT_EQ(anexos[3], "ESPEC.TXT=" + QString::fromLatin1(QByteArray("primeira").toBase64()));
    EXPECT_EQ(enviada(2026), QString("1 15/06/2026"));
    EXPECT_EQ(enviada(2026, "quantidade_envios"), QString("1"));
}

// What the supplier reads in the PDF: its name, the items, the totals and the payment condition.
TEST_F(EnviarOrdem, OrderPdfShowsSupplierItemsTotalsAndPaymentCondition)
{
    naTela([&](TF_CotacaoCompraEnviarOrdemCompra& tela) {
        dialogs.expectMessage(kPergunta, MessageIcon::Question, Button::Yes);
        tela.B_Enviar->click();
    });
    // Taken from the queue instead of being rendered anew, so the test reads the very file
    // attached to the e-mail.
    const QString pdf = pdfNaFila();
    QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
    // QFile::copy doesn't overwrite, so a file left by an earlier run would make the copy fail.
    QFile::remove(QStringLiteral(KOLMO_SCREENSHOT_DIR "/ordem_compra.pdf"));
    EXPECT_TRUE(QFile::copy(pdf, QStringLiteral(KOLMO_SCREENSHOT_DIR "/ordem_compra.pdf")));
    const QString texto = reporttest::pdfText(pdf);
    QString esperado = scalar(QStringLiteral(
        "select string_agg(x, '|') from ("
        " select '10 - LUBRIFICANTES INDUSTRIAIS LUBRITEC LTDA' x union all"
        " select kolmo_mat.nome_material(codigo_material, 10) from kolmo_mat.item_compra where numero_ordem_compra = %1 union all"
        " select 'Condições de Pagamento:' union all select '30 DIAS: 30 DIAS 100%' union all"
        " select 'Ordem de Compra Aprovada Eletronicamente por:' union all"
        " select replace(replace(replace(to_char(valor_total, 'FM999G990D00'), ',', '#'), '.', ','), '#', '.')"
        "   from kolmo_mat.ordem_compra where ano_ordem_compra = 2026 and numero_ordem_compra = %1) t").arg(ordem)).toString();
    // Each piece is looked for by itself, so the test fixes what is printed but not where or in
    // which order.
    for (const QString& parte : esperado.split('|'))
        EXPECT_TRUE(texto.contains(parte)) << parte.toStdString() << "\n" << texto.toStdString();
    for (const char* rotulo : {"Sub Total:", "ICMS:", "IPI:", "Total:", "Faturar para:", "Ordem de Compra Nº", "Valor Parcela",
                               "LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO",
                               "A NOTA FISCAL DEVE TRAZER O NUMERO DESTA ORDEM DE COMPRA.", "Solicitação:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(rotulo))) << rotulo;
}

// The company's limit (here 0.25 Mb, 262,144 bytes): a file of exactly that size goes, one byte
// more stays out and is named in the warning; the e-mail still goes.
TEST_F(EnviarOrdem, FileAtTheSizeLimitIsAttachedOneByteMoreIsListedInTheWarning)
{
    // The demo's own documents are unflagged first, leaving the two files below as the only
    // candidates. The limit works out as 0.25 x 1,048,576 = 262,144 bytes.
    exec("update kolmo_mat.parametro_materiais set tamanho_maximo_anexo = 0.25 where codigo_empresa = 1;"
         "update kolmo_mat.solicitacao_compra_anexos set enviar_fornecedor = 0");
    documento(QStringLiteral("NO_LIMITE.BIN"), QByteArray(262144, 'a'), 1);
    documento(QStringLiteral("ACIMA.BIN"), QByteArray(262145, 'b'), 1);
    // The same choice of request as in documento, written with a slash as the warning shows it.
    const QString solicitacao = scalar(QStringLiteral("select ano_solicitacao || '/' || numero_solicitacao from kolmo_mat.solicitacao_compra"
                                                      " where numero_processo = %1 order by numero_solicitacao limit 1").arg(processo)).toString();
    naTela([&](TF_CotacaoCompraEnviarOrdemCompra& tela) {
        dialogs.expectMessage(kPergunta, MessageIcon::Question, Button::Yes);
        // Comes after the question has been answered, and it is a warning rather than a refusal:
        // the sending goes on without the file.
        dialogs.expectMessage("ATENÇÃO: Cada arquivo anexado deverá ter no máximo 0,25 Mb.\nOs Arquivos abaixo não serão anexados.\n"
                              "Arquivo: ACIMA.BIN Solicitação: " + solicitacao,
                              MessageIcon::Warning);
        tela.B_Enviar->click();
    });
    // octet_length measures the stored bytes, so this also shows that the file at the limit was
    // queued whole.
    EXPECT_EQ(scalar("select string_agg(nome_arquivo || ':' || octet_length(anexo), ' ' order by id_notificacao_anexo)"
                     " from kolmo.notificacao_anexo where nome_arquivo <> 'ORDEM_COMPRA.PDF'").toString(),
              QString("NO_LIMITE.BIN:262144"));
    EXPECT_EQ(enviada(2026), QString("1 15/06/2026"));
}

// Without a sender the sending stops at the first e-mail: nothing queued, nothing printed,
// nothing marked.
TEST_F(EnviarOrdem, MissingSenderStopsTheWholeSendingAndMarksNothing)
{
    // With a printed order ticked beside the e-mailed one, the test can show that the failure
    // holds back both and not just the e-mail.
    segundaOrdemImpressa();
    // Clears the default sender of the notification process and the e-mail rows of entity 1, so
    // that the dialog is left with no sender to use.
    exec("update kolmo.processo_notificacao set remetente_default = null where id_processo_notificacao = 2;"
         "delete from kolmo_ven.entidade_email where id_entidade = 1");
    naTela([&](TF_CotacaoCompraEnviarOrdemCompra& tela) {
        tela.B_SelecionarTodos->click();
        dialogs.expectMessage(kPergunta, MessageIcon::Question, Button::Yes);
        dialogs.expectMessage(QStringLiteral("ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique."),
                              MessageIcon::Error);
        tela.B_Enviar->click();
    });
    EXPECT_EQ(naFila(), 0);
    EXPECT_EQ(enviada(2026), QString("0 -"));
    // The 2025 order needs no sender, yet it stays unmarked as well: the sending is all or
    // nothing.
    EXPECT_EQ(enviada(2025), QString("0 -"));
}

// The company's e-mail settings the sending needs, each refusal ending the sending before
// anything is queued or marked.
struct CasoDadosEmail {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* nome;
    // SQL run on the loaded demo before the dialog opens; it may hold several statements.
    const char* ajuste;
    // The full text of the refusal, in UTF-8.
    const char* mensagem;
    // Differs by case: the missing parameters give a warning, the other two an error.
    MessageIcon icone;
};

// Adds the parameter to the same fixture, so the cases start from the same process and order as
// the plain tests.
class EnviarOrdemDadosEmail : public EnviarOrdem, public ::testing::WithParamInterface<CasoDadosEmail> {};

TEST_P(EnviarOrdemDadosEmail, MissingOrderTemplateOrNotificationProcessIsRefused)
{
    exec(QString::fromUtf8(GetParam().ajuste));
    naTela([&](TF_CotacaoCompraEnviarOrdemCompra& tela) {
        // The settings are checked after the user says yes, so the question comes first even when
        // the sending can't succeed.
        dialogs.expectMessage(kPergunta, MessageIcon::Question, Button::Yes);
        dialogs.expectMessage(QString::fromUtf8(GetParam().mensagem), GetParam().icone);
        tela.B_Enviar->click();
    });
    EXPECT_EQ(naFila(), 0);
    EXPECT_EQ(enviada(2026), QString("0 -"));
}

// The first case takes the template away from the company, the second ties template 3 to another
// notification process, and the third deletes the parameters themselves. The function at the end
// names each test after its case, such as ".../SemAutoTexto", instead of by index.
INSTANTIATE_TEST_SUITE_P(
    Recusas, EnviarOrdemDadosEmail,
    ::testing::Values(
        CasoDadosEmail{"SemAutoTexto", "update kolmo_mat.parametro_materiais set id_auto_texto_ordem_compra = null where codigo_empresa = 1",
                       "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. Por favor verifique.",
                       MessageIcon::Error},
        CasoDadosEmail{"AutoTextoDeOutroProcesso", "update kolmo.auto_texto set id_processo_notificacao = 1 where id_auto_texto = 3",
                       "ATENÇÃO! Não foi encontrado o cadastro de Processo de Notificação. Por favor verifique.", MessageIcon::Error},
        CasoDadosEmail{"SemParametros", "delete from kolmo_mat.parametro_cotacao_participante; delete from kolmo_mat.parametro_materiais where codigo_empresa = 1",
                       "ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa.",
                       MessageIcon::Warning}),
    [](const ::testing::TestParamInfo<CasoDadosEmail>& info) { return std::string(info.param.nome); });

// No to the e-mail question: the printed order (of the year before, with the same number as the
// e-mail one) goes to the preview and is marked; the e-mail order is neither queued nor marked.
TEST_F(EnviarOrdem, AnsweringNoPreviewsAndMarksOnlyThePrintedOrders)
{
    segundaOrdemImpressa();
    // Declared out here because the preview and the dialog are gone by the time the texts are
    // checked.
    QStringList textos;
    naTela([&](TF_CotacaoCompraEnviarOrdemCompra& tela) {
        tela.B_SelecionarTodos->click();
        dialogs.expectMessage(kPergunta, MessageIcon::Question, Button::No);
        // Registered before the click, since the preview opens and closes while the click is being
        // handled.
        dialogs.expectForm<TF_Preview>([&](TF_Preview& preview) {
            textos = reporttest::allTexts(preview.ppViewer1->document());
            QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
            EXPECT_TRUE(preview.ppViewer1->document().pageImage(0, 1.5).save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/ordem_compra_impressa.png")));
        });
        tela.B_Enviar->click();
    });
    EXPECT_TRUE(textos.contains(QStringLiteral("2025/%1").arg(ordem))) << textos.join('|').toStdString();
    // Both orders were ticked and share a number, so only the year shows that the e-mail order
    // stayed out of the print.
    EXPECT_FALSE(textos.contains(QStringLiteral("2026/%1").arg(ordem)));
    // Either heading will do for the due-date column.
    EXPECT_TRUE(textos.contains("Dias Vencimento") || textos.contains("Data Vencimento"));
    EXPECT_EQ(naFila(), 0);
    EXPECT_EQ(enviada(2025), QString("1 15/06/2026"));
    EXPECT_EQ(enviada(2026), QString("0 -"));
}

// Buyer B, on a second connection, sent the order after buyer A's dialog read it: A's sending is
// refused and the order is queued once only (B's); A's e-mail is never written.
TEST_F(EnviarOrdem, TwoBuyersSendingTheSameOrderNeverQueueItTwice)
{
    // A real second session. No transaction is opened on it, so its call is committed at once and
    // A's sending finds it done.
    const auto b = testsupport::TestDatabase::instance().connect();
    naTela([&](TF_CotacaoCompraEnviarOrdemCompra& tela) {
        // Runs inside the callback, after abre has read the order as unsent; any earlier and A's
        // dialog would already show it as sent.
        b->exec(QStringLiteral("call kolmo_mat.pkg_ordem_compra__marca_enviada(2026, %1, 0)").arg(ordem));
        dialogs.expectMessage(kPergunta, MessageIcon::Question, Button::Yes);
        dialogs.expectMessage(QStringLiteral("A ordem de compra 2026/%1 acaba de ser enviada por outro usuário. Por favor, saia e entre "
                                             "novamente nesta tela.").arg(ordem),
                              MessageIcon::Error);
        tela.B_Enviar->click();
    });
    EXPECT_EQ(naFila(), 0);
    // The one sending counted is B's; A's refused attempt added nothing.
    EXPECT_EQ(enviada(2026, "quantidade_envios"), QString("1"));
}

// While buyer B's sending holds the order, A's waits for it; once B is done, A's is refused.
TEST_F(EnviarOrdem, ASendingWaitsForAnotherBuyersSendingOfTheOrder)
{
    const auto b = testsupport::TestDatabase::instance().connect();
    // An open transaction keeps B's lock on the order until the rollback below.
    b->exec(QStringLiteral("begin"));
    b->exec(QStringLiteral("call kolmo_mat.pkg_ordem_compra__marca_enviada(2026, %1, 0)").arg(ordem));
    // Set on A's session. The test has a single thread, so B can't let go while A's click is
    // waiting; without the limit the click would never return. The timeout error is the proof that
    // A did wait.
    exec("set lock_timeout = '300ms'");
    naTela([&](TF_CotacaoCompraEnviarOrdemCompra& tela) {
        dialogs.expectMessage(kPergunta, MessageIcon::Question, Button::Yes);
        dialogs.expectMessage(QStringLiteral("55P03: canceling statement due to lock timeout"), MessageIcon::Error);
        tela.B_Enviar->click();
    });
    EXPECT_EQ(naFila(), 0);
    // Undoes B's mark too, so the order ends up unsent by either buyer.
    b->exec(QStringLiteral("rollback"));
    EXPECT_EQ(enviada(2026), QString("0 -"));
}

// From the list: "En&viar O.C." on the approved process opens the dialog for it; afterwards the
// list is read again and shows the process waiting for delivery.
TEST_F(EnviarOrdem, ListOpensTheDialogAndShowsTheProcessWaitingForDeliveryAfterwards)
{
    TF_CotacaoCompra& l = lista();
    // Both situations are ticked because the process passes from "Aprovado" to "Aguardando
    // Recebimento" during the test and must be in the list before and after.
    l.ckbAprovado->setChecked(true);
    l.ckbAguardandoRecebimento->setChecked(true);
    l.B_LocalizaClick();
    // Makes the process the current row, the one the button acts on.
    ASSERT_TRUE(l.Q_Maintable.locate({"numero_processo"}, {processo}));
    EXPECT_EQ(l.Q_Maintable.fieldByName("situacao_compra").asString(), QString("Aprovado"));
    ASSERT_TRUE(l.b_EnviarOrdemCompra->isEnabled());
    // The message is scripted inside the form's callback, as it belongs to the click made there;
    // the form itself is scripted before the list's button is clicked.
    dialogs.expectForm<TF_CotacaoCompraEnviarOrdemCompra>([&](TF_CotacaoCompraEnviarOrdemCompra& tela) {
        EXPECT_EQ(tela.Q_Fornecedor.recordCount(), 1);
        dialogs.expectMessage(kPergunta, MessageIcon::Question, Button::Yes);
        tela.B_Enviar->click();
    });
    l.b_EnviarOrdemCompra->click();
    EXPECT_EQ(naFila(), 1);
    // After the list is read again the cursor must be back on the same process, or the situation
    // checked next would be another row's.
    EXPECT_EQ(l.Q_Maintable.fieldByName("numero_processo").asInteger(), processo);
    EXPECT_EQ(l.Q_Maintable.fieldByName("situacao_compra").asString(), QString("Aguardando Recebimento"));
}

// The company's and the supplier's tax numbers take the configured mask; in Spanish the state
// registrations and the supplier's postal code are left out.
class RelatorioIdioma : public EnviarOrdem, public ::testing::WithParamInterface<bool> {};

TEST_P(RelatorioIdioma, StateRegistrationsAndPostalCodeShowOnlyOutsideSpanish)
{
    const bool espanhol = GetParam();
    // The report's query gets its orders through a stored list: the order's sequential number is
    // filed under key 1, and the parameter chave names that key.
    exec(QStringLiteral("insert into kolmo.clausula_in (chave, numero) select 1, sequencial_ordem_compra from kolmo_mat.ordem_compra"
                        " where numero_processo = %1").arg(processo));
    const auto dados = InstrucaoCotacao(QStringLiteral("enviar_ordem/relatorio"));
    dados->paramByName(QStringLiteral("chave")).setAsInteger(1);
    dados->paramByName(QStringLiteral("sequencial")).setAsFloat(0);
    dados->open();
    RelatorioOrdemCompra relatorio(*dados, std::nullopt, espanhol);
    const QStringList textos = reporttest::allTexts(relatorio.render());
    EXPECT_EQ(textos.contains("I.E.:"), !espanhol);
    EXPECT_EQ(textos.contains("Cep:"), !espanhol);
    // contains on a string list compares whole entries. Outside Spanish the tax number and the
    // state registration are printed as one text, so the bare tax number is found only in Spanish;
    // together the two lines check both layouts.
    EXPECT_EQ(textos.contains("12.345.678/0001-95 / 244.123.456.110"), !espanhol);
    EXPECT_EQ(textos.contains("12.345.678/0001-95"), espanhol);
    // The supplier's tax number is masked in both languages.
    EXPECT_TRUE(textos.contains("10.241.877/0001-70")) << textos.join('|').toStdString();
}

// false is the run outside Spanish, true the Spanish one.
INSTANTIATE_TEST_SUITE_P(Idiomas, RelatorioIdioma, ::testing::Values(false, true));

TEST(AplicaMascara, LaysTheDigitsIntoTheMask)
{
    // Digits take the places of the zeros and the mask's other signs are copied; what follows the
    // first semicolon isn't printed.
    EXPECT_EQ(AplicaMascara("12345678000195", "00.000.000/0000-00;0;"), QString("12.345.678/0001-95"));
    EXPECT_EQ(AplicaMascara("244123456110", "000.000.000.000;0;"), QString("244.123.456.110"));
    // With too few digits the result ends at the last one, with no separators left hanging.
    EXPECT_EQ(AplicaMascara("1234", "00.000.000/0000-00;0;"), QString("12.34"));
    // No digits give an empty text, not a bare row of separators.
    EXPECT_EQ(AplicaMascara("", "00.000.000/0000-00;0;"), QString());
}

}  // namespace
