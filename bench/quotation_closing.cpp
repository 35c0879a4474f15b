// Closing a 50 x 2,000 quotation (db/demo/map_scale.sql, every participant's quotation closed) on
// the server: determining the winners, then generating the purchase orders from them, beside the
// map's statement read alone, in one run and on one session. Every run is rolled back, so
// each one finds the quotation undetermined.
#include "bench_support.h"
#include "map_scale.h"
#include "purchase_list.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "quotation/comando_consulta_materiais.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>

// Opens the company 1 session first, then has criaProcesso make the 50 x 2,000 process that the
// update, both timed calls and the map's statement work on.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString conninfo = bench::argument(argc, argv, 1);
    const auto conexao = bench::connectAsCompany1(conninfo);
    const auto [ano, numero] = bench::criaProcesso(conninfo, {50, 2000});
    const ProcessoCotacao p = bench::processo(ano, numero);
    // Runs before the first startTransaction, so the rollbacks in the loop do not undo it and
    // every run starts from closed quotations.
    conexao->exec(QStringLiteral("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 1 where id_cotacao_compra = %1")
                      .arg(p.idCotacaoCompra));

    const QString apura = QStringLiteral("call kolmo_mat.pkg_cotacao_compra__apurar_vencedor(%1, null, 'S')").arg(p.idCotacaoCompra);
    const QString gera = QStringLiteral("call kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(%1, %2)").arg(ano).arg(numero);
    // The starting value is far above any real run, so the first pass always replaces it.
    double apuracao = 1e9;
    double geracao = 1e9;
    long long ordens = 0;
    // Generation follows determination inside the same transaction because it works from the
    // winners just set. The two minima are kept apart and may come from different passes.
    for (int vez = 0; vez < 5; ++vez) {
        conexao->startTransaction();
        const auto inicio = std::chrono::steady_clock::now();
        conexao->exec(apura);
        apuracao = std::min(apuracao, bench::secondsSince(inicio));
        const auto depois = std::chrono::steady_clock::now();
        conexao->exec(gera);
        geracao = std::min(geracao, bench::secondsSince(depois));
        // Counted before the rollback, which removes the orders, and after both clocks are read,
        // so the count costs neither timing.
        const db::Result contagem = conexao->exec(QStringLiteral("select count(*) from kolmo_mat.ordem_compra where ano_processo = %1 and numero_processo = %2")
                                                      .arg(ano)
                                                      .arg(numero));
        ordens = std::atoll(PQgetvalue(contagem.get(), 0, 0));
        conexao->rollback();
    }

    db::Query materiais;
    // The 50 repeats the participant figure given to criaProcesso; change both together.
    materiais.setSql(ComandoConsultaMateriais(50));
    materiais.paramByName(QStringLiteral("ano_processo")).setAsFloat(p.anoProcesso);
    materiais.paramByName(QStringLiteral("numero_processo")).setAsFloat(p.numeroProcesso);
    materiais.paramByName(QStringLiteral("data_base")).setAsDate(p.dataAbertura);
    materiais.paramByName(QStringLiteral("converter")).setAsString(QStringLiteral("S"));
    // Five runs, like the loop above, so both sides of the ratio are the best of the same number
    // of tries.
    const double comparacao = bench::bestSeconds([&] { materiais.readWithParams(); }, 5);

    std::printf("winner determination, 50 x 2,000   : %.3f s\n", apuracao);
    std::printf("order generation, 50 x 2,000       : %.3f s (%lld orders)\n", geracao, ordens);
    std::printf("the map's statement alone          : %.3f s\n", comparacao);
    // Only determination enters the ratio: 0.6 s against 0.4 s prints 1.50x, and a value above
    // 1.00x means it was slower than the statement.
    std::printf("determination / statement: %.2fx (goals: each under 1 s, determination no slower than the statement)\n",
                apuracao / comparacao);
    return 0;
}
