// The purchase-request detail on the demo data: a new request, its modes, the checks made when
// the material is left and when the row is posted, the consumption classification, the stock
// panel and the attachments.
#include "arquivos_teste.h"
#include "demo_fixture.h"
#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global2.h"
#include "platform/clock.h"
#include "platform/db/connection.h"
#include "platform/db/data_type.h"
#include "platform/display_format.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/shell.h"
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_memo.h"
#include "platform/widgets/db_radio_group.h"
#include "quotation/cotacao_compra.h"
#include "quotation/detalhe_solicitacao_compra2_novo.h"
#include "quotation/solicitacao_compra2_novo.h"
#include "quotation/solicitacoes_pendentes.h"
#include "readability.h"
#include "test_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using platform::MessageIcon;
using Detalhe = TF_Detalhe_Solicitacao_Compra2_Novo;
using Lista = TF_Solicitacao_Compra2_Novo;

// Lies in another year than the server's 2026, so the value a test finds tells which of the two
// clocks it came from.
const QDateTime kAgoraLocal = db::naive(QDate(2027, 1, 5), QTime(8, 30));

// The demo data, a local clock other than the server's, the connected user (POSTGRES) as the
// demo's employee 3 (cost object 3, granted 1 to 4, may change accounts) and one request of
// material 1001 in warehouse 1 awaiting approval.
class RequestDetail : public DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        platform::setLocalClock([] { return kAgoraLocal; });
        // The demo's requests go, attachments before the requests they belong to, so request 500
        // below is the only one and counts over the whole table can be exact.
        exec("delete from kolmo_mat.solicitacao_compra_anexos");
        exec("delete from kolmo_mat.solicitacao_compra");
        exec("insert into kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, tipo, forma, data,"
             " codigo_material, quantidade, codigo_unidade_medida, previsao_entrega, codigo_almoxarifado, codigo_funcionario,"
             " codigo_objeto_custo_orcamento, codigo_empenho, aprovado)"
             " values (2026, 500, 1, 1, 1, timestamp '2026-06-10 09:00', 1001, 40, 'KG', timestamp '2026-06-20 00:00', 1, 3, 4, 1131, 'P')");
        lista = std::make_unique<Lista>();
        lista->show();
        lista->CheckBox3->setChecked(true);
        lista->CheckBox5->setChecked(true);
        // The list reads its rows on this click. A test that changes the table afterwards clicks
        // it again before it opens a request, or it would work on the old values.
        lista->b_executa->click();
    }
    void TearDown() override
    {
        // The list and its query go while the database is still there, and the local clock is
        // given back before the next test.
        lista.reset();
        platform::setLocalClock({});
        DemoTest::TearDown();
    }

    db::Query& q() { return lista->Q_Solicitacao_Compra; }
    // The detail form the list holds works on the current row of q() even when it is not shown, so
    // tests can call its methods after changing that row directly.
    Detalhe& detalhe() { return *lista->F_Detalhe; }
    void naSolicitacao(int numero) { ASSERT_TRUE(q().locate({"NUMERO_SOLICITACAO"}, {numero})) << numero; }

    // Opens the request for change as the list's button does and runs the test inside.
    void altera(int numero, std::function<void(Detalhe&)> act)
    {
        naSolicitacao(numero);
        dialogs.expectForm<Detalhe>([act](Detalhe& f) {
            act(f);
            // An edit the test has not saved is dropped here, so no row stays in edit when altera
            // is called again.
            f.MainTable->cancel();
        });
        lista->B_Altera->click();
    }

    // A valid new stock request of material 1001 in warehouse 1 in the list's query, not shown.
    void novaLinha()
    {
        // The row stays in insert for the caller to post or cancel. Unit, account and cost object
        // are left empty on purpose: the save rules fill them for a stock request. The number
        // 990001 is far from those of the sequence and makes the row easy to locate.
        q().append();
        const std::pair<const char*, QVariant> valores[] = {
            {"ANO_SOLICITACAO", 2026}, {"NUMERO_SOLICITACAO", 990001}, {"TIPO", 1}, {"FORMA", 1},
            {"DATA", QDateTime(QDate(2026, 6, 15), QTime(9, 0))}, {"CODIGO_MATERIAL", 1001}, {"QUANTIDADE", 5},
            {"PREVISAO_ENTREGA", QDateTime(QDate(2026, 6, 30), QTime())}, {"CODIGO_ALMOXARIFADO", 1}};
        for (const auto& [campo, valor] : valores)
            q().fieldByName(QLatin1String(campo)).setValue(valor);
    }

    std::unique_ptr<Lista> lista;
};

TEST_F(RequestDetail, ANewRequestTakesTheSequenceAndTheLocalClockAndLeavesTheServiceOrderOffUntilDirectApplication)
{
    dialogs.expectForm<Detalhe>([this](Detalhe& f) {
        EXPECT_EQ(f.MainTable->state(), db::State::Insert);
        // last_value reads the sequence without taking a number, so it equals the one the form has
        // just drawn.
        EXPECT_EQ(f.MainTable->fieldByName("NUMERO_SOLICITACAO").asFloat(),
                  scalar("select last_value from kolmo_mat.sq_solicitacao_compra").toDouble());
        EXPECT_EQ(f.MainTable->fieldByName("ANO_SOLICITACAO").asFloat(), 2027) << "the local year, not the server's";
        EXPECT_EQ(f.MainTable->fieldByName("DATA").asDateTime(), kAgoraLocal);
        EXPECT_EQ(f.MainTable->fieldByName("TIPO").asFloat(), 1);
        EXPECT_EQ(f.MainTable->fieldByName("FORMA").asFloat(), 1);
        EXPECT_EQ(f.MainTable->fieldByName("CODIGO_FUNCIONARIO").asFloat(), 3);
        EXPECT_FALSE(f.edtOrdemServico->isEnabled());
        EXPECT_FALSE(f.btnOrdemServico->isEnabled());
        EXPECT_TRUE(f.DBEdit2->isEnabled());
        EXPECT_TRUE(f.DBEdit1->isEnabled()) << "the company of a new request may be chosen";
        // The second radio button sets TIPO to 2, direct application, and that is what opens the
        // service order; TIPO 1 is a stock request.
        f.AdrockDBRadioGroup1->findChildren<QRadioButton*>().at(1)->click();
        EXPECT_EQ(f.MainTable->fieldByName("TIPO").asFloat(), 2);
        EXPECT_TRUE(f.edtOrdemServico->isEnabled());
        EXPECT_TRUE(f.btnOrdemServico->isEnabled());
        f.MainTable->cancel();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(lista->situacao, QString("N"));
}

TEST_F(RequestDetail, ANewRequestSavedFromTheFormIsInsertedAwaitingApprovalAfterThePendingQuestion)
{
    double numero = 0;
    dialogs.expectForm<Detalhe>([&](Detalhe& f) {
        numero = f.MainTable->fieldByName("NUMERO_SOLICITACAO").asFloat();
        f.MainTable->fieldByName("CODIGO_ALMOXARIFADO").setValue(1);
        f.MainTable->fieldByName("CODIGO_MATERIAL").setValue(1001);
        // Writing the field through the query moves no focus, so the handler for leaving the
        // material is called by hand. It brings in what depends on the material, including the
        // pending requests checked next.
        f.DBEdit2Exit();
        EXPECT_FALSE(f.B_SolicitacoesPendentes->isHidden()) << "request 500 is pending";
        f.MainTable->fieldByName("QUANTIDADE").setValue(12.5);
        f.MainTable->fieldByName("PREVISAO_ENTREGA").setValue(QDateTime(QDate(2027, 1, 20), QTime()));
        // Request 500 asks for the same material and is still open, so saving raises this
        // question. It is queued just before the click because the save runs inside it.
        dialogs.expectMessage("Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja continuar? ",
                              MessageIcon::Question, platform::Button::Yes);
        f.B_Grava->click();
        EXPECT_FALSE(f.isVisible());
    });
    lista->B_Novo->click();
    EXPECT_TRUE(dialogs.done());
    // Unit KG, account 1131 and both cost objects 4 were not entered by the test: they come from
    // the material and the warehouse. concat_ws leaves out nulls, so a column left empty would
    // shift the text and fail the comparison.
    EXPECT_EQ(scalar(QStringLiteral("select concat_ws('|', ano_solicitacao, aprovado, cast(quantidade as text), codigo_unidade_medida,"
                                    " codigo_empenho, codigo_objeto_custo_orcamento, codigo_objeto_custo, forma, to_char(data, 'DD/MM/YYYY HH24:MI'))"
                                    " from kolmo_mat.solicitacao_compra where numero_solicitacao = %1")
                         .arg(numero))
                  .toString(),
              QString("2027|P|12.5|KG|1131|4|4|1|05/01/2027 08:30"));
}

TEST_F(RequestDetail, SaveAndNewSavesTheRequestAndStartsAnotherWithTheNextNumber)
{
    // With request 500 gone nothing is pending for material 1001, so the save inside B_Novo asks
    // no question.
    exec("delete from kolmo_mat.solicitacao_compra");
    lista->b_executa->click();
    dialogs.expectForm<Detalhe>([this](Detalhe& f) {
        const double primeiro = f.MainTable->fieldByName("NUMERO_SOLICITACAO").asFloat();
        f.MainTable->fieldByName("CODIGO_ALMOXARIFADO").setValue(1);
        f.MainTable->fieldByName("CODIGO_MATERIAL").setValue(1001);
        f.DBEdit2Exit();
        f.MainTable->fieldByName("QUANTIDADE").setValue(3);
        f.MainTable->fieldByName("PREVISAO_ENTREGA").setValue(QDateTime(QDate(2027, 1, 20), QTime()));
        f.B_Novo->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.MainTable->state(), db::State::Insert);
        // The form stays open on a second row in insert, whose number is the next of the sequence,
        // while the first request is already in the table.
        EXPECT_EQ(f.MainTable->fieldByName("NUMERO_SOLICITACAO").asFloat(), primeiro + 1);
        EXPECT_EQ(lista->situacao, QString("N"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from kolmo_mat.solicitacao_compra where numero_solicitacao = %1").arg(primeiro)).toInt(), 1);
        f.MainTable->cancel();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(dialogs.done());
}

TEST_F(RequestDetail, TheMaterialLookupOffersOnlyWhatTheUserMayRequestAndChecksThePick)
{
    // Two materials are taken out of reach for different reasons: 1001 because its family is no
    // longer granted for requests, 2001 because it becomes a direct-application material while the
    // new request is for stock. 3001 stays as the one that can be picked.
    exec("update kolmo_mat.grupo_usuario set solicita_compra = 0 where usuario = 'POSTGRES' and codigo_familia = 1");
    exec("update kolmo_mat.material set aplicacao_direta = 1 where codigo_material = 2001");
    TF_PesquisaGlobal2 pesquisa;
    // The lookup is reached through a global pointer, set here to a local object and cleared again
    // before that object goes out of scope.
    F_PesquisaGlobal2 = &pesquisa;
    dialogs.expectForm<Detalhe>([this](Detalhe& f) {
        // Queued from inside the detail form, since the lookup opens on top of it when
        // SpeedButton6 is clicked.
        dialogs.expectForm<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& p) {
            QStringList codigos;
            for (p.Query.first(); !p.Query.eof(); p.Query.next())
                codigos << p.Query.field(0).asString();
            EXPECT_FALSE(codigos.contains("1001")) << "its group is not granted for requests";
            EXPECT_TRUE(codigos.contains("3001"));
            EXPECT_FALSE(codigos.contains("2001")) << "a stock request lists no direct-application material";
            ASSERT_TRUE(p.Query.locate({"Código"}, {3001}));
            p.B_OK->click();
        });
        f.SpeedButton6->click();
        EXPECT_EQ(f.MainTable->fieldByName("CODIGO_MATERIAL").asFloat(), 3001);
        EXPECT_EQ(f.MainTable->fieldByName("MATERIAL").asString(), QString("PAPEL SULFITE A4 75G"));
        f.MainTable->cancel();
    });
    lista->B_Novo->click();
    F_PesquisaGlobal2 = nullptr;
    EXPECT_TRUE(dialogs.done());
}

TEST_F(RequestDetail, TheListsDeleteButtonAsksAndDeletesTheRequestWithItsAttachments)
{
    exec("insert into kolmo_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao, nome_arquivo) values (2026, 500, 'a.pdf')");
    naSolicitacao(500);
    // The answer No comes first and must leave the request in place; the same click answered Yes
    // then removes the request together with its attachment.
    dialogs.expectMessage("Deseja excluir registro?", MessageIcon::Question, platform::Button::No);
    lista->B_Exclui->click();
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.solicitacao_compra").toInt(), 1);
    dialogs.expectMessage("Deseja excluir registro?", MessageIcon::Question, platform::Button::Yes);
    lista->B_Exclui->click();
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.solicitacao_compra").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.solicitacao_compra_anexos").toInt(), 0);
}

TEST_F(RequestDetail, AnApprovedRequestHasEverythingDisabledButNewAndExit)
{
    exec("update kolmo_mat.solicitacao_compra set aprovado = 'S', data_aprovacao = date '2026-06-11'");
    lista->b_executa->click();
    altera(500, [](Detalhe& f) {
        QStringList habilitados;
        // Collects the names of the controls that are visible and still enabled. Widgets without a
        // name are skipped, and so are the radio buttons, since their group is looked at as a
        // whole. Comparing the full list also catches a control that someone adds later and
        // forgets to lock.
        for (QWidget* w : f.findChildren<QWidget*>()) {
            const bool controle = qobject_cast<ui::DbEdit*>(w) || qobject_cast<ui::DbMemo*>(w) || qobject_cast<QAbstractButton*>(w)
                                  || qobject_cast<ui::DbRadioGroup*>(w) || qobject_cast<ui::DbDateEdit*>(w);
            // The view-attachment button stays usable on any request.
            if (controle && w->isEnabled() && !w->objectName().isEmpty() && !qobject_cast<QRadioButton*>(w)
                && w != f.B_VisualizaAnexo && w->isVisibleTo(&f))
                habilitados << w->objectName();
        }
        habilitados.sort();
        EXPECT_EQ(habilitados, QStringList({"B_Novo", "B_Sair"}));
    });
}

TEST_F(RequestDetail, ARequestInAProcessHasItsMaterialAndQuantityLocked)
{
    exec("update kolmo_mat.solicitacao_compra set ano_processo = 2026, numero_processo = 7");
    lista->b_executa->click();
    altera(500, [](Detalhe& f) {
        EXPECT_FALSE(f.DBEdit2->isEnabled());
        EXPECT_FALSE(f.SpeedButton6->isEnabled());
        EXPECT_FALSE(f.DBEdit3->isEnabled());
        EXPECT_TRUE(f.DBEdit5->isEnabled()) << "the rest stays editable";
    });
    // Taking the request out of the process must open the fields again. The same form object is
    // used, so this shows that the lock is worked out at each opening and not left over from the
    // one before.
    exec("update kolmo_mat.solicitacao_compra set ano_processo = null, numero_processo = null");
    lista->b_executa->click();
    altera(500, [](Detalhe& f) {
        EXPECT_TRUE(f.DBEdit2->isEnabled());
        EXPECT_TRUE(f.DBEdit3->isEnabled());
    });
}

// One way of leaving the material field, with what it must answer. An empty mensagens means the
// material is accepted.
struct CasoMaterial {
    const char* nome;
    const char* preparo;  // statements run first, on the demo data
    double material;
    // 0 leaves the warehouse empty.
    double almoxarifado;
    QStringList mensagens;
};

// A case changes one thing on the demo data, so the message points to one rule. The unknown
// material appears twice because the write-off option changes its text, and the last row proves
// that the untouched data pass.
const CasoMaterial kMateriais[] = {
    {"blocked", "insert into kolmo_mat.historico_bloqueio_material (codigo_material, data, tipo) values (1001, timestamp '2026-06-01', 'B')",
     1001, 0, {"Não é possível realizar esta operação com um material bloqueado !"}},
    {"unknown material, write-off option off", "", 99999, 0, {"Material não Existente !"}},
    {"unknown material, write-off option on", "update kolmo.config_kolmo set utiliza_baixa_solicit_compra = 1", 99999, 0,
     {"Material não cadastrado para o almoxarifado informado ou não Existente !"}},
    {"no stock row in the typed warehouse", "", 1001, 2, {"Material não Existente !"}},
    {"group not granted for requests", "update kolmo_mat.grupo_usuario set solicita_compra = 0 where usuario = 'POSTGRES'", 1001, 0,
     {"Material não Existente !"}},
    {"no default warehouse", "update kolmo_mat.material set codigo_almoxarifado = null where codigo_material = 1001", 1001, 0,
     {"ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !"}},
    {"warehouse of another company", "", 1001, 3,
     {"ATENÇÃO: O almoxarifado 3 não pertence a empresa 1, ou não pertence ao material 1001! Por favor, verifique! "}},
    {"stock row inactive in the warehouse", "update kolmo_mat.estoque set ativo = 0 where codigo_material = 1001 and codigo_almoxarifado = 1",
     1001, 1, {"Operação não permitida! Almoxarifado 1 desativado para o Material 1001! Verifique o cadastro de Materiais!"}},
    {"identification forbids buying", "update kolmo_mat.identificacao set compra = 0 where codigo_material = 1001", 1001, 0,
     {"ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! "}},
    {"a material that may be requested", "", 1001, 1, {}},
};

TEST_F(RequestDetail, LeavingTheMaterialRunsItsChecksInOrderAndStopsAtTheFirstRefusal)
{
    for (const CasoMaterial& caso : kMateriais) {
        SCOPED_TRACE(caso.nome);
        // The preparation and the form's own reads share this transaction. The rollback at the end
        // of the loop undoes the preparation, so a blocked material or a switched option does not
        // reach the next case.
        exec("begin");
        if (*caso.preparo)
            exec(QString::fromUtf8(caso.preparo));
        dialogs.expectForm<Detalhe>([&](Detalhe& f) {
            // Zero becomes a null value; written as a number it would ask for a warehouse 0.
            f.MainTable->fieldByName("CODIGO_ALMOXARIFADO").setValue(caso.almoxarifado == 0 ? QVariant() : QVariant(caso.almoxarifado));
            f.MainTable->fieldByName("CODIGO_MATERIAL").setValue(caso.material);
            for (const QString& mensagem : caso.mensagens)
                dialogs.expectMessage(mensagem, MessageIcon::Error);
            // guard gives false when the handler is broken off by a refusal, so the loop goes on
            // to the next case.
            const bool aceito = platform::guard([&] { f.DBEdit2Exit(); });
            // All queued messages must have been shown. Together with a single message per refused
            // case, this proves that the checks stop at the first one.
            EXPECT_TRUE(dialogs.done());
            if (caso.mensagens.isEmpty()) {
                EXPECT_TRUE(aceito);
                EXPECT_EQ(f.MainTable->fieldByName("MATERIAL").asString(), QString("FARINHA DE TRIGO TIPO 1"));
                // This is the account proposed on leaving the material. Posting a stock request
                // replaces it by the stock account, which is why the saved requests elsewhere
                // carry 1131.
                EXPECT_EQ(f.MainTable->fieldByName("CODIGO_EMPENHO").asFloat(), 3101) << "the group's own account";
            }
            f.MainTable->cancel();
        });
        lista->B_Novo->click();
        exec("rollback");
    }
}

// One posting of the row made by novaLinha, after preparo has changed the database and altera the
// row. Both may be empty.
struct CasoGravacao {
    const char* nome;
    const char* preparo;
    std::function<void(db::Query&)> altera;
    QStringList mensagens;  // in order
    // Holds for all messages of the case; the one that comes as information sets it itself.
    MessageIcon icone = MessageIcon::Error;
};

// A direct-application request charged to an account of the unified chart.
void contaUnificada(db::Query& q, double conta)
{
    q.fieldByName("TIPO").setValue(2);
    q.fieldByName("CODIGO_EMPENHO").setValue(conta);
}

// Each refused case breaks a rule on a row that would otherwise post, as the last one shows. When
// a save rule is added, its case belongs here with data that satisfy the others, or another
// message would come first.
const CasoGravacao kGravacoes[] = {
    {"warehouse of another company", "", [](db::Query& q) { q.fieldByName("CODIGO_ALMOXARIFADO").setValue(3); },
     {"ATENÇÃO: O almoxarifado 3 não pertence a empresa 1, ou não pertence ao material 1001! Por favor, verifique! "}},
    {"write-off option on, the material's group not granted for requests",
     "update kolmo.config_kolmo set utiliza_baixa_solicit_compra = 1;"
     " update kolmo_mat.grupo_usuario set solicita_compra = 0 where usuario = 'POSTGRES'",
     {}, {"Material não pertence ao almoxarifado informado, verifique!"}, MessageIcon::Information},
    {"blocked material",
     "insert into kolmo_mat.historico_bloqueio_material (codigo_material, data, tipo) values (1001, timestamp '2026-06-01', 'B')", {},
     {"Não é possível realizar esta operação com um material bloqueado !"}},
    {"no default unit", "update kolmo_mat.conversao_unidade set unidade_default = 0 where codigo_material = 1001", {},
     {"ATENÇÃO: Este material não possui uma unidade conversão default !"}},
    {"material never released", "update kolmo_mat.material set data_visto = null where codigo_material = 1001", {},
     {"ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o Departamento de Compras."}},
    {"identification forbids buying", "update kolmo_mat.identificacao set compra = 0 where codigo_material = 1001", {},
     {"ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! "}},
    {"inactive group", "update kolmo_mat.grupo set ativo = 0 where codigo_familia = 1 and codigo_grupo = 1", {},
     {"Não será possível comprar este material, pois o grupo do mesmo está desativado! \r(FAMILIA = 1 - MATERIA-PRIMA; GRUPO = 1 - "
      "INGREDIENTES SECOS)"}},
    {"cost object not granted", "insert into kolmo_ger.objeto_custo (codigo_objeto_custo, descricao) values (9, 'DIRETORIA')",
     [](db::Query& q) {
         // The request is turned into a direct application so that the cost object set here
         // counts; a stock request takes the one of its warehouse.
         q.fieldByName("TIPO").setValue(2);
         q.fieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(9);
     },
     {"ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !"}},
    {"unified chart, an account needing a cost object, the user's employee without one",
     "update kolmo.config_kolmo set plano_contas_unificado = 1; update kolmo_rh.funcionario set codigo_objeto_custo = null where codigo_funcionario = 3",
     [](db::Query& q) {
         // Account 3201 needs a cost object. Clearing it on the row, with none on the employee
         // either, leaves the rule nothing to fall back on.
         contaUnificada(q, 3201);
         q.fieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").clear();
     },
     {"ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!"}},
    {"no quantity", "", [](db::Query& q) { q.fieldByName("QUANTIDADE").setValue(0); }, {"A quantidade deve ser maior ZERO !"}},
    {"unified chart, an account not visible to the financial module", "update kolmo.config_kolmo set plano_contas_unificado = 1",
     [](db::Query& q) { contaUnificada(q, 1131); },
     {"Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
      "Plano de Contas! "}},
    {"valid", "", {}, {}},
};

TEST_F(RequestDetail, PostingARequestRunsTheSaveRulesInOrderWithTheirTexts)
{
    for (const CasoGravacao& caso : kGravacoes) {
        SCOPED_TRACE(caso.nome);
        exec("begin");
        // Runs before the row is made, so the save rules already see the changed data when post is
        // called.
        if (*caso.preparo)
            exec(QString::fromUtf8(caso.preparo));
        novaLinha();
        if (caso.altera)
            caso.altera(q());
        for (const QString& mensagem : caso.mensagens)
            dialogs.expectMessage(mensagem, caso.icone);
        // A refusal ends the post and guard returns false; the row then stays in insert and is
        // dropped by cancel below.
        const bool gravou = platform::guard([this] { q().post(); });
        EXPECT_TRUE(dialogs.done());
        EXPECT_EQ(gravou, caso.mensagens.isEmpty());
        if (gravou) {
            // Finds the posted row by its number, whichever row the post left current.
            q().locate({"NUMERO_SOLICITACAO"}, {990001});
            EXPECT_EQ(q().fieldByName("APROVADO").asString(), QString("P")) << "the identification asks for confirmation";
            EXPECT_EQ(q().fieldByName("CODIGO_UNIDADE_MEDIDA").asString(), QString("KG"));
            EXPECT_EQ(q().fieldByName("CODIGO_EMPENHO").asFloat(), 1131) << "a stock request takes its group's stock account";
            EXPECT_EQ(q().fieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").asFloat(), 4) << "and its warehouse's cost object";
            // The posted row still waits among the query's cached updates. The rollback undoes
            // only the database, so the row has to be dropped here or it would be carried into the
            // next case.
            q().cancelUpdates();
        } else {
            q().cancel();
        }
        exec("rollback");
    }
}

TEST_F(RequestDetail, AMaterialWhoseIdentificationNeedsNoConfirmationIsApprovedOnTheServersDate)
{
    // Without the need for confirmation the request is approved as it is posted: S instead of P,
    // dated 15/06/2026 by the server and not 05/01/2027 by the local clock.
    exec("update kolmo_mat.identificacao set confirma = 0 where codigo_material = 1001");
    novaLinha();
    q().post();
    EXPECT_EQ(q().fieldByName("APROVADO").asString(), QString("S"));
    EXPECT_EQ(q().fieldByName("DATA_APROVACAO").asDate(), QDate(2026, 6, 15));
    q().cancelUpdates();
}

TEST_F(RequestDetail, ANewRequestForAMaterialWithPendingRequestsAsksBeforeItIsPosted)
{
    novaLinha();
    // Fills the pending figure that the question goes by. The other tests that post a row from
    // novaLinha leave this call out and expect no question.
    detalhe().AtualizaPainelEstoque();
    // Guards the test itself: with a pending figure of zero there would be nothing to ask about.
    ASSERT_NE(detalhe().stSolicitacoesPendentes->text(), platform::formatFloat("###,##0.00", 0));
    dialogs.expectMessage("Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja continuar? ",
                          MessageIcon::Question, platform::Button::No);
    EXPECT_FALSE(platform::guard([this] { q().post(); }));
    // Because the row is still in insert, the same one can be posted again below with the other
    // answer.
    EXPECT_EQ(q().state(), db::State::Insert) << "No leaves the row unposted";
    dialogs.expectMessage("Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja continuar? ",
                          MessageIcon::Question, platform::Button::Yes);
    EXPECT_TRUE(platform::guard([this] { q().post(); }));
    q().cancelUpdates();
}

// The unified chart of accounts: a direct-application request charged to an account, with the
// cost objects that account allows.
class RequestClassification : public RequestDetail {
protected:
    void SetUp() override
    {
        RequestDetail::SetUp();
        // With the unified chart the account decides which cost objects may be used. The user is
        // granted 5 on top of 1 to 4, but account 3302 does not allow it, so a test can tell
        // "granted" from "allowed".
        exec("update kolmo.config_kolmo set plano_contas_unificado = 1");
        exec("insert into kolmo_ger.objeto_custo (codigo_objeto_custo, descricao) values (5, 'QUALIDADE')");
        exec("insert into kolmo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) values (5, 3)");
        // Request 500 becomes a direct application of material 2001 charged to account 3201 and
        // cost object 2.
        exec("update kolmo_mat.solicitacao_compra set tipo = 2, codigo_material = 2001, codigo_almoxarifado = 2,"
             " codigo_empenho = 3201, codigo_objeto_custo_orcamento = 2");
        lista->b_executa->click();
    }
    // The cost objects the lookup offers, in code order.
    QStringList objetosOferecidos(Detalhe& f)
    {
        QStringList codigos;
        F_PesquisaGlobal = &pesquisa;
        dialogs.expectForm<TF_PesquisaGlobal>([&codigos](TF_PesquisaGlobal& p) {
            for (p.Query.first(); !p.Query.eof(); p.Query.next())
                codigos << p.Query.field(1).asString();
            // Cancelling leaves the request's cost object as it was, so calling this changes
            // nothing in the row under test.
            p.B_Cancela->click();
        });
        // The button may be disabled for the current account. It is enabled by force so that the
        // list on offer can be read in any state.
        f.SpeedButton4->setEnabled(true);
        f.SpeedButton4Click();
        F_PesquisaGlobal = nullptr;
        codigos.sort();
        return codigos;
    }
    TF_PesquisaGlobal pesquisa;
};

TEST_F(RequestClassification, AnAccountWithOneCostObjectFixesAndLocksIt)
{
    altera(500, [](Detalhe& f) {
        // Emptied first, so the 2 found below can only have been put there by the check of the
        // account.
        f.MainTable->fieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").clear();
        // Account 3201 allows a single cost object, so there is nothing to choose: it is filled in
        // with its description, and both the lookup button and the field are closed.
        f.verifica_conta_contabil(3201);
        EXPECT_EQ(f.MainTable->fieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").asFloat(), 2);
        EXPECT_EQ(f.Label17->text(), QString("MANUTENCAO"));
        EXPECT_FALSE(f.SpeedButton4->isEnabled());
        EXPECT_TRUE(f.DBEdit12->isReadOnly());
    });
}

TEST_F(RequestClassification, AnAccountWithSeveralCostObjectsRestrictsTheLookupAndOneWithoutClearsIt)
{
    altera(500, [this](Detalhe& f) {
        // Three kinds of account are met in these tests: 3201 with one cost object, 3302 with
        // several, which leaves the choice open, and 3101 with none, which empties the field and
        // closes the lookup.
        f.MainTable->fieldByName("CODIGO_EMPENHO").setValue(3302);
        f.verifica_conta_contabil(3302);
        EXPECT_TRUE(f.SpeedButton4->isEnabled());
        EXPECT_FALSE(f.DBEdit12->isReadOnly());
        EXPECT_EQ(objetosOferecidos(f), QStringList({"1", "2", "3", "4"})) << "5 is granted but not allowed for the account";
        f.MainTable->fieldByName("CODIGO_EMPENHO").setValue(3101);
        f.verifica_conta_contabil(3101);
        EXPECT_TRUE(f.MainTable->fieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").isNull());
        EXPECT_FALSE(f.SpeedButton4->isEnabled());
    });
    // Without the unified chart the account no longer narrows the lookup, so all five granted cost
    // objects are offered, 5 included.
    exec("update kolmo.config_kolmo set plano_contas_unificado = 0");
    altera(500, [this](Detalhe& f) { EXPECT_EQ(objetosOferecidos(f), QStringList({"1", "2", "3", "4", "5"})); });
}

TEST_F(RequestClassification, ACostObjectNotGrantedToTheUserIsRefusedWhenTheRowPosts)
{
    exec("insert into kolmo_ger.objeto_custo (codigo_objeto_custo, descricao) values (9, 'DIRETORIA')");
    // Now 9 is allowed for account 3302 but not granted to the user, the reverse of 5. The test
    // goes through 9, then 5, then 3, which is both granted and allowed and is the one that posts.
    exec("insert into kolmo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) values (3302, 9)");
    naSolicitacao(500);
    q().edit();
    q().fieldByName("CODIGO_EMPENHO").setValue(3302);
    q().fieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(9);
    dialogs.expectMessage("ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !", MessageIcon::Error);
    EXPECT_FALSE(platform::guard([this] { q().post(); }));
    // The refused post leaves the row in edit, so the next value can be set without calling edit
    // again.
    q().fieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(5);
    dialogs.expectMessage("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", MessageIcon::Error);
    EXPECT_FALSE(platform::guard([this] { q().post(); })) << "granted, but not allowed for the account";
    q().fieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(3);
    EXPECT_TRUE(platform::guard([this] { q().post(); }));
    q().cancelUpdates();
}

TEST_F(RequestClassification, AStockRequestHidesTheGroupAndSkipsTheAccountChecks)
{
    // The account and cost object are emptied so that the values checked after the post must have
    // been filled in by it.
    exec("update kolmo_mat.solicitacao_compra set tipo = 1, codigo_material = 1001, codigo_almoxarifado = 1,"
         " codigo_empenho = null, codigo_objeto_custo_orcamento = null");
    lista->b_executa->click();
    altera(500, [](Detalhe& f) {
        EXPECT_FALSE(f.GroupBox1->isVisible());
        EXPECT_FALSE(f.grupoClassificacaoVisivel());
    });
    naSolicitacao(500);
    q().edit();
    // The unified chart is switched on here, yet the post raises no message and takes 1131 and 4
    // from the group and the warehouse, as it does for any stock request.
    EXPECT_TRUE(platform::guard([this] { q().post(); }));
    EXPECT_EQ(q().fieldByName("CODIGO_EMPENHO").asFloat(), 1131);
    EXPECT_EQ(q().fieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").asFloat(), 4);
    q().cancelUpdates();
}

TEST_F(RequestDetail, WithLeadTimeTheForecastOfANewRequestIsItsDatePlusTheMaterialsLeadTimeAndCannotBeTyped)
{
    exec("update kolmo.config_kolmo set utiliza_lead_time = 1");
    exec("update kolmo_mat.material set lead_time = 10 where codigo_material = 1001");
    dialogs.expectForm<Detalhe>([](Detalhe& f) {
        f.MainTable->fieldByName("CODIGO_MATERIAL").setValue(1001);
        f.DBEdit2Exit();
        // The date of the request is the local 05/01/2027, and ten days of lead time give
        // 15/01/2027. The forecast is worked out on leaving the material, so its field is closed
        // to typing.
        EXPECT_EQ(f.MainTable->fieldByName("PREVISAO_ENTREGA").asDate(), QDate(2027, 1, 15));
        EXPECT_FALSE(f.AdrockDBDateTimeEdit2->isEnabled());
        f.MainTable->cancel();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(dialogs.done());
}

TEST_F(RequestDetail, AStockRequestOfADirectApplicationMaterialTurnsIntoDirectApplicationWithAWarning)
{
    exec("update kolmo_mat.material set aplicacao_direta = 1 where codigo_material = 2001");
    dialogs.expectForm<Detalhe>([this](Detalhe& f) {
        // The request starts as a direct application, which is right for this material. The click
        // on the first radio button below tries to make it a stock request; after the warning TIPO
        // must be back at 2.
        f.MainTable->fieldByName("TIPO").setValue(2);
        f.MainTable->fieldByName("CODIGO_MATERIAL").setValue(2001);
        dialogs.expectMessage("Para o material informado, o tipo de Aplicação deve ser Direta.", MessageIcon::Warning);
        f.AdrockDBRadioGroup1->findChildren<QRadioButton*>().at(0)->click();
        EXPECT_TRUE(dialogs.done());
        EXPECT_EQ(f.MainTable->fieldByName("TIPO").asFloat(), 2);
        f.MainTable->cancel();
    });
    lista->B_Novo->click();
}

// One code typed into the account or the cost object, under the chart that unificado selects, and
// the messages it must raise. The icon goes with the message here, because one case shows an error
// and then a warning.
struct CasoConta {
    const char* nome;
    const char* preparo;
    bool unificado;
    double material;
    const char* campo;  // CODIGO_EMPENHO or CODIGO_OBJETO_CUSTO_ORCAMENTO
    double codigo;
    std::vector<std::pair<QString, MessageIcon>> mensagens;
};

// The same unknown code 9999 is tried under both charts, since the wording depends on the chart in
// use. An unknown cost object raises two messages in a row, so both have to be queued.
const CasoConta kContas[] = {
    {"unknown account", "", true, 1001, "CODIGO_EMPENHO", 9999, {{"Conta contábil inexistente !", MessageIcon::Error}}},
    {"unknown commitment", "", false, 1001, "CODIGO_EMPENHO", 9999, {{"Empenho Inexistente !", MessageIcon::Error}}},
    {"inactive commitment", "update kolmo_ger.empenho set ativo = 0 where codigo_empenho = 3101", false, 1001, "CODIGO_EMPENHO", 3101,
     {{"Empenho Desativado!!", MessageIcon::Warning}}},
    {"an account the material's group is not configured for", "", true, 1001, "CODIGO_EMPENHO", 3302,
     {{"Conta contábil inválida para o material informado (Material: FARINHA DE TRIGO TIPO 1).\nSó serão permitidas o uso das contas "
       "contábeis configuradas na aba \"Consumo\" do cadastro do grupo deste material(Grupo: INGREDIENTES SECOS).",
       MessageIcon::Warning}}},
    {"a group without configured accounts and an account that is not the company's",
     "update kolmo_mat.grupo set codigo_empenho = null where codigo_familia = 4 and codigo_grupo = 1", true, 3001, "CODIGO_EMPENHO", 1131,
     {{"Conta contábil inválida para esta empresa", MessageIcon::Warning}}},
    {"the group's own account", "", true, 1001, "CODIGO_EMPENHO", 3101, {}},
    {"unknown cost object", "", false, 1001, "CODIGO_OBJETO_CUSTO_ORCAMENTO", 99,
     {{"Objeto de Custo Inexistente !", MessageIcon::Error}, {"Objeto de Custo não esta Ativo!!", MessageIcon::Warning}}},
    {"inactive cost object", "update kolmo_ger.objeto_custo set ativo = 0 where codigo_objeto_custo = 1", false, 1001,
     "CODIGO_OBJETO_CUSTO_ORCAMENTO", 1, {{"Objeto de Custo não esta Ativo!!", MessageIcon::Warning}}},
};

TEST_F(RequestDetail, LeavingTheAccountOrTheCostObjectChecksThemWithTheTextsOfTheChartInUse)
{
    for (const CasoConta& caso : kContas) {
        SCOPED_TRACE(caso.nome);
        exec("begin");
        if (*caso.preparo)
            exec(QString::fromUtf8(caso.preparo));
        exec(QStringLiteral("update kolmo.config_kolmo set plano_contas_unificado = %1").arg(caso.unificado ? 1 : 0));
        // Request 500 is the only row, so no condition is needed. It is made a direct application
        // because that is the type that carries an account of its own.
        exec(QStringLiteral("update kolmo_mat.solicitacao_compra set tipo = 2, codigo_material = %1").arg(caso.material));
        lista->b_executa->click();
        altera(500, [&](Detalhe& f) {
            f.MainTable->fieldByName(QLatin1String(caso.campo)).setValue(caso.codigo);
            for (const auto& [mensagem, icone] : caso.mensagens)
                dialogs.expectMessage(mensagem, icone);
            const bool empenho = QLatin1String(caso.campo) == QLatin1String("CODIGO_EMPENHO");
            // The field named in the case picks the handler: the account is checked on leaving
            // DBEdit14, the cost object on leaving DBEdit12.
            const bool aceito = platform::guard([&] { empenho ? f.DBEdit14Exit() : f.DBEdit12Exit(); });
            EXPECT_TRUE(dialogs.done());
            // A warning breaks the handler off just as an error does, so any message means the
            // value was not accepted.
            EXPECT_EQ(aceito, caso.mensagens.empty());
            if (aceito) {
                // Only the case of the group's own account gets here, so the text can be fixed.
                EXPECT_EQ(f.Label18->text(), QString("MATERIA-PRIMA"));
            }
        });
        exec("rollback");
    }
}

// Material 9001 with movements written by hand: stock and consumption figures known in advance.
class RequestStockPanel : public RequestDetail {
protected:
    void SetUp() override
    {
        RequestDetail::SetUp();
        // The material has a minimum of 5 and a maximum of 500, while its stock row further down
        // has 7 and no maximum. The panel must show 7 and 500: the stock row's value where there
        // is one, the material's otherwise.
        exec("insert into kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo, data_visto,"
             " estoque_minimo, estoque_maximo, codigo_almoxarifado) values (9001, 'PAINEL DE TESTE', 'UN', 4, 1, timestamp '2026-01-01', 5, 500, 1)");
        exec("insert into kolmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao, unidade_default)"
             " values (9001, 'UN', 1, 1)");
        exec("insert into kolmo_mat.identificacao (codigo_material, data_inicial, confirma, compra) values (9001, timestamp '2026-01-01', 1, 1)");
        exec("insert into kolmo_mat.estoque (codigo_material, codigo_almoxarifado, codigo_unidade_medida, estoque_minimo, estoque_maximo)"
             " values (9001, 1, 'UN', 7, null)");
        // January: 200 in; then exits of 50, 40, 30, 20 (February to May) and 10 so far in June.
        exec("insert into kolmo_mat.saldo_estoque (codigo_material, codigo_almoxarifado, mes, quantidade_entrada, quantidade_saida) values"
             " (9001, 1, timestamp '2026-01-01', 200, 0), (9001, 1, timestamp '2026-02-01', 0, 50), (9001, 1, timestamp '2026-03-01', 0, 40),"
             " (9001, 1, timestamp '2026-04-01', 0, 30), (9001, 1, timestamp '2026-05-01', 0, 20), (9001, 1, timestamp '2026-06-01', 0, 10)");
        // Another request of 12 not yet bought; an order of 8 with 3 received; the last receipt at 2.50.
        exec("insert into kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material, quantidade,"
             " codigo_unidade_medida, codigo_almoxarifado, aprovado) values (2026, 501, 1, timestamp '2026-06-01', 9001, 12, 'UN', 1, 'S')");
        // The order is for 8 with 3 received, so 5 are still to come.
        exec("insert into kolmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor, data_emissao)"
             " values (2026, 9001, 1, 1, timestamp '2026-06-02')");
        exec("insert into kolmo_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material, codigo_unidade_medida, quantidade,"
             " quantidade_recebida) values (2026, 9001, 9001, 'UN', 8, 3)");
        exec("insert into kolmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, numero_nota, data_emissao,"
             " data_entrada) values (9001, 1, 1, 77, timestamp '2026-05-19', timestamp '2026-05-20')");
        // Ten units for 25 in all, so 2.50 each, the figure expected as the last purchase price.
        exec("insert into kolmo_mat.item_entrada (sequencial_nota_entrada, codigo_material, codigo_unidade_medida, quantidade, valor_unitario,"
             " valor_total) values (9001, 9001, 'UN', 10, 2.5, 25)");
    }
    QStringList painel()
    {
        Detalhe& f = detalhe();
        QStringList textos;
        // The order of the labels is that of the numbers given to formatados, so a label added
        // here needs its number at the same place in the expected lists.
        for (QLabel* valor : {f.stEstoqueInicial, f.stEstoqueMinimo, f.stEstoqueMaximo, f.stConsumoAtual, f.stConsumoAnterior,
                              f.stConsumoTrimestral, f.stSolicitacoesPendentes, f.stOrdensPendentes, f.stPrecoUltimaCompra})
            textos << valor->text();
        return textos;
    }
    static QStringList formatados(std::initializer_list<double> valores)
    {
        QStringList textos;
        // Expected numbers go through the same formatter as the labels, so separators cannot make
        // the comparison fail.
        for (double v : valores)
            textos << platform::formatFloat(QStringLiteral("###,##0.00"), v);
        return textos;
    }
};

TEST_F(RequestStockPanel, ShowsTheHandComputedFiguresAndThePendingButtonOnlyWhenSomethingIsPending)
{
    novaLinha();
    q().fieldByName("CODIGO_MATERIAL").setValue(9001);
    // The exits add up to 50 + 40 + 30 + 20 + 10 = 150, which leaves 50 of the 200. June, the
    // server's current month, is kept out of the average: (40 + 30 + 20) / 3 = 30.
    detalhe().AtualizaPainelEstoque();
    // stock 200 - 150; minimum of the stock row, maximum of the material; June, May; (March + April + May) / 3;
    // request 501; 8 - 3 ordered; the last receipt.
    EXPECT_EQ(painel(), formatados({50, 7, 500, 10, 20, 30, 12, 5, 2.5}));
    EXPECT_FALSE(detalhe().B_SolicitacoesPendentes->isHidden());
    // Only the request goes; the order with 5 still to come stays. The button is hidden all the
    // same, so it follows the pending requests and not the orders.
    exec("delete from kolmo_mat.solicitacao_compra where numero_solicitacao = 501");
    detalhe().AtualizaPainelEstoque();
    EXPECT_EQ(detalhe().stSolicitacoesPendentes->text(), platform::formatFloat(QStringLiteral("###,##0.00"), 0));
    EXPECT_TRUE(detalhe().B_SolicitacoesPendentes->isHidden());
    // Without a material the figures must go back to zero and not keep those of the material shown
    // before.
    q().fieldByName("CODIGO_MATERIAL").clear();
    detalhe().AtualizaPainelEstoque();
    EXPECT_EQ(painel(), formatados({0, 0, 0, 0, 0, 0, 0, 0, 0})) << "no material";
    q().cancel();
}

TEST_F(RequestStockPanel, ThePendingButtonListsThePendingRequestsOfTheMaterial)
{
    novaLinha();
    q().fieldByName("CODIGO_MATERIAL").setValue(9001);
    detalhe().AtualizaPainelEstoque();
    dialogs.expectForm<TF_SolicitacoesPendentes>([](TF_SolicitacoesPendentes& p) {
        // Neither the order of the same material nor the row being inserted, which is not posted,
        // is counted: request 501 stands alone.
        ASSERT_EQ(p.Q_SolicitacoesPendentes.recordCount(), 1);
        EXPECT_EQ(p.Q_SolicitacoesPendentes.fieldByName("NUMERO_SOLICITACAO").asFloat(), 501);
        EXPECT_EQ(p.Q_SolicitacoesPendentes.fieldByName("QUANTIDADE").asFloat(), 12);
    });
    detalhe().B_SolicitacoesPendentes->click();
    EXPECT_TRUE(dialogs.done());
    q().cancel();
}

// Attachments of request 500; the shell records the files it is asked to open.
class RequestAttachments : public RequestDetail {
protected:
    QString arquivo(const QString& nome, const QByteArray& conteudo) { return origem.arquivo(nome, conteudo); }
    testsupport::PastaDeArquivos origem;
    testsupport::ArquivosAbertos shell_;
    // Refers to a member of shell_, so it has to stay declared after it; members are initialised
    // in the order of their declaration.
    QList<std::pair<QString, QByteArray>>& abertos = shell_.lista;
};

// The length is given because the zero byte would otherwise end the text after its first 8
// characters: 8, then three single bytes, then the 6 of " anexo" make 17. Bytes outside plain text
// show whether the content is stored unchanged.
const QByteArray kConteudo("%PDF-1.4\0\x01\xff anexo", 17);

TEST_F(RequestAttachments, AnAddedFileIsStoredAsBytesAndOpensAsACopyInTheProgramsFolder)
{
    const QString caminho = arquivo(QStringLiteral("especificacao.pdf"), kConteudo);
    altera(500, [&](Detalhe& f) {
        // The file dialog opens inside the click, so its answer is queued first.
        dialogs.expectFileName(caminho);
        f.B_AdicionaAnexo->click();
        ASSERT_EQ(f.Q_Anexos.recordCount(), 1);
        EXPECT_EQ(f.Q_Anexos.fieldByName("NOME_ARQUIVO").asString(), QString("especificacao.pdf"));
        EXPECT_EQ(f.Q_Anexos.fieldByName("ENVIAR_FORNECEDOR").asFloat(), 1);
        EXPECT_EQ(f.Q_Anexos.fieldByName("USUARIO").asString(), QString("POSTGRES"));
        EXPECT_EQ(f.Q_Anexos.fieldByName("DATA").asDate(), QDate(2026, 6, 15)) << "the server's date";
        f.B_VisualizaAnexo->click();
    });
    // altera has cancelled the request's own edit by now and the attachment is still there: it is
    // stored when it is added, not with the request.
    EXPECT_EQ(scalar("select anexo from kolmo_mat.solicitacao_compra_anexos").toByteArray(), kConteudo);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0].second, kConteudo);
    // Both paths are made canonical, so a symbolic link on the way to the temporary folder does
    // not matter. canonicalFilePath is empty for a file that does not exist, so this also proves
    // that the copy was written.
    EXPECT_TRUE(QFileInfo(abertos[0].first).canonicalFilePath().startsWith(QDir(platform::privateTemporaryFolder()).canonicalPath()));
}

TEST_F(RequestAttachments, AnAttachmentToANewRequestSavesTheRequestFirstAndNoneIsAddedWhenTheSaveIsRefused)
{
    // Request 500 would raise the question about pending requests when the new one is saved.
    exec("delete from kolmo_mat.solicitacao_compra");
    lista->b_executa->click();
    const QString caminho = arquivo(QStringLiteral("desenho.pdf"), kConteudo);
    dialogs.expectForm<Detalhe>([&](Detalhe& f) {
        f.MainTable->fieldByName("CODIGO_MATERIAL").setValue(1001);
        f.MainTable->fieldByName("QUANTIDADE").setValue(2);
        // The warehouse was left empty, and the message names it as 0. The refusal comes from the
        // save that the button tries before it asks for a file.
        dialogs.expectMessage("ATENÇÃO: O almoxarifado 0 não pertence a empresa 1, ou não pertence ao material 1001! Por favor, verifique! ",
                              MessageIcon::Error);
        f.B_AdicionaAnexo->click();
        EXPECT_TRUE(dialogs.done()) << "no file asked for";
        EXPECT_EQ(f.MainTable->state(), db::State::Insert);
        f.MainTable->fieldByName("CODIGO_ALMOXARIFADO").setValue(1);
        dialogs.expectFileName(caminho);
        f.B_AdicionaAnexo->click();
        // The attachment is stored under the year and number of the request, so the request has to
        // be in the table first. The form then goes on in edit, so the user can keep changing it.
        EXPECT_EQ(f.MainTable->state(), db::State::Edit) << "saved, and back in edit";
        EXPECT_EQ(f.Q_Anexos.recordCount(), 1);
    });
    lista->B_Novo->click();
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.solicitacao_compra s join kolmo_mat.solicitacao_compra_anexos a"
                     " using (ano_solicitacao, numero_solicitacao) where a.nome_arquivo = 'desenho.pdf'")
                  .toInt(),
              1);
}

TEST_F(RequestAttachments, AStoredNameNamingFoldersOpensInsideTheProgramsFolder)
{
    // The stored name has folders in it. Only its last part, passwd, may be used for the copy,
    // which has to end up in the program's own temporary folder.
    exec("insert into kolmo_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao, nome_arquivo, anexo)"
         " values (2026, 500, '../../etc/passwd', 'x')");
    altera(500, [](Detalhe& f) { f.B_VisualizaAnexo->click(); });
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos[0].first).fileName(), QString("passwd"));
    EXPECT_TRUE(QFileInfo(abertos[0].first).canonicalFilePath().startsWith(QDir(platform::privateTemporaryFolder()).canonicalPath()));
}

TEST_F(RequestAttachments, DeletingAnAttachmentAnotherUserDeletedSaysSoAndDeletingAsksFirst)
{
    exec("insert into kolmo_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao, nome_arquivo, anexo)"
         " values (2026, 500, 'a.pdf', 'x'), (2026, 500, 'b.pdf', 'y')");
    altera(500, [this](Detalhe& f) {
        ASSERT_EQ(f.Q_Anexos.recordCount(), 2);
        dialogs.expectMessage("Deseja excluir o arquivo?", MessageIcon::Question, platform::Button::No);
        f.B_ExcluiAnexo->click();
        EXPECT_EQ(scalar("select count(*) from kolmo_mat.solicitacao_compra_anexos").toInt(), 2);
        // A second connection stands for another user: it deletes a.pdf while the form still shows
        // it.
        auto outro = testsupport::TestDatabase::instance().connect();
        outro->exec(QStringLiteral("delete from kolmo_mat.solicitacao_compra_anexos where nome_arquivo = 'a.pdf'"));
        f.Q_Anexos.first();
        // The question comes first and the refusal after it, since the missing row is noticed only
        // when the deletion is carried out.
        dialogs.expectMessage("Deseja excluir o arquivo?", MessageIcon::Question, platform::Button::Yes);
        dialogs.expectMessage("O registro não foi gravado: ele foi alterado ou excluído por outro usuário.", MessageIcon::Error);
        f.B_ExcluiAnexo->click();
        // The failed deletion must not block the next one: b.pdf is still in the table and goes
        // normally, which brings the count to 0.
        f.Q_Anexos.last();
        dialogs.expectMessage("Deseja excluir o arquivo?", MessageIcon::Question, platform::Button::Yes);
        f.B_ExcluiAnexo->click();
    });
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.solicitacao_compra_anexos").toInt(), 0);
}

TEST_F(RequestDetail, AnApprovalGivenByAnotherUserWhileTheRequestIsChangedSurvivesItsSave)
{
    altera(500, [](Detalhe& f) {
        // The form read the request as P and changes only the quantity. A save that wrote back all
        // columns would turn the approval given meanwhile into P again; one that compared the
        // whole row would be refused. The expected S/45 keeps both changes.
        f.MainTable->fieldByName("QUANTIDADE").setValue(45);
        auto aprovador = testsupport::TestDatabase::instance().connect();
        aprovador->exec(QStringLiteral("update kolmo_mat.solicitacao_compra set aprovado = 'S', data_aprovacao = date '2026-06-14'"
                                       " where numero_solicitacao = 500"));
        f.B_Grava->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(scalar("select aprovado || '/' || cast(quantidade as text) from kolmo_mat.solicitacao_compra where numero_solicitacao = 500")
                  .toString(),
              QString("S/45"));
}

TEST_F(RequestDetail, SavingRefusesAMissingForecastAForecastBeforeTheDateAndAMissingRequester)
{
    // Each case spoils one field of request 500, which is otherwise complete and dated 10/06/2026.
    // In the second, the forecast of 01/06/2026 lies nine days before that date.
    const std::pair<const char*, std::function<void(db::Query&)>> casos[] = {
        {"Atenção! A Previsão de Entrega deve ser preenchida. Por favor, verifique!",
         [](db::Query& s) { s.fieldByName("PREVISAO_ENTREGA").clear(); }},
        {"A data de solicitação (10/06/2026)\rnão pode ser maior do que a\rdata prevista para entrega (01/06/2026).",
         [](db::Query& s) { s.fieldByName("PREVISAO_ENTREGA").setValue(QDateTime(QDate(2026, 6, 1), QTime())); }},
        {"Precisa digitar Solicitante !", [](db::Query& s) { s.fieldByName("CODIGO_FUNCIONARIO").clear(); }},
    };
    for (const auto& [mensagem, altera] : casos) {
        SCOPED_TRACE(mensagem);
        // The loop variable altera hides the method of the same name, so the method is called
        // through this.
        this->altera(500, [&](Detalhe& f) {
            altera(*f.MainTable);
            dialogs.expectMessage(QString::fromUtf8(mensagem),
                                  QString::fromUtf8(mensagem).startsWith("A data") ? MessageIcon::Warning : MessageIcon::Error);
            f.B_Grava->click();
            EXPECT_TRUE(dialogs.done());
            EXPECT_TRUE(f.isVisible()) << "the form stays open";
        });
    }
}

TEST_F(RequestDetail, TheRequestsDialogShowsOneRequestViewOnly)
{
    dialogs.expectForm<Detalhe>([](Detalhe& f) {
        EXPECT_EQ(f.MainTable->recordCount(), 1);
        EXPECT_EQ(f.MainTable->fieldByName("NUMERO_SOLICITACAO").asFloat(), 500);
        EXPECT_TRUE(f.B_Novo->isHidden());
        EXPECT_TRUE(f.B_Grava->isHidden());
        EXPECT_TRUE(f.B_Sair->isEnabled());
        EXPECT_TRUE(f.DBEdit5->isReadOnly());
        EXPECT_TRUE(f.DBMemo1->isEnabled());
        EXPECT_TRUE(f.DBMemo1->isReadOnly());
        EXPECT_TRUE(f.AdrockDBRadioGroup1->isReadOnly());
        EXPECT_FALSE(f.DBCheckBox1->isEnabled());
        EXPECT_FALSE(f.B_AdicionaAnexo->isEnabled());
        EXPECT_TRUE(f.B_VisualizaAnexo->isEnabled());
        EXPECT_FALSE(f.Label8->text().isEmpty()) << "the company's name";
    });
    // Shows the request by company, year and number. The dialog runs inside this call, so the
    // checks are queued before it.
    MostraSolicitacaoSomenteLeitura(1, 2026, 500);
    EXPECT_TRUE(dialogs.done());
}

TEST_F(RequestDetail, TheNewRequestFormShowsNoCaptionOrNumberCut)
{
    dialogs.expectForm<Detalhe>([](Detalhe& f) {
        // A material is chosen so that the panel has real figures to measure, not just zeros.
        f.MainTable->fieldByName("CODIGO_MATERIAL").setValue(1001);
        f.AtualizaPainelEstoque();
        // Lets the pending layout work finish, so the picture and the measuring see the final
        // sizes.
        QCoreApplication::processEvents();
        QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
        EXPECT_TRUE(f.grab().save(QStringLiteral(KOLMO_SCREENSHOT_DIR "/solicitacao-detalhe.png")));
        EXPECT_EQ(testsupport::cutTexts(f), QStringList());
        f.MainTable->cancel();
    });
    lista->B_Novo->click();
}

}  // namespace
