// "Importar planilha" of a supplier column: the COTACAO.XLS the invitation writes, filled in as a
// supplier would and read back into the demo's process 2026/2 (column 3, supplier 5, open, every
// price still 0; columns 1 and 2 closed).
#include "demo_fixture.h"
#include "platform/db/connection.h"
#include "platform/gui/action_guard.h"
#include "platform/spreadsheet/xls_reader.h"
#include "platform/spreadsheet/xls_writer.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation/cotacao_compra_importa_planilha.h"
#include "quotation/mapa_cotacao.h"
#include "quotation/planilha_proposta.h"
#include "quotation/proposta_cotacao.h"
#include "readability.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <map>
#include <set>
#include <variant>

namespace {

using platform::MessageIcon;
namespace pp = planilha_proposta;

using Valor = std::variant<QString, double>;

// Carries a workbook through the whole round trip: convite() writes the invitation, preenche()
// makes a filled-in copy, importa() loads it through the column's button, and linhas() and
// gravado() turn the preview and the stored rows into text that can be compared.
class ImportaPlanilha : public DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        // The id is looked up in the database, so this has to follow the base SetUp. It is kept as
        // text because the queries below append it to their SQL.
        participante = idParticipante(2, 3);
    }

    QString idParticipante(int processo, int ordem)
    {
        return scalar(QStringLiteral("select cf.id_cotacao_compra_fornecedor from kolmo_mat.cotacao_compra_fornecedor cf"
                                     " join kolmo_mat.cotacao_compra c using (id_cotacao_compra)"
                                     " where c.ano_processo = 2026 and c.numero_processo = %1 and cf.ordem = %2")
                          .arg(processo)
                          .arg(ordem))
            .toString();
    }

    // The invitation's workbook of a participant, as the e-mail attaches it.
    QString convite(const QString& id, const QString& nome = QStringLiteral("COTACAO.XLS"))
    {
        // Calling this twice with the same name writes to the same path, so a test that needs
        // another participant's workbook gives it its own name.
        const QString caminho = pasta.filePath(nome);
        const auto dados = DadosProposta(id.toDouble());
        GravaPlanilhaProposta(*dados, caminho);
        return caminho;
    }

    // The workbook filled in as the supplier does: every cell copied, then the given cells of the
    // material lines (by material code and column) and of any further line (by row) set.
    QString preenche(const QString& original, const std::map<std::pair<int, int>, Valor>& porMaterial,
                     const std::map<std::pair<int, int>, Valor>& porLinha = {})
    {
        // The workbook is not edited in place: its first sheet is read and rebuilt cell by cell in
        // a new one. Texts and numbers are carried over; other kinds of value are not.
        const spreadsheet::Workbook lido = spreadsheet::readXlsFile(original);
        const spreadsheet::Sheet& folha = lido.sheets.front();
        spreadsheet::XlsWriter livro;
        spreadsheet::SheetWriter& saida = livro.addSheet(folha.name);
        std::map<int, int> linhaDoMaterial;
        for (const auto& [p, c] : folha.cells) {
            if (const auto* texto = std::get_if<QString>(&c.value))
                saida.setText(p.row, p.column, *texto);
            else if (const auto* numero = std::get_if<double>(&c.value)) {
                saida.setNumber(p.row, p.column, *numero);
                // Remembers the row of each material by the number in the code column. A heading
                // in that column is a text, so it never gets here.
                if (p.column == pp::Codigo)
                    linhaDoMaterial[static_cast<int>(*numero)] = p.row;
            }
        }
        // Keeps the kind of the value: a price given as the text "4,25" becomes a text cell, not a
        // number, so the import has to parse the comma itself.
        const auto poe = [&saida](int linha, int coluna, const Valor& v) {
            if (const auto* texto = std::get_if<QString>(&v))
                saida.setText(linha, coluna, *texto);
            else
                saida.setNumber(linha, coluna, std::get<double>(v));
        };
        // These cells are written after the copy, so they replace what the invitation had in the
        // same place.
        for (const auto& [chave, v] : porMaterial) {
            // EXPECT is used because ASSERT needs a function that returns void.
            EXPECT_TRUE(linhaDoMaterial.count(chave.first)) << chave.first;
            poe(linhaDoMaterial[chave.first], chave.second, v);
        }
        for (const auto& [chave, v] : porLinha)
            poe(chave.first, chave.second, v);
        // The counter gives each filled-in copy a name of its own, so the original invitation is
        // left as it was written.
        const QString caminho = pasta.filePath(QStringLiteral("COTACAO_PREENCHIDA_%1.XLS").arg(++preenchidas));
        livro.save(caminho);
        return caminho;
    }

    // The supplier's answer used throughout: 1001 priced with ICMS, brand and term (its offered
    // quantity unchanged), 1002 priced as a text with a decimal comma and with ICMS substitution,
    // 1003 with a price that is no number, 1004 left empty, and a line of a material the process
    // does not hold.
    QString respostaDoFornecedor()
    {
        // Each entry exercises one path of the import: the unchanged 200 must not show up as a
        // change, "4,25" must be read as 4.25, and "a combinar" and material 9999 must be refused
        // without holding back the valid cells.
        return preenche(convite(participante),
                        {{{1001, pp::QuantidadeOfertada}, 200.0},
                         {{1001, pp::ValorUnitario}, 3.1},
                         {{1001, pp::PercentualIcms}, 7.0},
                         {{1001, pp::Marca}, QStringLiteral("NOVA")},
                         {{1001, pp::PrazoEntrega}, 9.0},
                         {{1002, pp::ValorUnitario}, QStringLiteral("4,25")},
                         {{1002, pp::PercentualIcms}, 7.0},
                         {{1002, pp::ValorIcmsSt}, 12.5},
                         {{1003, pp::ValorUnitario}, QStringLiteral("a combinar")}},
                        {{{40, pp::Codigo}, 9999.0}, {{40, pp::ValorUnitario}, 1.0}});
    }

    // Column 3's "Importar planilha" on a file; the preview opens and act looks at it.
    void importa(TF_CotacaoCompraDetalhe& mapa, const QString& arquivo,
                 const std::function<void(TF_CotacaoCompraImportaPlanilha&)>& act)
    {
        // Both expectations are set before the click, in the order the dialogs appear: first the
        // choice of file, then the preview. The act callback runs while the preview is open, so it
        // is also what has to confirm or cancel it.
        dialogs.expectFileName(arquivo);
        dialogs.expectForm<TF_CotacaoCompraImportaPlanilha>(act);
        mapa.coluna(3)->btnImportaPlanilha->click();
    }

    static void confirma(TF_CotacaoCompraImportaPlanilha& previa) { previa.B_OK->click(); }

    // The preview's lines: "material|field|now|workbook|item total".
    static QStringList linhas(const TF_CotacaoCompraImportaPlanilha& previa)
    {
        QStringList l;
        for (int r = 0; r < previa.grdAlteracoes->rowCount(); ++r) {
            QStringList celulas;
            for (int c = 0; c < previa.grdAlteracoes->columnCount(); ++c)
                celulas << previa.grdAlteracoes->item(r, c)->text();
            l << celulas.join(QLatin1Char('|'));
        }
        return l;
    }

    // What the database holds of participant 3: its items, its total and the item log.
    QString gravado()
    {
        // In SQL, joining a null to a text gives null, and string_agg skips nulls, so without
        // coalesce an item with no brand or term would vanish from the result unnoticed.
        // trim_scale makes 3.10 and 3.1 the same text, and the fixed order makes two results
        // comparable as strings. With no log rows the last part is simply empty.
        return scalar("select string_agg(codigo_material || ':' || trim_scale(quantidade) || ',' || trim_scale(quantidade_compra) || ','"
                      "  || trim_scale(valor_unitario) || ',' || tipo_imposto || ',' || trim_scale(valor_imposto) || ','"
                      "  || trim_scale(percentual_icms) || ',' || trim_scale(valor_icms_st) || ',' || trim_scale(valor_total) || ','"
                      "  || coalesce(marca, '-') || ',' || coalesce(CAST(trim_scale(prazo_entrega) AS text), '-'), ' ' order by codigo_material)"
                      "  from kolmo_mat.cotacao_compra_material where id_cotacao_compra_fornecedor = " + participante)
                   .toString()
               + " total " + scalar("select trim_scale(valor_total) from kolmo_mat.cotacao_compra_fornecedor"
                                    " where id_cotacao_compra_fornecedor = " + participante).toString()
               + " log " + scalar("select string_agg(cm.codigo_material || ':' || l.nome_campo || '=' || coalesce(l.valor_anterior, '')"
                                  "  || '>' || coalesce(l.valor_atual, ''), ' ' order by cm.codigo_material, l.nome_campo)"
                                  "  from kolmo_mat.cotacao_compra_material_log l"
                                  "  join kolmo_mat.cotacao_compra_material cm using (id_cotacao_compra_material)"
                                  " where cm.id_cotacao_compra_fornecedor = " + participante).toString();
    }

    QString participante;
    // The directory is deleted with the fixture, and the test's workbooks with it.
    QTemporaryDir pasta;
    int preenchidas = 0;
};

TEST_F(ImportaPlanilha, ThePreviewListsExactlyTheChangedCellsWithTheItemTotalsAndTheLinesReadNowhere)
{
    const QString arquivo = respostaDoFornecedor();
    // Taken before the map opens, as the reference for the check after cancelling.
    const QString antes = gravado();
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        importa(mapa, arquivo, [&](TF_CotacaoCompraImportaPlanilha& previa) {
            // The total is quantity times price plus the ICMS percentage: 200 × 3.10 = 620.00, and
            // 620.00 × 1.07 = 663.40.
            const QString total1001 = "0,00 → 663,40";
            // The ICMS substitution is added after the percentage: 1,149.38 is 1,062.50 × 1.07 =
            // 1,136.875 plus 12.50, rounded from 1,149.375. The 1,062.50 is 250 units at 4.25.
            const QString total1002 = "0,00 → 1.149,38";
            const QString farinha = scalar("select kolmo_mat.nome_material(1001, 5)").toString();
            const QString acucar = scalar("select kolmo_mat.nome_material(1002, 5)").toString();
            const QStringList mostradas = linhas(previa);
            // Four cells of 1001 and three of 1002. The count is checked apart from the contents
            // because the set below would hide a repeated line.
            EXPECT_EQ(mostradas.size(), 7);
            // Compared as sets, so the order of the lines is left open. Each line of a material
            // repeats that item's total before and after the whole import, not the effect of its
            // one cell.
            EXPECT_EQ(std::set<QString>(mostradas.begin(), mostradas.end()),
                      (std::set<QString>{farinha + "|Unitário|0|3,1|" + total1001, farinha + "|%ICMS|0|7|" + total1001,
                                         farinha + "|Marca||NOVA|" + total1001, farinha + "|Prazo Entrega||9|" + total1001,
                                         acucar + "|Unitário|0|4,25|" + total1002, acucar + "|%ICMS|0|7|" + total1002,
                                         acucar + "|ST|0|12,5|" + total1002}));
            QStringList recusadas;
            for (int i = 0; i < previa.lstRecusadas->count(); ++i)
                recusadas << previa.lstRecusadas->item(i)->text();
            // The row of 1003 depends on how the invitation lays out its lines, so it is taken
            // from the message itself: in "Linha 12, VALOR ..." the part before the comma is
            // "Linha 12", and what follows the space is 12. The result is 0 if no message quotes
            // the refused text.
            const int linha1003 = [&] {
                for (const QString& r : recusadas)
                    if (r.contains("a combinar"))
                        return r.section(',', 0, 0).section(' ', 1).toInt();
                return 0;
            }();
            EXPECT_GT(linha1003, 0);
            // The list is compared in order, so the refusals must follow the order of the sheet's
            // lines.
            EXPECT_EQ(recusadas, (QStringList{QString("Linha %1, VALOR UNITÁRIO: \"a combinar\" não é um valor válido.").arg(linha1003),
                                              "Linha 41: o material 9999 não está na cotação deste fornecedor."}));
            // Refused lines do not block the import: the seven valid changes can still be
            // confirmed.
            EXPECT_TRUE(previa.B_OK->isEnabled());
            EXPECT_EQ(testsupport::cutTexts(previa), QStringList());
            QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
            EXPECT_TRUE(previa.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/importa_planilha.png")));
            EXPECT_TRUE(mapa.coluna(3)->grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/importa_planilha_coluna.png")));
            // Cancelling inside the callback closes the preview and lets the click in importa()
            // return.
            previa.B_Cancela->click();
        });
    });
    EXPECT_EQ(gravado(), antes) << "cancelled: nothing written";
}

// The same values typed into column 3's price grid give the very rows the import gave: items,
// participant total and item log.
TEST_F(ImportaPlanilha, ConfirmingWritesWhatTypingTheSameValuesWrites)
{
    const QString arquivo = respostaDoFornecedor();
    // Keeps the invited items, so that the second half of the test can start from the same values
    // as the import did. The participant's total lives in another table and is kept separately
    // below.
    exec("create temp table itens_antes as select * from kolmo_mat.cotacao_compra_material where id_cotacao_compra_fornecedor = "
         + participante);
    exec("create temp table total_antes as select valor_total from kolmo_mat.cotacao_compra_fornecedor"
         " where id_cotacao_compra_fornecedor = " + participante);
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        importa(mapa, arquivo, confirma);
        // The column must have reread its participant after the import; a total kept from before
        // would still be the old one.
        EXPECT_EQ(mapa.coluna(3)->Q_Fornecedor.fieldByName("valor_total").asFloat(),
                  scalar("select valor_total from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra_fornecedor = " + participante)
                      .toDouble())
            << "the column shows the new total";
    });
    const QString importado = gravado();
    // The fields follow the order of gravado(): both quantities, price, tax type and value, ICMS
    // percentage, ICMS substitution, total, brand and term. The total is again 200 × 3.1 × 1.07 =
    // 663.4.
    EXPECT_TRUE(importado.contains("1001:200,200,3.1,P,0,7,0,663.4,NOVA,9")) << importado.toStdString();
    // The refused price leaves 1003 as it was invited: price and total 0, and "-" for the brand
    // and term that are still null.
    EXPECT_TRUE(importado.contains("1003:300,300,0,P,0,0,0,0,-,-")) << importado.toStdString();

    // Back to the invited state, log included, then typed.
    exec("update kolmo_mat.cotacao_compra_material cm set valor_unitario = a.valor_unitario, percentual_icms = a.percentual_icms,"
         " valor_icms_st = a.valor_icms_st, valor_total = a.valor_total, marca = a.marca, prazo_entrega = a.prazo_entrega"
         " from itens_antes a where a.id_cotacao_compra_material = cm.id_cotacao_compra_material");
    // The total is restored by hand as well, so that the typed values have to bring it back to the
    // imported figure themselves.
    exec("update kolmo_mat.cotacao_compra_fornecedor set valor_total = (select valor_total from total_antes)"
         " where id_cotacao_compra_fornecedor = " + participante);
    // The log is emptied last because changing an item by plain SQL is logged too, as the
    // two-buyers test shows; emptied earlier, it would keep the entries of the restore above.
    exec("delete from kolmo_mat.cotacao_compra_material_log");
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        MapaCotacao& m = mapa.mapa();
        // Types one material the way the grid does: find its row, edit it, set column 3's fields
        // and post once. The ASSERT leaves just this lambda, so a material that is not found is
        // reported and the test goes on.
        const auto digita = [&](int material, const std::vector<std::pair<const char*, QVariant>>& valores) {
            ASSERT_TRUE(m.Q_Material.locate({"codigo_material"}, {material}));
            m.Q_Material.edit();
            for (const auto& [campo, valor] : valores)
                m.campo(campo, 3).setValue(valor);
            m.Q_Material.post();
        };
        // The quantity is not typed because the workbook did not change it, and 1002's price is
        // given as the number that the text "4,25" stands for.
        digita(1001, {{"valor_unitario_", 3.1}, {"percentual_icms_", 7.0}, {"marca_", "NOVA"}, {"prazo_entrega_", 9.0}});
        digita(1002, {{"valor_unitario_", 4.25}, {"percentual_icms_", 7.0}, {"valor_icms_st_", 12.5}});
    });
    // The comparison includes the log, so the import must also record the same fields with the
    // same old and new values as typing does.
    EXPECT_EQ(gravado(), importado);
}

TEST_F(ImportaPlanilha, ASecondImportOfTheSameFileChangesNothing)
{
    const QString arquivo = respostaDoFornecedor();
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) { importa(mapa, arquivo, confirma); });
    const QString depois = gravado();
    // The map is opened again, so the workbook is compared with what the first import stored and
    // not with values left on the screen.
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        importa(mapa, arquivo, [&](TF_CotacaoCompraImportaPlanilha& previa) {
            EXPECT_EQ(previa.grdAlteracoes->rowCount(), 0);
            EXPECT_EQ(previa.lblAlteracoes->text(), "A planilha não altera nenhum valor de " + mapa.coluna(3)->txtRazaoFornecedor->text() + ".");
            // With no change to write there is nothing to confirm, even though the file itself was
            // accepted.
            EXPECT_FALSE(previa.B_OK->isEnabled());
            EXPECT_EQ(previa.lstRecusadas->count(), 2) << "the unreadable lines are listed again";
        });
    });
    // The log is part of this text, so a second import that wrote equal values and logged them
    // would fail here.
    EXPECT_EQ(gravado(), depois);
}

// ---- files that are not this column's proposal ----

struct CasoArquivo {
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* nome;
    // A function and not a path, because the parameters are created before any fixture exists: the
    // file can be made only once the database and the temporary directory are ready.
    std::function<QString(ImportaPlanilha&)> arquivo;
    const char* mensagem;
};

class ImportaPlanilhaRecusada : public ImportaPlanilha, public ::testing::WithParamInterface<CasoArquivo> {
public:
    // The test's body is the fixture's: the cases below reach its helpers through it.
    QString conviteDe(int processo, int ordem) { return convite(idParticipante(processo, ordem), "OUTRA.XLS"); }
    // A valid workbook without the marks of an invitation, so the refusal must come from its
    // contents and not from the file format.
    QString semIdentificacao()
    {
        spreadsheet::XlsWriter livro;
        livro.addSheet("Cotação").setText(0, 0, "Planilha qualquer");
        const QString caminho = pasta.filePath("QUALQUER.XLS");
        livro.save(caminho);
        return caminho;
    }
    // Plain text under the name of a real proposal: the .XLS extension alone must not get the file
    // accepted.
    QString texto()
    {
        QFile f(pasta.filePath("COTACAO.XLS"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("preco;marca\n3,10;NOVA\n");
        return f.fileName();
    }
};

TEST_P(ImportaPlanilhaRecusada, IsRefusedWithAClearTextAndWritesNothing)
{
    const QString arquivo = GetParam().arquivo(*this);
    const QString antes = gravado();
    const qint64 log = scalar("select count(*) from kolmo_mat.cotacao_compra_material_log").toLongLong();
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectFileName(arquivo);
        // A message is expected where importa() expects the preview: the refusal comes before any
        // preview opens.
        dialogs.expectMessage(QString::fromUtf8(GetParam().mensagem), MessageIcon::Error);
        mapa.coluna(3)->btnImportaPlanilha->click();
    });
    EXPECT_EQ(gravado(), antes);
    // gravado() looks at participant 3 alone; this count covers the whole log, so an entry made
    // for another participant would be noticed too.
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.cotacao_compra_material_log").toLongLong(), log);
}

// The lambdas take the base fixture because CasoArquivo is declared before the derived class. The
// cast down is valid since each test of this suite is an ImportaPlanilhaRecusada. The first two
// cases use real invitations that differ from column 3 of process 2026/2 in the supplier and in
// the process.
INSTANTIATE_TEST_SUITE_P(
    Casos, ImportaPlanilhaRecusada,
    ::testing::Values(
        CasoArquivo{"OutroFornecedor", [](ImportaPlanilha& t) { return static_cast<ImportaPlanilhaRecusada&>(t).conviteDe(2, 1); },
                    "A planilha é a proposta do fornecedor 1, não do fornecedor 5 desta coluna: nada foi importado."},
        CasoArquivo{"OutroProcesso", [](ImportaPlanilha& t) { return static_cast<ImportaPlanilhaRecusada&>(t).conviteDe(5, 1); },
                    "A planilha é a proposta do processo 2026/5, não do processo 2026/2: nada foi importado."},
        CasoArquivo{"SemIdentificacao", [](ImportaPlanilha& t) { return static_cast<ImportaPlanilhaRecusada&>(t).semIdentificacao(); },
                    "A planilha não é uma proposta de cotação (COTACAO.XLS) enviada por este sistema."},
        CasoArquivo{"NaoEPlanilha", [](ImportaPlanilha& t) { return static_cast<ImportaPlanilhaRecusada&>(t).texto(); },
                    "O arquivo não é uma planilha do Excel 97-2003 (.xls)."}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ImportaPlanilha, AClosedParticipantIsRefusedBeforeAnyFileIsChosen)
{
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        EXPECT_FALSE(mapa.coluna(1)->btnImportaPlanilha->isEnabled());
        EXPECT_TRUE(mapa.coluna(3)->btnImportaPlanilha->isEnabled());
        dialogs.expectMessage("A cotação deste fornecedor está encerrada: desfaça o encerramento para importar a planilha.",
                              MessageIcon::Error);
        // The method is called directly because click() does nothing on a disabled button. It has
        // to refuse by itself, and no file choice is expected here, just the message.
        mapa.coluna(1)->ImportaPlanilha();
    });
}

// ---- two buyers ----

// Buyer B, on a second live connection, changes an item of column 3 while A looks at the
// preview: A's import is refused whole (no material of the workbook written) and A's map shows
// what the database holds.
TEST_F(ImportaPlanilha, AnItemAnotherBuyerChangedMeanwhileRefusesTheWholeImport)
{
    const QString arquivo = respostaDoFornecedor();
    // A separate session, so B's change is committed on its own and A's transaction does not
    // include it.
    const auto b = testsupport::TestDatabase::instance().connect();
    QString erro;
    // The failure is raised inside the click on B_OK and goes to the application's exception
    // handler, so the handler is replaced for a while to catch its text. The previous one is put
    // back after the map closes; a failed ASSERT in the callback leaves just the callback, so that
    // line is still reached.
    const platform::ExceptionHandler anterior =
        platform::setExceptionHandler([&erro](QObject*, const std::exception& e) { erro = QString::fromUtf8(e.what()); });
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        importa(mapa, arquivo, [&](TF_CotacaoCompraImportaPlanilha& previa) {
            // The change falls between A's reading and A's confirmation: the preview was built
            // with 1002 at price 0, and the row holds 4.10 by the time A confirms.
            b->exec("update kolmo_mat.cotacao_compra_material set valor_unitario = 4.10 where codigo_material = 1002"
                    " and id_cotacao_compra_fornecedor = " + participante);
            previa.B_OK->click();
        });
        MapaCotacao& m = mapa.mapa();
        // After the refusal the dataset must not be left in edit with the rejected values pending.
        EXPECT_EQ(m.Q_Material.state(), db::State::Browse);
        ASSERT_TRUE(m.Q_Material.locate({"codigo_material"}, {1001}));
        EXPECT_EQ(m.campo("valor_unitario_", 3).asFloat(), 0.0) << "1001 was rolled back with 1002";
        ASSERT_TRUE(m.Q_Material.locate({"codigo_material"}, {1002}));
        // This is B's price, not the 4.25 of the workbook nor the 0 that A first saw, so the map
        // was read again after the failure.
        EXPECT_EQ(m.campo("valor_unitario_", 3).asFloat(), 4.10);
    });
    platform::setExceptionHandler(anterior);
    EXPECT_TRUE(erro.contains("O registro não foi gravado: ele foi alterado ou excluído por outro usuário.")) << erro.toStdString();
    // The same result seen from the database: of the four items just 1002 has a price, and it is
    // B's.
    EXPECT_EQ(scalar("select string_agg(codigo_material || ':' || trim_scale(valor_unitario), ' ' order by codigo_material)"
                     "  from kolmo_mat.cotacao_compra_material where id_cotacao_compra_fornecedor = " + participante)
                  .toString(),
              QString("1001:0 1002:4.1 1003:0 1004:0"));
    // Log entries the import may have made for 1001 have to disappear together with its changes,
    // so the log and the items are undone as one.
    EXPECT_EQ(scalar("select string_agg(cm.codigo_material || ':' || l.nome_campo, ' ') from kolmo_mat.cotacao_compra_material_log l"
                     "  join kolmo_mat.cotacao_compra_material cm using (id_cotacao_compra_material)"
                     " where cm.id_cotacao_compra_fornecedor = " + participante).toString(),
              QString("1002:VALOR_UNITARIO")) << "only B's change is logged";
}

}  // namespace
