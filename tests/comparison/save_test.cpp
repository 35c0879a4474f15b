/*
 * Checks what posting a row of the map does: which rows are refused, which participants are
 * written, and how quantities and contract prices are settled on the way. Each test opens the map,
 * types into a material's row and posts it, then compares fields, stored items and the recorded
 * signals and questions. Extra SQL usually runs before opening, so that the map loads the changed
 * state; the refusal cases run theirs afterwards. Expected dialogs are registered before the post
 * that raises them.
 */
#include "comparison_fixture.h"
#include "platform/errors.h"

namespace {

using platform::MessageIcon;

class SavingARow : public ComparisonTest {};

// ---- refusals ----

// A save refused after the buyer typed a price for participant 1 and, per case, one more value.
struct Recusa {
    const char* caso;
    double material;
    const char* campo;     // participant field typed, with its position and text; nullptr: none
    // Participant position, used only when `campo` is set.
    int posicao;
    const char* valor;
    // From 0 up, the rules are switched on and this is the number of traced items the model is
    // told of.
    int itensRastreados;   // -1: the company does not use the food-safety rules
    const char* sql;       // run before saving; nullptr: none
    QString mensagem;
    MessageIcon icone;
    // Position of the participant grid that must receive the focus.
    int gradeFocada;       // 0: none
};

// Names the case in GoogleTest's output, where the struct would otherwise appear as raw bytes.
void PrintTo(const Recusa& recusa, std::ostream* os) { *os << recusa.caso; }

class RefusedSave : public SavingARow, public ::testing::WithParamInterface<Recusa> {};

TEST_P(RefusedSave, ShowsItsMessageAndKeepsTheRowInEdit)
{
    const Recusa& r = GetParam();
    QList<int> focadas;
    // Records the grids the model asks to focus, in place of a real form.
    materiais.focaGradeFornecedor = [&focadas](int k) { focadas << k; };
    abre();
    if (r.itensRastreados >= 0) {
        materiais.setUtilizaNormativaBrc(true);
        materiais.FItensRastreados = r.itensRastreados;
    }
    // Runs after the map was opened, so the rows already loaded do not show the change.
    if (r.sql)
        exec(QString::fromUtf8(r.sql));
    edita(r.material);
    campo("valor_unitario_", 1).setValue(7.5);
    if (r.campo)
        campo(r.campo, r.posicao).setValue(QString::fromUtf8(r.valor));
    dialogs.expectMessage(r.mensagem, r.icone);

    // The reason reaches the buyer through the dialog; the exception is what stops the post and
    // leaves the row in edit.
    EXPECT_THROW(Q_Material.post(), platform::SilentAbort);
    EXPECT_EQ(Q_Material.state(), db::State::Edit);
    // The field keeps 7.50 while the table still has the fixture's 5.00. That price was valid in
    // itself, so the refusal covers the whole row.
    EXPECT_EQ(centavos(campo("valor_unitario_", 1).asFloat()), 750) << "the typed price stays";
    EXPECT_EQ(centavos(item("valor_unitario", 1, r.material)), 500) << "nothing written";
    EXPECT_TRUE(totaisRecalculados.isEmpty());
    // A case with grid 2 expects exactly one request, for 2; a case with 0 expects none.
    EXPECT_EQ(focadas, r.gradeFocada ? QList<int>{r.gradeFocada} : QList<int>{});
}

// The two tracing cases mirror each other: material 100 is untraced and meets one traced item,
// material 200 is traced and meets none. In the last case the winner is set on material 200 while
// material 100 is saved, so a winner on another material is enough to refuse the row.
INSTANTIATE_TEST_SUITE_P(
    Checks, RefusedSave,
    ::testing::Values(
        Recusa{"InvalidTaxType", 100, "tipo_imposto_", 3, "#", -1, nullptr,
               QStringLiteral("Tipo imposto inválido. Os valores permitidos são \"%\" e \"$\" !"), MessageIcon::Error, 0},
        Recusa{"UnknownPurchaseUnit", 100, "unidade_compra_", 2, "KG", -1, nullptr,
               QStringLiteral("A unidade de medida informada não está cadastrada para o material 100!\rPor favor informe uma "
                              "unidade válida ou cadastre-a no Cadastro de Materiais, aba Compras , grupo Conversão de Unidades!"),
               MessageIcon::Error, 2},
        Recusa{"UntracedMaterialAmongTracedOnes", 100, nullptr, 0, nullptr, 1, nullptr,
               QStringLiteral("ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. "
                              "Por favor verifique."),
               MessageIcon::Error, 0},
        Recusa{"TracedMaterialAmongUntracedOnes", 200, nullptr, 0, nullptr, 0, nullptr,
               QStringLiteral("ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. "
                              "Por favor verifique."),
               MessageIcon::Error, 0},
        Recusa{"WinnersExist", 100, nullptr, 0, nullptr, -1,
               "update kolmo_mat.cotacao_compra_material set vencedor = 1"
               " where id_cotacao_compra_fornecedor = 12 and codigo_material = 200",
               QStringLiteral("Não é possível alterar os dados, a cotação está encerrada!"), MessageIcon::Information, 0}),
    [](const ::testing::TestParamInfo<Recusa>& info) { return std::string(info.param.caso); });

TEST_F(SavingARow, RegisteredPurchaseUnitAndFoodSafetyOffPass)
{
    // The purchase is in boxes: 2 boxes at 40.00 make 80.00. The total follows the purchase
    // quantity, not the 20 units requested.
    exec("update kolmo_mat.cotacao_compra_material set codigo_unidade_medida = 'CX', quantidade_compra = 2"
         " where id_cotacao_compra_fornecedor = 12 and codigo_material = 100");
    materiais.FItensRastreados = 1;  // ignored while the company does not use the rules
    abre();
    edita(100);
    campo("valor_unitario_", 2).setValue(40.0);
    Q_Material.post();
    EXPECT_EQ(centavos(item("valor_total", 2, 100)), 8000);
}

// ---- the write-back ----

TEST_F(SavingARow, WritesOnlyTheParticipantsTheBuyerChangedAsTheRowShowsThem)
{
    abre();
    edita(100);
    // Participant 1 keeps its percentage type, so the taxes are 10% + 5% of 5.5 x 20 = 110, which
    // is 16.5.
    campo("valor_unitario_", 1).setValue(5.5);
    campo("valor_imposto_", 1).setValue(10.0);
    campo("percentual_icms_", 1).setValue(5.0);
    campo("valor_icms_st_", 1).setValue(1.25);
    campo("valor_desconto_", 1).setValue(2.0);
    campo("valor_acrescimo_", 1).setValue(3.0);
    campo("marca_", 1).setValue(QStringLiteral("ALFA PLUS"));
    campo("prazo_entrega_", 1).setValue(7.0);
    // Participant 2 changes to amounts, so 3.5 is added as it stands to 4.99 x 20 = 99.8.
    campo("tipo_imposto_", 2).setValue(QStringLiteral("$"));
    campo("valor_unitario_", 2).setValue(4.99);
    campo("valor_imposto_", 2).setValue(3.5);
    Q_Material.post();

    EXPECT_EQ(totaisRecalculados, (QList<int>{1, 2})) << "participant 3 was not touched";
    // 128.75 for this material plus 250.00 for material 200, which was not edited.
    EXPECT_EQ(centavos(totaisGravados.value(0)), 12875 + 25000) << "the server's total of participant 1: both materials";
    EXPECT_FALSE(Q_Material.updatesPending());
    EXPECT_EQ(centavos(campo("valor_total_", 1).asFloat()), 12875) << "110 + 16.5 + 1.25 - 2 + 3";
    EXPECT_EQ(centavos(campo("valor_total_", 2).asFloat()), 10330) << "99.8 + 3.5";
    for (int k = 1; k <= 2; ++k) {
        // Each column is compared with the field of the same name plus "_" and the position. All
        // are compared to two decimals, quantities included.
        for (const char* coluna : {"quantidade", "quantidade_compra", "valor_unitario", "valor_imposto", "percentual_icms",
                                   "valor_icms_st", "valor_desconto", "valor_acrescimo", "valor_total", "prazo_entrega"}) {
            const QString prefixo = QLatin1String(coluna) + QLatin1Char('_');
            EXPECT_EQ(centavos(item(coluna, k, 100)), centavos(campo(prefixo.toLatin1().constData(), k).asFloat()))
                << coluna << " of participant " << k;
        }
        EXPECT_EQ(item("marca", k, 100).toString(), campo("marca_", k).asString()) << k;
        EXPECT_EQ(item("codigo_unidade_medida", k, 100).toString(), "UN") << k;
    }
    // Stored as letters: "P" for the percentage type, "V" for amounts.
    EXPECT_EQ(item("tipo_imposto", 1, 100).toString(), "P");
    EXPECT_EQ(item("tipo_imposto", 2, 100).toString(), "V");
    EXPECT_EQ(centavos(scalar("select valor_total from kolmo_mat.cotacao_compra_fornecedor where ordem = 2")), 10330 + 20000);
    // The fixture leaves this total null, so a number here would show that the save also wrote
    // participant 3.
    EXPECT_TRUE(scalar("select valor_total from kolmo_mat.cotacao_compra_fornecedor where ordem = 3").isNull())
        << "an untouched participant keeps its stored total";
    EXPECT_EQ(centavos(item("valor_total", 1, 200)), 25000) << "other materials untouched";
}

// The unit is one field for the whole row, without a position, so changing it touches the item of
// each of the three participants.
TEST_F(SavingARow, AChangedPurchaseUnitWritesEveryParticipantWithAnItem)
{
    abre();
    edita(100);
    campo("codigo_unidade_medida").setValue(QStringLiteral("CX"));
    Q_Material.post();
    EXPECT_EQ(totaisRecalculados, (QList<int>{1, 2, 3}));
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(item("codigo_unidade_medida", k, 100).toString(), "CX") << k;
}

TEST_F(SavingARow, ARowWithoutChangesSendsNothing)
{
    abre();
    edita(100);
    // Counted after opening and editing, so that only the statements of the post remain in the
    // difference.
    const long long antes = connection().statementsSent();
    Q_Material.post();
    EXPECT_TRUE(totaisRecalculados.isEmpty());
    EXPECT_LE(connection().statementsSent() - antes, 1) << "at most the winner check";
}

// The second save must compare with what the first one stored. Measured against the 20 loaded at
// the start, the quantity 15 would look changed again and raise a second question.
TEST_F(SavingARow, LaterEditsCompareWithTheStoredValues)
{
    justifica = true;
    abre();
    edita(100);
    campo("quantidade_compra_", 1).setValue(15.0);
    Q_Material.post();
    ASSERT_EQ(justificativasPedidas, QList<int>{1});

    // A second question would now be answered with no, which would put the quantity at risk as
    // well as add to the list.
    justifica = false;
    edita(100);
    campo("valor_unitario_", 1).setValue(6.0);
    Q_Material.post();
    EXPECT_EQ(justificativasPedidas, QList<int>{1}) << "the stored quantity needs no new justification";
    EXPECT_EQ(item("quantidade_compra", 1, 100).toDouble(), 15);
    // 15 x 6.00 = 90.00, so the new price is multiplied by the quantity kept from the first save.
    EXPECT_EQ(centavos(item("valor_total", 1, 100)), 9000);
}

// ---- quantities and contract prices ----

TEST_F(SavingARow, QuantityThatConvertsToTheRequestedOneClearsTheJustification)
{
    // Starts from 3 boxes, 30 units against 20 requested, with a reason, date and user already
    // stored.
    exec("update kolmo_mat.cotacao_compra_material"
         "   set codigo_unidade_medida = 'CX', quantidade_compra = 3, justificativa_quantidade = 'SO HA 3 CAIXAS',"
         "       data_justificativa_qtd = '2026-06-11', usuario_justificativa_qtd = 'COMPRADOR'"
         " where id_cotacao_compra_fornecedor = 12 and codigo_material = 100");
    abre();
    edita(100);
    campo("quantidade_compra_", 2).setValue(2.0);  // 2 boxes of 10 = the 20 units requested
    Q_Material.post();
    EXPECT_TRUE(justificativasPedidas.isEmpty());
    // With the quantity back at the requested one, the reason, its date and its user are all
    // cleared.
    EXPECT_TRUE(item("justificativa_quantidade", 2, 100).isNull());
    EXPECT_TRUE(item("data_justificativa_qtd", 2, 100).isNull());
    EXPECT_TRUE(item("usuario_justificativa_qtd", 2, 100).isNull());
    EXPECT_EQ(item("quantidade_compra", 2, 100).toDouble(), 2);
}

struct Justificativa {
    const char* caso;
    bool informada;
    double quantidadeGravada;
};

void PrintTo(const Justificativa& j, std::ostream* os) { *os << j.caso; }

class OtherQuantity : public SavingARow, public ::testing::WithParamInterface<Justificativa> {};

// 15 differs from the requested 20, so the model asks once. A yes keeps 15; a no puts 20 back in
// the field, and the post still ends without an exception.
TEST_P(OtherQuantity, StaysOnlyWithAJustification)
{
    justifica = GetParam().informada;
    abre();
    edita(100);
    campo("quantidade_compra_", 3).setValue(15.0);
    Q_Material.post();
    EXPECT_EQ(justificativasPedidas, QList<int>{3});
    EXPECT_EQ(campo("quantidade_compra_", 3).asFloat(), GetParam().quantidadeGravada);
    EXPECT_EQ(item("quantidade_compra", 3, 100).toDouble(), GetParam().quantidadeGravada);
    // The unit price is 6.00, so the total is 90.00 when justified and 120.00 when not.
    EXPECT_EQ(centavos(item("valor_total", 3, 100)), centavos(6 * GetParam().quantidadeGravada));
}

INSTANTIATE_TEST_SUITE_P(Justification, OtherQuantity,
                         ::testing::Values(Justificativa{"Justified", true, 15}, Justificativa{"NotJustified", false, 20}),
                         [](const ::testing::TestParamInfo<Justificativa>& info) { return std::string(info.param.caso); });

TEST_F(SavingARow, ContractPriceIsPutBackAndTheSaveGoesOn)
{
    // Ties participant 2's item to a contract at 4.75, with the matching total of 4.75 x 20 = 95.
    exec("update kolmo_mat.cotacao_compra_material set id_contrato_fornecedor_item = 1, valor_unitario = 4.75, valor_total = 95"
         " where id_cotacao_compra_fornecedor = 12 and codigo_material = 100");
    abre();
    edita(100);
    campo("valor_unitario_", 2).setValue(4.0);
    // A second, permitted change shows that the contract message does not hold back the rest of
    // the row.
    campo("valor_unitario_", 1).setValue(4.5);
    dialogs.expectMessage(QStringLiteral("Não é possivel alterar o valor do item, pois o mesmo é de origem de um contrato!"),
                          MessageIcon::Error);
    // Unlike the refusals above, an error message here does not abort: the post returns normally.
    Q_Material.post();
    EXPECT_EQ(centavos(campo("valor_unitario_", 2).asFloat()), 475);
    EXPECT_EQ(centavos(item("valor_unitario", 2, 100)), 475);
    EXPECT_EQ(centavos(item("valor_total", 2, 100)), 9500) << "the contract price stays";
    EXPECT_EQ(totaisRecalculados, QList<int>{1}) << "with its price put back, participant 2 has nothing to write";
    EXPECT_EQ(centavos(item("valor_unitario", 1, 100)), 450);
    // 4.50 x 20 = 90.00 for participant 1, saved in the same post.
    EXPECT_EQ(centavos(item("valor_total", 1, 100)), 9000);
}

}  // namespace
