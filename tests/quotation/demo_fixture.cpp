/*
 * Builds the database state that the purchase-screen tests on demo data start from. SetUp empties
 * the tables, fixes the clock and the company, restarts the process numbering and then runs the
 * manifest's scripts, so that they run under those settings. criaProcessoGrande adds a process
 * through a separate psql session, which gets the same instant so that both sessions agree on
 * dates.
 */
#include "demo_fixture.h"

#include "platform/db/connection.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "test_database.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>

namespace {

constexpr const char* kRelogio = "2026-06-15T10:00:00";

}  // namespace

// The files of the demo's manifest, in its order, on the test's own connection (its clock).
void DemoTest::SetUp()
{
    // Names DatabaseTest directly, which leaves out any SetUp of QuotationTest.
    DatabaseTest::SetUp();
    emptyAllTables();
    exec(QStringLiteral("select kolmo.congela_relogio('%1')").arg(QLatin1String(kRelogio)));
    exec("call kolmo.pkg_kolmo__set_empresa(1)");
    exec("alter sequence kolmo_mat.sq_numero_processo_compra restart");
    QFile manifest(QStringLiteral(DEMO_DATA "/manifest"));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream linhas(&manifest);
    while (!linhas.atEnd()) {
        // Text from '#' on is dropped: "a.sql # note" gives "a.sql", and a line holding only a
        // remark comes out empty and is skipped.
        const QString arquivo = linhas.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (arquivo.isEmpty())
            continue;
        QFile sql(QStringLiteral(DEMO_DATA "/") + arquivo);
        ASSERT_TRUE(sql.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        connection().execScript(QString::fromUtf8(sql.readAll()));
    }
}

// The script takes its sizes as psql variables; its session runs on the same frozen clock.
int DemoTest::criaProcessoGrande(int participantes, int materiais)
{
    QProcess psql;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The instant is written without a blank because libpq splits PGOPTIONS at spaces.
    ambiente.insert(QStringLiteral("PGOPTIONS"), QStringLiteral("-c kolmo.relogio_congelado=%1").arg(QLatin1String(kRelogio)));
    psql.setProcessEnvironment(ambiente);
    // ON_ERROR_STOP lets a failed statement reach the exit code, and -1 then undoes the whole
    // script.
    psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-1"), QStringLiteral("-At"),
                                        QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-v"),
                                        QStringLiteral("participantes=%1").arg(participantes), QStringLiteral("-v"),
                                        QStringLiteral("materiais=%1").arg(materiais), QStringLiteral("-f"),
                                        QStringLiteral(DEMO_DATA "/map_scale.sql"), QStringLiteral("-d"),
                                        testsupport::TestDatabase::instance().conninfo()});
    psql.waitForFinished(-1);
    const QString saida = QString::fromUtf8(psql.readAllStandardOutput()).trimmed();
    EXPECT_EQ(psql.exitCode(), 0) << psql.readAllStandardError().toStdString();
    // "2026/7" gives 7; output without a slash gives 0.
    return saida.section(QLatin1Char('/'), 1).toInt();
}
