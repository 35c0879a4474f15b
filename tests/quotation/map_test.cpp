/*
 * Drives the purchase quotation map, TF_CotacaoCompraDetalhe, as a buyer would and checks both the
 * screen and the stored rows. Fixtures build on Map, which refills the database before each test,
 * and add the suppliers, payment conditions, search form or second connection that their cases
 * need. A test changes rows by SQL, opens a process with abreMapa, and works on the form inside
 * the callback. Results are then read from the form's queries and widgets, or from the database
 * through scalar and banco. Rows must be prepared before abreMapa unless the test wants the screen
 * to be out of date.
 */
#include "framework/pesquisa_global2.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation_fixture.h"
#include "platform/widgets/db_grid.h"

#include "platform/db/database_error.h"
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo_box.h"
#include "platform/widgets/db_radio_group.h"
#include "platform/widgets/query_model.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using platform::Button;
using platform::MessageIcon;

// The map opened on the comparison fixture: process 2026/1, three participants, two materials.
class Map : public QuotationTest {
protected:
    void SetUp() override
    {
        // Names DatabaseTest directly, so a SetUp defined in QuotationTest would not run here. The
        // tables are emptied before the scripts load, which keeps the ids the tests quote, such as
        // 11, 12 and 13, predictable.
        DatabaseTest::SetUp();
        emptyAllTables();
        // Freezes the database clock, because the closing rules compare dates with today. Against
        // 2026-06-15 a validity of 2026-06-30 is still good and 2026-06-01 has expired; with a
        // running clock these outcomes would change.
        exec("select kolmo.congela_relogio('2026-06-15 10:00:00')");
        exec("call kolmo.pkg_kolmo__set_empresa(1)");
        carrega(QStringLiteral(COMPARISON_FIXTURES "/cadastros.sql"));
        carrega(QStringLiteral(COMPARISON_FIXTURES "/cotacao.sql"));
        loadFixture("mapa.sql");
    }

    // Runs a whole SQL script from an absolute path. It must return void because ASSERT_TRUE
    // leaves by a plain return, and that return ends only this helper, not the SetUp that called
    // it.
    void carrega(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        connection().execScript(file.readAll());
    }
};

TEST_F(Map, ShowsOneColumnPerParticipantWithItsName)
{
    abreMapa(1, [](TF_CotacaoCompraDetalhe& mapa) {
        for (int k = 1; k <= 3; ++k) {
            // Columns are found by component name, numbered from 1. qobject_cast gives null both
            // for a missing component and for one of another class, so the assertion below covers
            // the two cases.
            auto* c = qobject_cast<ColunaFornecedor*>(mapa.BuscaComponenteFornecedor(QString("pnlFornecedor_%1").arg(k)));
            ASSERT_NE(c, nullptr) << k;
            EXPECT_TRUE(c->isVisible()) << k;
        }
        EXPECT_EQ(mapa.coluna(2)->txtRazaoFornecedor->text(), QString("BETA DISTRIBUIDORA SA"));
        EXPECT_EQ(mapa.Q_Material.recordCount(), 2);
        // The suffix runs from the last underscore to the end, underscore included:
        // "Q_Fornecedor_3" gives "_3", not "_Fornecedor_3". It need not be a number, as
        // "_Material" shows, and a name without an underscore comes back whole.
        EXPECT_EQ(TF_CotacaoCompraDetalhe::SufixoNomeComponente("Q_Fornecedor_3"), QString("_3"));
        EXPECT_EQ(TF_CotacaoCompraDetalhe::SufixoNomeComponente("Q_Material"), QString("_Material"));
        EXPECT_EQ(TF_CotacaoCompraDetalhe::SufixoNomeComponente("semsublinhado"), QString("semsublinhado"));
    });
}

// Adds two processes around the three-participant one: process 2 has five participants and process
// 3 has a quotation but none. Together they let a test move between a larger, a smaller and an
// empty set of columns.
class MapColumns : public Map {
protected:
    void SetUp() override
    {
        Map::SetUp();
        // The series 10, 20 ... 50 serves as the supplier code, and f / 10 turns it into the order
        // 1 to 5. Supplier 50 is inserted first so that the fifth participant has a supplier to
        // refer to.
        exec("insert into kolmo_ven.entidade (id_entidade, nome) values (550, 'EPSILON LTDA');"
             "insert into kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) values (50, 'EPSILON LTDA', 550);"
             "insert into kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, codigo_empresa,"
             "  sequencial_local_entrega) values (2026, 2, '2026-06-12', 'CINCO', 1, 1), (2026, 3, '2026-06-12', 'NENHUM', 1, 1);"
             "insert into kolmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) values (2, 2026, 2), (3, 2026, 3);"
             "insert into kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem)"
             "  select 2, f, f / 10 from generate_series(10, 50, 10) f");
    }

    // Returns the numbers of the columns on show, out of all created so far. Qt reports a widget
    // as not visible while its window is hidden, so call this inside the abreMapa callback, while
    // the map is open.
    QList<int> visiveis(TF_CotacaoCompraDetalhe& mapa)
    {
        QList<int> k;
        for (int i = 1; i <= mapa.FUltimoIndiceFornecedorCriado; ++i)
            if (mapa.coluna(i)->isVisible())
                k << i;
        return k;
    }
};

TEST_F(MapColumns, AFewerParticipantProcessHidesTheSurplusColumnsAndReusesTheOthers)
{
    // Kept outside both callbacks so that the column seen at the first opening can be compared by
    // address at the second. Equal addresses prove reuse; equal text alone would not.
    ColunaFornecedor* primeira = nullptr;
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        EXPECT_EQ(visiveis(mapa), (QList<int>{1, 2, 3, 4, 5}));
        primeira = mapa.coluna(1);
    });
    abreMapa(1, [&](TF_CotacaoCompraDetalhe& mapa) {
        EXPECT_EQ(visiveis(mapa), (QList<int>{1, 2, 3}));
        // The index records how many columns were ever created, not how many are in use. It stays
        // at 5 after a process with three participants, so code looping up to it must expect
        // hidden columns.
        EXPECT_EQ(mapa.FUltimoIndiceFornecedorCriado, 5);
        EXPECT_NE(mapa.BuscaComponenteFornecedor("Q_Fornecedor_5"), nullptr) << "hidden, never destroyed";
        EXPECT_EQ(mapa.coluna(1), primeira) << "reused";
        EXPECT_EQ(mapa.coluna(1)->txtRazaoFornecedor->text(), QString("ALFA FERRAGENS LTDA"));
    });
}

// An empty process must still open. Requests can be added and removed, while obtaining a winner
// and closing the purchase stay disabled because there is no participant to choose.
TEST_F(MapColumns, WithoutParticipantsThereIsNoColumnAndNoWinnerButton)
{
    abreMapa(3, [&](TF_CotacaoCompraDetalhe& mapa) {
        EXPECT_TRUE(visiveis(mapa).isEmpty());
        EXPECT_FALSE(mapa.B_ObterVencedor->isEnabled());
        EXPECT_TRUE(mapa.btnIncluirSolicitacao->isEnabled());
        EXPECT_TRUE(mapa.btnExcluirSolicitacao->isEnabled());
        EXPECT_EQ(mapa.B_ObterVencedor->text(), QString("&Obter Vencedor"));
        EXPECT_FALSE(mapa.B_FecharCompra->isEnabled());
    });
}

class MapTerms : public Map {
protected:
    void SetUp() override
    {
        Map::SetUp();
        exec("insert into kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao, desconto)"
             " values (1, '30 DIAS', 5), (2, 'A VISTA', 0)");
    }

    // Takes the column number, counted from 1, whereas banco below takes the row id. In the
    // process 1 data, columns 1, 2 and 3 stand for rows 11, 12 and 13.
    static db::Query& fornecedor(TF_CotacaoCompraDetalhe& mapa, int k) { return mapa.coluna(k)->Q_Fornecedor; }
    // Reads the stored value, not the one on screen. The text of campo is pasted into the select,
    // so an SQL expression such as several columns joined with || works too. The cast keeps the
    // number of decimals, so an expected value must match the text exactly, as in "290.00000000".
    QString banco(const QString& campo, int participante)
    {
        return scalar(QString("select cast(%1 as text) from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra_fornecedor = %2")
                          .arg(campo)
                          .arg(participante))
            .toString();
    }
};

TEST_F(MapTerms, TotalIsItemsPlusFreightAndAdditionLessDiscount)
{
    // Gives participant 11 items worth 400 + 600 = 1000, a round base for the percentage below. It
    // runs before the map opens so that the form loads these values.
    exec("update kolmo_mat.cotacao_compra_material set valor_total = case codigo_material when 100 then 400 else 600 end"
         " where id_cotacao_compra_fornecedor = 11");
    abreMapa(1, [](TF_CotacaoCompraDetalhe& mapa) {
        ColunaFornecedor& c = *mapa.coluna(1);
        db::Query& f = c.Q_Fornecedor;
        f.edit();
        f.fieldByName("tipo_frete").setValue("F");
        f.fieldByName("valor_frete").setValue(50);
        f.fieldByName("desconto").setValue(10);
        f.fieldByName("descricao_tipo_desconto").setValue("%");
        f.fieldByName("acrescimo").setValue(20);
        f.fieldByName("descricao_tipo_acrescimo").setValue("$");
        // The percentage applies to the items alone: 1000 + 50 freight + 20 addition - 100
        // discount = 970. Had the 10% included the freight, the discount would be 105 and the
        // total 965.
        mapa.ValorTotalFornecedor(f);
        EXPECT_DOUBLE_EQ(f.fieldByName("valor_total").asFloat(), 970.0);
        EXPECT_TRUE(c.edtValorFrete->isEnabled()) << "freight paid by the buyer is typed";

        // Choosing this option clears the freight, locks its box and recalculates the total
        // without another call to ValorTotalFornecedor: 970 - 50 = 920.
        c.rdgFretePorConta->setItemIndex(0);  // "Emitente"
        EXPECT_EQ(f.fieldByName("valor_frete").asFloat(), 0.0);
        EXPECT_FALSE(c.edtValorFrete->isEnabled());
        EXPECT_DOUBLE_EQ(f.fieldByName("valor_total").asFloat(), 920.0);
        mapa.AtualizaDadosFornecedor(1);
    });
    EXPECT_EQ(banco("valor_total", 11), QString("920"));
    // The screen shows symbols but the row stores letters. Here "%" is saved as P for the
    // discount, "$" as V for the addition, and the freight option just chosen as C.
    EXPECT_EQ(banco("tipo_desconto || tipo_acrescimo || tipo_frete", 11), QString("PVC"));
}

TEST_F(MapTerms, ANewPaymentConditionBringsItsDiscountOnce)
{
    abreMapa(1, [](TF_CotacaoCompraDetalhe& mapa) {
        ColunaFornecedor& c = *mapa.coluna(1);
        db::Query& f = c.Q_Fornecedor;
        // Qt delivers focus changes only within the active window. Without this, the setFocus
        // calls below would not make the combo box gain and lose focus.
        QApplication::setActiveWindow(&mapa);
        // Imitates a user: enter the combo box, choose a condition, then leave for another field.
        // Keep the three steps in this order, so that the choice is made while the box has focus
        // and is followed by its loss.
        const auto escolhe = [&](int condicao) {
            c.cmbPrazoPagamento->setFocus();
            c.cmbPrazoPagamento->setKeyValue(condicao);
            c.edtPrazoEntrega->setFocus();
        };
        escolhe(1);
        EXPECT_EQ(f.fieldByName("desconto").asFloat(), 5.0);
        EXPECT_EQ(f.fieldByName("descricao_tipo_desconto").asString(), QString("%"));
        EXPECT_EQ(f.fieldByName("descricao_condicao_pagamento").asString(), QString("30 DIAS"));
        // Condition 1 brought its 5% discount, and the buyer now overrides it with 0. Choosing
        // condition 1 again must keep that 0; copying the discount on each visit to the box would
        // bring back 5.
        f.fieldByName("desconto").setValue(0);
        escolhe(1);
        EXPECT_EQ(f.fieldByName("desconto").asFloat(), 0.0) << "the same condition again leaves the discount";
        f.cancel();
    });
}

// One reason for refusing to close a participant: the SQL that creates it and the error it must
// raise. The name becomes part of the test name, so it must be unique and contain only letters,
// digits or underscores.
struct FechamentoRecusado {
    const char* nome;
    const char* preparo;
    const char* mensagem;
};

// Uses WithParamInterface rather than TestWithParam because MapTerms already derives from the
// Google Test base class, and TestWithParam would bring in a second copy.
class ClosingRefused : public MapTerms, public ::testing::WithParamInterface<FechamentoRecusado> {};

TEST_P(ClosingRefused, LeavesTheParticipantOpen)
{
    // First fills in the terms of participant 12 with valid values, then lets preparo spoil one
    // thing. The order matters: run the other way round, this update would repair the missing
    // condition or the expired date.
    exec("update kolmo_mat.cotacao_compra_fornecedor set id_condicao_pagamento_compra = 2, prazo_entrega = 10,"
         " data_validade = '2026-06-30' where id_cotacao_compra_fornecedor = 12");
    exec(GetParam().preparo);
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        // The message is announced before the click because the click itself raises it. The button
        // text must not change after a refusal, since it tells the buyer whether the next click
        // closes or reopens.
        dialogs.expectMessage(GetParam().mensagem, MessageIcon::Error);
        mapa.coluna(2)->btnEncerrarCotacao->click();
        EXPECT_EQ(mapa.coluna(2)->btnEncerrarCotacao->text(), QString("Encerrar Cotação"));
        mapa.coluna(2)->Q_Fornecedor.cancel();
    });
    EXPECT_EQ(banco("encerrada", 12), QString(GetParam().nome) == QString("OutroUsuario") ? QString("1") : QString("0"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosingRefused,
    ::testing::Values(
        FechamentoRecusado{"SemPrazos", "update kolmo_mat.cotacao_compra_fornecedor set id_condicao_pagamento_compra = null"
                                        " where id_cotacao_compra_fornecedor = 12",
                           "É necessário informar os Prazos! "},
        FechamentoRecusado{"SemPrecos", "update kolmo_mat.cotacao_compra_material set valor_total = 0 where id_cotacao_compra_fornecedor = 12",
                           "É necessário digitar os valores dos materiais !"},
        FechamentoRecusado{"ValidadeVencida", "update kolmo_mat.cotacao_compra_fornecedor set data_validade = '2026-06-01'"
                                              " where id_cotacao_compra_fornecedor = 12",
                           "A Data de Validade deve ser maior ou igual a data atual! "}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(MapTerms, ClosingAndReopeningFollowTheDatabaseAndAnotherUser)
{
    exec("update kolmo_mat.cotacao_compra_fornecedor set id_condicao_pagamento_compra = 2, prazo_entrega = 10"
         " where id_cotacao_compra_fornecedor in (12, 13)");
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        ColunaFornecedor& c = *mapa.coluna(2);
        c.btnEncerrarCotacao->click();
        EXPECT_EQ(banco("encerrada", 12), QString("1"));
        EXPECT_EQ(c.btnEncerrarCotacao->text(), QString("Desfazer Encerramento Cotação"));
        EXPECT_EQ(c.imgFornecedor->toolTip(), QString("Cotação encerrada"));
        EXPECT_FALSE(c.edtMoeda->isEnabled());

        // Changes the row behind the open form, which still shows participant 12 as closed. The
        // click therefore asks to reopen something already open in the database and must report it
        // instead of toggling blindly.
        exec("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 0 where id_cotacao_compra_fornecedor = 12");
        dialogs.expectMessage("Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra"
                              " para Atualizar a sua tela! ",
                              MessageIcon::Error);
        c.btnEncerrarCotacao->click();

        // The opposite case: the screen shows participant 13 as open while the row is already
        // closed. Both directions show that the click checks the database state, not just the
        // button's text.
        exec("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 1 where id_cotacao_compra_fornecedor = 13");
        dialogs.expectMessage("Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra"
                              " para Atualizar a sua tela! ",
                              MessageIcon::Error);
        mapa.coluna(3)->btnEncerrarCotacao->click();
        EXPECT_EQ(mapa.coluna(3)->btnEncerrarCotacao->text(), QString("Encerrar Cotação")) << "the screen still shows it open";
    });
}

TEST_F(MapTerms, TypedPriceReachesTheItemRowAndTheIdealValue)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
        ui::DbGrid* grade = mapa.coluna(2)->cxGridFor;
        // Each participant has its own price column in the material rows, told apart by the
        // suffix, here _2. The model index pairs the query's current row with that column, so the
        // material must be located first.
        const QModelIndex unitario = grade->model()->index(mapa.Q_Material.currentRow(), grade->findColumn("VALOR_UNITARIO_2"));
        // Goes through the grid model with a decimal comma, as a user types it, so the text
        // conversion is tested too. Other tests set the number 4.5 on the field directly and skip
        // that step.
        ASSERT_TRUE(grade->model()->setData(unitario, "4,5"));
        mapa.Q_Material.post();
        EXPECT_EQ(scalar("select cast(valor_total as text) || ' ' || cast(valor_unitario as text) from kolmo_mat.cotacao_compra_material"
                         " where id_cotacao_compra_fornecedor = 12 and codigo_material = 100")
                      .toString(),
                  QString("90.00000000 4.5")) << "the total by the server's rule, to 8 places";
        // fieldByName reads the current row, so the material is located again after the save
        // before its lowest value is checked.
        ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
        EXPECT_DOUBLE_EQ(mapa.Q_Material.fieldByName("menor_valor").asFloat(), 90.0);
        EXPECT_EQ(mapa.grdValorIdeal->footerText(0), QString("290,00")) << "90 for PARAFUSO plus 200 for FARINHA";
        EXPECT_DOUBLE_EQ(mapa.coluna(2)->Q_Fornecedor.fieldByName("valor_total").asFloat(), 290.0)
            << "the participant's total follows its items (saved with the participant)";
        mapa.coluna(2)->Q_Fornecedor.cancel();
    });
}

// ---- lookups ----

// Every lookup of the map opens searching the description with "Contendo": a typed part of a name
// finds it, from the button and from F3 in the code box.
struct Pesquisa {
    const char* nome;
    bool f3;
    std::function<QToolButton*(TF_CotacaoCompraDetalhe&)> botao;
    std::function<QWidget*(TF_CotacaoCompraDetalhe&)> caixa;
    const char* digitado;
    std::function<db::Query&(TF_CotacaoCompraDetalhe&)> registro;
    const char* campo;
    double codigo;
};

// Google Test finds this by argument lookup, so it must stay in the same namespace as Pesquisa.
// Without it, a failing case would be printed as raw bytes, because the struct has no output
// operator.
void PrintTo(const Pesquisa& p, std::ostream* os) { *os << p.nome; }

class MapLookups : public Map, public ::testing::WithParamInterface<Pesquisa> {
protected:
    void SetUp() override
    {
        Map::SetUp();
        exec("insert into kolmo_mat.local_entrega (sequencial_local_entrega, descricao_local, local_default)"
             " values (2, 'FILIAL NORTE', 0)");
        // The lookups reach the search form through this global pointer, which here points at a
        // member of the fixture. Google Test builds a new fixture for each case, so TearDown must
        // clear the pointer before the member is destroyed.
        F_PesquisaGlobal2 = &pesquisa;
    }
    void TearDown() override
    {
        F_PesquisaGlobal2 = nullptr;
        Map::TearDown();
    }
    TF_PesquisaGlobal2 pesquisa;
};

TEST_P(MapLookups, FindByATypedPartOfTheName)
{
    const Pesquisa& p = GetParam();
    abreMapa(1, [&](TF_CotacaoCompraDetalhe& mapa) {
        // Registered before the click or key press that opens the search. The handler plays the
        // user: it checks the default mode, types part of a name, searches and confirms. Exactly
        // one row must match, so that B_OK can pick only the expected record.
        dialogs.expectForm<PesquisaLivre>([&](PesquisaLivre& f) {
            EXPECT_EQ(f.ComboBox2->currentText(), QString("Contendo"));
            f.Word_Search->setText(QString::fromUtf8(p.digitado));
            pesquisa.B_Pesquisa->click();
            ASSERT_EQ(f.Query.recordCount(), 1);
            f.B_OK->click();
        });
        if (p.f3)
            QTest::keyClick(p.caixa(mapa), Qt::Key_F3);
        else
            p.botao(mapa)->click();
        EXPECT_EQ(p.registro(mapa).fieldByName(QString::fromUtf8(p.campo)).asFloat(), p.codigo);
        // Drops the picked code. The case checks what the lookup puts in the record, not what is
        // saved.
        p.registro(mapa).cancel();
    });
}

const auto kMoeda = [](TF_CotacaoCompraDetalhe& m) { return m.coluna(1)->btnMoeda; };
const auto kCaixaMoeda = [](TF_CotacaoCompraDetalhe& m) -> QWidget* { return m.coluna(1)->edtMoeda; };
const auto kLocal = [](TF_CotacaoCompraDetalhe& m) { return m.coluna(1)->btnLocalEntrega; };
const auto kCaixaLocal = [](TF_CotacaoCompraDetalhe& m) -> QWidget* { return m.coluna(1)->edtLocalEntrega; };
const auto kLocalProcesso = [](TF_CotacaoCompraDetalhe& m) { return m.btnLocalEntregaProcesso; };
const auto kCaixaLocalProcesso = [](TF_CotacaoCompraDetalhe& m) -> QWidget* { return m.DBEditLocalEntrega; };
// The explicit reference return type matters here and in kProcesso: plain deduction would return a
// db::Query by value instead of the form's own record.
const auto kParticipante = [](TF_CotacaoCompraDetalhe& m) -> db::Query& { return m.coluna(1)->Q_Fornecedor; };
const auto kProcesso = [](TF_CotacaoCompraDetalhe& m) -> db::Query& { return *m.MainTable; };

// Each target appears twice, once through its button and once through F3, with the same expected
// code. NORTE matches the delivery place with code 2 that SetUp inserts.
INSTANTIATE_TEST_SUITE_P(
    Map, MapLookups,
    ::testing::Values(Pesquisa{"Currency", false, kMoeda, kCaixaMoeda, "OLA", kParticipante, "codigo_moeda", 2},
                      Pesquisa{"CurrencyF3", true, kMoeda, kCaixaMoeda, "OLA", kParticipante, "codigo_moeda", 2},
                      Pesquisa{"DeliveryPlace", false, kLocal, kCaixaLocal, "NORTE", kParticipante, "sequencial_local_entrega", 2},
                      Pesquisa{"DeliveryPlaceF3", true, kLocal, kCaixaLocal, "NORTE", kParticipante, "sequencial_local_entrega", 2},
                      Pesquisa{"ProcessDeliveryPlace", false, kLocalProcesso, kCaixaLocalProcesso, "NORTE", kProcesso,
                               "sequencial_local_entrega", 2},
                      Pesquisa{"ProcessDeliveryPlaceF3", true, kLocalProcesso, kCaixaLocalProcesso, "NORTE", kProcesso,
                               "sequencial_local_entrega", 2}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- two buyers on one process ----

// Buyer A has the map open; buyer B saves through a second live connection meanwhile.
class MapTwoBuyers : public MapTerms {
protected:
    void SetUp() override
    {
        MapTerms::SetUp();
        b = testsupport::TestDatabase::instance().connect();
    }
    std::unique_ptr<db::Connection> b;
};

TEST_F(MapTwoBuyers, AnOlderScreenCannotPutBackTheTermsBSaved)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        db::Query& f = fornecedor(mapa, 2);
        f.edit();
        f.fieldByName("prazo_entrega").setValue(15);
        // B writes after A has started editing, so A's record still holds the older term. Saving
        // must notice the difference and refuse, rather than replace B's 30 with A's 15.
        b->exec(QStringLiteral("update kolmo_mat.cotacao_compra_fornecedor set prazo_entrega = 30 where id_cotacao_compra_fornecedor = 12"));
        try {
            mapa.AtualizaDadosFornecedor(2);
            // Without this line the test would carry on past a save that wrongly succeeded, since
            // the checks on the message sit only in the catch block.
            ADD_FAILURE() << "A's save should have been refused";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), QString("O registro não foi gravado: ele foi alterado ou excluído por outro usuário."));
        }
        EXPECT_EQ(f.state(), db::State::Edit) << "A keeps the typed term";
        EXPECT_EQ(f.fieldByName("prazo_entrega").asFloat(), 15.0);
        f.cancel();
    });
    EXPECT_EQ(banco("prazo_entrega", 12), QString("30"));
}

TEST_F(MapTwoBuyers, ClosingTheMapWritesNoParticipantTheBuyerDidNotChange)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
        mapa.Q_Material.edit();
        mapa.Q_Material.fieldByName("valor_unitario_2").setValue(4.5);
        mapa.Q_Material.post();
        // Saving a price also refreshes the participant's total, 90 + 200 = 290, but must not
        // leave a participant record in edit. A record left in edit could be written when the map
        // closes.
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(fornecedor(mapa, k).state(), db::State::Browse) << "a saved price puts participant " << k << " in no edit";
        EXPECT_DOUBLE_EQ(fornecedor(mapa, 2).fieldByName("valor_total").asFloat(), 290.0);
        // B closes participant 12 while A's form still holds it as open. If closing the map wrote
        // A's older copy, encerrada would go back to 0, which the check after the callback would
        // catch.
        b->exec(QStringLiteral("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 1 where id_cotacao_compra_fornecedor = 12"));
        mapa.close();
    });
    EXPECT_EQ(banco("encerrada", 12), QString("1")) << "B's closing stays";
    EXPECT_EQ(banco("valor_total", 12), QString("290.00000000"));
}

TEST_F(MapTwoBuyers, APriceForAParticipantBClosedIsRefusedAndStaysOnScreen)
{
    abreMapa(1, [this](TF_CotacaoCompraDetalhe& mapa) {
        ASSERT_TRUE(mapa.Q_Material.locate({"codigo_material"}, {100}));
        mapa.Q_Material.edit();
        mapa.Q_Material.fieldByName("valor_unitario_2").setValue(4.5);
        b->exec(QStringLiteral("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 1 where id_cotacao_compra_fornecedor = 12"));
        // The refusal comes when the row is posted, because A's screen does not yet know of B's
        // closing. The row stays in edit with 4.5 so the buyer loses no typing, while the stored
        // price remains 0.
        EXPECT_THROW(mapa.Q_Material.post(), db::DatabaseError);
        EXPECT_EQ(mapa.Q_Material.state(), db::State::Edit);
        EXPECT_DOUBLE_EQ(mapa.Q_Material.fieldByName("valor_unitario_2").asFloat(), 4.5);
        mapa.Q_Material.cancel();
    });
    EXPECT_EQ(scalar("select cast(valor_unitario as text) from kolmo_mat.cotacao_compra_material"
                     " where id_cotacao_compra_fornecedor = 12 and codigo_material = 100").toString(), QString("0"));
    EXPECT_EQ(banco("encerrada", 12), QString("1"));
}

// ---- header ----

TEST_F(Map, DestinationShowsOnlyWhileRedispatchIsTicked)
{
    // Ticked comes first and unticked second, so the second opening must hide fields that the
    // first one showed. The reverse order would not reveal a destination left visible from an
    // earlier opening.
    for (const int redespacho : {1, 0}) {
        exec(QStringLiteral("update kolmo_mat.processo_compra set redespacho = '%1'").arg(redespacho));
        // Runs the list's search again after the update and before the map is opened from it, so
        // that the opening works with the new value.
        lista().B_LocalizaClick();
        abreMapa(1, [&](TF_CotacaoCompraDetalhe& mapa) {
            EXPECT_EQ(mapa.DBCheckBoxRedespacho->isChecked(), redespacho == 1);
            EXPECT_EQ(mapa.lblDestino->isVisible(), redespacho == 1) << "at opening, redespacho " << redespacho;
            EXPECT_EQ(mapa.txtDestino->isVisible(), redespacho == 1);
        });
    }
}

}  // namespace
