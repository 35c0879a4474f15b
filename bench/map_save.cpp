// Saving one material row of the quotation map: statements sent to the server and time, for
// 5 and 50 participants, beside one plain UPDATE of an item row. The buyer changes one
// participant's unit price; the save runs the checks, the recalculation and the write-back.
#include "bench_support.h"
#include "map_scale.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "purchase_list.h"
#include "quotation/mapa_cotacao.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

const int kVezes = 20;

struct Medida {
    long long instrucoes;
    double segundos;
};

// Saves the first material's row with participant k's price alternating between two values.
Medida salvaLinha(db::Connection& conexao, MapaCotacao& mapa, int k)
{
    long long instrucoes = 0;
    int vez = 0;
    const double segundos = bench::bestSeconds(
        [&] {
            mapa.Q_Material.first();
            mapa.Q_Material.edit();
            mapa.campo("valor_unitario_", k).setValue(++vez % 2 ? 4.25 : 4.5);
            const long long antes = conexao.statementsSent();
            mapa.Q_Material.post();
            instrucoes = conexao.statementsSent() - antes;
        },
        kVezes);
    return {instrucoes, segundos};
}

double updateSimples(db::Connection& conexao, const MapaCotacao& mapa, int k)
{
    const double id = mapa.participante(k)->idCotacaoCompraFornecedor;
    const double material = mapa.campo("codigo_material").asFloat();
    int vez = 0;
    return bench::bestSeconds(
        [&] {
            conexao.exec(QStringLiteral("update kolmo_mat.cotacao_compra_material set valor_unitario = %1"
                                        " where id_cotacao_compra_fornecedor = %2 and codigo_material = %3")
                             .arg(++vez % 2 ? 4.25 : 4.5)
                             .arg(id, 0, 'f', 0)
                             .arg(material, 0, 'f', 0));
        },
        kVezes);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString conninfo = bench::argument(argc, argv, 1);
    const auto conexao = bench::connectAsCompany1(conninfo);
    std::printf("%-24s %12s %12s %16s\n", "participants x materials", "statements", "save (ms)", "1 UPDATE (ms)");
    for (const bench::Tamanho& t : {bench::Tamanho{5, 200}, bench::Tamanho{50, 200}}) {
        const auto [ano, numero] = bench::criaProcesso(conninfo, t);
        db::Query Q_Material;
        MapaCotacao mapa(Q_Material);
        mapa.setProcesso(bench::processo(ano, numero));
        mapa.MontaConsultaMateriais();
        mapa.DepoisDeAbrir();
        const int k = (t.participantes + 1) / 2;
        const Medida salvar = salvaLinha(*conexao, mapa, k);
        const double update = updateSimples(*conexao, mapa, k);
        std::printf("%10d x %-11d %12lld %12.2f %16.2f\n", t.participantes, t.materiais, salvar.instrucoes,
                    salvar.segundos * 1000, update * 1000);
    }
    std::printf("goal: statements per save independent of the number of participants\n");
    return 0;
}
