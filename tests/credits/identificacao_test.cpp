// Identifying a credit in its detail form: quick payments and payments with details, refusals
// before anything is written, removal, the total above the credit, and two users at once.
#include "creditos_fixture.h"
#include "credits/identificacao_credito_pagar.h"
#include "credits/identificacao_credito_pagar_detalhe.h"
#include "credits/identificacao_credito_pagar_detalhe_titulo.h"
#include "platform/db/result.h"
#include "platform/widgets/db_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <libpq-fe.h>

namespace {

using platform::Button;
using platform::MessageIcon;
using Detalhe = TF_IdentificacaoCreditoPagarDetalhe;

// Drives the detail form the way a user would. The test's actions run as a callback while the form
// is open, so everything that needs the form must happen inside them.
class Identificacao : public CreditosTest {
protected:
    // The detail of credit n opened by "&Detalhes", with the test's actions inside.
    void detalhes(int credito, const std::function<void(Detalhe&)>& acoes)
    {
        TF_IdentificacaoCreditoPagar lista;
        abreLista(lista, credito);
        // Queued before the click, because the click is what opens the form and the script has to
        // be waiting for it. The done check afterwards fails the test if an expected form or
        // message did not appear.
        dialogs.expectForm<Detalhe>(acoes);
        lista.B_Altera->click();
        EXPECT_TRUE(dialogs.done());
    }
    // Criterion 0 finds a title by its key, such as 10, and criterion 1 by its number, such as
    // "NT-20". Nothing is paid until a button is clicked or the box loses the focus.
    static void digita(Detalhe& d, int criterio, const QString& texto)
    {
        d.ComboBox1->setCurrentIndex(criterio);
        d.edPesquisa->setText(texto);
    }
    static double pendente(Detalhe& d)
    {
        return d.MainTable->fieldByName(QStringLiteral("VALOR_PENDENTE")).asFloat();
    }
};

// Follows credit 1 of 1,000.00 through its whole life: 450.00 from title 10, then 550.00 from
// title 21, then both removed. Each stage checks the form's figures and the stored rows together.
TEST_F(Identificacao, QuickPaymentsUpToTheCreditIdentifyItAndRemovingThemClearsIt)
{
    detalhes(1, [&](Detalhe& d) {
        EXPECT_FALSE(d.b_baixar->isEnabled());
        digita(d, 0, QStringLiteral("10"));
        EXPECT_TRUE(d.b_baixar->isEnabled());
        d.b_baixar->click();
        EXPECT_EQ(pagamentos(), 1001);
        EXPECT_TRUE(d.edPesquisa->text().isEmpty());
        // Title 10 is 500.00 with 10% off until 12:00, so at 10:00 it pays 450.00 and leaves
        // 550.00. The credit stays pending until its whole amount is used.
        EXPECT_DOUBLE_EQ(pendente(d), 550.00);
        EXPECT_EQ(identificacao(1), QStringLiteral("|"));
        EXPECT_EQ(scalar("select conta_desconto1 || ' ' || valor_liquido from kolmo_fin.pagamento_fatura").toString(),
                  QStringLiteral("21 450.00"));

        // The whole of title 20 would pay more than is left of the credit.
        digita(d, 1, QStringLiteral("NT-20"));
        // Title 20 pays 1,000.00 net against the 550.00 left. The refusal must come before
        // anything is written, so the count after the click is unchanged.
        dialogs.expectMessage(QStringLiteral("ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !"),
                              MessageIcon::Error);
        d.b_baixar->click();
        EXPECT_EQ(pagamentos(), 1001);

        // The second payment goes through the payment form with its gross amount lowered to what
        // is left of the credit.
        dialogs.expectForm<TF_IdentificacaoCreditoPagarDetalheTitulo>([](TF_IdentificacaoCreditoPagarDetalheTitulo& f) {
            EXPECT_TRUE(f.EdBruto->isEnabled());
            // The amount is typed key by key, as a user would do it, over the selected old value;
            // without the selection the digits would be added to the 600,00 already there.
            f.EdBruto->setFocus();
            f.EdBruto->selectAll();
            QTest::keyClicks(f.EdBruto, "550,00");
            f.B_Grava->click();
        });
        digita(d, 1, QStringLiteral("T21"));
        d.b_baixardetalhe->click();
        EXPECT_DOUBLE_EQ(pendente(d), 0);
        EXPECT_DOUBLE_EQ(d.Q_Total.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), 1000.00);
        EXPECT_EQ(d.Q_Titulo.recordCount(), 2);
        // The last payment brings the pending amount to exactly 0, and that alone identifies the
        // credit, dated by the frozen clock.
        EXPECT_TRUE(identificacao(1).startsWith(QStringLiteral("09/03/2026|")));
        EXPECT_EQ(d.MainTable->fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("Identificado"));

        // Each removal asks for its own confirmation, so the answer is queued once per click.
        // Payments and links must both go, and the credit returns to pending with its full amount.
        for (int i = 0; i < 2; ++i) {
            dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), MessageIcon::Question, Button::Yes);
            d.b_exclui->click();
        }
        EXPECT_EQ(pagamentos(), 0);
        EXPECT_EQ(identificacao(1), QStringLiteral("|"));
        EXPECT_DOUBLE_EQ(pendente(d), 1000.00);
    });
}

TEST_F(Identificacao, LeavingTheSearchBoxWithAKeyPaysThatTitle)
{
    detalhes(1, [&](Detalhe& d) {
        // The event is sent straight to the box, so the test does not depend on the window really
        // holding the focus. An empty box has to be ignored, or merely passing through it would
        // bring up an error.
        QFocusEvent sai(QEvent::FocusOut);
        QApplication::sendEvent(d.edPesquisa, &sai);
        EXPECT_EQ(pagamentos(), 0) << "an empty box does nothing";
        // No criterion is chosen here, so the form's initial one applies and finds 15 as a key.
        // That title pays 315.45 - 15.45 = 300.00, well within the credit.
        d.edPesquisa->setText(QStringLiteral("15"));
        QApplication::sendEvent(d.edPesquisa, &sai);
        EXPECT_EQ(pagamentos(), 1001);
        EXPECT_EQ(scalar("select sequencial_titulo_pagar from kolmo_fin.pagamento_fatura").toInt(), 15);
    });
}

// One refused search: the criterion's index, the text typed and the message expected. The texts
// are UTF-8 literals and go through fromUtf8 before use, which keeps their accents.
struct Recusa {
    int criterio;
    const char* texto;
    const char* mensagem;
};

// GoogleTest finds this function through the type's namespace and names a failing case by its
// typed text instead of dumping the bytes of the struct.
void PrintTo(const Recusa& r, std::ostream* out) { *out << r.texto; }

class TituloRecusado : public Identificacao, public ::testing::WithParamInterface<Recusa> {};

// Runs once for each case below, on credit 1. Besides the message, it checks that nothing was
// stored and that the box was emptied, ready for the next title.
TEST_P(TituloRecusado, BeforeAnythingIsWritten)
{
    detalhes(1, [&](Detalhe& d) {
        digita(d, GetParam().criterio, QString::fromUtf8(GetParam().texto));
        dialogs.expectMessage(QString::fromUtf8(GetParam().mensagem), MessageIcon::Error);
        d.b_baixar->click();
        EXPECT_EQ(pagamentos(), 0);
        EXPECT_TRUE(d.edPesquisa->text().isEmpty());
    });
}

// Each case fails for one reason. "abc" is not a number and must count as not found, not as a
// conversion error; 19 exists, but at company 2; 99999 does not exist; 17 belongs to supplier 2;
// 18 is in US$ while credit 1 is in R$.
INSTANTIATE_TEST_SUITE_P(
    Titulos, TituloRecusado,
    ::testing::Values(Recusa{0, "abc", "Título pagar inexistente nesta empresa!"},
                      Recusa{0, "19", "Título pagar inexistente nesta empresa!"},
                      Recusa{2, "99999", "Título pagar inexistente nesta empresa!"},
                      Recusa{0, "17", "Este título não pertence ao fornecedor do crédito !"},
                      Recusa{0, "18", "Título pagar de moeda diferente do crédito !"}));

// Without a first foreign currency the payment of a dollar title would mix currencies: the title
// is refused when it is typed, with a text that says what to do.
TEST_F(Identificacao, AForeignTitleWithoutAFirstForeignCurrencyIsRefusedSayingWhatToDo)
{
    // Credit 2 and title 18 are both in US$, so the check for differing currencies passes and only
    // the missing setting can cause the refusal.
    exec("update kolmo.config_kolmo set moeda_estrangeira1 = null");
    detalhes(2, [&](Detalhe& d) {
        digita(d, 0, QStringLiteral("18"));
        dialogs.expectMessage(QStringLiteral("Este título está em moeda estrangeira (US$) e a configuração do sistema não tem a primeira "
                                             "moeda estrangeira: o pagamento misturaria moedas. Peça ao responsável pela configuração que "
                                             "informe US$ como primeira moeda estrangeira e inclua o pagamento de novo."),
                              MessageIcon::Error);
        d.b_baixar->click();
        EXPECT_EQ(pagamentos(), 0);
    });
}

TEST_F(Identificacao, ChangingAPaymentWritesOnlyItsAccounts)
{
    detalhes(1, [&](Detalhe& d) {
        // Title 13 was due on 05/03, four days before the frozen date: 100.00 + 5.00 fine + 4 x
        // 0.333 = 1.332, rounded to 1.33, gives 106.33 net.
        digita(d, 0, QStringLiteral("13"));
        d.b_baixar->click();
        dialogs.expectForm<TF_IdentificacaoCreditoPagarDetalheTitulo>([](TF_IdentificacaoCreditoPagarDetalheTitulo& f) {
            // In a stored payment the amounts are locked and only the accounts can be changed,
            // whereas a new payment lets the gross amount be typed.
            EXPECT_FALSE(f.EdBruto->isEnabled());
            EXPECT_FALSE(f.Linhas[0].valor->isEnabled());
            EXPECT_TRUE(f.Linhas[0].conta->isEnabled());
            f.Q_Pagamento.fieldByName(QStringLiteral("CONTA_CA1")).setValue(4101.0);
            f.B_Grava->click();
        });
        d.b_modifica->click();
        // The first addition moves from account 4102 to 4101, stored as key 11, which the second
        // addition already had. The net amount must be the same as before.
        EXPECT_EQ(scalar("select conta_acrescimo1 || ' ' || conta_acrescimo2 || ' ' || valor_liquido"
                         " from kolmo_fin.pagamento_fatura").toString(),
                  QStringLiteral("11 11 106.33"));
    });
}

// Payments stored before the checks existed can add up to more than the credit: the form then
// stays open with the warning.
TEST_F(Identificacao, ATotalAboveTheCreditKeepsTheFormOpen)
{
    // Written straight to the tables, because the form would refuse it: 600.00 + 400.01 is one
    // cent above the credit. The inserted payments return their keys, so the same statement links
    // both to credit 1.
    exec("with p as (insert into kolmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_bruto, valor_liquido)"
         "           values (20, '2026-03-05', 600, 600), (21, '2026-03-05', 400.01, 400.01) returning id_pagamento_fatura)"
         "insert into kolmo_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura)"
         "select 1, id_pagamento_fatura from p;");
    detalhes(1, [&](Detalhe& d) {
        dialogs.expectMessage(QStringLiteral("ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !"),
                              MessageIcon::Error);
        d.B_Sair->click();
        EXPECT_TRUE(d.isVisible());
        dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), MessageIcon::Question, Button::Yes);
        // Removing either payment is enough, since 600.00 or 400.01 alone is below 1,000.00. The
        // second attempt to leave then closes the form without a message.
        d.b_exclui->click();
        d.B_Sair->click();
        EXPECT_FALSE(d.isVisible());
    });
}

// Two users identify credit 1 (1,000.00) at once: the second waits for the first one's commit and
// is then refused, so no overpayment is ever stored.
TEST_F(Identificacao, TwoUsersNeverOverpayTheSameCredit)
{
    // The first user saves 600 on title 21 and keeps the transaction open, holding the credit's
    // lock. The second user pays a different title, so the two can only meet at the credit, where
    // 600 + 500 would exceed 1,000.00.
    auto outro = testsupport::TestDatabase::instance().connect();
    outro->exec(QStringLiteral("begin"));
    outro->exec(QStringLiteral("select kolmo_fin.pkg_credito_pagar__grava_pagamento(1, 21, 600, 0, 0, 0, 0, null, null, null, null)"));

    PGconn* nosso = connection().handle();
    // Sent without waiting for the answer. This same thread has to commit the first user's
    // transaction later, so a blocking call here would wait for a commit that could not come.
    ASSERT_EQ(PQsendQuery(nosso, "select kolmo_fin.pkg_credito_pagar__grava_pagamento(1, 20, 500, 0, 0, 0, 0, null, null, null, null)"), 1);
    // A third connection does the watching: ours is busy with the pending call, and inside the
    // first user's open transaction pg_stat_activity would keep returning its first snapshot.
    auto observador = testsupport::TestDatabase::instance().connect();
    bool esperando = false;
    // Polls every 20 ms for up to about two seconds and stops as soon as the wait is seen. The
    // watching query contains the searched text too, but it is not waiting on a lock, so it does
    // not count itself.
    for (int i = 0; i < 100 && !esperando; ++i) {
        QThread::msleep(20);
        db::Result r = observador->exec(QStringLiteral("select count(*) from pg_stat_activity where wait_event_type = 'Lock'"
                                                       " and query like '%grava_pagamento(1, 20%'"));
        esperando = QByteArray(PQgetvalue(r.get(), 0, 0)) == "1";
    }
    EXPECT_TRUE(esperando) << "the second user waits for the credit's lock";
    outro->exec(QStringLiteral("commit"));

    QString detalhe;
    // Results must be read until PQgetResult returns null before the connection accepts another
    // command, and pagamentos below uses this same connection. The error's detail field holds a
    // fixed code, which is compared instead of the message text.
    while (PGresult* r = PQgetResult(nosso)) {
        if (PQresultStatus(r) == PGRES_FATAL_ERROR)
            detalhe = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL));
        PQclear(r);
    }
    EXPECT_EQ(detalhe, QStringLiteral("CREDITO_ULTRAPASSADO"));
    EXPECT_EQ(pagamentos(), 1001);
    EXPECT_EQ(scalar("select sum(valor_liquido) from kolmo_fin.pagamento_fatura").toDouble(), 600.00);
}

// Two users pay the same title at once: the title's lock makes the second see the first payment.
TEST_F(Identificacao, TwoPaymentsNeverSettleMoreThanATitleHasOpen)
{
    auto outro = testsupport::TestDatabase::instance().connect();
    outro->exec(QStringLiteral("begin"));
    // A direct insert, so the rule is tested in the database itself and not in the form. Title 21
    // has 600.00 open; 400 is taken but not yet committed, and the 300 sent next would make 700.
    outro->exec(QStringLiteral("insert into kolmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_bruto, valor_liquido)"
                               " values (21, '2026-03-05', 400, 400)"));
    PGconn* nosso = connection().handle();
    ASSERT_EQ(PQsendQuery(nosso, "insert into kolmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_bruto, valor_liquido)"
                                 " values (21, '2026-03-05', 300, 300)"), 1);
    // Gives the second insert time to reach the title's lock. The refusal does not depend on this
    // pause: an insert arriving after the commit would find the 400 already stored.
    QThread::msleep(200);
    outro->exec(QStringLiteral("commit"));
    QString detalhe;
    while (PGresult* r = PQgetResult(nosso)) {
        if (PQresultStatus(r) == PGRES_FATAL_ERROR)
            detalhe = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL));
        PQclear(r);
    }
    EXPECT_EQ(detalhe, QStringLiteral("PAGAMENTO_ACIMA_ABERTO"));
    // Only the first user's 400 remains. The sum is used here because these payments have no link
    // to a credit.
    EXPECT_EQ(scalar("select sum(valor_bruto) from kolmo_fin.pagamento_fatura").toDouble(), 400.00);
}

}  // namespace
