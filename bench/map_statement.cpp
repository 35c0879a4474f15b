// Opening the quotation map on big quotations: for 5 x 50, 20 x 500 and 50 x 2,000
// participants x materials (each process made by db/demo/map_scale.sql), side by side in one run
// and all on one open session:
//   map      the map's own opening (FormShow: its statements, the supplier columns and their
//            terms, the grids), the first time in a new window (every column built) and the best
//            of later ones;
//   waits    of that best later opening, the time spent waiting on its statements (all of them:
//            sending, the server's work, reading the replies);
//   model    the material query alone through the map's model (MapaCotacao): its statement
//            and the participants laid side by side;
//   stmt     the model's statement read through libpq, nothing laid out;
//   pivot    laying that statement's rows side by side and keeping them, alone (part of model);
//   items    a plain libpq read of the same item rows (every column of the process's items);
// then the map's later openings over its statement (the same data, read the best way we know)
// and over the plain item read, the statements one opening sends, and the memory of the process
// around ten more openings of the biggest map; last, each goal with the figures it is judged on
// and whether it is met. Times other than the first opening are the best of five: this machine's
// neighbours slow single runs down by a third at times.
#include "bench_support.h"
#include "map_scale.h"
#include "purchase_list.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "quotation/comando_consulta_materiais.h"
#include "quotation/mapa_cotacao.h"
#include "quotation/participantes_lado_a_lado.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <libpq-fe.h>
#include <memory>
#include <vector>

namespace {

const int kVezes = 5;

// Shows the map on the process the list stands on, and hides it again.
double abreMapa(TF_CotacaoCompraDetalhe& mapa)
{
    const auto inicio = std::chrono::steady_clock::now();
    mapa.show();
    QCoreApplication::processEvents();
    const double segundos = bench::secondsSince(inicio);
    mapa.hide();
    return segundos;
}

// The model's statement with the process's parameters, read and dropped; and the best time of
// laying its rows side by side.
std::pair<double, double> leInstrucoes(const ProcessoCotacao& p, const MapaCotacao& modelo)
{
    db::Query materiais;
    materiais.setSql(ComandoConsultaMateriais(modelo.fornecedoresNaConsulta()));
    materiais.paramByName(QStringLiteral("ano_processo")).setAsFloat(p.anoProcesso);
    materiais.paramByName(QStringLiteral("numero_processo")).setAsFloat(p.numeroProcesso);
    materiais.paramByName(QStringLiteral("data_base")).setAsDate(p.dataAbertura);
    materiais.paramByName(QStringLiteral("converter")).setAsString(modelo.converter());
    const double leitura = bench::bestSeconds([&] { materiais.readWithParams(); }, kVezes);
    const std::shared_ptr<pg_result> linhas = materiais.readWithParams();
    const int n = modelo.fornecedoresNaConsulta();
    return {leitura, bench::bestSeconds([&] { ParticipantesLadoALado(linhas, n); }, kVezes)};
}

double leItens(db::Connection& conexao, const ProcessoCotacao& p)
{
    const QString itens = QStringLiteral(
                              "select cm.* from kolmo_mat.cotacao_compra_material cm"
                              "  join kolmo_mat.cotacao_compra_fornecedor cf using (id_cotacao_compra_fornecedor)"
                              " where cf.id_cotacao_compra = %1")
                              .arg(p.idCotacaoCompra);
    return bench::bestSeconds([&] { conexao.exec(itens); }, kVezes);
}

// Resident and peak memory of this process, in MB.
std::pair<double, double> memoria()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    const QString texto = QString::fromLatin1(status.readAll());
    const auto kb = [&texto](const char* nome) {
        return QRegularExpression(QStringLiteral("%1:\\s+(\\d+) kB").arg(QLatin1String(nome))).match(texto).captured(1).toDouble() / 1024;
    };
    return {kb("VmRSS"), kb("VmHWM")};
}

// Per size: the map's first and best later opening, the waits of that later one, and the best
// reading of its statement.
struct Medida {
    bench::Tamanho tamanho;
    double primeira, tela, espera, instrucoes;
};

const char* cumprida(bool sim)
{
    return sim ? "met" : "NOT met";
}

// Each goal with the figures it is judged on, the first opening and the later ones alike.
void veredito(const std::vector<Medida>& medidas, double depoisDaUltima, double depoisDeDez)
{
    std::printf("goals:\n");
    for (const auto& [materiais, limite] : {std::pair{2000, 1.0}, std::pair{500, 0.3}})
        for (const auto& m : medidas)
            if (m.tamanho.materiais == materiais)
                std::printf("  %d x %d under %.1f s: first %.3f s, later %.3f s: %s\n", m.tamanho.participantes, materiais, limite,
                            m.primeira, m.tela, cumprida(m.primeira < limite && m.tela < limite));
    // Beside the ratio, what the opening's own statements alone come to against the map's one.
    for (const auto& m : medidas)
        std::printf("  %d x %d map / statement under 1.5x: %.2fx (its statements' waits alone: %.2fx): %s\n",
                    m.tamanho.participantes, m.tamanho.materiais, m.tela / m.instrucoes, m.espera / m.instrucoes,
                    cumprida(m.tela / m.instrucoes < 1.5));
    // A megabyte or two comes and goes with the allocator's own bookkeeping.
    std::printf("  no growth over 10 openings: %.0f -> %.0f MB: %s\n", depoisDaUltima, depoisDeDez,
                cumprida(depoisDeDez - depoisDaUltima < 2));
}

}  // namespace

int main(int argc, char** argv)
{
    bench::preferOffscreenPlatform();
    QApplication app(argc, argv);
    const QString conninfo = bench::argument(argc, argv, 1);
    const auto conexao = bench::connectAsCompany1(conninfo);
    std::printf("%-24s %5s %5s %8s %7s %7s %7s %7s %7s %7s %9s %9s %6s\n", "participants x materials", "rows", "cols", "map 1st",
                "map", "waits", "model", "stmt", "pivot", "items", "map/stmt", "map/items", "sent");
    std::vector<Medida> medidas;
    std::unique_ptr<TF_CotacaoCompra> umaLista;
    for (const bench::Tamanho& t : {bench::Tamanho{5, 50}, bench::Tamanho{20, 500}, bench::Tamanho{50, 2000}}) {
        const auto [ano, numero] = bench::criaProcesso(conninfo, t);
        // Each size in a list and a map of their own: the map's first opening makes every one of
        // its supplier columns, as the first opening of a session does.
        F_CotacaoCompra = nullptr;
        umaLista.reset();
        umaLista = std::make_unique<TF_CotacaoCompra>();
        TF_CotacaoCompra& lista = *umaLista;
        F_CotacaoCompra = &lista;
        bench::showEveryProcess(lista);
        lista.B_LocalizaClick();
        TF_CotacaoCompraDetalhe& mapa = *lista.F_CotacaoCompraDetalhe;
        if (!lista.Q_Maintable.locate({QStringLiteral("ano_processo"), QStringLiteral("numero_processo")}, {ano, numero}))
            qFatal("process %d/%d is not in the list", ano, numero);
        mapa.MainTable = &lista.Q_Maintable;
        const ProcessoCotacao p = bench::processo(ano, numero);

        const double primeira = abreMapa(mapa);
        const long long antes = conexao->statementsSent();
        // The best later opening, and how much of it was spent waiting on its statements.
        double tela = 1e9;
        double espera = 0;
        for (int i = 0; i < kVezes; ++i) {
            const double esperaAntes = conexao->secondsInStatements();
            const double vez = abreMapa(mapa);
            if (vez < tela) {
                tela = vez;
                espera = conexao->secondsInStatements() - esperaAntes;
            }
        }
        const long long enviadas = (conexao->statementsSent() - antes) / kVezes;

        db::Query Q_Material;
        MapaCotacao modelo(Q_Material);
        modelo.setProcesso(p);
        const double classe = bench::bestSeconds(
            [&] {
                modelo.MontaConsultaMateriais();
                modelo.DepoisDeAbrir();
            },
            kVezes);
        const auto [instrucoes, ladoALado] = leInstrucoes(p, modelo);
        const double itens = leItens(*conexao, p);
        std::printf("%10d x %-11d %5d %5d %8.3f %7.3f %7.3f %7.3f %7.3f %7.3f %7.3f %8.2fx %8.2fx %6lld\n", t.participantes,
                    t.materiais, Q_Material.recordCount(), Q_Material.fieldCount(), primeira, tela, espera, classe, instrucoes,
                    ladoALado, itens, tela / instrucoes, tela / itens, enviadas);
        medidas.push_back({t, primeira, tela, espera, instrucoes});
    }
    const auto [depoisDaUltima, picoAntes] = memoria();
    for (int i = 0; i < 10; ++i)
        abreMapa(*umaLista->F_CotacaoCompraDetalhe);
    const auto [depoisDeDez, pico] = memoria();
    std::printf("memory (MB): %.0f after the 50 x 2,000 map, %.0f after 10 more openings; peak %.0f, then %.0f\n",
                depoisDaUltima, depoisDeDez, picoAntes, pico);
    veredito(medidas, depoisDaUltima, depoisDeDez);
    F_CotacaoCompra = nullptr;
    umaLista.reset();
    return 0;
}
