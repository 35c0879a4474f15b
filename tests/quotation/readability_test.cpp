// What a buyer reads on the process list and the quotation map at their default sizes: the
// demo's process 2026/2, and a process of twenty participants quoting thirty materials.
#include "demo_fixture.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "platform/widgets/db_combo_box.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_lookup_combo_box.h"
#include "platform/widgets/db_memo.h"
#include "platform/widgets/db_radio_group.h"
#include "platform/widgets/db_text.h"
#include "readability.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>

namespace {

struct Caso {
    const char* nome;  // also names the pictures kept in the build folder
    int participantes;  // 0: the demo's process 2026/2
    int materiais;
};

// GoogleTest finds this by argument lookup and prints the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const Caso& c, std::ostream* out) { *out << c.nome; }

class Readability : public DemoTest, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        // With 0 participants the demo's own process number 2 is used; otherwise a process of the
        // asked size is created and its number kept for abreMapa.
        numero_ = GetParam().participantes ? criaProcessoGrande(GetParam().participantes, GetParam().materiais) : 2;
    }

    // Pending layouts and the work queued behind the show handlers run.
    static void assenta()
    {
        // Posted events go first, then the rest of the queue, so sizes are settled before a
        // picture is taken or a text measured.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // The screen as a picture in the build folder.
    static void guarda(QWidget& tela, const char* qual)
    {
        QDir().mkpath(QStringLiteral(KOLMO_SCREENSHOT_DIR));
        const QString arquivo = QStringLiteral(KOLMO_SCREENSHOT_DIR "/%1-%2.png").arg(QLatin1String(GetParam().nome), QLatin1String(qual));
        EXPECT_TRUE(tela.grab().save(arquivo)) << arquivo.toStdString();
    }

    int numero_ = 0;
};

TEST_P(Readability, ListAndMapShowNoNumberOrCaptionCut)
{
    TF_CotacaoCompra& f = lista();
    assenta();
    guarda(f, "lista");
    // cutTexts returns the texts that do not fit, so a failure names them.
    EXPECT_EQ(testsupport::cutTexts(f), QStringList());
    abreMapa(numero_, [](TF_CotacaoCompraDetalhe& mapa) {
        assenta();
        guarda(mapa, "mapa");
        EXPECT_EQ(testsupport::cutTexts(mapa), QStringList());
    });
}

// Each caption of the left column names the row of the terms beside it in every supplier column.
TEST_P(Readability, TermCaptionsStandLevelWithTheirRows)
{
    abreMapa(numero_, [](TF_CotacaoCompraDetalhe& mapa) {
        assenta();
        // The lambdas return different widget types; std::function turns them all into QWidget
        // pointers, so one loop can measure them.
        const std::pair<const char*, std::function<QWidget*(ColunaFornecedor&)>> linhas[] = {
            {"Local Entrega", [](ColunaFornecedor& c) { return c.edtLocalEntrega; }},
            {"Prazo Entrega", [](ColunaFornecedor& c) { return c.edtPrazoEntrega; }},
            {"Validade", [](ColunaFornecedor& c) { return c.edtValidade; }},
            {"Prazo Pagamento", [](ColunaFornecedor& c) { return c.cmbPrazoPagamento; }},
            {"Moeda", [](ColunaFornecedor& c) { return c.edtMoeda; }},
            {"Frete por Conta", [](ColunaFornecedor& c) { return c.rdgFretePorConta; }},
            {"Valor Frete", [](ColunaFornecedor& c) { return c.edtValorFrete; }},
            {"Observações", [](ColunaFornecedor& c) { return c.edtObservacao; }},
            {"Desconto", [](ColunaFornecedor& c) { return c.edtDesconto; }},
            {"Acréscimo", [](ColunaFornecedor& c) { return c.edtAcrescimo; }},
            {"Total", [](ColunaFornecedor& c) { return c.txtValorTotal; }},
            {"Formato Envio", [](ColunaFornecedor& c) { return c.ComboProposta; }},
        };
        // Caption and field have different parents, so their middles are compared in screen
        // coordinates.
        const auto meio = [](const QWidget* w) { return w->mapToGlobal(w->rect().center()).y(); };
        // The same words may also appear higher up on the form. Only a visible label below the
        // material grid counts as the caption of a row of terms.
        const int abaixoDosMateriais = mapa.grdMaterial->mapToGlobal(mapa.grdMaterial->rect().bottomLeft()).y();
        for (const auto& [texto, campo] : linhas) {
            const QLabel* rotulo = nullptr;
            for (const QLabel* l : mapa.findChildren<QLabel*>())
                if (l->text() == QString::fromUtf8(texto) && l->isVisible() && meio(l) > abaixoDosMateriais)
                    rotulo = l;
            ASSERT_NE(rotulo, nullptr) << texto;
            // Supplier columns are numbered from 1. Three pixels of difference are allowed, as a
            // label and a field of different heights need not share the exact middle.
            for (int k = 1; k <= mapa.TotalFornecedores(); ++k)
                EXPECT_NEAR(meio(campo(*mapa.coluna(k))), meio(rotulo), 3) << texto << " in column " << k;
        }
    });
}

// GoogleTest accepts only letters, digits and underscores in a test name, so "20-participantes",
// which serves as a file name, is replaced by VinteParticipantes here.
INSTANTIATE_TEST_SUITE_P(Cases, Readability,
                         ::testing::Values(Caso{"demo", 0, 0}, Caso{"20-participantes", 20, 30}),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.participantes ? "VinteParticipantes" : "Demo"; });

}  // namespace
