// Determining the winners of a 50 x 2,000 quotation (db/demo/map_scale.sql, every participant's
// quotation closed) on the server, beside the map's two statements read alone, in one run and on
// one session. Each determination is rolled back, so every run finds the quotation undetermined.
#include "bench_support.h"
#include "map_scale.h"
#include "purchase_list.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "quotation/comando_consulta_materiais.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString conninfo = bench::argument(argc, argv, 1);
    const auto conexao = bench::connectAsCompany1(conninfo);
    const auto [ano, numero] = bench::criaProcesso(conninfo, {50, 2000});
    const ProcessoCotacao p = bench::processo(ano, numero);
    conexao->exec(QStringLiteral("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 1 where id_cotacao_compra = %1")
                      .arg(p.idCotacaoCompra));

    const QString apura = QStringLiteral("call kolmo_mat.pkg_cotacao_compra__apurar_vencedor(%1, null, 'S')").arg(p.idCotacaoCompra);
    const double apuracao = bench::bestSeconds(
        [&] {
            conexao->startTransaction();
            conexao->exec(apura);
            conexao->rollback();
        },
        5);

    db::Query materiais;
    materiais.setSql(ComandoConsultaMateriais(50));
    materiais.paramByName(QStringLiteral("ano_processo")).setAsFloat(p.anoProcesso);
    materiais.paramByName(QStringLiteral("numero_processo")).setAsFloat(p.numeroProcesso);
    materiais.paramByName(QStringLiteral("data_base")).setAsDate(p.dataAbertura);
    materiais.paramByName(QStringLiteral("converter")).setAsString(QStringLiteral("S"));
    const double comparacao = bench::bestSeconds(
        [&] {
            materiais.readWithParams();
            materiais.readWithParams(ComandoItensParticipantes(50));
        },
        5);

    std::printf("winner determination, 50 x 2,000: %.3f s\n", apuracao);
    std::printf("the map's two statements alone  : %.3f s\n", comparacao);
    std::printf("determination / statements: %.2fx (goals: under 1 s and no slower than the statements)\n", apuracao / comparacao);
    return 0;
}
