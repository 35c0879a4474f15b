#pragma once

#include "module/erro.h"
#include "quotation_fixture.h"

#include <QString>

class TF_CotacaoCompraDetalhe;

// The comparison fixture's process 2026/1 with every participant's quotation closed: PARAFUSO
// SEXTAVADO (material 100, 20 UN requested) quoted 100 by position 1 and 120 by position 3,
// FARINHA DE TRIGO (200, 50 KG, traced) 250 by position 1 and 200 by position 2; participants
// 11, 12 and 13 (suppliers 10, 20, 30), all in reais. Server errors reach the error form, whose
// text the tests read; the audit log is on.
class WinnersTest : public QuotationTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The participants that win a material, as "11,13".
    QString vencedores(int material);
    // "&Obter Vencedor" answered with Yes; the error form shows the server's refusal when one is
    // given.
    void apura(TF_CotacaoCompraDetalhe& mapa, const QString& recusa = {});

    TF_Erro erro;
};
