/*
 * Checks what happens when two sessions write the same quotation at once. Buyer A opens the map
 * and types prices through the model, then B changes the tables through its own connection before
 * A posts. The outcome is read back through B, so the checks see what was really committed, and
 * A's fields are checked for the typed values. The last test also uses a third connection, which
 * ends A's session during a save.
 */
#include "comparison_fixture.h"
#include "platform/db/database_error.h"

#include <QThread>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Buyer A works in the model on the fixture's connection; buyer B (or the supplier in the portal)
// writes through a second live connection.
class TwoBuyers : public ComparisonTest {
protected:
    void SetUp() override
    {
        ComparisonTest::SetUp();
        b = testsupport::TestDatabase::instance().connect();
    }

    // What another session reads: committed values only.
    QVariant lidoPorB(const char* coluna, int k, double material)
    {
        // A null column comes back as an invalid QVariant, which centavos turns into 0; a null
        // price and a zero price therefore look the same to the checks.
        db::Result r = b->exec(QStringLiteral("select cm.%1 from kolmo_mat.cotacao_compra_material cm"
                                              "  join kolmo_mat.cotacao_compra_fornecedor cf using (id_cotacao_compra_fornecedor)"
                                              " where cf.ordem = %2 and cm.codigo_material = %3")
                                   .arg(QLatin1String(coluna))
                                   .arg(k)
                                   .arg(material));
        return PQgetisnull(r.get(), 0, 0) ? QVariant() : QVariant(QString::fromUtf8(PQgetvalue(r.get(), 0, 0)).toDouble());
    }

    // A's save is refused with the server's message; A keeps the typed row in edit.
    void recusado(const QString& mensagem)
    {
        // FAIL covers a save that goes through; an exception of another type escapes and fails the
        // test as well.
        try {
            Q_Material.post();
            FAIL() << "the save should have been refused";
        } catch (const db::DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(mensagem)) << e.message().toStdString();
        }
        EXPECT_EQ(Q_Material.state(), db::State::Edit);
    }

    std::unique_ptr<db::Connection> b;
};

const QString kAlterado = QStringLiteral("O registro não foi gravado: ele foi alterado ou excluído por outro usuário.");

// B writes participant 1 after A has loaded the row. Both prices survive only if A's save leaves
// alone the participants A did not type in.
TEST_F(TwoBuyers, BsPriceForAnotherParticipantSurvivesAsSave)
{
    abre();
    edita(100);
    campo("valor_unitario_", 3).setValue(5.5);
    b->exec(QStringLiteral("update kolmo_mat.cotacao_compra_material set valor_unitario = 4.5, valor_total = 90"
                           " where id_cotacao_compra_fornecedor = 11 and codigo_material = 100"));
    Q_Material.post();
    EXPECT_EQ(centavos(lidoPorB("valor_unitario", 1, 100)), 450) << "B's price";
    EXPECT_EQ(centavos(lidoPorB("valor_unitario", 3, 100)), 550) << "A's price";
}

// Here both buyers change participant 1, so the save must stop instead of overwriting 4.50 with
// 5.25. Participant 3 has no conflict, yet its stored price must stay at 6.00: the row is saved
// whole or not at all.
TEST_F(TwoBuyers, AChangingThePriceBChangedIsToldAndKeepsTheTypedValue)
{
    abre();
    edita(100);
    campo("valor_unitario_", 1).setValue(5.25);
    campo("valor_unitario_", 3).setValue(5.5);
    b->exec(QStringLiteral("update kolmo_mat.cotacao_compra_material set valor_unitario = 4.5, valor_total = 90"
                           " where id_cotacao_compra_fornecedor = 11 and codigo_material = 100"));
    recusado(kAlterado);
    EXPECT_EQ(centavos(campo("valor_unitario_", 1).asFloat()), 525);
    EXPECT_EQ(centavos(campo("valor_unitario_", 3).asFloat()), 550);
    EXPECT_EQ(centavos(lidoPorB("valor_unitario", 1, 100)), 450) << "B's price stays";
    EXPECT_EQ(centavos(lidoPorB("valor_unitario", 3, 100)), 600) << "nothing of A's row was written";
}

// The closing happens after A opened the map, so the rows A loaded still show participant 2 as
// open.
TEST_F(TwoBuyers, APriceForAParticipantBClosedMeanwhileIsRefused)
{
    abre();
    edita(100);
    campo("valor_unitario_", 2).setValue(3.0);
    b->exec(QStringLiteral("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 1 where id_cotacao_compra_fornecedor = 12"));
    recusado(QStringLiteral("Cotação já encerrada por Outro Usuário!"));
    EXPECT_EQ(centavos(campo("valor_unitario_", 2).asFloat()), 300);
    EXPECT_EQ(scalar("select encerrada from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra_fornecedor = 12").toInt(), 1)
        << "B's closing stays";
}

// B holds participant 3 locked, so A's save has written participants 1 and 2 and waits; then A's
// connection dies. Nothing of the row is stored and the typed values are still there.
TEST_F(TwoBuyers, AConnectionLostInTheMiddleOfASaveWritesNothingOfTheRow)
{
    abre();
    edita(100);
    for (int k = 1; k <= 3; ++k)
        campo("valor_unitario_", k).setValue(7.0 + k);
    // Taken before the save, because post() blocks this thread and the other thread needs the
    // process id to find A's session.
    const int pidA = PQbackendPID(connection().handle());
    // The transaction stays open, and with it the lock on participant 3, until the rollback after
    // the save has failed.
    b->execScript(QStringLiteral("begin; select 1 from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra_fornecedor = 13 for update"));

    std::atomic<bool> terminou{false};
    // Opens a connection of its own, as a libpq connection must not be used by two threads at
    // once.
    std::thread carrasco([pidA, &terminou] {
        auto c = testsupport::TestDatabase::instance().connect();
        const QString espera = QStringLiteral("select count(*) from pg_stat_activity where pid = %1 and wait_event_type = 'Lock'").arg(pidA);
        // Polls every 20 ms, up to 500 times, so for at least ten seconds. Ending the session only
        // once it waits on a lock makes sure the save is under way.
        for (int i = 0; i < 500 && !terminou; ++i) {
            db::Result r = c->exec(espera);
            if (QByteArray(PQgetvalue(r.get(), 0, 0)) == "1") {
                c->exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pidA));
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    EXPECT_THROW(Q_Material.post(), db::DatabaseError);
    // Set before the join so that the thread leaves its loop if the save failed before a lock wait
    // was seen. The thread holds a reference to this flag and must be joined before the test
    // returns.
    terminou = true;
    carrasco.join();
    b->exec(QStringLiteral("rollback"));

    EXPECT_EQ(Q_Material.state(), db::State::Edit);
    // The typed prices were 8, 9 and 10, so 800, 900 and 1000 cents are expected.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(centavos(campo("valor_unitario_", k).asFloat()), 100 * (7 + k)) << k;
    // These are the stored prices from before the save: 5.00, none and 6.00.
    EXPECT_EQ(centavos(lidoPorB("valor_unitario", 1, 100)), 500);
    EXPECT_EQ(centavos(lidoPorB("valor_unitario", 2, 100)), 0);
    EXPECT_EQ(centavos(lidoPorB("valor_unitario", 3, 100)), 600);
}

}  // namespace
