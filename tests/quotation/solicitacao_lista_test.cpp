// The purchase-request list: which requests each situation lists and the colour of each row.
#include "demo_fixture.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"
#include "platform/widgets/db_grid.h"
#include "quotation/solicitacao_compra2_novo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

using Tela = TF_Solicitacao_Compra2_Novo;

struct CasoCor {
    const char* nome;
    LinhaSolicitacao linha;
    bool opcaoBaixa;
    QColor esperada;
};

const QColor kRoxo(128, 0, 128);
const QColor kVerde(0, 128, 0);

const CasoCor kCores[] = {
    {"awaiting", {"P", false, false, 0, 0}, false, kRoxo},
    {"awaiting, write-off on", {"P", false, false, 0, 0}, true, kRoxo},
    {"approved", {"S", true, false, 0, 0}, false, kVerde},
    {"awaiting with approval date is green", {"P", true, false, 0, 0}, false, kVerde},
    {"refused", {"N", true, false, 0, 0}, false, QColor(Qt::red)},
    {"in purchase", {"S", true, false, 5, 0}, false, QColor(Qt::blue)},
    {"bought", {"S", true, false, 5, 7}, false, QColor(Qt::black)},
    {"written off, option on", {"S", true, true, 5, 7}, true, QColor(Qt::gray)},
    {"written off, option off keeps its situation colour", {"N", true, true, 0, 0}, false, QColor(Qt::red)},
    {"written-off refused, option on", {"N", true, true, 0, 0}, true, QColor(Qt::gray)},
    {"no approval code, no process: default", {"", false, false, 0, 0}, false, QColor()},
};

TEST(RequestListColours, EachRowTakesTheColourOfTheFirstRuleThatApplies)
{
    for (const CasoCor& caso : kCores)
        EXPECT_EQ(Tela::corDaLinha(caso.linha, caso.opcaoBaixa), caso.esperada) << caso.nome;
}

// The situations of the list on the demo data: one request of company 1 per situation.
class RequestList : public DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        exec("delete from kolmo_mat.solicitacao_compra_anexos");
        exec("update kolmo_mat.solicitacao_compra set ano_processo = null, numero_processo = null, id_item_compra = null");
        exec("delete from kolmo_mat.solicitacao_compra where numero_solicitacao not in"
             " (select numero_solicitacao from kolmo_mat.solicitacao_compra where codigo_empresa = 1 order by numero_solicitacao limit 5)");
        numeros_ = scalar("select string_agg(cast(numero_solicitacao as text), ',' order by numero_solicitacao) from kolmo_mat.solicitacao_compra").toString().split(',');
        ASSERT_EQ(numeros_.size(), 5);
        // awaiting, approved, refused, awaiting with an approval date, written off (approved)
        situacao(0, "aprovado = 'P', data_aprovacao = null");
        situacao(1, "aprovado = 'S', data_aprovacao = date '2026-06-01'");
        situacao(2, "aprovado = 'N', data_aprovacao = date '2026-06-01'");
        situacao(3, "aprovado = 'P', data_aprovacao = date '2026-06-01'");
        situacao(4, "aprovado = 'S', data_aprovacao = null, data_baixa = date '2026-06-10', usuario_baixa = 'X'");
    }
    void situacao(int i, const char* colunas)
    {
        exec(QStringLiteral("update kolmo_mat.solicitacao_compra set %1 where numero_solicitacao = %2").arg(QLatin1String(colunas), numeros_[i]));
    }
    void opcaoBaixa(bool ligada) { exec(QStringLiteral("update kolmo.config_kolmo set utiliza_baixa_solicit_compra = %1").arg(ligada ? 1 : 0)); }
    // The requests listed, by their index in the setup.
    QStringList listadas(Tela& tela)
    {
        QStringList indices;
        db::Query& q = tela.Q_Solicitacao_Compra;
        for (q.first(); !q.eof(); q.next())
            indices << QString::number(numeros_.indexOf(q.fieldByName("NUMERO_SOLICITACAO").asString()));
        indices.sort();
        return indices;
    }

    QStringList numeros_;
};

struct CasoLista {
    const char* nome;
    bool opcaoBaixa;
    std::vector<int> caixasMarcadas;  // 1..6
    QStringList esperadas;
};

const CasoLista kListas[] = {
    {"boxes at start, option off", false, {1, 2, 4}, {"0", "1"}},
    {"boxes at start, option on", true, {1, 2, 4}, {"0", "1", "3"}},
    {"refused only", false, {3}, {"2"}},
    {"written off only, option on", true, {6}, {"4"}},
    {"approved, option off", false, {2}, {"1"}},
    {"approved, option on, not written off", true, {2}, {"1"}},
    {"awaiting, option on, also with an approval date", true, {1}, {"0", "3"}},
};

TEST_F(RequestList, EachSituationBoxListsItsRequestsWithTheWriteOffOptionOnAndOff)
{
    for (const CasoLista& caso : kListas) {
        opcaoBaixa(caso.opcaoBaixa);
        Tela tela;
        tela.show();
        EXPECT_EQ(tela.CheckBox6->isVisible(), caso.opcaoBaixa) << caso.nome;
        QCheckBox* caixas[] = {tela.CheckBox1, tela.CheckBox2, tela.CheckBox3, tela.CheckBox4, tela.CheckBox5, tela.CheckBox6};
        for (int i = 0; i < 6; ++i)
            caixas[i]->setChecked(std::find(caso.caixasMarcadas.begin(), caso.caixasMarcadas.end(), i + 1) != caso.caixasMarcadas.end());
        tela.b_executa->click();
        EXPECT_EQ(listadas(tela), caso.esperadas) << caso.nome;
        tela.close();
    }
}

TEST_F(RequestList, TheBoxesAtStartAreAwaitingApprovedAndInPurchase)
{
    Tela tela;
    EXPECT_TRUE(tela.CheckBox1->isChecked());
    EXPECT_TRUE(tela.CheckBox2->isChecked());
    EXPECT_FALSE(tela.CheckBox3->isChecked());
    EXPECT_TRUE(tela.CheckBox4->isChecked());
    EXPECT_FALSE(tela.CheckBox5->isChecked());
    EXPECT_FALSE(tela.CheckBox6->isChecked());
}

TEST_F(RequestList, CompanyZeroListsTheRequestsOfEveryCompany)
{
    situacao(0, "codigo_empresa = 2");
    Tela tela;
    tela.show();
    EXPECT_EQ(listadas(tela), QStringList({"1"}));
    tela.Q_Solicitacao_Compra.close();
    tela.Q_Solicitacao_Compra.paramByName("codigo_empresa").setAsFloat(0);
    tela.Q_Solicitacao_Compra.open();
    EXPECT_EQ(listadas(tela), QStringList({"0", "1"}));
}

struct CasoBaixa {
    const char* nome;
    const char* lista;       // indices of the setup's requests, or the literal text when malformed
    bool malformada;
    QStringList baixadas;    // indices written off afterwards
};

const CasoBaixa kBaixas[] = {
    {"well-formed list", "0,1", false, {"0", "1", "4"}},
    {"repeated number updates each request once", "1,1,2", false, {"1", "2", "4"}},
    {"malformed list writes nothing", "1;drop", true, {"4"}},
    {"empty element is malformed", "1,,2", true, {"4"}},
};

TEST_F(RequestList, WriteOffUpdatesTheListedRequestsOnceAndRefusesAMalformedList)
{
    for (const CasoBaixa& caso : kBaixas) {
        exec("update kolmo_mat.solicitacao_compra set data_baixa = null, usuario_baixa = null");
        situacao(4, "data_baixa = date '2026-06-10', usuario_baixa = 'X'");
        opcaoBaixa(true);
        Tela tela;
        tela.show();
        tela.b_executa->click();
        tela.Q_Solicitacao_Compra.first();  // request 0: not written off
        QString lista = QString::fromLatin1(caso.lista);
        if (!caso.malformada) {
            QStringList numeros;
            for (const QString& i : lista.split(','))
                numeros << numeros_[i.toInt()];
            lista = numeros.join(',');
        }
        tela.Edit_Solicitacao->setText(lista);
        if (caso.malformada) {
            dialogs.expectMessage(QStringLiteral("Lista de solicitações inválida: %1").arg(lista), platform::MessageIcon::Error);
        } else {
            dialogs.expectMessage(QStringLiteral("Deseja baixar o(s) registro(s) selecionado(s) ?"), platform::MessageIcon::Question,
                                  platform::Button::Yes);
            dialogs.expectMessage(QStringLiteral("Registro(s) baixado(s)!!"), platform::MessageIcon::Information);
        }
        tela.b_baixar->click();
        EXPECT_TRUE(dialogs.done()) << caso.nome;
        QStringList baixadas;
        for (int i = 0; i < numeros_.size(); ++i)
            if (scalar(QStringLiteral("select count(*) from kolmo_mat.solicitacao_compra where data_baixa is not null and numero_solicitacao = %1")
                           .arg(numeros_[i])).toInt() > 0)
                baixadas << QString::number(i);
        EXPECT_EQ(baixadas, caso.baixadas) << caso.nome;
        EXPECT_EQ(tela.Edit_Solicitacao->text().isEmpty(), !caso.malformada) << caso.nome;
        tela.close();
    }
}

TEST_F(RequestList, CancellingTheWriteOffClearsItsDateAndUser)
{
    opcaoBaixa(true);
    Tela tela;
    tela.show();
    tela.CheckBox6->setChecked(true);
    tela.b_executa->click();
    tela.Q_Solicitacao_Compra.first();
    ASSERT_FALSE(tela.Q_Solicitacao_Compra.fieldByName("DATA_BAIXA").isNull());
    tela.Combo_Tipo->setCurrentIndex(1);
    tela.Edit_Solicitacao->setText(numeros_[4]);
    dialogs.expectMessage(QStringLiteral("Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?"), platform::MessageIcon::Question,
                          platform::Button::Yes);
    dialogs.expectMessage(QStringLiteral("Registro(s) cancelado(s)!!"), platform::MessageIcon::Information);
    tela.b_baixar->click();
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.solicitacao_compra where data_baixa is not null or usuario_baixa is not null").toInt(), 0);
}

TEST_F(RequestList, WithTheWriteOffOptionOffThePanelIsHiddenAndWriteOffDoesNothing)
{
    opcaoBaixa(false);
    Tela tela;
    tela.show();
    EXPECT_FALSE(tela.Combo_Tipo->isVisible());
    EXPECT_FALSE(tela.Edit_Solicitacao->isVisible());
    EXPECT_FALSE(tela.b_baixar->isVisible());
    EXPECT_FALSE(tela.b_LimparSolicitacoes->isVisible());
    tela.Edit_Solicitacao->setText(numeros_[0]);
    tela.b_baixarClick();
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.solicitacao_compra where data_baixa is not null").toInt(), 1);
}

TEST(RequestListLegend, ShowsSixColouredSituations)
{
    TF_Solicitacao_Compra2_Novo_Legenda legenda;
    EXPECT_EQ(legenda.windowTitle(), QString("Legenda"));
    EXPECT_EQ(legenda.findChildren<QLabel*>().size(), 6);
}

}  // namespace
