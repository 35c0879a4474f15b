#pragma once

#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global2.h"
#include "scripted_dialogs.h"
#include "test_database.h"

#include <QString>

class TF_IdentificacaoCreditoPagar;
class TF_IdentificacaoCreditoPagarDetalhe;

// Supplier credits on a database of their own rows, the server clock frozen on Monday
// 09/03/2026 10:00:
// - companies 1 (head office), 2 (its branch) and 3 (no financial parameters); suppliers 1
//   "PLASTIFLEX LTDA" and 2 "METALURGICA SA"; currencies 1 "R$" and 2 "US$" (the first foreign one);
// - credits of supplier 1 dated 05/03/2026, settlement type 7: 1 of R$ 1,000.00 at the head
//   office, 2 of US$ 300.00, 3 of R$ 50.00 at company 3;
// - financial parameters of companies 1 and 2: addition 1 takes fine, expenses and interest
//   (account 4102), addition 2 the late charge (4101), discount 1 the early-payment and daily
//   discounts (4201), discount 2 the rebate (4202); every account and amount may be changed;
// - accounts 4100 and 4200 of the head office have sub-accounts (4101, 4102 and 4201, 4202);
// - open titles of supplier 1 at the head office in R$ unless said: 10 and 11 of 500.00 with 10%
//   off until 09/03/2026 12:00 and 09:59:59; 12 of 100.00 first due Saturday 07/03 and 13 of 100.00
//   due Thursday 05/03, both with a fine of 5.00 and 0.333 a day; 14 of 100.00 with expenses
//   2.005 and interest 1.00; 15 of 315.45 with a rebate of 15.45; 16 of 200.00 with 0.10 a day
//   off until 19/03 22:00; 17 of supplier 2; 18 in US$ with 12.50 off; 19 at the branch; 20 "NT-20"
//   (bank number "23790001") of 1,000.00; 21 of 600.00; 30 of company 3.
class CreditosTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // How many payments and links are stored.
    long long pagamentos();
    // The credit's identification as "date|user", "|" when pending.
    QString identificacao(int credito);
    // The list standing on credit n, its date range around the credits.
    void abreLista(TF_IdentificacaoCreditoPagar& lista, int credito);

    testsupport::ScriptedDialogs dialogs;
    TF_PesquisaGlobal pesquisa;
    TF_PesquisaGlobal2 pesquisa2;
};
