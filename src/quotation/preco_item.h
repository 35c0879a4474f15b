#pragma once

#include <QString>
#include <optional>

// One participant's offer for one material, as typed in its price grid.
struct ValoresItem {
    QString tipoImposto;  // "%": IPI and ICMS are percentages; anything else: amounts
    double valorUnitario = 0;
    double quantidadeCompra = 0;
    double valorImposto = 0;
    double percentualIcms = 0;
    double valorIcmsSt = 0;
    double valorDesconto = 0;
    double valorAcrescimo = 0;
};

// The item total: taxes + unit price x quantity offered + ICMS substitution - discount + addition.
double ValorTotalItem(const ValoresItem& item);

// How far a converted total lies above (positive) or below (negative) the ideal value, in
// percent; none for a total of 0 (no price).
std::optional<double> PercentualMenorValor(double valorConvertido, double menorValor);
