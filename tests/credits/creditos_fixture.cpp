/*
 * Prepares the database and the global search forms for each credit test, and offers helpers that
 * read back what was stored. SetUp empties the tables, freezes the clock, chooses company 1 and
 * inserts rows with fixed keys, which the tests then use as literals. The global pointers refer to
 * members of the fixture, so they are set once the data is ready and cleared before the base class
 * is torn down. The helpers read the database directly, so a test can compare what a form shows
 * with what was really written.
 */
#include "creditos_fixture.h"

#include "credits/identificacao_credito_pagar.h"
#include "platform/widgets/date_edit.h"

#include <QLineEdit>

void CreditosTest::SetUp()
{
    DatabaseTest::SetUp();
    emptyAllTables();
    // Discounts, late charges and the identification date depend on the current time, so it is
    // fixed here. Titles 10 and 11 have discount limits on either side of 10:00: 12:00 has not
    // passed, 09:59:59 has.
    exec("select kolmo.congela_relogio('2026-03-09 10:00:00')");
    exec("call kolmo.pkg_kolmo__set_empresa(1)");
    // Keys are written out because rows refer to each other by them and tests type them: credit 1
    // leads through return 1 to invoice 1, which gives it company 1 and currency 1. The parameters
    // name accounts by their visible number, while a payment stores the account's key, so 4201 is
    // read back as 21 and 4101 as 11. Company 3 has no row in parametros on purpose. The 2.005 of
    // title 14 lies on half a cent, so rounding matters there. Changing an amount here changes the
    // results worked out in the tests.
    exec(R"(
INSERT INTO kolmo.config_kolmo (moeda_nacional, moeda_estrangeira1) VALUES (1, 2);
INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'MATRIZ'), (2, 'FILIAL'), (3, 'SEM PARAMETROS');
INSERT INTO kolmo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2);
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (1, 1, 'PLASTIFLEX'), (2, 2, 'METALURGICA');
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade)
VALUES (1, 'PLASTIFLEX LTDA', 1), (2, 'METALURGICA SA', 2);
INSERT INTO kolmo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$'), (2, 'DOLAR', 'US$');
INSERT INTO kolmo_fin.tipo_baixa (codigo_tipo_baixa, descricao) VALUES (7, 'CREDITO DE DEVOLUCAO');
INSERT INTO kolmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota_saida, codigo_indice, data_emissao)
VALUES (1, 1, 501, 1, '2026-03-05'), (2, 1, 502, 2, '2026-03-05'), (3, 3, 503, 1, '2026-03-05');
INSERT INTO kolmo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_fornecedor, data)
VALUES (1, 1, 1, '2026-03-05'), (2, 2, 1, '2026-03-05'), (3, 3, 1, '2026-03-05');
INSERT INTO kolmo_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, codigo_tipo_baixa, id_nota_devolucao, data, valor)
VALUES (1, 1, 7, 1, '2026-03-05', 1000.00), (2, 1, 7, 2, '2026-03-05', 300.00), (3, 1, 7, 3, '2026-03-05', 50.00);
INSERT INTO kolmo_fin.parametros (codigo_empresa, pag_acrescimo1, pag_acrescimo2, pag_desconto1, pag_desconto2,
       pag_acrescimo1_multa, pag_acrescimo1_outros, pag_acrescimo2_mora, pag_desconto1_desconto_ate,
       pag_desconto1_desconto_diario, pag_desconto2_abatimento,
       pag_acrescimo1_permite_conta, pag_acrescimo2_permite_conta, pag_desconto1_permite_conta, pag_desconto2_permite_conta,
       pag_acrescimo1_permite_valor, pag_acrescimo2_permite_valor, pag_desconto1_permite_valor, pag_desconto2_permite_valor)
VALUES (1, 4102, 4101, 4201, 4202, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
       (2, 4102, 4101, 4201, 4202, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO kolmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_superior)
VALUES (10, 1, 4100, 'ACRESCIMOS', NULL), (11, 1, 4101, 'JUROS PAGOS', 10), (12, 1, 4102, 'MULTAS PAGAS', 10),
       (20, 1, 4200, 'DESCONTOS', NULL), (21, 1, 4201, 'DESCONTOS OBTIDOS', 20), (22, 1, 4202, 'ABATIMENTOS', 20);
INSERT INTO kolmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       codigo_indice, codigo_especie, numero_titulo, numero_titulo_banco, valor, data_emissao, data_vencimento,
       data_vencimento_original, despesas, multa, juros, mora_diaria, abatimento, desconto_diario, desconto, tipo_desconto,
       data_desconto)
VALUES
  (10, 1, 1, 1, 1, NULL, 'T10', NULL, 500.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, 10, 'P', '2026-03-09 12:00'),
  (11, 1, 1, 1, 1, NULL, 'T11', NULL, 500.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, 10, 'P', '2026-03-09 09:59:59'),
  (12, 1, 1, 1, 1, NULL, 'T12', NULL, 100.00, '2026-02-01', '2026-03-09', '2026-03-07', NULL, 5.00, NULL, 0.333, NULL, NULL, NULL, NULL, NULL),
  (13, 1, 1, 1, 1, NULL, 'T13', NULL, 100.00, '2026-02-01', '2026-03-05', '2026-03-05', NULL, 5.00, NULL, 0.333, NULL, NULL, NULL, NULL, NULL),
  (14, 1, 1, 1, 1, NULL, 'T14', NULL, 100.00, '2026-02-01', '2026-04-01', '2026-04-01', 2.005, NULL, 1.00, NULL, NULL, NULL, NULL, NULL, NULL),
  (15, 1, 1, 1, 1, NULL, 'T15', NULL, 315.45, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, 15.45, NULL, NULL, NULL, NULL),
  (16, 1, 1, 1, 1, NULL, 'T16', NULL, 200.00, '2026-02-01', '2026-03-19', '2026-03-19 22:00', NULL, NULL, NULL, NULL, NULL, 0.10, NULL, NULL, NULL),
  (17, 1, 1, 2, 1, NULL, 'T17', NULL, 100.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (18, 1, 1, 1, 2, NULL, 'T18', NULL, 100.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, 12.5, 'V', '2026-03-20'),
  (19, 2, 2, 1, 1, NULL, 'T19', NULL, 100.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (20, 1, 1, 1, 1, NULL, 'NT-20', '23790001', 1000.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (21, 1, 1, 1, 1, NULL, 'T21', NULL, 600.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (30, 3, 3, 1, 1, NULL, 'T30', NULL, 40.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
)");
    F_PesquisaGlobal = &pesquisa;
    F_PesquisaGlobal2 = &pesquisa2;
}

// The search forms are members of this object and die with it, so the global pointers are cleared
// first; otherwise they would dangle until the next SetUp. The base class goes last, undoing SetUp
// in reverse order.
void CreditosTest::TearDown()
{
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal2 = nullptr;
    DatabaseTest::TearDown();
}

// Packs two counts into one number: payments times 1000 plus links to credits. One payment with
// its link gives 1001; 1000 would mean a payment without a link and 1 a link without a payment, so
// a single comparison also catches half-written data. It holds as long as there are fewer than
// 1000 links.
long long CreditosTest::pagamentos()
{
    return scalar("select (select count(*) from kolmo_fin.pagamento_fatura) * 1000"
                  " + (select count(*) from kolmo_fin.credito_pagar_identificado)")
               .toLongLong();
}

// In SQL, joining text with a null gives null, so both parts are turned into empty strings first.
// A pending credit therefore reads "|" and not an empty result.
QString CreditosTest::identificacao(int credito)
{
    return scalar(QStringLiteral("select coalesce(to_char(data_identificacao, 'DD/MM/YYYY'), '') || '|' ||"
                                 " coalesce(usuario_identificacao, '') from kolmo_fin.credito_pagar where id_credito_pagar = %1")
                      .arg(credito))
        .toString();
}

// The dates must be in place before the search runs; the range from 01/03 to 09/03 takes in the
// credits of 05/03. The ASSERT leaves only this helper when the credit is not found: the failure
// is recorded, but the calling test carries on.
void CreditosTest::abreLista(TF_IdentificacaoCreditoPagar& lista, int credito)
{
    lista.show();
    lista.EdDataInicial->setDate(QDate(2026, 3, 1));
    lista.EdDataFinal->setDate(QDate(2026, 3, 9));
    lista.b_executaClick();
    ASSERT_TRUE(lista.Q_Credito.locate({QStringLiteral("ID_CREDITO_PAGAR")}, {static_cast<double>(credito)}));
}
