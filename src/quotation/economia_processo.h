#pragma once

#include <QString>
#include <optional>

// What a purchase process saves, as kolmo_mat.v_economia_processo computes it for the whole
// process (the sums of its awarded materials), in the company's currency.
struct EconomiaProcesso {
    double valorAdjudicado = 0;
    double maiorCotacao = 0;
    double mediaCotacao = 0;
    double valorIdeal = 0;
    double economiaMaiorCotacao = 0;
    double economiaMediaCotacao = 0;
    double acimaValorIdeal = 0;
    // None when no awarded material was bought before.
    std::optional<double> valorUltimaCompra;
    std::optional<double> economiaUltimaCompra;
};

// The savings of a process; none while it has no winner.
std::optional<EconomiaProcesso> LeEconomiaProcesso(double anoProcesso, double numeroProcesso);

// The savings in one line, as the map's footer and the closing dialog show them:
// "Economia: 39,48 sobre a maior cotação, 18,19 sobre a média, 29,48 sobre a última compra;
// 4,46 acima do valor ideal".
QString TextoEconomia(const EconomiaProcesso& economia);
