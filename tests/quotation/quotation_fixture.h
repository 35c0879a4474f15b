#pragma once

#include "scripted_dialogs.h"
#include "test_database.h"

#include <memory>

class TF_CotacaoCompra;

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

    testsupport::ScriptedDialogs dialogs;

private:
    std::unique_ptr<TF_CotacaoCompra> lista_;
};
