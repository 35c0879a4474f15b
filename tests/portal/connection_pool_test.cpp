// The portal's database sessions under more requests than sessions: a session given back goes to
// the request that has waited longest, so a busy portal keeps every supplier's wait near the
// average instead of letting some requests overtake others again and again.
#include "portal/connection_pool.h"
#include "test_database.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QThread>
#include <mutex>
#include <thread>
#include <vector>

namespace {

void esperaFila(portal::ConnectionPool& pool, std::size_t tamanho)
{
    const QDeadlineTimer limite(10000);
    while (pool.waiting() < tamanho && !limite.hasExpired())
        QThread::msleep(5);
    ASSERT_EQ(pool.waiting(), tamanho);
}

TEST(ConnectionPool, ASessionGivenBackGoesToTheLongestWaitingRequestAndIsReused)
{
    portal::ConnectionPool pool(testsupport::TestDatabase::instance().conninfo().toStdString(), 1);
    std::string pidAntes;
    std::vector<std::string> pids;
    std::vector<int> ordem;
    std::mutex guarda;
    std::vector<std::thread> pedidos;
    {
        auto sessao = pool.borrow();
        pidAntes = portal::cell(sessao->exec("SELECT pg_backend_pid()", {}).get(), 0, 0);
        for (int i = 0; i < 4; ++i) {
            pedidos.emplace_back([&, i] {
                auto minha = pool.borrow();
                const std::string pid = portal::cell(minha->exec("SELECT pg_backend_pid()", {}).get(), 0, 0);
                std::lock_guard lock(guarda);
                ordem.push_back(i);
                pids.push_back(pid);
            });
            esperaFila(pool, static_cast<std::size_t>(i + 1));
        }
    }
    for (std::thread& t : pedidos)
        t.join();
    EXPECT_EQ(ordem, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(pids, std::vector<std::string>(4, pidAntes)) << "one session serves them all in turn";
    EXPECT_EQ(pool.waiting(), 0u);
}

}  // namespace
