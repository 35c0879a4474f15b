#pragma once

#include "platform/db/query.h"
#include "quotation/mapa_cotacao.h"
#include "scripted_dialogs.h"
#include "test_database.h"

#include <QList>

// The map's model over process 2026/1 (fixtures/cotacao.sql): three participants, two materials.
// The participants whose items were written and the justifications the map would handle are
// recorded.
class ComparisonTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override;

    // Runs a file of tests/comparison/fixtures.
    void loadFixture(const QString& name);
    // Builds and opens the statement, then the work after opening.
    void abre();
    // Moves to a material's row and puts it in edit.
    void edita(double material);
    void vaiPara(double material);

    db::Field& campo(const char* prefixo, int k) { return materiais.campo(prefixo, k); }
    db::Field& campo(const char* nome) { return materiais.campo(nome); }
    // A column of participant k's item row for a material, as the database holds it.
    QVariant item(const char* coluna, int k, double material);

    testsupport::ScriptedDialogs dialogs;
    db::Query Q_Material;
    MapaCotacao materiais{Q_Material};
    QList<int> totaisRecalculados;      // positions of participanteGravado, in order
    QList<double> totaisGravados;       // and the totals it gave
    QList<int> justificativasPedidas;   // positions given to justificaQuantidade
    bool justifica = false;             // the answer of the justification
};

// Money to the cent.
inline qlonglong centavos(double valor) { return qRound64(valor * 100); }
inline qlonglong centavos(const QVariant& valor) { return centavos(valor.toDouble()); }
