/*
 * Checks the arithmetic the map does on typed prices: item totals, the lowest total with each
 * participant's distance from it, and totals converted from another currency. Tests open the map,
 * put material 100 in edit, type values and call RecalculaTotalItem themselves. Some then post and
 * compare the result with the stored item or with a newly opened statement.
 */
#include "comparison_fixture.h"

namespace {

struct Precos {
    const char* caso;
    const char* tipoImposto;  // nullptr: none
    double unitario, quantidade, ipi, icms, st, desconto, acrescimo;
    double total;
};

// GoogleTest finds this by its name and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const Precos& precos, std::ostream* os) { *os << precos.caso; }

class ItemPrices : public ComparisonTest {
protected:
    void digita(int k, const Precos& p)
    {
        // Without a type the field is cleared to null, which is a different input from "$" even
        // though both read the taxes as amounts.
        if (p.tipoImposto)
            campo("tipo_imposto_", k).setValue(QString::fromUtf8(p.tipoImposto));
        else
            campo("tipo_imposto_", k).clear();
        campo("valor_unitario_", k).setValue(p.unitario);
        campo("quantidade_compra_", k).setValue(p.quantidade);
        campo("valor_imposto_", k).setValue(p.ipi);
        campo("percentual_icms_", k).setValue(p.icms);
        campo("valor_icms_st_", k).setValue(p.st);
        campo("valor_desconto_", k).setValue(p.desconto);
        campo("valor_acrescimo_", k).setValue(p.acrescimo);
    }
    // A plain price: quantity 20, no taxes.
    void digitaTotal(int k, double total) { digita(k, {"Plain", "$", total / 20, 20, 0, 0, 0, 0, 0, total}); }
};

class TypedPrices : public ItemPrices, public ::testing::WithParamInterface<Precos> {};

TEST_P(TypedPrices, MakeTheItemTotalThatIsStored)
{
    const Precos& p = GetParam();
    abre();
    edita(100);
    digita(1, p);
    // Setting the fields is not relied on to update the totals; the recalculation is called before
    // they are read.
    materiais.RecalculaTotalItem();
    EXPECT_EQ(centavos(campo("valor_total_", 1).asFloat()), centavos(p.total));
    EXPECT_EQ(centavos(campo("valor_total_convertido_", 1).asFloat()), centavos(p.total));

    Q_Material.post();
    EXPECT_EQ(centavos(item("valor_total", 1, 100)), centavos(p.total));
    // The database holds "P" for "%" and "V" for "$"; a row without a type is stored as "V" too.
    EXPECT_EQ(item("tipo_imposto", 1, 100).toString(), QString::fromUtf8(p.tipoImposto ? p.tipoImposto : "") == "%" ? "P" : "V");
}

// Amounts: 2 x 20 + 10 + 5 = 55. Percentages: 40 plus 15% = 46. With substitution, discount and
// addition: 40 + 10 + 5 + 1.5 - 2 + 0.5 = 55. Fractional price: 24.6912 plus 23% = 30.370176,
// compared as 30.37. No type: 60 + 1 + 2 = 63.
INSTANTIATE_TEST_SUITE_P(
    TaxTypes, TypedPrices,
    // The requested quantity (20) is offered: no justification is asked.
    ::testing::Values(Precos{"AmountsAdd10Plus5", "$", 2, 20, 10, 5, 0, 0, 0, 55},
                      Precos{"PercentagesAdd15PercentOfUnitTimesQuantity", "%", 2, 20, 10, 5, 0, 0, 0, 46},
                      Precos{"SubstitutionAndAdditionAddDiscountSubtracts", "$", 2, 20, 10, 5, 1.5, 2, 0.5, 55},
                      Precos{"PercentagesOfAFractionalPrice", "%", 1.23456, 20, 5, 18, 0, 0, 0, 30.37},
                      Precos{"NoTypeReadsAmounts", nullptr, 3, 20, 1, 2, 0, 0, 0, 63}),
    [](const ::testing::TestParamInfo<Precos>& info) { return std::string(info.param.caso); });

TEST_F(ItemPrices, IdealValueAndPercentagesFollowTheTypedPrices)
{
    abre();
    edita(100);  // 100, 0, 120; all materials 300
    materiais.RecalculaTotalItem();
    // Participant 2 has a total of zero and does not count as the lowest; its percentage is null,
    // not zero.
    EXPECT_EQ(centavos(campo("menor_valor").asFloat()), 10000);
    EXPECT_EQ(centavos(campo("total_menor_valor").asFloat()), 30000);
    EXPECT_EQ(campo("percentual_menor_valor_", 1).asFloat(), 0);
    EXPECT_TRUE(campo("percentual_menor_valor_", 2).isNull());
    // 120 is 20% above the lowest total, 100.
    EXPECT_EQ(campo("percentual_menor_valor_", 3).asFloat(), 20);

    digitaTotal(3, 80);
    materiais.RecalculaTotalItem();
    EXPECT_EQ(centavos(campo("menor_valor").asFloat()), 8000);
    EXPECT_EQ(centavos(campo("total_menor_valor").asFloat()), 28000) << "300 - 100 + 80";
    // Participant 3 now holds the lowest total, and 100 is 25% above 80.
    EXPECT_EQ(campo("percentual_menor_valor_", 1).asFloat(), 25);
    EXPECT_TRUE(campo("percentual_menor_valor_", 2).isNull());
    EXPECT_EQ(campo("percentual_menor_valor_", 3).asFloat(), 0);

    digitaTotal(1, 0);
    digitaTotal(3, 0);
    materiais.RecalculaTotalItem();
    EXPECT_EQ(centavos(campo("menor_valor").asFloat()), 8000) << "no price left: the ideal value stays";
    EXPECT_EQ(centavos(campo("total_menor_valor").asFloat()), 28000);
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(campo("percentual_menor_valor_", k).isNull()) << k;
}

TEST_F(ItemPrices, RecalculationDoesNotRoundTheConvertedTotal)
{
    // The currency is changed before the map opens, so that the opened row already carries it.
    exec("update kolmo_mat.cotacao_compra_fornecedor set codigo_moeda = 2 where ordem = 3");
    abre();
    edita(100);
    digita(3, {"Converted", "$", 1.6665, 20, 0, 0, 0, 0, 0, 33.33});
    materiais.RecalculaTotalItem();
    EXPECT_EQ(centavos(campo("valor_total_", 3).asFloat()), 3333);
    // The tolerance is far below a cent, so a total rounded to 170.76 would fail here.
    EXPECT_NEAR(campo("valor_total_convertido_", 3).asFloat(), 170.762922, 1e-9) << "33.33 x 5.1234";
    EXPECT_EQ(centavos(campo("valor_total_convertido_", 1).asFloat()), 10000);
    Q_Material.post();

    // Building the statement again reads the row back from the database, and the cursor has to be
    // moved to the material once more.
    materiais.MontaConsultaMateriais();
    vaiPara(100);
    EXPECT_DOUBLE_EQ(campo("valor_total_convertido_", 3).asFloat(), 170.76) << "the statement rounds";
}

// Calling the recalculation while only browsing must neither put the row in edit nor leave changes
// to save.
TEST_F(ItemPrices, RecalculationLeavesARowNotInEdit)
{
    abre();
    vaiPara(100);
    materiais.RecalculaTotalItem();
    EXPECT_EQ(Q_Material.state(), db::State::Browse);
    EXPECT_FALSE(Q_Material.updatesPending());
}

}  // namespace
