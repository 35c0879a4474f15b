/*
 * Gives each purchase-screen test freshly emptied and refilled tables, a fixed server time and one
 * list form, from which abreMapa opens the quotation map.
 */
#include "quotation_fixture.h"

#include "platform/db/connection.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"

#include <QFile>

void QuotationTest::SetUp()
{
    DatabaseTest::SetUp();
    // Emptying comes first, so the reference rows do not collide with rows a previous test left.
    emptyAllTables();
    exec("select kolmo.congela_relogio('2026-06-15 10:00:00')");
    exec("call kolmo.pkg_kolmo__set_empresa(1)");
    loadFixture("cadastros.sql");
}

void QuotationTest::TearDown()
{
    // The form goes before the base class tears the database down, and the global pointer to it is
    // cleared with it.
    lista_.reset();
    F_CotacaoCompra = nullptr;
    DatabaseTest::TearDown();
}

void QuotationTest::loadFixture(const QString& name)
{
    QFile file(QStringLiteral(QUOTATION_FIXTURES "/") + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    connection().execScript(file.readAll());
}

TF_CotacaoCompra& QuotationTest::lista()
{
    if (!lista_) {
        lista_ = std::make_unique<TF_CotacaoCompra>();
        F_CotacaoCompra = lista_.get();
        lista_->show();
    }
    return *lista_;
}

void QuotationTest::abreMapa(int numero, std::function<void(TF_CotacaoCompraDetalhe&)> act)
{
    TF_CotacaoCompra& f = lista();
    ASSERT_TRUE(f.Q_Maintable.locate({"numero_processo"}, {numero})) << numero;
    // Queued before the click, because the map runs inside it.
    dialogs.expectForm<TF_CotacaoCompraDetalhe>(std::move(act));
    f.B_Altera->click();
}
