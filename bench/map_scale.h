/*
 * Creates a quotation of a chosen size and loads its header for the model. criaProcesso runs the
 * SQL script through a separate psql process and parses the year and number it prints; processo
 * takes that pair and reads the row back through a db::Query. That query is given no connection,
 * so the caller must have connected beforehand, while psql connects by itself from the conninfo.
 */
#pragma once

// Big quotations for the map's benchmarks: a process made by db/demo/map_scale.sql with N
// participants quoting M materials.

#include "platform/db/query.h"
#include "quotation/mapa_cotacao.h"

#include <QProcess>
#include <QStringList>
#include <utility>

namespace bench {

struct Tamanho {
    int participantes;
    int materiais;
};

inline QByteArray psql(const QString& conninfo, const QStringList& argumentos, const QByteArray& entrada = {})
{
    QProcess processo;
    // -X ignores the user's psqlrc, which could alter the output. ON_ERROR_STOP makes a failing
    // script end with a nonzero exit code, which the check below relies on.
    processo.start(QStringLiteral("psql"), QStringList{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                                                       QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"), conninfo}
                                               + argumentos);
    processo.write(entrada);
    // Signals end of input, so a psql reading from stdin can finish.
    processo.closeWriteChannel();
    processo.waitForFinished(-1);
    if (processo.exitCode() != 0)
        qFatal("psql: %s", processo.readAllStandardError().constData());
    return processo.readAllStandardOutput();
}

// Makes the process with db/demo/map_scale.sql; its year and number.
inline std::pair<int, int> criaProcesso(const QString& conninfo, const Tamanho& t)
{
    // -1 runs the script in one transaction, so a failure leaves no half-made process.
    const QString saida = QString::fromUtf8(psql(
        conninfo, {QStringLiteral("-1"), QStringLiteral("-At"), QStringLiteral("-v"), QStringLiteral("participantes=%1").arg(t.participantes),
                   QStringLiteral("-v"), QStringLiteral("materiais=%1").arg(t.materiais), QStringLiteral("-f"),
                   QStringLiteral(KOLMO_SOURCE_DIR "/db/demo/map_scale.sql")}));
    // "2026/15" becomes 2026 and 15; a missing part reads as 0.
    const QStringList processo = saida.trimmed().split(QLatin1Char('/'));
    return {processo.value(0).toInt(), processo.value(1).toInt()};
}

inline ProcessoCotacao processo(int ano, int numero)
{
    db::Query query;
    query.setSql({QStringLiteral("select p.*, c.id_cotacao_compra"),
                  QStringLiteral("  from kolmo_mat.processo_compra p"),
                  QStringLiteral("  join kolmo_mat.cotacao_compra c using (ano_processo, numero_processo)"),
                  QStringLiteral(" where p.ano_processo = :ano and p.numero_processo = :numero")});
    query.paramByName(QStringLiteral("ano")).setAsInteger(ano);
    query.paramByName(QStringLiteral("numero")).setAsInteger(numero);
    query.open();
    return LeProcessoCotacao(query);
}

}  // namespace bench
