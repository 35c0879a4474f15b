#pragma once

#include "quotation_fixture.h"

#include <functional>

class TF_CotacaoCompraDetalhe;

// The purchase screens on the demo data of ./run (db/demo), the server clock frozen on
// 15/06/2026 10:00 and company 1 current. Process 2026/2 holds four ingredients quoted by three
// suppliers, two of whom have closed their quotations.
class DemoTest : public QuotationTest {
protected:
    void SetUp() override;

    // A process of the demo company in which every participant quotes every material
    // (db/demo/map_scale.sql); its number (year 2026).
    int criaProcessoGrande(int participantes, int materiais);
};
