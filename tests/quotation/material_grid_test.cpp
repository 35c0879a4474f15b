// The material grid of the map: its columns and what a buyer may change in them.
#include "demo_fixture.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "quotation/cotacao_compra_ultimas_compras.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/query_model.h"

#include <QTableView>
#include <QTest>

namespace {

using MaterialGrid = DemoTest;

// The grid as a whole accepts edits, so the lock on the material name has to come from its column.
// The Qt flags of the cells in row 0 are read, without typing into them.
TEST_F(MaterialGrid, OnlyTheMaterialIsReadOnly)
{
    abreMapa(2, [](TF_CotacaoCompraDetalhe& mapa) {
        const ui::DbGrid& grade = *mapa.grdMaterial;
        EXPECT_FALSE(grade.isReadOnly());
        // An invalid index carries no flags and reads as not editable. The two positive checks on
        // the same row prove that row 0 is there.
        const auto editavel = [&grade](const char* coluna) {
            return static_cast<bool>(grade.model()->index(0, grade.findColumn(coluna)).flags() & Qt::ItemIsEditable);
        };
        EXPECT_FALSE(editavel("NOME_MATERIAL"));
        EXPECT_TRUE(editavel("QUANTIDADE_SOLICITACAO"));
        EXPECT_TRUE(editavel("CODIGO_UNIDADE_MEDIDA"));
    });
}

TEST_F(MaterialGrid, EllipsisColumnStandsBetweenTheUnitAndTheHiddenCode)
{
    abreMapa(2, [](TF_CotacaoCompraDetalhe& mapa) {
        const ui::DbGrid& grade = *mapa.grdMaterial;
        QStringList colunas;
        // Hidden columns still count in columnCount, so they are marked in the list; one
        // comparison then checks names, order and visibility together.
        for (int c = 0; c < grade.columnCount(); ++c)
            colunas << grade.column(c).name + (grade.column(c).visible ? QString() : QStringLiteral(" (hidden)"));
        EXPECT_EQ(colunas, (QStringList{"grdMaterialNOME_MATERIAL", "grdMaterialQUANTIDADE_SOLICITACAO", "grdMaterialCODIGO_UNIDADE_MEDIDA",
                                        "grdMaterialUltimasCompras", "grdMaterialCODIGO_MATERIAL (hidden)"}));
        // findColumn is given the column's own name here because this column has no field name to
        // look up.
        const int reticencias = grade.findColumn("grdMaterialUltimasCompras");
        EXPECT_TRUE(grade.column(reticencias).button);
        EXPECT_EQ(grade.column(reticencias).caption, QString("..."));
        EXPECT_TRUE(grade.column(reticencias).fieldName.isEmpty());
        EXPECT_EQ(grade.view()->columnWidth(reticencias), 22);
    });
}

// CAMPINEIRA ALIMENTOS (column 3) has not closed its quotation: its prices may be typed.
TEST_F(MaterialGrid, EllipsisSavesThePriceBeingTypedAndShowsTheMaterialsDetails)
{
    // The price is left unposted in the supplier's grid and the click lands in the material grid.
    // Both work on Q_Material, so the implicit save shows as its state going from Edit back to
    // Browse.
    abreMapa(2, [this](TF_CotacaoCompraDetalhe& mapa) {
        ui::DbGrid* precos = mapa.coluna(3)->cxGridFor;
        // The click goes to the row that is already current, so the save cannot come from a move
        // to another row.
        const int linha = mapa.Q_Material.currentRow();
        // The price is typed with a decimal comma; the query at the end reads it back as 4.5.
        ASSERT_TRUE(precos->model()->setData(precos->model()->index(linha, precos->findColumn("VALOR_UNITARIO_3")), "4,5"));
        ASSERT_EQ(mapa.Q_Material.state(), db::State::Edit);
        const QString material = mapa.Q_Material.fieldByName("codigo_material").asString();
        QTableView* grade = mapa.grdMaterial->view();
        // Announced before the click, because the click is what opens the form.
        dialogs.expectForm<TF_CotacaoCompraUltimasCompras>([&](TF_CotacaoCompraUltimasCompras& d) {
            EXPECT_EQ(d.Q_UltimasCompras.paramByName("codigo_material").asString(), material);
        });
        // visualRect answers in viewport coordinates, so the event must go to the viewport and not
        // to the view itself.
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
                          grade->visualRect(grade->model()->index(linha, mapa.grdMaterial->findColumn("grdMaterialUltimasCompras"))).center());
        EXPECT_EQ(mapa.Q_Material.state(), db::State::Browse);
        // Cast to text so that the stored decimals are compared as they are, with no conversion to
        // floating point.
        EXPECT_EQ(scalar("select cast(cm.valor_unitario as text) from kolmo_mat.cotacao_compra_material cm"
                         "  join kolmo_mat.cotacao_compra_fornecedor cf using (id_cotacao_compra_fornecedor)"
                         "  join kolmo_mat.cotacao_compra c using (id_cotacao_compra)"
                         " where c.numero_processo = 2 and cf.ordem = 3 and cm.codigo_material = " + material)
                      .toString(),
                  QString("4.5"));
    });
}

// The benchmarks' big quotations are quotations a buyer can work in: any row takes a price.
TEST_F(MaterialGrid, EveryRowOfTheScaleQuotationTakesAPrice)
{
    // The quotation comes with 10 materials, and the price goes to the participant in position 2.
    abreMapa(criaProcessoGrande(2, 10), [this](TF_CotacaoCompraDetalhe& mapa) {
        db::Query& materiais = mapa.Q_Material;
        ASSERT_EQ(materiais.recordCount(), 10);
        // The loop needs post to leave the cursor on the row it saved, or next would step from the
        // wrong place; the count of 10 below would then come out short.
        for (materiais.first(); !materiais.eof(); materiais.next()) {
            materiais.edit();
            materiais.fieldByName("valor_unitario_2").setValue(3.25);
            materiais.post();
            EXPECT_EQ(materiais.state(), db::State::Browse) << materiais.fieldByName("nome_material").asString().toStdString();
        }
        // The highest id is taken as that of the quotation created for this test, which keeps the
        // demo's other quotations out of the count.
        EXPECT_EQ(scalar("select count(*) from kolmo_mat.cotacao_compra_material cm"
                         "  join kolmo_mat.cotacao_compra_fornecedor cf using (id_cotacao_compra_fornecedor)"
                         " where cf.ordem = 2 and cm.valor_unitario = 3.25"
                         "   and cf.id_cotacao_compra = (select max(id_cotacao_compra) from kolmo_mat.cotacao_compra)")
                      .toInt(),
                  10);
    });
}

}  // namespace
