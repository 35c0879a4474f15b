// Invitations to quote from the map: the send-type boxes, a column's send button (printed, e-mail
// with the proposal as PDF or spreadsheet, portal link) and "Enviar Convites", on the demo's
// process 2026/2 (company 1; participants 1 and 2 closed, participant 3, supplier 5, open and
// never invited).
#include "demo_fixture.h"
#include "framework/page_viewer.h"
#include "framework/preview.h"
#include "http_test_server.h"
#include "notifications/notify.h"
#include "platform/gui/shell.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "../report/report_test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using platform::Button;
using platform::MessageIcon;

// Fixture of the invitation tests. What the map reads, such as the send type or the portal
// settings, is written to the database first; then naColuna3 opens the map and hands over the
// column, and the dialogs are announced before the click that opens them. After the map closes,
// the results are read back from the database. naFila reads the queue without a filter, so it
// suits tests that queue a single e-mail.
class Convite : public DemoTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the statements below already use the database. The
        // user name is then taken from whichever employee holds it before employee 1 receives it,
        // so that one employee alone answers to the session's user.
        DemoTest::SetUp();
        // The session's user is the buyer MARINA SOUZA.
        exec("update kolmo_rh.funcionario set username = null where upper(username) = upper(current_user);"
             "update kolmo_rh.funcionario set username = upper(current_user) where codigo_funcionario = 1");
        // The id is kept as text, since it is joined into SQL statements and compared with the
        // address requested from the portal.
        participante = scalar("select cf.id_cotacao_compra_fornecedor from kolmo_mat.cotacao_compra_fornecedor cf"
                              " join kolmo_mat.cotacao_compra c using (id_cotacao_compra)"
                              " where c.ano_processo = 2026 and c.numero_processo = 2 and cf.ordem = 3")
                           .toString();
    }

    // The send type stored for participant 3.
    void formato(const char* letra)
    {
        // Call this before the map is opened, so that the column is built with the new type. Tests
        // that leave it out work with the type stored in the demo data.
        exec(QStringLiteral("update kolmo_mat.cotacao_compra_fornecedor set formato_envio = '%1'"
                            " where id_cotacao_compra_fornecedor = %2").arg(QLatin1String(letra), participante));
    }

    void portal(const QString& urlToken)
    {
        // Turns the portal on for company 1 and sets two addresses: the one the supplier will
        // open, completed with the token, and the one that is asked for the token, completed with
        // the participant's id. Both must therefore end where the missing part is to be added.
        exec(QStringLiteral("update kolmo_mat.parametro_materiais set utiliza_processo_web = 1,"
                            " url_processo_web = 'https://portal.exemplo/cotacao?t=', url_criptografia_cotacao = '%1'"
                            " where codigo_empresa = 1").arg(urlToken));
    }

    int enviouProposta()
    {
        // Reads the stored mark, not the state of the screen, so a test can tell whether the
        // invitation was really recorded.
        return scalar("select enviou_proposta from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra_fornecedor = "
                      + participante).toInt();
    }

    // Column 3 of the map of 2026/2.
    void naColuna3(const std::function<void(TF_CotacaoCompraDetalhe&, ColunaFornecedor&)>& act)
    {
        // The column belongs to the map, so act must not keep the reference after it returns.
        // Columns are counted from 1, in step with ordem.
        abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) { act(mapa, *mapa.coluna(3)); });
    }

    // The notification dialog opens: the test looks at it, then "&Enviar" queues the e-mails.
    void enviaNoDialogo(const std::function<void(TF_Notify&)>& olha = {})
    {
        // olha is captured by value because the handler runs later, at the click on the send
        // button, when this method has already returned. A captured reference would point to a
        // parameter that no longer exists.
        dialogs.expectForm<TF_Notify>([this, olha](TF_Notify& d) {
            // The default argument is an empty function, and calling one throws an exception,
            // hence the test before the call.
            if (olha)
                olha(d);
            // Both messages are announced before the click, in the order they appear: the
            // question, answered with Yes, and then the notice that the notifications were
            // created, which comes with the warning icon.
            dialogs.expectMessage(QStringLiteral("Deseja Enviar as Notificações?"), MessageIcon::Question, Button::Yes);
            dialogs.expectMessage(QStringLiteral("Notificações Geradas com Sucesso!"), MessageIcon::Warning);
            d.B_Enviar->click();
        });
    }

    // A queued e-mail's column.
    QString naFila(const char* coluna) { return scalar(QStringLiteral("select %1 from kolmo.notificacao").arg(QLatin1String(coluna))).toString(); }

    // The one attachment queued, written into the test's folder under its queued name.
    QString anexoNaFila()
    {
        EXPECT_EQ(scalar("select count(*) from kolmo.notificacao_anexo").toInt(), 1);
        const QString nome = scalar("select nome_arquivo from kolmo.notificacao_anexo").toString();
        QFile arquivo(pasta.filePath(nome));
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        // The attachment is fetched as base64 text and decoded here, so its binary content passes
        // through scalar unchanged.
        arquivo.write(QByteArray::fromBase64(scalar("select encode(anexo, 'base64') from kolmo.notificacao_anexo").toByteArray()));
        // The file is closed when arquivo goes out of scope on return, so its content is complete
        // by the time the caller opens it by name.
        return arquivo.fileName();
    }

    // The materials participant 3 is invited to quote, by name: "name|quantity|unit|code".
    QStringList materiais()
    {
        // The quantity is the sum of all the process's requests for the material, and trim_scale
        // drops trailing zeros, so 10.000 becomes 10. The order, by name and then code, is the one
        // expected in the workbook. Names must not contain ';' or '|', which separate the entries
        // and their parts. With no materials the result is a list with one empty text, not an
        // empty list, so callers should check the size.
        return scalar("select string_agg(kolmo_mat.nome_material(cm.codigo_material, 5) || '|' || trim_scale(s.qtde) || '|' ||"
                      "                  cm.codigo_unidade_medida || '|' || cm.codigo_material, ';'"
                      "                  order by kolmo_mat.nome_material(cm.codigo_material, 5), cm.codigo_material)"
                      "  from kolmo_mat.cotacao_compra_material cm"
                      "  cross join lateral (select sum(quantidade) qtde from kolmo_mat.solicitacao_compra"
                      "                       where ano_processo = 2026 and numero_processo = 2"
                      "                         and codigo_material = cm.codigo_material) s"
                      " where cm.id_cotacao_compra_fornecedor = " + participante)
            .toString()
            .split(QLatin1Char(';'));
    }

    QString participante;
    // A folder for each test, deleted with its content when the fixture is destroyed.
    QTemporaryDir pasta;
};

// ---- the send-type box and the click table ----

struct CasoEnvio {
    // Written as it is to utiliza_processo_web: 0 for no portal, 1 for portal in use.
    int portal;
    const char* guardado;
    // The complete list of lines expected in the send-type box, in order.
    QStringList linhas;
    const char* mostrado;
    const char* botao;
    const char* dica;
    // Whether the button for payment terms is expected beside the send button.
    bool condicoes;
    // Whether the box for the attachment's format is expected; in the cases below this goes with
    // sending by e-mail.
    bool formato;
};

// Combines the fixture with a case, so Convite's set-up runs anew for each case and the test body
// reads the case with GetParam.
class ConviteTipoEnvio : public Convite, public ::testing::WithParamInterface<CasoEnvio> {};

TEST_P(ConviteTipoEnvio, ShowsTheStoredTypeWithTheButtonAndNeighboursOfTheClickTable)
{
    const CasoEnvio& caso = GetParam();
    // Just the flag is set, without the portal's addresses: nothing is sent in this test, so they
    // are never needed.
    exec(QStringLiteral("update kolmo_mat.parametro_materiais set utiliza_processo_web = %1 where codigo_empresa = 1").arg(caso.portal));
    formato(caso.guardado);
    naColuna3([&](TF_CotacaoCompraDetalhe&, ColunaFornecedor& c) {
        QStringList linhas;
        for (int i = 0; i < c.ComboProposta->count(); ++i)
            linhas << c.ComboProposta->itemText(i);
        EXPECT_EQ(linhas, caso.linhas);
        EXPECT_EQ(c.ComboProposta->currentText(), QString(caso.mostrado));
        EXPECT_EQ(c.btnEnviarProposta->text(), QString(caso.botao));
        EXPECT_EQ(c.btnEnviarProposta->toolTip(), QString(caso.dica));
        EXPECT_FALSE(c.btnEnviarProposta->icon().isNull());
        // isHidden tells whether the widget itself was hidden. isVisible would also be false when
        // a parent is not on the screen, and could make a wrong column look right.
        EXPECT_EQ(!c.btnCadastroPrazoPagamento->isHidden(), caso.condicoes);
        EXPECT_EQ(!c.cmbFormatoAnexo->isHidden(), caso.formato);
    });
}

// The order matters beyond this test: other tests choose "Impresso" as index 0 and "E-Mail" as
// index 1.
const QStringList kSemPortal{"Impresso", "E-Mail"};
const QStringList kComPortal{"Impresso", "E-Mail", "Web"};

// The first case is the special one: the participant is stored with 'W', but without the portal
// there is no "Web" line, so the box falls back to "E-Mail" with that type's button and
// neighbours. The third case has the same stored value with the portal in use and shows "Web".
INSTANTIATE_TEST_SUITE_P(
    Casos, ConviteTipoEnvio,
    ::testing::Values(
        CasoEnvio{0, "W", kSemPortal, "E-Mail", "Enviar Proposta", "Enviar por E-mail a Proposta Compra", true, true},
        CasoEnvio{0, "I", kSemPortal, "Impresso", "Imprimir Proposta", "Imprimir a Proposta Compra", true, false},
        CasoEnvio{1, "W", kComPortal, "Web", "Enviar Convite", "Enviar Convite por E-mail da Proposta Compra", false, false},
        CasoEnvio{1, "E", kComPortal, "E-Mail", "Enviar Proposta", "Enviar por E-mail a Proposta Compra", true, true}));

TEST_F(Convite, ChoosingAnotherSendTypeAdaptsTheButton)
{
    naColuna3([&](TF_CotacaoCompraDetalhe&, ColunaFornecedor& c) {
        // Starting at index 0 guarantees that the later step to index 1 is a real change. The
        // format box is thus seen both disappearing and coming back in a column that is already
        // open.
        c.ComboProposta->setCurrentIndex(0);
        EXPECT_EQ(c.btnEnviarProposta->text(), QString("Imprimir Proposta"));
        EXPECT_TRUE(c.cmbFormatoAnexo->isHidden());
        c.ComboProposta->setCurrentIndex(1);
        EXPECT_EQ(c.btnEnviarProposta->text(), QString("Enviar Proposta"));
        EXPECT_FALSE(c.cmbFormatoAnexo->isHidden());
    });
}

// ---- e-mail with the proposal attached ----

// xlrd's reading of a workbook: per sheet its name and cells (type, value...).
QJsonArray leComXlrd(const QString& caminho)
{
    QProcess python;
    python.start(QStringLiteral(XLRD_PYTHON), {QStringLiteral(XLRD_DUMP_SCRIPT), caminho});
    // The wait of up to two minutes has to come before the exit code and the output are read. If
    // the output is not valid JSON the result is an empty array, which the caller's check for one
    // sheet catches.
    EXPECT_TRUE(python.waitForFinished(120000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

TEST_F(Convite, ExcelInvitationQueuesTheWorkbookOfTheProposalAndMarksTheParticipant)
{
    QStringList anexos;
    naColuna3([&](TF_CotacaoCompraDetalhe&, ColunaFornecedor& c) {
        // Index 1 is the spreadsheet. The PDF test leaves this box alone and gets COTACAO.PDF.
        c.cmbFormatoAnexo->setCurrentIndex(1);
        enviaNoDialogo([&](TF_Notify& d) {
            for (const TAnexo& a : d.anexos()) {
                anexos << a.nomeArquivo;
                // Both paths are made canonical so that symbolic links do not matter, and the
                // added "/" keeps a sibling folder whose name merely starts the same from
                // matching. A missing file has an empty canonical path, so this also shows that
                // the attachment exists.
                EXPECT_TRUE(QFileInfo(a.caminhoArquivo).canonicalFilePath().startsWith(
                    QDir(platform::privateTemporaryFolder()).canonicalPath() + "/"))
                    << a.caminhoArquivo.toStdString();
            }
            // In the dialog the subject still holds its placeholder. It is filled in when the
            // e-mail is queued, where the check below finds 2026/2.
            EXPECT_EQ(d.edtAssunto->text(), QString("Solicitação de cotação - Processo <NUMERO_PROCESSO>"));
        });
        c.btnEnviarProposta->click();
        EXPECT_EQ(c.imgFornecedor->toolTip(), QString("Liberado para digitação de preços"));
    });
    EXPECT_EQ(anexos, QStringList{"COTACAO.XLS"});
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("COTACAO.XLS"))) << "nothing in the current folder";
    EXPECT_EQ(enviouProposta(), 1);
    EXPECT_EQ(naFila("assunto"), QString("Solicitação de cotação - Processo 2026/2"));
    EXPECT_EQ(naFila("chave"), QString("105"));
    const QString mensagem = naFila("mensagem");
    EXPECT_TRUE(mensagem.startsWith("Prezado(a) " + scalar("select nome_vendedor from kolmo_mat.fornecedor where codigo_fornecedor = 5")
                                                         .toString() + ",")) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains("conforme o arquivo anexo (COTACAO.XLS)")) << mensagem.toStdString();
    // The signature is that of the employee whom SetUp tied to the session's user, which is why
    // that set-up is needed for this message.
    EXPECT_TRUE(mensagem.contains("MARINA SOUZA\ncompras@kolmo-alimentos.example\nAV. DAS INDUSTRIAS 1500 - (19) 3255-1000"))
        << mensagem.toStdString();

    // The workbook is read from the queued attachment, not from the temporary file, so the check
    // covers what the supplier would receive.
    const QJsonArray livro = leComXlrd(anexoNaFila());
    ASSERT_EQ(livro.size(), 1);
    // Cells are kept by row and column, both counted from 0. The map is ordered, so going through
    // it visits the sheet row by row.
    std::map<std::pair<int, int>, QJsonObject> celulas;
    for (const QJsonValue& c : livro[0].toObject()["cells"].toArray())
        celulas[{c["row"].toInt(), c["column"].toInt()}] = c.toObject();
    // Reading a missing cell through this helper adds an empty entry to celulas. The later check
    // that price cells are absent uses count on the map, so those cells must not be read with
    // celula or texto beforehand.
    const auto celula = [&](int linha, int coluna) { return celulas[std::make_pair(linha, coluna)]; };
    const auto texto = [&](int linha, int coluna) { return celula(linha, coluna)["value"].toVariant().toString(); };
    EXPECT_EQ(texto(0, 0), QString("KOLMO ALIMENTOS LTDA"));
    // Each caption line: the caption, its value beside it.
    std::map<QString, QString> linhas;
    // texto may add entries to celulas while this loop runs. That is allowed, since inserting into
    // a std::map leaves its iterators valid, and the added entries are in column 1, which the loop
    // skips.
    for (const auto& [posicao, c] : celulas)
        if (posicao.second == 0)
            linhas[c["value"].toVariant().toString()] = texto(posicao.first, 1);
    EXPECT_EQ(linhas["Processo Compra:"], QString("2026   /   2"));
    EXPECT_EQ(linhas["Fornecedor:"],
              "5 " + scalar("select razao_social from kolmo_mat.fornecedor where codigo_fornecedor = 5").toString());
    EXPECT_EQ(linhas["Município:"], QString("13054-000   CAMPINAS - SP"));
    EXPECT_EQ(linhas["CNPJ / I.E:"], QString("12.345.678/0001-95   /   244.123.456.110"));
    // The row of the column titles is found by its "SEQ" caption, because the number of lines
    // above it is not fixed here. It stays at -1 if there is none, and 0 is refused too, as that
    // row holds the company's name.
    int titulos = -1;
    for (const auto& [posicao, celula] : celulas)
        if (posicao.second == 0 && celula["value"].toString() == "SEQ")
            titulos = posicao.first;
    ASSERT_GT(titulos, 0);
    QStringList cabecalho;
    for (int coluna = 0; coluna < 14; ++coluna)
        cabecalho << texto(titulos, coluna);
    EXPECT_EQ(cabecalho.join('|'), QString("SEQ|PRODUTO|QTDE|UND|CÓDIGO INTERNO|QTDE OFERTADA|VALOR UNITÁRIO|% IPI|% ICMS|ICMS ST|"
                                           "VALOR TOTAL|MARCA|PRAZO ENTREGA|OBSERVAÇÃO"));
    // The proposal it is, for reading the returned file back: process year and number and the
    // supplier, past the printed columns.
    EXPECT_EQ(celula(0, 15)["value"].toDouble(), 2026);
    EXPECT_EQ(celula(0, 16)["value"].toDouble(), 2);
    EXPECT_EQ(celula(0, 17)["value"].toDouble(), 5);
    const QStringList esperados = materiais();
    // Stops the test if the demo data changes: the positions checked after the list, titulos + 6
    // and + 7, are right for exactly four materials.
    ASSERT_EQ(esperados.size(), 4);
    for (int i = 0; i < esperados.size(); ++i) {
        // The materials start directly under the titles, so material i = 0 is on row titulos + 1
        // and has sequence number 1.
        const int linha = titulos + 1 + i;
        const QStringList m = esperados[i].split('|');
        SCOPED_TRACE(m[0].toStdString());
        EXPECT_EQ(celula(linha, 0)["value"].toDouble(), i + 1);
        EXPECT_EQ(texto(linha, 1), m[0]);
        EXPECT_EQ(celula(linha, 2)["type"].toString(), QString("number"));
        EXPECT_DOUBLE_EQ(celula(linha, 2)["value"].toDouble(), m[1].toDouble());
        EXPECT_EQ(texto(linha, 3), m[2]);
        EXPECT_EQ(celula(linha, 4)["value"].toDouble(), m[3].toDouble());
        // coalesce turns a missing observation into an empty text, which is also what texto gives
        // for a cell that does not exist.
        EXPECT_EQ(texto(linha, 13), scalar("select coalesce(kolmo_mat.pkg_solicitacao_compra__observacao(2026, 2, " + m[3] + "), '')")
                                        .toString());
        // Columns 5 to 12 run from "QTDE OFERTADA" to "PRAZO ENTREGA". The cells must be absent,
        // not just empty or zero.
        for (int preco = 5; preco <= 12; ++preco)
            EXPECT_EQ(celulas.count(std::make_pair(linha, preco)), 0u) << "price cell " << preco << " is left to the supplier";
    }
    // The four materials take rows titulos + 1 to + 4, one row separates them from what follows,
    // and the delivery place starts at + 6.
    EXPECT_EQ(texto(titulos + 6, 0), QString("Local de Entrega:"));
    EXPECT_TRUE(texto(titulos + 7, 0).startsWith("Endereço de Entrega: ")) << texto(titulos + 7, 0).toStdString();
}

// Counterpart of the sending tests: opening the dialog alone must change neither the column's
// tooltip, nor the stored mark, nor the queue.
TEST_F(Convite, LeavingTheDialogWithoutSendingMarksNothing)
{
    naColuna3([&](TF_CotacaoCompraDetalhe&, ColunaFornecedor& c) {
        dialogs.expectForm<TF_Notify>([](TF_Notify& d) { d.B_Sair->click(); });
        c.btnEnviarProposta->click();
        EXPECT_TRUE(c.imgFornecedor->toolTip().isEmpty());
    });
    EXPECT_EQ(enviouProposta(), 0);
    EXPECT_EQ(scalar("select count(*) from kolmo.notificacao").toInt(), 0);
}

struct CasoPais {
    int pais;
    // How the line with the delivery address must begin for this country, language included.
    const char* entrega;
    const char* inscricao;
};

class ConvitePdf : public Convite, public ::testing::WithParamInterface<CasoPais> {};

TEST_P(ConvitePdf, PdfInvitationShowsTheSupplierEveryMaterialAndTheDeliveryPlaceOfTheCountry)
{
    // Set before the map is opened, and for the whole configuration table, since the statement has
    // no condition.
    exec(QStringLiteral("update kolmo.config_kolmo set codigo_pais_empresa = %1").arg(GetParam().pais));
    naColuna3([&](TF_CotacaoCompraDetalhe&, ColunaFornecedor& c) {
        enviaNoDialogo([](TF_Notify& d) {
            // ASSERT leaves the handler here if there is no attachment, so the next line cannot
            // index an empty list.
            ASSERT_EQ(d.anexos().size(), 1);
            EXPECT_EQ(d.anexos()[0].nomeArquivo, QString("COTACAO.PDF"));
        });
        c.btnEnviarProposta->click();
    });
    EXPECT_TRUE(naFila("mensagem").contains("(COTACAO.PDF)"));
    const QString texto = reporttest::pdfText(anexoNaFila());
    const QString fornecedor = scalar("select '5 ' || razao_social from kolmo_mat.fornecedor where codigo_fornecedor = 5").toString();
    // The space between caption and value depends on how the text is extracted from the PDF, so
    // any amount is accepted. The supplier's name is escaped because characters such as a dot have
    // a meaning in the expression.
    EXPECT_TRUE(texto.contains(QRegularExpression("Fornecedor:\\s+" + QRegularExpression::escape(fornecedor)))) << texto.toStdString();
    for (const QString& material : materiais())
        EXPECT_TRUE(texto.contains(material.section('|', 0, 0))) << material.toStdString();
    QStringList linhas;
    // Blanks around each line are dropped, since the checks below look at how a line begins.
    for (const QString& linha : texto.split('\n'))
        linhas << linha.trimmed();
    EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [](const QString& l) { return l.startsWith(GetParam().entrega); }))
        << texto.toStdString();
    EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [](const QString& l) { return l.startsWith(GetParam().inscricao); }))
        << texto.toStdString();
    EXPECT_EQ(enviouProposta(), 1);
}

INSTANTIATE_TEST_SUITE_P(Paises, ConvitePdf,
                         ::testing::Values(CasoPais{1058, "Endereço de Entrega: ", "CNPJ: "},
                                           CasoPais{5860, "Dirección de Entrega: ", "RUC: "}));

// ---- the printed proposal ----

TEST_F(Convite, PrintedInvitationPreviewsTheFormAndTheSupplierTakesPrintedForms)
{
    formato("I");
    // One of the four materials carries its request's observation.
    exec("update kolmo_mat.solicitacao_compra set observacao = case codigo_material when 1001 then 'ENTREGAR EM PALETES' end"
         " where ano_processo = 2026 and numero_processo = 2");
    QStringList textos;
    naColuna3([&](TF_CotacaoCompraDetalhe&, ColunaFornecedor& c) {
        dialogs.expectForm<TF_Preview>([&](TF_Preview& preview) {
            EXPECT_TRUE(preview.Executed);
            // The texts are copied while the preview is open; its document is not used after the
            // dialog has closed.
            textos = reporttest::allTexts(preview.ppViewer1->document());
        });
        c.btnEnviarProposta->click();
        EXPECT_EQ(c.imgFornecedor->toolTip(), QString("Liberado para digitação de preços"));
    });
    // The case expression above has no else, so it sets the observation of the other materials to
    // null. The label must then be printed once, and not over an empty text for the rest.
    EXPECT_EQ(textos.count("Observação:"), 1) << textos.join('|').toStdString();
    EXPECT_EQ(textos.indexOf("ENTREGAR EM PALETES"), textos.indexOf("Observação:") + 1);
    for (const char* rotulo : {"Solicitamos proposta para fornecimento de materiais abaixo relacionados.",
                               "Obs: Devolver sua proposta neste mesmo impresso.", "Fornecedor:", "Data Entrega:",
                               "KOLMO - Sistemas Corporativos", "Emissão:"})
        EXPECT_TRUE(textos.contains(rotulo)) << rotulo;
    for (const QString& material : materiais())
        EXPECT_TRUE(textos.contains(material.section('|', 0, 0))) << material.toStdString();
    // Printing changes two records: the supplier's preferred form, checked here, and the
    // participant's mark, checked next.
    EXPECT_EQ(scalar("select forma_envio_cotacao from kolmo_mat.fornecedor where codigo_fornecedor = 5").toString(), QString("F"));
    EXPECT_EQ(enviouProposta(), 1);
}

// Buyer B, on a second connection, changed the participant after buyer A's map read it: A's
// printed form still goes, but marking it as invited cannot put back the terms B saved.
TEST_F(Convite, MarkingTheInvitationNeverOverwritesAnotherBuyersNewerTerms)
{
    formato("I");
    const auto b = testsupport::TestDatabase::instance().connect();
    naColuna3([&](TF_CotacaoCompraDetalhe&, ColunaFornecedor& c) {
        // This has to happen inside the map, after it has read the participant: the map then holds
        // an older copy of the row. Done before opening, there would be no conflict to detect.
        b->exec("update kolmo_mat.cotacao_compra_fornecedor set prazo_entrega = 21 where id_cotacao_compra_fornecedor = " + participante);
        // No handler is needed, as the preview just has to appear. The error is announced after it
        // because the marking follows the printing.
        dialogs.expectForm<TF_Preview>();
        dialogs.expectMessage(QStringLiteral("O registro não foi gravado: ele foi alterado ou excluído por outro usuário."),
                              MessageIcon::Error);
        c.btnEnviarProposta->click();
        EXPECT_FALSE(c.emEdicao()) << "nothing is left to save when the map closes";
        EXPECT_TRUE(c.imgFornecedor->toolTip().isEmpty());
    });
    EXPECT_EQ(scalar("select prazo_entrega from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra_fornecedor = "
                     + participante).toInt(), 21);
    EXPECT_EQ(enviouProposta(), 0);
    // The supplier's form is stored even though marking the participant was refused, so one does
    // not depend on the other.
    EXPECT_EQ(scalar("select forma_envio_cotacao from kolmo_mat.fornecedor where codigo_fornecedor = 5").toString(), QString("F"));
}

// ---- "Enviar Convites" ----

TEST_F(Convite, EnviarConvitesWithEveryParticipantClosedOrPrintedWarnsAndOpensNoDialog)
{
    // Participants 1 and 2 are closed in the demo data. Switching participant 3 to printed leaves
    // nobody who can be invited by e-mail.
    formato("I");
    naColuna3([&](TF_CotacaoCompraDetalhe& mapa, ColunaFornecedor&) {
        dialogs.expectMessage(QStringLiteral("ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s)."), MessageIcon::Warning);
        mapa.B_EnviarConvites->click();
    });
    EXPECT_EQ(scalar("select count(*) from kolmo.notificacao").toInt(), 0);
}

TEST_F(Convite, EnviarConvitesInvitesTheOpenEmailParticipantsWithoutMarkingThem)
{
    naColuna3([&](TF_CotacaoCompraDetalhe& mapa, ColunaFornecedor&) {
        enviaNoDialogo([](TF_Notify& d) {
            // One recipient is expected because participant 3 alone is open. Unlike the column's
            // own button, this command attaches no proposal and leaves enviou_proposta at 0.
            EXPECT_EQ(d.Q_Destinatarios.recordCount(), 1);
            EXPECT_TRUE(d.anexos().isEmpty());
        });
        mapa.B_EnviarConvites->click();
    });
    EXPECT_EQ(naFila("chave"), QString("105"));
    EXPECT_EQ(naFila("assunto"), QString("Solicitação de cotação - Processo 2026/2"));
    EXPECT_EQ(scalar("select count(*) from kolmo.notificacao_anexo").toInt(), 0);
    EXPECT_EQ(enviouProposta(), 0);
}

// ---- the portal link ----

class ConviteWeb : public Convite {
protected:
    // The base set-up has to run first, since formato needs the participant's id that it reads.
    void SetUp() override
    {
        Convite::SetUp();
        qputenv("KOLMO_PORTAL_USER", "portal");
        qputenv("KOLMO_PORTAL_PASSWORD", "segredo12345");
        formato("W");
        // The token is requested from the local test server, so no test depends on a real portal.
        // The address ends in "id=" because the participant's id is added to it.
        portal(servidor.url() + "/token?id=");
    }

    void TearDown() override
    {
        // Environment variables belong to the whole process, so without this they would remain set
        // for the tests that run afterwards.
        qunsetenv("KOLMO_PORTAL_USER");
        qunsetenv("KOLMO_PORTAL_PASSWORD");
        Convite::TearDown();
    }

    // Created anew with the fixture for each test, and already there when SetUp asks for its
    // address.
    HttpTestServer servidor;
};

TEST_F(ConviteWeb, TheSuppliersPortalLinkFillsLinkCotacao)
{
    // The server answers with a JSON text, quotation marks included. The link checked below must
    // hold the bare tk42.
    servidor.answer(200, "\"tk42\"");
    naColuna3([&](TF_CotacaoCompraDetalhe&, ColunaFornecedor& c) {
        enviaNoDialogo([](TF_Notify& d) {
            EXPECT_EQ(d.edtAssunto->text(), QString("Cotação on-line - Processo <NUMERO_PROCESSO>"));
            EXPECT_TRUE(d.anexos().isEmpty());
        });
        c.btnEnviarProposta->click();
    });
    ASSERT_FALSE(servidor.requests().isEmpty());
    // The space after the id is the one that ends the address in an HTTP request line. It makes
    // the match exact: for id 3, a request for 31 would not pass.
    EXPECT_TRUE(servidor.requests().last().startsWith("GET /token?id=" + participante.toUtf8() + " "));
    // The line breaks on both sides show that the link stands alone on its line, with nothing left
    // of the placeholder.
    EXPECT_TRUE(naFila("mensagem").contains("em:\nhttps://portal.exemplo/cotacao?t=tk42\n")) << naFila("mensagem").toStdString();
    EXPECT_EQ(enviouProposta(), 1);
}

TEST_F(ConviteWeb, AFailingPortalGivesTheListsMessageAndMarksNothing)
{
    servidor.answer(500, "falhou");
    naColuna3([&](TF_CotacaoCompraDetalhe& mapa, ColunaFornecedor& c) {
        // Each of the two ways to invite must report the failure by itself, so the same message is
        // announced anew before each click. No notification dialog is announced, because neither
        // click should get that far.
        dialogs.expectMessage(QStringLiteral("Erro ao comunicar com o servidor referente ao Processo WEB!"), MessageIcon::Error);
        c.btnEnviarProposta->click();
        dialogs.expectMessage(QStringLiteral("Erro ao comunicar com o servidor referente ao Processo WEB!"), MessageIcon::Error);
        mapa.B_EnviarConvites->click();
    });
    EXPECT_EQ(enviouProposta(), 0);
    EXPECT_EQ(scalar("select count(*) from kolmo.notificacao").toInt(), 0);
}

}  // namespace
