/*
 * Checks the query that lays out a price comparison: one row per material, a numbered group of
 * columns for each participant, and some columns worked out across all of them. Where a test needs
 * other data, it changes the stored rows first and calls abre afterwards, so that the query sees
 * them, then picks a material with vaiPara before reading fields through campo. A field name
 * ending in an underscore is completed by the participant's position, given as the second
 * argument; the other names belong to the material as a whole. Most money values are compared as
 * whole cents through centavos.
 */
#include "comparison_fixture.h"

namespace {

class ComparisonStatement : public ComparisonTest {};

TEST_F(ComparisonStatement, ShowsEachMaterialWithItsParticipantsSideBySide)
{
    abre();
    EXPECT_EQ(materiais.fornecedoresNaConsulta(), 3);
    // A fatal check, because the field reads below mean nothing if the rows are not there.
    ASSERT_EQ(Q_Material.recordCount(), 2);
    EXPECT_EQ(campo("nome_material").asString(), "FARINHA DE TRIGO") << "ordered by name";

    vaiPara(100);
    EXPECT_EQ(campo("nome_material").asString(), "PARAFUSO SEXTAVADO");
    // The material has an item row for each of the three participants, yet the requested quantity
    // must stay 20. Joining those rows before summing the requests would count it three times and
    // give 60.
    EXPECT_EQ(campo("quantidade_solicitacao").asFloat(), 20) << "both requests";
    EXPECT_EQ(campo("qtde_convertida_solicitacao").asFloat(), 20);
    EXPECT_EQ(campo("marca_solicitacao").asString(), "AÇO FORTE");
    EXPECT_EQ(campo("codigo_unidade_medida").asString(), "UN");
    EXPECT_TRUE(campo("id_tipo_material_brc").isNull());
    EXPECT_EQ(campo("unidade_compra_", 1).asString(), "UN");
    EXPECT_EQ(campo("quantidade_", 1).asFloat(), 20);
    EXPECT_EQ(campo("quantidade_compra_", 1).asFloat(), 20);
    // The figures of position 1 agree with each other: 20 units at 5.00 (500 cents) make the
    // 100.00 (10000 cents) expected as its total below.
    EXPECT_EQ(centavos(campo("valor_unitario_", 1).asFloat()), 500);
    EXPECT_EQ(campo("tipo_imposto_", 1).asString(), "%");
    EXPECT_EQ(campo("tipo_imposto_", 3).asString(), "$");
    EXPECT_EQ(centavos(campo("valor_total_", 1).asFloat()), 10000);
    EXPECT_EQ(centavos(campo("valor_total_convertido_", 3).asFloat()), 12000) << "one currency: the total itself";
    EXPECT_EQ(campo("encerrada_", 2).asFloat(), 0);
    EXPECT_EQ(campo("marca_", 3).asString(), "GAMA");
    EXPECT_EQ(campo("vencedor_", 1).asFloat(), 0);
    EXPECT_EQ(campo("vencedor").asFloat(), 0);

    vaiPara(200);
    EXPECT_EQ(campo("id_tipo_material_brc").asFloat(), 1);
    EXPECT_EQ(campo("desc_tipo_material_brc").asString(), "INGREDIENTE ALIMENTICIO");
    // This count covers the whole result, not the current row, so it can be read from whichever
    // material the dataset stands on.
    EXPECT_EQ(campo("itens_brc_rastreado").asFloat(), 1) << "one traced material in the result";
}

// A total of zero means no price was given, so it must neither become the minimum nor get a
// percentage. The percentage is the distance above the minimum: for material 100, (120 - 100) /
// 100 gives 20; for material 200, (250 - 200) / 200 gives 25. The participant holding the minimum
// reads 0, which is different from the null of one without a price.
TEST_F(ComparisonStatement, IdealValueIsTheLowestNonZeroConvertedTotal)
{
    abre();
    vaiPara(100);  // 100, 0, 120
    EXPECT_EQ(centavos(campo("menor_valor").asFloat()), 10000);
    EXPECT_EQ(campo("percentual_menor_valor_", 1).asFloat(), 0);
    EXPECT_TRUE(campo("percentual_menor_valor_", 2).isNull()) << "no price";
    EXPECT_EQ(campo("percentual_menor_valor_", 3).asFloat(), 20);
    // The sum of the minimums of both materials, 100.00 + 200.00.
    EXPECT_EQ(centavos(campo("total_menor_valor").asFloat()), 30000);

    vaiPara(200);  // 250, 200, 0
    EXPECT_EQ(centavos(campo("menor_valor").asFloat()), 20000);
    EXPECT_EQ(campo("percentual_menor_valor_", 1).asFloat(), 25);
    EXPECT_EQ(campo("percentual_menor_valor_", 2).asFloat(), 0);
    EXPECT_TRUE(campo("percentual_menor_valor_", 3).isNull());
    EXPECT_EQ(centavos(campo("total_menor_valor").asFloat()), 30000) << "the sum over all materials in every row";
}

TEST_F(ComparisonStatement, WinnerIsTheFirstWinningPosition)
{
    // Two participants are marked as winners of the same material to force a tie. The material's
    // own column must then give the lower position, 2, while position 3 still shows its own flag;
    // 0 stands for no winner, as on material 100.
    exec("update kolmo_mat.cotacao_compra_material set vencedor = 1"
         " where codigo_material = 200 and id_cotacao_compra_fornecedor in (12, 13)");
    abre();
    vaiPara(200);
    EXPECT_EQ(campo("vencedor").asFloat(), 2);
    EXPECT_EQ(campo("vencedor_", 3).asFloat(), 1);
    vaiPara(100);
    EXPECT_EQ(campo("vencedor").asFloat(), 0);
}

TEST_F(ComparisonStatement, AParticipantWithoutAnItemRowShowsEmptyValuesAndCannotBeTyped)
{
    // Only the item row goes; the participant itself stays in the quotation. Its group of columns
    // must therefore remain in the result, and the groups after it must not move up a place.
    exec("delete from kolmo_mat.cotacao_compra_material cm using kolmo_mat.cotacao_compra_fornecedor cf"
         " where cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor and cf.ordem = 2"
         "   and cm.codigo_material = 100");
    abre();
    vaiPara(100);
    // Numeric columns fall back to 0 and must not be null, while the columns in the next loop stay
    // null. The percentage is in the null group even though it is a number, because 0 there would
    // mark this participant as having the ideal value.
    for (const char* numero : {"quantidade_", "quantidade_compra_", "valor_unitario_", "valor_total_", "valor_total_convertido_",
                               "prazo_entrega_", "vencedor_"}) {
        EXPECT_FALSE(campo(numero, 2).isNull()) << numero;
        EXPECT_EQ(campo(numero, 2).asFloat(), 0) << numero;
    }
    for (const char* vazio : {"unidade_compra_", "tipo_imposto_", "encerrada_", "marca_", "percentual_menor_valor_"})
        EXPECT_TRUE(campo(vazio, 2).isNull()) << vazio;
    // Works on the current row, so it has to follow vaiPara. Position 2 has no item row to receive
    // a typed value here and is locked; position 1 stays open.
    materiais.AplicaEdicao();
    EXPECT_TRUE(campo("valor_unitario_", 2).options().readOnly);
    EXPECT_FALSE(campo("valor_unitario_", 1).options().readOnly);
    EXPECT_EQ(campo("marca_", 3).asString(), "GAMA") << "the next participant keeps its own column";
    vaiPara(200);
    EXPECT_FALSE(campo("unidade_compra_", 2).isNull()) << "its other material is still there";
}

TEST_F(ComparisonStatement, WithoutParticipantsGivesTheMaterialFieldsOnly)
{
    // With no participants there are no numbered groups at all, and the columns computed across
    // participants must still exist and read 0. The exact list also fixes the order of the
    // material columns.
    exec("delete from kolmo_mat.cotacao_compra_fornecedor");
    abre();
    EXPECT_EQ(materiais.fornecedoresNaConsulta(), 0);
    QStringList campos;
    for (int i = 0; i < Q_Material.fieldCount(); ++i)
        campos << Q_Material.field(i).name();
    EXPECT_EQ(campos, (QStringList{"codigo_material", "nome_material", "quantidade_solicitacao",
                                   "qtde_convertida_solicitacao", "marca_solicitacao", "codigo_unidade_medida",
                                   "id_tipo_material_brc", "desc_tipo_material_brc", "fornecedor_ultima_compra",
                                   "valor_ultima_compra", "data_ultima_compra", "vencedor", "menor_valor",
                                   "total_menor_valor", "itens_brc_rastreado"}));
    // No currencies are left to compare, so the statement carries no "converter" parameter either,
    // unlike the currency tests below that read it by name.
    EXPECT_EQ(Q_Material.params().count(), 2) << "ano_processo and numero_processo";
    ASSERT_EQ(Q_Material.recordCount(), 2);
    EXPECT_EQ(campo("vencedor").asFloat(), 0);
    EXPECT_EQ(campo("menor_valor").asFloat(), 0);
    EXPECT_EQ(campo("total_menor_valor").asFloat(), 0);
}

TEST_F(ComparisonStatement, OneParticipantIsItsOwnIdealValue)
{
    // Keeps position 1 alone. Its 250.00 for material 200 is then the minimum by itself, at 0
    // percent, and the total becomes 100.00 + 250.00 = 350.00.
    exec("delete from kolmo_mat.cotacao_compra_fornecedor where ordem > 1");
    abre();
    EXPECT_EQ(materiais.fornecedoresNaConsulta(), 1);
    vaiPara(200);
    EXPECT_EQ(centavos(campo("menor_valor").asFloat()), 25000);
    EXPECT_EQ(campo("percentual_menor_valor_", 1).asFloat(), 0);
    EXPECT_EQ(centavos(campo("total_menor_valor").asFloat()), 35000);
}

TEST_F(ComparisonStatement, TotalsInAnotherCurrencyConvertAtTheOpeningDateToTheCent)
{
    // Only position 3 changes currency, so the participants no longer share one and the totals
    // must be converted before they can be compared.
    exec("update kolmo_mat.cotacao_compra_fornecedor set codigo_moeda = 2 where ordem = 3");
    exec("update kolmo_mat.cotacao_compra_material set valor_total = 33.33"
         " where id_cotacao_compra_fornecedor = 13 and codigo_material = 100");
    abre();
    EXPECT_EQ(Q_Material.paramByName("converter").asString(), "S");
    vaiPara(100);
    EXPECT_EQ(centavos(campo("valor_total_", 3).asFloat()), 3333);
    // 33.33 x 5.1234 (the dollar on 10/06/2026) = 170.762922
    EXPECT_DOUBLE_EQ(campo("valor_total_convertido_", 3).asFloat(), 170.76);
    EXPECT_EQ(centavos(campo("valor_total_convertido_", 1).asFloat()), 10000) << "the national currency is worth 1";
    // Worked out from the converted total already rounded to cents: (170.76 - 100) / 100 gives
    // 70.76. The original 33.33 would wrongly have been the lowest value.
    EXPECT_DOUBLE_EQ(campo("percentual_menor_valor_", 3).asFloat(), 70.76);
}

TEST_F(ComparisonStatement, OneForeignCurrencyForAllIsNotConverted)
{
    // Conversion depends on whether the currencies differ, not on whether they are foreign. All
    // three now quote in currency 2, so the totals compare as they are and 120.00 stays 120.00.
    exec("update kolmo_mat.cotacao_compra_fornecedor set codigo_moeda = 2");
    abre();
    EXPECT_EQ(Q_Material.paramByName("converter").asString(), "N");
    vaiPara(100);
    EXPECT_EQ(centavos(campo("valor_total_convertido_", 3).asFloat()), 12000);
}

TEST_F(ComparisonStatement, LastPurchaseIsTheLatestInvoiceWhenAParticipantSoldIt)
{
    // Adds the earlier purchases, which the other tests leave out. Material 100 was last bought
    // from a participant and material 200 from a supplier outside the quotation; the second must
    // give nulls instead of falling back to an older purchase from a participant.
    loadFixture("ultimas_compras.sql");
    abre();
    vaiPara(100);
    EXPECT_EQ(campo("fornecedor_ultima_compra").asString(), "ALFA FERRAGENS LTDA") << "same day: the higher sequence";
    EXPECT_EQ(centavos(campo("valor_ultima_compra").asFloat()), 450);
    EXPECT_EQ(campo("data_ultima_compra").asDate(), QDate(2026, 5, 20));
    EXPECT_EQ(campo("quantidade_solicitacao").asFloat(), 20) << "the invoice lines do not multiply the requests";

    vaiPara(200);
    EXPECT_TRUE(campo("fornecedor_ultima_compra").isNull()) << "last sold by a supplier that does not quote";
    EXPECT_TRUE(campo("valor_ultima_compra").isNull());
    EXPECT_TRUE(campo("data_ultima_compra").isNull());
}

TEST_F(ComparisonStatement, LastPurchaseValueIsTheHighestUnitValueAmongTheLastInvoicesLines)
{
    loadFixture("ultimas_compras.sql");
    // Invoice 2 is the last one and gets two more lines, one at 5.00 and one with quantity 0 and
    // unit value 0, which must not win; dividing a total by that quantity would also fail. The
    // 99.00 line goes to the older invoice 1, so a maximum taken over all invoices would show up
    // as 9900 cents.
    exec("insert into kolmo_mat.item_entrada (sequencial_nota_entrada, codigo_material, codigo_unidade_medida, quantidade,"
         "                                    valor_unitario, valor_total)"
         " values (2, 100, 'UN', 10, 5, 50), (2, 100, 'UN', 0, 0, 3.2), (1, 100, 'UN', 1, 99, 99)");
    abre();
    vaiPara(100);
    EXPECT_EQ(centavos(campo("valor_ultima_compra").asFloat()), 500) << "an older invoice's line does not count";
    EXPECT_EQ(campo("fornecedor_ultima_compra").asString(), "ALFA FERRAGENS LTDA");
    EXPECT_EQ(campo("quantidade_solicitacao").asFloat(), 20) << "nor do the lines multiply the requests";
}

TEST_F(ComparisonStatement, PriceFieldsAreEditableWhileTheParticipantHasAnOpenItem)
{
    // Sets up both reasons for locking: position 2 is closed as a whole, and position 3 loses its
    // item row for material 200 only.
    exec("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 1 where ordem = 2");
    exec("delete from kolmo_mat.cotacao_compra_material where id_cotacao_compra_fornecedor = 13 and codigo_material = 200");
    abre();
    vaiPara(100);
    materiais.AplicaEdicao();
    for (const char* prefixo : {"quantidade_compra_", "unidade_compra_", "valor_unitario_", "valor_imposto_", "percentual_icms_",
                                "tipo_imposto_", "marca_", "prazo_entrega_", "valor_acrescimo_", "valor_desconto_",
                                "valor_icms_st_"}) {
        EXPECT_FALSE(campo(prefixo, 1).isReadOnly()) << prefixo;
        EXPECT_TRUE(campo(prefixo, 2).isReadOnly()) << prefixo << ": quotation closed";
        EXPECT_FALSE(campo(prefixo, 3).isReadOnly()) << prefixo;
    }
    vaiPara(200);
    // Has to be applied again after moving: position 3 was editable on material 100 and is
    // read-only on material 200.
    materiais.AplicaEdicao();
    EXPECT_TRUE(campo("valor_unitario_", 3).isReadOnly()) << "no item row";
    EXPECT_FALSE(campo("valor_unitario_", 1).isReadOnly());
    // Without an item row, numbers read 0 and texts nothing.
    EXPECT_FALSE(campo("valor_total_", 3).isNull());
    EXPECT_EQ(campo("valor_total_", 3).asFloat(), 0);
    EXPECT_EQ(campo("vencedor_", 3).asFloat(), 0);
    EXPECT_TRUE(campo("marca_", 3).isNull());
    EXPECT_TRUE(campo("percentual_menor_valor_", 3).isNull());
}

TEST_F(ComparisonStatement, FormatsPricesAndIdealValues)
{
    // Unit prices show five decimals and totals two, with a decimal comma.
    abre();
    vaiPara(100);
    EXPECT_EQ(campo("valor_unitario_", 1).displayText(), "5,00000");
    EXPECT_EQ(campo("valor_total_", 3).displayText(), "120,00");
    EXPECT_EQ(campo("menor_valor").displayText(), "100,00");
    EXPECT_EQ(campo("total_menor_valor").displayText(), "300,00");
}

TEST_F(ComparisonStatement, CountsTracedMaterialsOnlyUnderTheFoodSafetyRules)
{
    abre();
    // Without the food safety rules the count stays at -1, which keeps "not counted" apart from a
    // real count of zero. Once the rules are on, DepoisDeAbrir counts from the result already open
    // and returns true because there is a traced material.
    EXPECT_EQ(materiais.FItensRastreados, -1);
    materiais.setUtilizaNormativaBrc(true);
    EXPECT_TRUE(materiais.DepoisDeAbrir()) << "the emblem shows";
    EXPECT_EQ(materiais.FItensRastreados, 1);
}

TEST_F(ComparisonStatement, NeverInsertsARow)
{
    abre();
    // The append must be refused quietly: the dataset stays in browse state and no blank material
    // row appears.
    Q_Material.append();
    EXPECT_EQ(Q_Material.state(), db::State::Browse);
    EXPECT_EQ(Q_Material.recordCount(), 2);
}

}  // namespace
