/*
 * Checks the purchase process list against a database whose server clock stands still. A test
 * prepares rows with exec, gets the form from lista(), which creates and shows it on the first
 * call, and then works its boxes and buttons. Rows written before that first call are in the first
 * load; rows written later need a box click or B_LocalizaClick. Answers to dialogs are queued in
 * dialogs before the click that raises them, because the click does not return until the dialog is
 * answered. ProcessList tests add a fixture of processes in known situations, while NewProcess
 * tests start from the shared reference rows alone.
 */
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation_fixture.h"
#include "platform/clock.h"
#include "platform/gui/language_dispatcher.h"
#include "platform/db/data_type.h"
#include "platform/widgets/date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/query_model.h"

#include <QCheckBox>
#include <QTest>

namespace {

using platform::Button;
using platform::MessageIcon;

class ProcessList : public QuotationTest {
protected:
    void SetUp() override
    {
        // The base set-up empties all tables and loads the shared rows, so it has to run before
        // this class adds its own; the other way round situacoes.sql would be wiped.
        QuotationTest::SetUp();
        loadFixture("situacoes.sql");
    }

    // The listed processes as "number=code:text".
    QStringList listados()
    {
        QStringList rows;
        // This walks the form's own query and leaves it at the end, so a test that depends on the
        // current process has to locate it again afterwards.
        db::Query& q = lista().Q_Maintable;
        for (q.first(); !q.eof(); q.next())
            rows << q.fieldByName("numero_processo").asString() + "=" + q.fieldByName("codigo_situacao_compra").asString()
                        + ":" + q.fieldByName("situacao_compra").asString();
        // Sorting frees the comparison from the order the list uses. It compares text, so "10=..."
        // would come before "2=..."; the expected lists here stay within one digit.
        rows.sort();
        return rows;
    }

    // Brings the seven boxes to the wanted state by real mouse clicks, so the form's click
    // handlers run and the list is read again without a separate search. From the opening state,
    // where Pendente alone is ticked, asking for ckbRecebidas makes two clicks: one unticks
    // Pendente and one ticks Recebidas.
    void marcaSomente(const QList<QCheckBox*>& caixas)
    {
        TF_CotacaoCompra& f = lista();
        for (QCheckBox* caixa : {f.ckbPendente, f.ckbLiberadoAprovacao, f.ckbAprovado, f.ckbReprovado,
                                 f.ckbAguardandoRecebimento, f.ckbRecebidas, f.ckbBaixadas}) {
            // A click toggles, so a box that already has the wanted state must be left alone.
            if (caixa->isChecked() != caixas.contains(caixa))
                QTest::mouseClick(caixa, Qt::LeftButton);
        }
    }
};

TEST_F(ProcessList, ComputesEverySituationFromTheOrders)
{
    TF_CotacaoCompra& f = lista();
    // Seven boxes cover nine situations, because ckbRecebidas stands for 6, 7 and 8.
    marcaSomente({f.ckbPendente, f.ckbLiberadoAprovacao, f.ckbAprovado, f.ckbReprovado, f.ckbAguardandoRecebimento,
                  f.ckbRecebidas, f.ckbBaixadas});
    EXPECT_EQ(listados(), (QStringList{"1=1:Pendente", "2=2:Liberado Aprovação", "3=3:Aprovado", "4=4:Reprovado",
                                       "5=5:Aguardando Recebimento", "6=6:Recebimento em Atraso",
                                       "7=7:Recebimento Parcial", "8=8:Recebimento Integral", "9=9:Baixadas"}))
        << "and the processes without header, place or known user are never listed";
}

TEST_F(ProcessList, ShowsPendingOnlyAtFirst)
{
    EXPECT_TRUE(lista().ckbPendente->isChecked());
    EXPECT_EQ(listados(), QStringList{"1=1:Pendente"});
}

TEST_F(ProcessList, ReceivedBoxListsThreeSituations)
{
    marcaSomente({lista().ckbRecebidas});
    EXPECT_EQ(listados(), (QStringList{"6=6:Recebimento em Atraso", "7=7:Recebimento Parcial", "8=8:Recebimento Integral"}));
}

TEST_F(ProcessList, NoBoxListsNothing)
{
    // With no box ticked the situation filter has to match nothing; dropping the condition instead
    // would list all processes of the period.
    marcaSomente({});
    EXPECT_TRUE(listados().isEmpty());
    EXPECT_EQ(lista().DTVMaintable->footerText(lista().DTVMaintable->findColumn("DTVMaintableSITUACAO_COMPRA")), QString("Total: 0"));
}

TEST_F(ProcessList, DefaultPeriodIsTheLastThirtyDaysAndIncludesBothLimits)
{
    TF_CotacaoCompra& f = lista();
    // The server clock stands at 15/06/2026, and thirty days back from there is 16/05/2026.
    EXPECT_EQ(f.cxDateEdit1->date(), QDate(2026, 5, 16));
    EXPECT_EQ(f.cxDateEdit2->date(), QDate(2026, 6, 15));
    exec("update kolmo_mat.processo_compra set data_abertura = '2026-05-16' where numero_processo = 1");
    exec("update kolmo_mat.processo_compra set data_abertura = '2026-06-15' where numero_processo = 2");
    // Process 3 is made to look pending in all but its date: without its orders and with situation
    // D the Pending box would list it, so its absence can come only from the opening date. Process
    // 2 loses its orders too and therefore shows up as 2=1:Pendente.
    exec("update kolmo_mat.processo_compra set data_abertura = '2026-05-15', situacao = 'D' where numero_processo = 3");
    exec("delete from kolmo_mat.ordem_compra where numero_processo in (2, 3)");
    // The list was already loaded by lista() with the old dates, so it has to be searched again.
    f.B_LocalizaClick();
    EXPECT_EQ(listados(), (QStringList{"1=1:Pendente", "2=1:Pendente"})) << "opened the day before the period: not listed";
}

TEST_F(ProcessList, QuotationsCountIsColouredByClosedParticipants)
{
    exec("insert into kolmo_ven.entidade (id_entidade, nome) values (501, 'B'), (502, 'C')");
    exec("insert into kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) values (11, 'B', 501), (12, 'C', 502)");
    // The cross join gives processes 2 and 3 three participants each. The case closes all three of
    // process 3 and those with ordem 1 and 2 of process 2, which makes 3/3 and 2/3; process 1 gets
    // none and shows 0/0.
    exec("insert into kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem, encerrada)"
         " select c.id_cotacao_compra, f.codigo, f.ordem, case when c.numero_processo = 3 or f.ordem < 3 then 1 else 0 end"
         "   from kolmo_mat.cotacao_compra c, (values (10, 1), (11, 2), (12, 3)) f (codigo, ordem)"
         "  where c.numero_processo in (2, 3)");
    TF_CotacaoCompra& f = lista();
    marcaSomente({f.ckbPendente, f.ckbLiberadoAprovacao, f.ckbAprovado});
    const int column = f.DTVMaintable->findColumn("DTVMaintableQTDE_GRID");
    struct Esperado {
        int processo;
        const char* texto;
        QColor cor;
    };
    for (const Esperado& e : {Esperado{1, "0/0", Qt::red}, Esperado{2, "2/3", QColor(230, 180, 0)}, Esperado{3, "3/3", Qt::darkGreen}}) {
        ASSERT_TRUE(f.Q_Maintable.locate({"numero_processo"}, {e.processo}));
        // Locating the process first makes the query's current row the row to read in the grid's
        // model.
        const QModelIndex cell = f.DTVMaintable->model()->index(f.Q_Maintable.currentRow(), column);
        EXPECT_EQ(cell.data().toString(), QString(e.texto));
        // The three colours stand for no participant closed, some closed and all closed.
        EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), e.cor) << e.texto;
    }
}

TEST_F(ProcessList, SendAndHistoryButtonsFollowTheCurrentProcess)
{
    TF_CotacaoCompra& f = lista();
    marcaSomente({f.ckbPendente, f.ckbAprovado});
    exec("insert into kolmo_mat.hist_alt_cotacao_compra (id_cotacao_compra, data_alteracao, usuario, nome_campo)"
         " select id_cotacao_compra, '2026-06-11', 'COMPRADOR', 'PRAZO_ENTREGA' from kolmo_mat.cotacao_compra where numero_processo = 3");
    // The history row went in after the list was loaded, so the list is read again before the
    // buttons are checked.
    f.B_LocalizaClick();
    ASSERT_TRUE(f.Q_Maintable.locate({"numero_processo"}, {1}));
    EXPECT_FALSE(f.b_EnviarOrdemCompra->isEnabled());
    EXPECT_FALSE(f.b_HistoricoProrrogacao->isEnabled());
    ASSERT_TRUE(f.Q_Maintable.locate({"numero_processo"}, {3}));
    EXPECT_TRUE(f.b_EnviarOrdemCompra->isEnabled());
    EXPECT_TRUE(f.b_HistoricoProrrogacao->isEnabled());
    EXPECT_TRUE(f.HistricoProrrogao1->isEnabled());
}

TEST_F(ProcessList, OrdersCanBeSentOnceTheProcessIsApproved)
{
    TF_CotacaoCompra& f = lista();
    marcaSomente({f.ckbPendente, f.ckbLiberadoAprovacao, f.ckbAprovado, f.ckbReprovado, f.ckbAguardandoRecebimento,
                  f.ckbRecebidas, f.ckbBaixadas});
    // Process n is in situation n.
    const std::pair<int, bool> envia[] = {{1, false}, {2, false}, {3, true}, {4, false}, {5, true},
                                          {6, true},  {7, true},  {8, true}, {9, true}};
    for (const auto& [processo, habilitado] : envia) {
        ASSERT_TRUE(f.Q_Maintable.locate({"numero_processo"}, {processo}));
        EXPECT_EQ(f.b_EnviarOrdemCompra->isEnabled(), habilitado) << "situation " << processo;
        EXPECT_EQ(f.EnviarOC1->isEnabled(), habilitado) << "situation " << processo;
    }
}

TEST_F(ProcessList, RefreshKeepsTheCurrentProcess)
{
    TF_CotacaoCompra& f = lista();
    marcaSomente({f.ckbPendente, f.ckbAprovado, f.ckbReprovado});
    ASSERT_TRUE(f.Q_Maintable.locate({"numero_processo"}, {3}));
    // The click widens the filter and reloads the list. The current row has to be found again by
    // its process, since its position may change when rows are added.
    QTest::mouseClick(f.ckbBaixadas, Qt::LeftButton);
    EXPECT_EQ(f.Q_Maintable.fieldByName("numero_processo").asInteger(), 3);
}

class NewProcess : public QuotationTest {};

TEST_F(NewProcess, OnNewYearsDayAfterMidnightTakesTheServersYearNumberAndHeader)
{
    exec("select kolmo.congela_relogio('2027-01-01 00:00:30')");
    // The two clocks disagree on purpose: the server is 30 seconds into 2027 while the local clock
    // is still in 2026. A year or opening date taken from the wrong one shows up in the expected
    // text.
    platform::setLocalClock([] { return db::naive(QDate(2026, 12, 31), QTime(23, 59)); });
    // nextval uses up a number itself, so the form gets the one after it: if this returns 41, the
    // new process is 42.
    const int numero = scalar("select nextval('kolmo_mat.sq_numero_processo_compra')").toInt() + 1;
    TF_CotacaoCompra& f = lista();
    dialogs.expectForm<TF_CotacaoCompraDetalhe>([](TF_CotacaoCompraDetalhe& mapa) {
        EXPECT_EQ(mapa.MainTable->fieldByName("SITUACAO").asString(), QString("D"));
        EXPECT_EQ(mapa.MainTable->fieldByName("SEQUENCIAL_LOCAL_ENTREGA").asInteger(), 1) << "the default place";
        mapa.DBEditDescricao->setFocus();
        QTest::keyClicks(mapa.DBEditDescricao, "material de limpeza");
        mapa.B_Grava->click();
    });
    f.B_Novo->click();
    // The local clock is set through a free function and would otherwise stay in force for the
    // tests that run later.
    platform::setLocalClock({});

    const QString processo = scalar(QString("select ano_processo || '/' || numero_processo || ' ' || situacao || ' ' || descricao"
                                            " || ' ' || to_char(data_abertura, 'DD/MM/YYYY') || ' ' || codigo_usuario"
                                            "  from kolmo_mat.processo_compra where numero_processo = %1").arg(numero))
                                 .toString();
    // The description was typed in small letters and is stored in capitals.
    EXPECT_EQ(processo, QString("2027/%1 D MATERIAL DE LIMPEZA 01/01/2027 %2").arg(numero).arg(scalar("select upper(current_user)").toString()));
    EXPECT_EQ(scalar(QString("select count(*) from kolmo_mat.cotacao_compra where ano_processo = 2027 and numero_processo = %1").arg(numero)).toInt(), 1);
    // Back in the list, the new row must already carry its header's key, with no update waiting
    // and no transaction left open.
    EXPECT_FALSE(f.Q_Maintable.fieldByName("id_cotacao_compra").isNull());
    EXPECT_FALSE(f.Q_Maintable.updatesPending());
    EXPECT_FALSE(connection().inTransaction());
}

TEST_F(NewProcess, DeletingRemovesHistoryParticipantsAndHeaderFirst)
{
    // Opened inside the default period and without orders, process 50 is listed as pending when
    // the form first loads.
    exec("insert into kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, codigo_usuario,"
         " codigo_empresa, sequencial_local_entrega) values (2026, 50, '2026-06-14', 'A EXCLUIR', upper(current_user), 1, 1)");
    exec("insert into kolmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) values (777, 2026, 50)");
    exec("insert into kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem) values (777, 10, 1)");
    exec("insert into kolmo_mat.hist_alt_cotacao_compra (id_cotacao_compra, data_alteracao, usuario, nome_campo)"
         " values (777, '2026-06-14', 'COMPRADOR', 'PRAZO_ENTREGA')");
    TF_CotacaoCompra& f = lista();
    ASSERT_TRUE(f.Q_Maintable.locate({"numero_processo"}, {50}));
    dialogs.expectMessage("Deseja excluir registro?", MessageIcon::Question, Button::Yes);
    f.B_Exclui->click();
    // The four counts cannot be negative, so a sum of 0 proves that each table has lost its rows.
    EXPECT_EQ(scalar("select (select count(*) from kolmo_mat.processo_compra where numero_processo = 50)"
                     " + (select count(*) from kolmo_mat.cotacao_compra where id_cotacao_compra = 777)"
                     " + (select count(*) from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra = 777)"
                     " + (select count(*) from kolmo_mat.hist_alt_cotacao_compra where id_cotacao_compra = 777)")
                  .toInt(),
              0);
    EXPECT_FALSE(f.Q_Maintable.locate({"numero_processo"}, {50}));
}

}  // namespace

namespace {

TEST_F(ProcessList, SpeaksSpanishAndKeepsPortugueseForEnglish)
{
    TF_CotacaoCompra& f = lista();
    platform::LanguageDispatcher idioma;
    const auto muda = [&](int language) {
        idioma.setActiveLanguage(language);
        // Delivers at once whatever the language change has posted, since no event loop runs
        // between the switch and the checks.
        QCoreApplication::sendPostedEvents();
    };
    muda(2);
    EXPECT_EQ(f.windowTitle(), QString("Compra de Suministros"));
    EXPECT_EQ(f.B_Localiza->text(), QString("En&contra"));
    EXPECT_EQ(f.Permisses1->text(), QString("Permisos"));
    EXPECT_EQ(f.DTVMaintable->column(f.DTVMaintable->findColumn("DTVMaintableANO_ABERTURA")).caption, QString("Año"));
    muda(3);
    EXPECT_EQ(f.windowTitle(), QString("Compra de Suprimentos"));
    EXPECT_EQ(f.B_Novo->text(), QString("&Novo"));
    // Puts Portuguese back for the tests that follow; the case table of the next test ends with
    // language 1 for the same reason.
    muda(1);
}

// The host sets the language before it opens the list: showing the list keeps its captions in
// that language ("&Altera" is "&Edita" in Spanish; the list has no English of its own).
TEST_F(ProcessList, ShowingTheListKeepsTheLanguageSetBeforeIt)
{
    platform::LanguageDispatcher idioma;
    const std::pair<int, const char*> casos[] = {{2, "&Edita"}, {3, "&Altera"}, {1, "&Altera"}};
    for (const auto& [language, altera] : casos) {
        SCOPED_TRACE(language);
        idioma.setActiveLanguage(language);
        QCoreApplication::sendPostedEvents();
        // A fresh form for each language: lista() would return the one it made first, and the
        // captions at first showing could not be tested again.
        TF_CotacaoCompra f;
        F_CotacaoCompra = &f;
        f.show();
        EXPECT_EQ(f.B_Altera->text(), QString(altera));
        EXPECT_EQ(f.Altera1->text(), QString(altera));
        f.close();
        // The global pointer is cleared before f goes out of scope, so it does not dangle.
        F_CotacaoCompra = nullptr;
    }
}

}  // namespace
