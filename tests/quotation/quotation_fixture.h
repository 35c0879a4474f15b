#pragma once

#include "scripted_dialogs.h"
#include "test_database.h"

#include <functional>
#include <memory>

class TF_CotacaoCompra;
class TF_CotacaoCompraDetalhe;

// The purchase screens on a database with the shared reference rows, the server clock frozen
// on 15/06/2026 10:00 and company 1 current.
class QuotationTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a file of tests/quotation/fixtures.
    void loadFixture(const QString& name);
    // The list form, shown (its show handler ran).
    TF_CotacaoCompra& lista();
    // Opens the map of a listed process (year of the list) from the list, as "&Altera" does, and
    // runs the test inside it.
    void abreMapa(int numero, std::function<void(TF_CotacaoCompraDetalhe&)> act);

    testsupport::ScriptedDialogs dialogs;

private:
    std::unique_ptr<TF_CotacaoCompra> lista_;
};
