/*
 * Prepares the database for the winner tests and drives the determination through the map's own
 * button. SetUp empties the tables, runs the shared scripts and only then closes the quotations,
 * because that update needs the rows the scripts insert. The outcome is read back from the tables,
 * not from the screen.
 */
#include "vencedor_fixture.h"

#include "platform/gui/action_guard.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

void carrega(db::Connection& connection, const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    connection.execScript(file.readAll());
}

}  // namespace

void WinnersTest::SetUp()
{
    DatabaseTest::SetUp();
    emptyAllTables();
    exec("select kolmo.congela_relogio('2026-06-15 10:00:00')");
    exec("call kolmo.pkg_kolmo__set_empresa(1)");
    carrega(connection(), QStringLiteral(COMPARISON_FIXTURES "/cadastros.sql"));
    carrega(connection(), QStringLiteral(COMPARISON_FIXTURES "/cotacao.sql"));
    loadFixture("mapa.sql");
    // Each participant's total is the sum of its quoted lines: 100 + 250 = 350 for 11, 200 for 12
    // and 120 for 13.
    exec("insert into kolmo_mat.parametro_materiais (id_parametro_materiais, codigo_empresa) values (1, 1);"
         "insert into kolmo.config_kolmo (ativa_log_auditoria) values (0);"
         "update kolmo_mat.cotacao_compra_fornecedor set encerrada = 1, id_condicao_pagamento_compra = null,"
         "  valor_total = case id_cotacao_compra_fornecedor when 11 then 350 when 12 then 200 else 120 end");
    platform::setExceptionHandler([this](QObject* sender, const std::exception& e) { erro.Translate(sender, e); });
}

void WinnersTest::TearDown()
{
    // The handler captures this fixture and its form, so it is removed before they go away.
    platform::setExceptionHandler({});
    QuotationTest::TearDown();
}

QString WinnersTest::vencedores(int material)
{
    // string_agg gives null when no row matches; coalesce makes that an empty string, which
    // compares equal to QString().
    return scalar(QStringLiteral("select coalesce(string_agg(cast(id_cotacao_compra_fornecedor as text), ','"
                                 " order by id_cotacao_compra_fornecedor), '') from kolmo_mat.cotacao_compra_material"
                                 " where codigo_material = %1 and vencedor = 1")
                      .arg(material))
        .toString();
}

void WinnersTest::apura(TF_CotacaoCompraDetalhe& mapa, const QString& recusa)
{
    // Expected dialogs are registered before the click that raises them, in order of appearance.
    dialogs.expectMessage("Deseja apurar o vencedor deste processo de compra ?", platform::MessageIcon::Question,
                          platform::Button::Yes);
    if (!recusa.isEmpty())
        dialogs.expectForm<TF_Erro>([recusa](TF_Erro& form) { EXPECT_EQ(form.Memo1->toPlainText(), recusa); });
    mapa.B_ObterVencedor->click();
}
