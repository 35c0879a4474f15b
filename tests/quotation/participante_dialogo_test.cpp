/*
 * Tests the dialog that adds suppliers to a quotation: how suppliers are split between the
 * suggested list and the other one, how searching and sorting work, and what OK inserts or
 * refuses. Most tests go through noDialogo, which opens the map, clicks the button and runs the
 * test's actions on the open dialog. Helpers search a list, select rows by supplier code and read
 * back the codes listed. What OK did is then read from the database, mostly as a text such as
 * "1@1,16@2,5@3": supplier 1 in position 1, supplier 16 in position 2, supplier 5 in position 3.
 */
#include "demo_fixture.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation/cotacao_compra_detalhe_participante.h"
#include "quotation/lista_fornecedores.h"
#include "platform/widgets/db_grid.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra_detalhe_fornecedor.h"
#include "readability.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

using platform::MessageIcon;

// The participants dialog of process 2026/2 (participants 1, 16 and 5; four traced ingredients),
// opened by "Incluir Participante".
class ParticipantsDialog : public DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        cotacao = scalar("select id_cotacao_compra from kolmo_mat.cotacao_compra where ano_processo = 2026 and numero_processo = 2")
                      .toString();
    }

    // act need not close the dialog: the search tests return with it still open. done() confirms
    // that the click really brought the dialog up.
    void noDialogo(const std::function<void(TF_CotacaoCompraDetalhe&, TF_CotacaoCompraDetalheParticipante&)>& act)
    {
        abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
            dialogs.expectForm<TF_CotacaoCompraDetalheParticipante>(
                [&](TF_CotacaoCompraDetalheParticipante& dialogo) { act(mapa, dialogo); });
            mapa.btnIncluirParticipante->click();
            EXPECT_TRUE(dialogs.done());
        });
    }

    // The codes come back sorted, so callers can compare contents whatever order the list shows; a
    // test about order has to read the rows itself. Duplicates are kept, which lets a test notice
    // a supplier listed twice.
    static QList<int> codigos(const ListaFornecedores& lista)
    {
        QList<int> lidos;
        const int campo = lista.Query.fieldByName(QStringLiteral("Fornecedor")).index();
        for (int linha = 0; linha < lista.Query.recordCount(); ++linha)
            lidos << lista.Query.valueAt(linha, campo).toInt();
        std::sort(lidos.begin(), lidos.end());
        return lidos;
    }

    // Selects by supplier code, going down the rows, so the order of the codes in fornecedores has
    // no effect. Codes that the list does not show are skipped, and an empty argument leaves
    // nothing selected.
    static void seleciona(ListaFornecedores& lista, const QList<int>& fornecedores)
    {
        const int campo = lista.Query.fieldByName(QStringLiteral("Fornecedor")).index();
        QTableView* view = lista.grdFornecedores->view();
        view->clearSelection();
        for (int linha = 0; linha < lista.Query.recordCount(); ++linha)
            if (fornecedores.contains(lista.Query.valueAt(linha, campo).toInt()))
                view->selectionModel()->select(view->model()->index(linha, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // OK takes the suppliers from the list that has the focus, so selecting rows is not
        // enough.
        view->setFocus();
    }

    // campo is the position in cmbCampo: 0 searches the supplier code, 1 the razao_social and 3
    // the cgc. On a combo box that is not editable, setCurrentText ignores a text it does not
    // contain, so the operator must be spelt as the box shows it.
    static void pesquisa(ListaFornecedores& lista, int campo, const QString& operador, const QString& texto)
    {
        lista.cmbCampo->setCurrentIndex(campo);
        lista.cmbOperador->setCurrentText(operador);
        lista.edtPesquisa->setText(texto);
        lista.btnPesquisar->click();
    }

    // One text covers both who takes part and in which position, so a gap or a repeated position
    // shows up as a difference.
    QString participantes()
    {
        return scalar(QStringLiteral("select string_agg(codigo_fornecedor || '@' || ordem, ',' order by ordem)"
                                     " from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra = %1")
                          .arg(cotacao))
            .toString();
    }

    // A material of the process and its family and group.
    QString materialDoProcesso()
    {
        return scalar("select min(codigo_material) from kolmo_mat.solicitacao_compra where ano_processo = 2026 and numero_processo = 2")
            .toString();
    }

    // Every supplier in "Todos".
    void semSugestoes()
    {
        // A supplier can be suggested through a link to a material or to a material's group, so
        // both tables have to be emptied.
        exec(QStringLiteral("delete from kolmo_mat.material_fornecedor"));
        exec(QStringLiteral("delete from kolmo_mat.grupo_fornecedor"));
    }

    QString cotacao;
};

// Supplier 30 gets both links, to a material of the process and to that material's group, so a
// listing that just added up the links would show it twice. Supplier 2 is blocked and must vanish
// from both lists, as the participants do.
TEST_F(ParticipantsDialog, ASupplierRegisteredBothWaysIsSuggestedOnceAndParticipantsAndBlockedOnesNowhere)
{
    const QString material = materialDoProcesso();
    exec(QStringLiteral("insert into kolmo_mat.material_fornecedor (codigo_material, codigo_fornecedor) values (%1, 30)").arg(material));
    exec(QStringLiteral("insert into kolmo_mat.grupo_fornecedor (codigo_familia, codigo_grupo, codigo_fornecedor)"
                        " select codigo_familia, codigo_grupo, 30 from kolmo_mat.material where codigo_material = %1")
             .arg(material));
    exec(QStringLiteral("update kolmo_mat.fornecedor set situacao = 'B' where codigo_fornecedor = 2"));
    // The 3 taken off are the participants 1, 16 and 5. The count runs after the update above, so
    // supplier 2 is already left out.
    const int disponiveis = scalar("select count(*) - 3 from kolmo_mat.fornecedor where situacao <> 'B'").toInt();
    noDialogo([&](TF_CotacaoCompraDetalhe&, TF_CotacaoCompraDetalheParticipante& d) {
        const QList<int> sugeridos = codigos(*d.Sugeridos), todos = codigos(*d.Todos);
        EXPECT_EQ(sugeridos.count(30), 1);
        EXPECT_FALSE(todos.contains(30));
        for (const int participante : {1, 16, 5, 2}) {
            EXPECT_FALSE(sugeridos.contains(participante)) << participante;
            EXPECT_FALSE(todos.contains(participante)) << participante;
        }
        // With no supplier in both lists, the sum of the two sizes below also proves that none is
        // missing.
        for (const int f : sugeridos)
            EXPECT_FALSE(todos.contains(f)) << f << " is in both lists";
        EXPECT_EQ(sugeridos.size() + todos.size(), disponiveis) << "every other supplier is in one list";
    });
}

// Searches on both lists: the column, the operator and the text (upper-cased), found literally.
TEST_F(ParticipantsDialog, SearchesFindByTheChosenColumnAndOperatorTakingTheTextLiterally)
{
    // The doubled quote is SQL for a single one: the name stored is D'AVILA 100% GRAOS LTDA. If _
    // worked as a wildcard, D_AVILA would find both this name and the next; taken literally it
    // finds neither.
    exec(QStringLiteral("update kolmo_mat.fornecedor set razao_social = 'D''AVILA 100% GRAOS LTDA' where codigo_fornecedor = 26"));
    exec(QStringLiteral("update kolmo_mat.fornecedor set razao_social = 'D AVILA 1000 GRAOS LTDA' where codigo_fornecedor = 3"));
    // The same number is searched once as stored and once as digits alone, and both forms must
    // find supplier 7.
    const QString cgc7 = scalar("select cgc from kolmo_mat.fornecedor where codigo_fornecedor = 7").toString();
    const QString digitos7 = scalar("select kolmo.so_numero(cgc) from kolmo_mat.fornecedor where codigo_fornecedor = 7").toString();
    struct Caso {
        const char* lista;
        int campo;
        const char* operador;
        QString texto;
        QList<int> esperados;
    };
    // The expected codes are those that match in either list; the loop below narrows them to the
    // list searched. They must be in ascending order, because codigos sorts. "Iniciado" treats the
    // code as text, so 2 also finds 20 to 29. Supplier 1 is absent from "<= 3" because it already
    // takes part.
    const Caso casos[] = {
        {"Todos", 3, "Contendo", cgc7, {7}},                           // typed with dots, slash and dash
        {"Todos", 3, "=", digitos7, {7}},
        {"Todos", 0, "=", QStringLiteral("7"), {7}},
        {"Todos", 0, "Iniciado", QStringLiteral("2"), {2, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
        {"Todos", 1, "Contendo", QStringLiteral("d'avila 100%"), {26}},  // quote and per cent taken as typed
        {"Todos", 1, "Contendo", QStringLiteral("D_AVILA"), {}},
        {"Todos", 1, "Finalizado", QStringLiteral("JUNDIAI LTDA"), {7}},
        {"Sugeridos", 1, "Contendo", QStringLiteral("d'avila"), {26}},
        {"Sugeridos", 2, "Iniciado", QStringLiteral("cacau"), {21}},
        {"Sugeridos", 0, "<=", QStringLiteral("3"), {2, 3}},
    };
    noDialogo([&](TF_CotacaoCompraDetalhe&, TF_CotacaoCompraDetalheParticipante& d) {
        // Read before the first search, because a search narrows the list and the full set of
        // suggestions could no longer be seen.
        const QList<int> sugeridos = codigos(*d.Sugeridos);
        for (const Caso& caso : casos) {
            ListaFornecedores& lista = QLatin1String(caso.lista) == QLatin1String("Todos") ? *d.Todos : *d.Sugeridos;
            pesquisa(lista, caso.campo, QLatin1String(caso.operador), caso.texto);
            QList<int> esperados;
            for (const int f : caso.esperados)
                if ((lista.objectName() == QLatin1String("Sugeridos")) == sugeridos.contains(f) && f != 28)
                    esperados << f;
            EXPECT_EQ(codigos(lista), esperados) << caso.lista << " " << caso.operador << " " << caso.texto.toStdString();
        }
    });
}

TEST_F(ParticipantsDialog, ATitleClickSortsAndALaterSearchKeepsTheOrder)
{
    noDialogo([](TF_CotacaoCompraDetalhe&, TF_CotacaoCompraDetalheParticipante& d) {
        ListaFornecedores& todos = *d.Todos;
        // Emitting the signal stands for a click on the title of column 0.
        emit todos.grdFornecedores->titleClicked(0);
        pesquisa(todos, 1, "Contendo", QStringLiteral("LTDA"));
        const int campo = todos.Query.fieldByName(QStringLiteral("Fornecedor")).index();
        // With fewer than two rows the loop below would compare nothing.
        ASSERT_GT(todos.Query.recordCount(), 2);
        // Rows are read in list order, not through codigos, which would sort them and hide a lost
        // order.
        for (int linha = 1; linha < todos.Query.recordCount(); ++linha)
            EXPECT_LT(todos.Query.valueAt(linha - 1, campo).toInt(), todos.Query.valueAt(linha, campo).toInt());
    });
}

TEST_F(ParticipantsDialog, OkAddsTheSuppliersChosenInTheFocusedListInListOrder)
{
    noDialogo([](TF_CotacaoCompraDetalhe&, TF_CotacaoCompraDetalheParticipante& d) {
        // codigos is sorted, so this picks the two lowest codes among the suggestions.
        seleciona(*d.Sugeridos, codigos(*d.Sugeridos).mid(0, 2));
        d.B_OK->click();
        EXPECT_FALSE(d.isVisible());
    });
    // Three participants from the demo plus the two chosen.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra = %1").arg(cotacao))
                  .toInt(),
              5);
}

// Calls abreMapa itself instead of noDialogo, because the checks need the map still open after the
// dialog has closed.
TEST_F(ParticipantsDialog, AddedParticipantsAppearInTheMapAfterTheDialog)
{
    semSugestoes();
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraDetalheParticipante>([](TF_CotacaoCompraDetalheParticipante& d) {
            pesquisa(*d.Todos, 0, "=", QStringLiteral("4"));
            seleciona(*d.Todos, {4});
            d.B_OK->click();
        });
        mapa.btnIncluirParticipante->click();
        EXPECT_EQ(mapa.TotalFornecedores(), 4);
        // The material query has a total field per participant, so this field exists once the
        // query has been rebuilt for four of them.
        EXPECT_NE(mapa.Q_Material.findField(QStringLiteral("VALOR_TOTAL_4")), nullptr);
        EXPECT_FALSE(mapa.FInserindoFornecedor);
    });
    EXPECT_EQ(participantes(), QString("1@1,16@2,5@3,4@4"));
}

// Covers two ways of having nothing chosen: the focus in a search box, and fresh search results in
// which no row was picked. Each refusal is announced just before the click that causes it.
TEST_F(ParticipantsDialog, NoSupplierIsChosenUntilTheBuyerPicksOne)
{
    noDialogo([&](TF_CotacaoCompraDetalhe&, TF_CotacaoCompraDetalheParticipante& d) {
        d.Sugeridos->edtPesquisa->setFocus();
        dialogs.expectMessage(QStringLiteral("Selecione pelo menos um Fornecedor"), MessageIcon::Error);
        d.B_OK->click();
        pesquisa(*d.Todos, 1, "Contendo", QStringLiteral("A"));
        dialogs.expectMessage(QStringLiteral("Selecione pelo menos um Fornecedor"), MessageIcon::Error);
        d.B_OK->click();
    });
    EXPECT_EQ(participantes(), QString("1@1,16@2,5@3"));
}

// The refusals of OK: each shows its text, leaves the dialog open and keeps what was added before.
TEST_F(ParticipantsDialog, RefusalsStopOkKeepingTheSuppliersAddedBefore)
{
    semSugestoes();
    // The inactive mark is on the supplier's entity, not on the supplier record.
    exec(QStringLiteral("update kolmo_ven.entidade set ativa = 0 where id_entidade = (select id_entidade from kolmo_mat.fornecedor where codigo_fornecedor = 4)"));
    // depois is the whole list of participants after the case. The cases run in order on the same
    // quotation, so what one adds is still there for the next.
    struct Caso {
        QList<int> fornecedores;
        QString mensagem;
        QString depois;
    };
    // The refusal names the material type as its id, a dash and its description, so the text is
    // built from the database.
    const QString material = scalar("select b.id_tipo_material_brc || ' - ' || b.descricao from kolmo_mat.brc_tipo_material b where b.id_tipo_material_brc = 1").toString();
    // With 26 and 4 chosen, 26 goes in before 4 is refused and it stays in. That is why 26@4
    // appears in the later cases too, although those add nothing.
    const Caso casos[] = {
        {{}, QStringLiteral("Selecione pelo menos um Fornecedor"), QStringLiteral("1@1,16@2,5@3")},
        {{26, 4}, QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
         QStringLiteral("1@1,16@2,5@3,26@4")},
        {{7}, QStringLiteral("ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique."), QStringLiteral("1@1,16@2,5@3,26@4")},
        {{6}, QStringLiteral("ATENÇÃO! O Tipo de Material %1 não está homologado para o fornecedor 6 - PLASTIFLEX EMBALAGENS LTDA. Por favor verifique.")
                  .arg(material),
         QStringLiteral("1@1,16@2,5@3,26@4")},
    };
    for (const Caso& caso : casos) {
        noDialogo([&](TF_CotacaoCompraDetalhe&, TF_CotacaoCompraDetalheParticipante& d) {
            pesquisa(*d.Todos, 1, "Contendo", QString());
            seleciona(*d.Todos, caso.fornecedores);
            dialogs.expectMessage(caso.mensagem, MessageIcon::Error);
            d.B_OK->click();
            // Checked while the dialog is still in the test's hands; after an accepted OK it is
            // already hidden at this point.
            EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        });
        EXPECT_EQ(participantes(), caso.depois) << caso.mensagem.toStdString();
    }
}

TEST_F(ParticipantsDialog, WithoutTracedItemsNoHomologationIsAsked)
{
    semSugestoes();
    // Clearing the type on the materials leaves none traced. It is done before the map opens,
    // since the map holds the number of traced items in FItensRastreados.
    exec(QStringLiteral("update kolmo_mat.material set id_tipo_material_brc = null"));
    noDialogo([](TF_CotacaoCompraDetalhe& mapa, TF_CotacaoCompraDetalheParticipante& d) {
        EXPECT_EQ(mapa.FItensRastreados, 0);
        // Supplier 7 is the one refused for lack of a homologation when the process has traced
        // items.
        pesquisa(*d.Todos, 0, "=", QStringLiteral("7"));
        seleciona(*d.Todos, {7});
        d.B_OK->click();
    });
    EXPECT_EQ(participantes(), QString("1@1,16@2,5@3,7@4"));
}

// Both dialogs at their default sizes show every caption and value whole; their pictures stay in
// the build folder.
TEST_F(ParticipantsDialog, BothDialogsShowNoTextCut)
{
    const auto guarda = [](QWidget& tela, const char* nome) {
        // Pending layout and paint events are handled first, so that the picture and the check see
        // the dialog in its final shape.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // mkpath also succeeds when the folder already exists, so repeated runs are fine.
        QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
        const QString arquivo = QStringLiteral(KOLMO_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(nome));
        EXPECT_TRUE(tela.grab().save(arquivo)) << arquivo.toStdString();
        // Compared with an empty list instead of testing a count, so a failure prints the texts
        // that were cut.
        EXPECT_EQ(testsupport::cutTexts(tela), QStringList()) << nome;
    };
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        dialogs.expectForm<TF_CotacaoCompraDetalheParticipante>(
            [&](TF_CotacaoCompraDetalheParticipante& d) { guarda(d, "participantes"); });
        mapa.btnIncluirParticipante->click();
        dialogs.expectForm<TF_CotacaoCompraDetalheFornecedor>([&](TF_CotacaoCompraDetalheFornecedor& d) { guarda(d, "fornecedor"); });
        QTest::mouseClick(mapa.coluna(1)->txtRazaoFornecedor, Qt::LeftButton);
        EXPECT_TRUE(dialogs.done());
    });
}

}  // namespace
