// Opening the quotation map on big quotations: for 5 x 50, 20 x 500 and 50 x 2,000
// participants x materials (each process made by db/demo/map_scale.sql), the whole map shown
// (statement, query, supplier columns built and laid out; the first opening builds the columns,
// later ones reuse them), the material query alone through the map's model (MapaCotacao), and the same
// statement run by psql (its own timing: server, transfer and formatting), in the same run.
#include "bench_support.h"
#include "map_scale.h"
#include "purchase_list.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "quotation/comando_consulta_materiais.h"
#include "quotation/mapa_cotacao.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>
#include <functional>

namespace {

const int kVezes = 3;

// The statement as psql runs it: the parameters become psql variables.
QByteArray scriptPsql(int participantes)
{
    QString comando = ComandoConsultaMateriais(participantes).join(QLatin1Char('\n'));
    comando.replace(QStringLiteral(":converter"), QStringLiteral(":'converter'"))
        .replace(QStringLiteral(":data_base"), QStringLiteral("CAST(:'data_base' AS date)"));
    QByteArray script = "\\timing on\n\\o /dev/null\n";
    for (int i = 0; i < kVezes; ++i)
        script += comando.toUtf8() + ";\n";
    return script;
}

double melhorTempoPsql(const QString& conninfo, const ProcessoCotacao& p, const MapaCotacao& mapa)
{
    const QString saida = QString::fromUtf8(bench::psql(
        conninfo,
        {QStringLiteral("-v"), QStringLiteral("ano_processo=%1").arg(p.anoProcesso), QStringLiteral("-v"),
         QStringLiteral("numero_processo=%1").arg(p.numeroProcesso), QStringLiteral("-v"),
         QStringLiteral("converter=%1").arg(mapa.converter()), QStringLiteral("-v"),
         QStringLiteral("data_base=%1").arg(p.dataAbertura.toString(Qt::ISODate))},
        scriptPsql(mapa.fornecedoresNaConsulta())));
    double melhor = 1e9;
    static const QRegularExpression tempo(QStringLiteral("Time: ([0-9.]+) ms"));
    for (auto m = tempo.globalMatch(saida); m.hasNext();)
        melhor = std::min(melhor, m.next().captured(1).toDouble() / 1000);
    return melhor;
}

// Shows the map on the process as the list does, and hides it again.
double abreMapa(TF_CotacaoCompra& lista, int ano, int numero)
{
    lista.B_LocalizaClick();
    if (!lista.Q_Maintable.locate({QStringLiteral("ano_processo"), QStringLiteral("numero_processo")}, {ano, numero}))
        qFatal("process %d/%d is not in the list", ano, numero);
    TF_CotacaoCompraDetalhe& mapa = *lista.F_CotacaoCompraDetalhe;
    mapa.MainTable = &lista.Q_Maintable;
    QElapsedTimer relogio;
    relogio.start();
    mapa.show();
    QCoreApplication::processEvents();
    const double segundos = relogio.nsecsElapsed() / 1e9;
    mapa.hide();
    return segundos;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::preferOffscreenPlatform();
    QApplication app(argc, argv);
    const QString conninfo = bench::argument(argc, argv, 1);
    const auto connection = bench::connectAsCompany1(conninfo);
    TF_CotacaoCompra lista;
    F_CotacaoCompra = &lista;
    bench::showEveryProcess(lista);

    std::printf("%-24s %6s %8s %11s %11s %10s %10s %9s\n", "participants x materials", "rows", "columns", "map 1st (s)",
                "map (s)", "class (s)", "psql (s)", "map/psql");
    for (const bench::Tamanho& t : {bench::Tamanho{5, 50}, bench::Tamanho{20, 500}, bench::Tamanho{50, 2000}}) {
        const auto [ano, numero] = bench::criaProcesso(conninfo, t);
        const ProcessoCotacao p = bench::processo(ano, numero);
        const double primeira = abreMapa(lista, ano, numero);
        const double mapa = bench::bestSeconds([&] { abreMapa(lista, ano, numero); }, kVezes);

        db::Query Q_Material;
        MapaCotacao materiais(Q_Material);
        materiais.setProcesso(p);
        const double classe = bench::bestSeconds(
            [&] {
                materiais.MontaConsultaMateriais();
                materiais.DepoisDeAbrir();
            },
            kVezes);
        const double psql = melhorTempoPsql(conninfo, p, materiais);
        std::printf("%10d x %-11d %6d %8d %11.3f %11.3f %10.3f %10.3f %8.2fx\n", t.participantes, t.materiais,
                    Q_Material.recordCount(), Q_Material.fieldCount(), primeira, mapa, classe, psql, mapa / psql);
    }
    std::printf("goals: map / psql under 1.5x; 20 x 500 on screen in under 1.5 s\n");
    F_CotacaoCompra = nullptr;
    return 0;
}
