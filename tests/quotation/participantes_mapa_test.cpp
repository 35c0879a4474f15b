/*
 * Tests adding and removing participants of a quotation from the map, and that positions stay 1 to
 * N on screen and in the database. Tests with one buyer press a column's delete button or call
 * InsereFornecedor. Tests with two buyers hold an insertion open on a second connection, let the
 * map's own call block on it, and commit from a helper thread once the server reports the wait.
 * The test thread joins that helper before it checks the result. After an insertion,
 * AtualizaParticipantes brings the columns up to date.
 */
#include "demo_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/database_error.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "test_database.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <libpq-fe.h>
#include <thread>

namespace {

using platform::Button;
using platform::MessageIcon;

// Process 2026/2 of the demo: suppliers 1, 16 and 5 in positions 1 to 3, every one of them open.
class MapParticipants : public DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        cotacao = scalar("select id_cotacao_compra from kolmo_mat.cotacao_compra where ano_processo = 2026 and numero_processo = 2")
                      .toString();
        // Done before a map is opened, so the map already loads the three participants as open.
        exec(QStringLiteral("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 0 where id_cotacao_compra = %1").arg(cotacao));
    }

    // The participants as "supplier@position", in position order.
    QString participantes()
    {
        return scalar(QStringLiteral("select string_agg(codigo_fornecedor || '@' || ordem, ',' order by ordem)"
                                     " from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra = %1")
                          .arg(cotacao))
            .toString();
    }

    // Positions shift when a participant is removed, so a test that needs the id of the one it
    // removes must ask for it beforehand.
    QString participante(int ordem)
    {
        return scalar(QStringLiteral("select id_cotacao_compra_fornecedor from kolmo_mat.cotacao_compra_fornecedor"
                                     " where id_cotacao_compra = %1 and ordem = %2")
                          .arg(cotacao)
                          .arg(ordem))
            .toString();
    }

    static QString nome(TF_CotacaoCompraDetalhe& mapa, int k) { return mapa.coluna(k)->txtRazaoFornecedor->text(); }

    QString cotacao;
};

TEST_F(MapParticipants, RemovingTheFirstOfThreeShiftsTheOthersLeftHidesTheThirdAndDropsItsRows)
{
    const QString primeiro = participante(1);
    // Gives the participant a payment row, so that the removal has something to delete in this
    // table as well.
    exec(QStringLiteral("insert into kolmo_mat.cotacao_compra_forma_pagar (id_cotacao_compra_fornecedor, id_condicao_pagamento_compra)"
                        " select %1, min(id_condicao_pagamento_compra) from kolmo_mat.condicao_pagamento_compra")
             .arg(primeiro));
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        // Kept before the removal, because the labels are rewritten when the columns shift.
        const QString nome1 = nome(mapa, 1), nome2 = nome(mapa, 2), nome3 = nome(mapa, 3);
        dialogs.expectMessage(QStringLiteral("Deseja excluir o participante %1 ?").arg(nome1), MessageIcon::Question, Button::Yes);
        mapa.coluna(1)->btnExcluiFornecedor->click();
        EXPECT_TRUE(dialogs.done());
        EXPECT_EQ(nome(mapa, 1), nome2);
        EXPECT_EQ(nome(mapa, 2), nome3);
        // isVisibleTo asks whether the column would show if the map did, so the answer does not
        // depend on the map being on screen.
        EXPECT_TRUE(mapa.coluna(1)->isVisibleTo(&mapa));
        EXPECT_TRUE(mapa.coluna(2)->isVisibleTo(&mapa));
        EXPECT_FALSE(mapa.coluna(3)->isVisibleTo(&mapa));
        EXPECT_FALSE(mapa.coluna(3)->temParticipante()) << "the hidden column keeps no participant";
        EXPECT_EQ(mapa.TotalFornecedores(), 2);
        EXPECT_EQ(mapa.Q_Material.findField(QStringLiteral("VALOR_TOTAL_3")), nullptr) << "the material query has two participants";
    });
    // Supplier 16 went from position 2 to 1 and supplier 5 from 3 to 2.
    EXPECT_EQ(participantes(), QString("16@1,5@2"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from kolmo_mat.cotacao_compra_material where id_cotacao_compra_fornecedor = %1")
                         .arg(primeiro))
                  .toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from kolmo_mat.cotacao_compra_forma_pagar where id_cotacao_compra_fornecedor = %1")
                         .arg(primeiro))
                  .toInt(),
              0);
}

TEST_F(MapParticipants, AnsweringNoKeepsTheParticipant)
{
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        const QString nome2 = nome(mapa, 2);
        dialogs.expectMessage(QStringLiteral("Deseja excluir o participante %1 ?").arg(nome2), MessageIcon::Question, Button::No);
        mapa.coluna(2)->btnExcluiFornecedor->click();
        EXPECT_EQ(nome(mapa, 2), nome2);
        EXPECT_TRUE(mapa.coluna(3)->isVisibleTo(&mapa));
    });
    EXPECT_EQ(participantes(), QString("1@1,16@2,5@3"));
}

TEST_F(MapParticipants, AnAddedSupplierTakesTheNextPositionAndItsColumnIsReadyForQuoting)
{
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        // InsereFornecedor returns the position given: three participants are there, so the new
        // one gets 4.
        EXPECT_EQ(mapa.InsereFornecedor(1001, 7), 4);
        ColunaFornecedor& c = *mapa.coluna(4);
        // The buttons are checked before AtualizaParticipantes, so their state comes from
        // InsereFornecedor itself. The column's visibility and its supplier are checked after the
        // refresh.
        EXPECT_FALSE(c.btnVencedor->isEnabled());
        EXPECT_FALSE(c.btnAlteraVencedor->isEnabled());
        EXPECT_TRUE(c.btnEncerrarCotacao->isEnabled());
        EXPECT_TRUE(c.btnAdicDocumento->isEnabled());
        mapa.AtualizaParticipantes();
        EXPECT_TRUE(c.isVisibleTo(&mapa));
        EXPECT_EQ(c.Q_Fornecedor.fieldByName(QStringLiteral("codigo_fornecedor")).asInteger(), 7);
        EXPECT_NE(mapa.Q_Material.findField(QStringLiteral("VALOR_TOTAL_4")), nullptr);
    });
    EXPECT_EQ(participantes(), QString("1@1,16@2,5@3,7@4"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from kolmo_mat.cotacao_compra_material where id_cotacao_compra_fornecedor = %1")
                         .arg(participante(4)))
                  .toInt(),
              4)
        << "an item row per material";
}

// Buyer A works in the map; buyer B adds a supplier on a second live connection and keeps the
// quotation locked until A's call waits for it.
class MapParticipantsTwoBuyers : public MapParticipants {
protected:
    void SetUp() override
    {
        MapParticipants::SetUp();
        b = testsupport::TestDatabase::instance().connect();
        // Asked on the fixture's connection. The helper thread watches this server process, so the
        // map has to work on the same connection for its wait to be noticed.
        pidA = scalar("select pg_backend_pid()").toString();
    }

    // B adds a supplier in a transaction it commits once A waits for the lock.
    std::thread bInsereEConfirma(int fornecedor)
    {
        // B's insertion runs here on the caller's thread, before the helper starts, so B already
        // holds its lock when A makes its call. The commit needs another thread because A's call
        // blocks this one.
        b->exec(QStringLiteral("begin"));
        b->exec(QStringLiteral("select kolmo_mat.pkg_cotacao_compra_fornecedor__insere_participante(%1, %2, 1001)").arg(cotacao).arg(fornecedor));
        return std::thread([this] {
            // The watcher needs a connection of its own: A's is busy waiting, and inside B's open
            // transaction pg_stat_activity would keep returning its first snapshot.
            auto observador = testsupport::TestDatabase::instance().connect();
            const QString espera =
                QStringLiteral("select count(*) from pg_stat_activity where pid = %1 and wait_event_type = 'Lock'").arg(pidA);
            // Looks up to 500 times with 20 ms between looks, about 10 seconds, and then commits
            // anyway, so that A is released and the join can return.
            for (int i = 0; i < 500; ++i) {
                db::Result r = observador->exec(espera);
                if (QByteArray(PQgetvalue(r.get(), 0, 0)) == "1")
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            b->exec(QStringLiteral("commit"));
            confirmou = true;
        });
    }

    std::unique_ptr<db::Connection> b;
    QString pidA;
    // Atomic because the helper thread writes it while the test belongs to another thread.
    std::atomic<bool> confirmou{false};
};

// B takes position 4 without committing, A's call waits, and after B's commit A gets 5. Had A
// counted before B's row was visible, both would have ended up with 4.
TEST_F(MapParticipantsTwoBuyers, AddingAtOnceBothGetAPositionOneAfterTheOther)
{
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        std::thread bConfirma = bInsereEConfirma(7);
        // Blocks until the helper has committed B's insertion.
        const int ordem = mapa.InsereFornecedor(1001, 8);
        bConfirma.join();
        EXPECT_TRUE(confirmou);
        EXPECT_EQ(ordem, 5);
        mapa.AtualizaParticipantes();
        EXPECT_EQ(mapa.coluna(4)->Q_Fornecedor.fieldByName(QStringLiteral("codigo_fornecedor")).asInteger(), 7) << "B's supplier";
        EXPECT_EQ(mapa.coluna(5)->Q_Fornecedor.fieldByName(QStringLiteral("codigo_fornecedor")).asInteger(), 8);
    });
    EXPECT_EQ(participantes(), QString("1@1,16@2,5@3,7@4,8@5"));
}

TEST_F(MapParticipantsTwoBuyers, TheSameSupplierAddedByBothJoinsOnceAndTheSecondIsRefused)
{
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        std::thread bConfirma = bInsereEConfirma(7);
        QString chave;
        try {
            mapa.InsereFornecedor(1001, 7);
        } catch (const db::DatabaseError& e) {
            // The refusal is kept and compared after the join, because destroying a std::thread
            // that was not joined ends the program.
            chave = e.parts().detail;
        }
        bConfirma.join();
        EXPECT_EQ(chave, QString("FORNECEDOR_JA_PARTICIPA"));
    });
    EXPECT_EQ(participantes(), QString("1@1,16@2,5@3,7@4"));
}

// B adds 7 in position 4 while A removes position 1. The removal has to wait for B and then shift
// B's row too: 16, 5 and 7 move from 2, 3 and 4 to 1, 2 and 3.
TEST_F(MapParticipantsTwoBuyers, RemovingWhileAnotherBuyerAddsKeepsPositionsOneToN)
{
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        // The question and its answer are set up before the helper starts, so that once B holds
        // the lock nothing but the click is left to do.
        dialogs.expectMessage(QStringLiteral("Deseja excluir o participante %1 ?").arg(nome(mapa, 1)), MessageIcon::Question, Button::Yes);
        std::thread bConfirma = bInsereEConfirma(7);
        mapa.coluna(1)->btnExcluiFornecedor->click();
        bConfirma.join();
        EXPECT_TRUE(confirmou);
        // AtualizaParticipantes is not called here: the removal itself reloads the columns,
        // including a supplier this map had not shown before.
        EXPECT_EQ(mapa.coluna(3)->Q_Fornecedor.fieldByName(QStringLiteral("codigo_fornecedor")).asInteger(), 7)
            << "B's supplier moved to the third column";
    });
    EXPECT_EQ(participantes(), QString("16@1,5@2,7@3"));
}

}  // namespace
