// The payment of a title with a credit as the payment form proposes and saves it: every part to
// the cent, the accounts, and the refusals.
#include "creditos_fixture.h"
#include "credits/identificacao_credito_pagar.h"
#include "credits/identificacao_credito_pagar_detalhe.h"
#include "credits/identificacao_credito_pagar_detalhe_titulo.h"
#include "platform/errors.h"
#include "platform/widgets/db_edit.h"

namespace {

using platform::MessageIcon;

// A title and the payment expected for it. The net is the gross plus both additions less both
// discounts: for title 15, 315.45 - 15.45 = 300.00.
struct Proposta {
    int titulo;
    const char* porque;
    double bruto, acrescimo1, acrescimo2, desconto1, desconto2, liquido;
    const char* contas;  // the four account numbers, "-" for none
};

// GoogleTest finds this through the argument's namespace, so it must stay beside Proposta; a
// failing case then prints its title and reason instead of raw bytes.
void PrintTo(const Proposta& p, std::ostream* out) { *out << "title " << p.titulo << ": " << p.porque; }

class PropostaPagamento : public CreditosTest, public ::testing::WithParamInterface<Proposta> {};

// The form computes a new payment of credit 1 on Monday 09/03/2026 10:00.
TEST_P(PropostaPagamento, IsComputedToTheCent)
{
    const Proposta& p = GetParam();
    TF_IdentificacaoCreditoPagar lista;
    abreLista(lista, 1);
    // A reference into the list's own forms, valid while lista lives. The form is driven without
    // being shown.
    TF_IdentificacaoCreditoPagarDetalheTitulo& form = *lista.F_Detalhe->F_Titulo;
    // The title and the main table are set before Novo(), which fills the new payment in that
    // query for that title.
    form.SequencialTituloNovo = p.titulo;
    form.MainTable = &form.Q_Pagamento;
    form.Novo();
    const auto valor = [&](const char* campo) { return form.Q_Pagamento.fieldByName(QLatin1String(campo)).asFloat(); };
    EXPECT_DOUBLE_EQ(valor("VALOR_BRUTO"), p.bruto);
    EXPECT_DOUBLE_EQ(valor("ACRESCIMO1"), p.acrescimo1);
    EXPECT_DOUBLE_EQ(valor("ACRESCIMO2"), p.acrescimo2);
    EXPECT_DOUBLE_EQ(valor("DESCONTO1"), p.desconto1);
    EXPECT_DOUBLE_EQ(valor("DESCONTO2"), p.desconto2);
    EXPECT_DOUBLE_EQ(valor("VALOR_LIQUIDO"), p.liquido);
    QStringList contas;
    // The order of the fields is the order of the accounts in Proposta::contas: additions 1 and 2,
    // then discounts 1 and 2.
    for (const char* campo : {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"}) {
        const db::Field& conta = form.Q_Pagamento.fieldByName(QLatin1String(campo));
        contas << (conta.isNull() ? QStringLiteral("-") : conta.asString());
    }
    EXPECT_EQ(contas.join(' ').toStdString(), p.contas);
    // The clock stands at 09/03 and decides the late charges, yet the payment itself takes the
    // credit's date, 05/03.
    EXPECT_EQ(form.Q_Pagamento.fieldByName(QStringLiteral("DATA")).asDate(), QDate(2026, 3, 5)) << "the credit's date";
}

// Rounding is to the nearest cent: in title 14, 2.005 + 1.00 = 3.005 goes up to 3.01, and in title
// 13, 4 x 0.333 = 1.332 goes down to 1.33. Titles 10 and 11 stand on either side of the discount
// limit.
INSTANTIATE_TEST_SUITE_P(
    Titulos, PropostaPagamento,
    ::testing::Values(
        Proposta{10, "10% of 500.00 up to the discount date and time", 500.00, 0, 0, 50.00, 0, 450.00, "- - 4201 -"},
        Proposta{11, "the discount date passed a second before", 500.00, 0, 0, 0, 0, 500.00, "- - - -"},
        Proposta{12, "a Saturday due date is not late on Monday", 100.00, 0, 0, 0, 0, 100.00, "- - - -"},
        Proposta{13, "4 days late: the fine and 4 x 0.333", 100.00, 5.00, 1.33, 0, 0, 106.33, "4102 4101 - -"},
        Proposta{14, "expenses 2.005 and interest 1.00", 100.00, 3.01, 0, 0, 0, 103.01, "4102 - - -"},
        Proposta{15, "the rebate", 315.45, 0, 0, 0, 15.45, 300.00, "- - - 4202"},
        Proposta{16, "10.5 days of 0.10 until the first due date", 200.00, 0, 0, 1.05, 0, 198.95, "- - 4201 -"}));

TEST_F(CreditosTest, OnTuesdayASaturdayDueDateCountsThreeDaysLate)
{
    // Moves the clock one day on, before the form computes. Title 12 fell due on Saturday 07/03:
    // paid on Monday it bears no charge, but on Tuesday the weekend counts too.
    exec("select kolmo.congela_relogio('2026-03-10 10:00:00')");
    TF_IdentificacaoCreditoPagar lista;
    abreLista(lista, 1);
    TF_IdentificacaoCreditoPagarDetalheTitulo& form = *lista.F_Detalhe->F_Titulo;
    form.SequencialTituloNovo = 12;
    form.MainTable = &form.Q_Pagamento;
    form.Novo();
    // Three days at 0.333 make 0.999, rounded to 1.00; the net of 106.00 also holds a 5.00 fine on
    // the 100.00 gross.
    EXPECT_DOUBLE_EQ(form.Q_Pagamento.fieldByName(QStringLiteral("ACRESCIMO2")).asFloat(), 1.00);
    EXPECT_DOUBLE_EQ(form.Q_Pagamento.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asFloat(), 106.00);
}

TEST_F(CreditosTest, ACompanyWithoutFinancialParametersMakesNoPayment)
{
    TF_IdentificacaoCreditoPagar lista;
    abreLista(lista, 3);
    // Expected after the list has opened: a company without parameters can still list its credits,
    // and the refusal comes from Novo(). The abort is silent because this message has already told
    // the user why.
    dialogs.expectMessage(QStringLiteral("Parâmetros Financeiros inexistente nesta empresa!"), MessageIcon::Error);
    TF_IdentificacaoCreditoPagarDetalheTitulo& form = *lista.F_Detalhe->F_Titulo;
    form.SequencialTituloNovo = 30;
    form.MainTable = &form.Q_Pagamento;
    EXPECT_THROW(form.Novo(), platform::SilentAbort);
    EXPECT_EQ(pagamentos(), 0);
}

// Editing amounts: a line set to 0 loses its account, a line given an amount takes its default
// account; the net is added in cents.
TEST_F(CreditosTest, AmountsDecideTheAccountsAndTheNet)
{
    TF_IdentificacaoCreditoPagar lista;
    abreLista(lista, 1);
    TF_IdentificacaoCreditoPagarDetalheTitulo& form = *lista.F_Detalhe->F_Titulo;
    form.SequencialTituloNovo = 13;
    form.MainTable = &form.Q_Pagamento;
    form.Novo();
    // Atualiza_Valor() is called directly here, so the company's parameters are opened by hand
    // first, ready for the default account it fills in.
    form.Q_Parametros.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(1);
    form.Q_Parametros.open();
    db::Query& q = form.Q_Pagamento;
    // ACRESCIMO2 keeps the 1.33 proposed by Novo(), so the net mixes edited amounts with an
    // untouched one.
    q.fieldByName(QStringLiteral("ACRESCIMO1")).setValue(0.0);
    q.fieldByName(QStringLiteral("DESCONTO2")).setValue(0.105);
    q.fieldByName(QStringLiteral("VALOR_BRUTO")).setValue(93.335);
    form.Atualiza_Valor();
    EXPECT_TRUE(q.fieldByName(QStringLiteral("CONTA_CA1")).isNull());
    EXPECT_EQ(q.fieldByName(QStringLiteral("CONTA_CD2")).asString(), QStringLiteral("4202"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO_CONTA_CD2")).asString(), QStringLiteral("ABATIMENTOS"));
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asFloat(), 94.56) << "93.34 + 1.33 - 0.11";
}

// A payment with details whose account has sub-accounts is refused when saved, each line with its
// own text, and nothing is written.
TEST_F(CreditosTest, AnAccountWithSubAccountsIsRefusedWhenSaved)
{
    const std::pair<const char*, const char*> linhas[] = {
        {"CONTA_CA1", "A conta acréscimo 1 não é do último nível !"},
        {"CONTA_CA2", "A conta acréscimo 2 não é do último nível !"}};
    // The list and the form are built anew for each account, so the first refusal leaves nothing
    // behind for the second. Title 13 is used because its proposal fills both addition accounts.
    for (const auto& [campo, texto] : linhas) {
        TF_IdentificacaoCreditoPagar lista;
        abreLista(lista, 1);
        TF_IdentificacaoCreditoPagarDetalheTitulo& form = *lista.F_Detalhe->F_Titulo;
        form.SequencialTituloNovo = 13;
        form.MainTable = &form.Q_Pagamento;
        form.Novo();
        // 4100 replaces one proposed account and the other keeps its valid one, so the message
        // must name the line that was changed.
        form.Q_Pagamento.fieldByName(QLatin1String(campo)).setValue(4100.0);
        dialogs.expectMessage(QString::fromUtf8(texto), MessageIcon::Error);
        EXPECT_THROW(form.Grava(), platform::SilentAbort) << campo;
        EXPECT_EQ(pagamentos(), 0);
        EXPECT_EQ(form.Q_Pagamento.state(), db::State::Edit) << "the payment stays as typed";
    }
}

}  // namespace
