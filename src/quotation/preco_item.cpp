/*
 * Computes an item's total from its offer, and the signed percentage between a total and the ideal
 * value.
 */
#include "preco_item.h"

double ValorTotalItem(const ValoresItem& item)
{
    const double mercadoria = item.valorUnitario * item.quantidadeCompra;
    // On goods of 50, ICMS 18 and IPI 10 add 14 as percentages, but 28 as amounts.
    const double impostos = item.tipoImposto == QLatin1String("%")
                                ? mercadoria * (item.percentualIcms + item.valorImposto) / 100
                                : item.valorImposto + item.percentualIcms;
    return impostos + mercadoria + item.valorIcmsSt - item.valorDesconto + item.valorAcrescimo;
}

std::optional<double> PercentualMenorValor(double valorConvertido, double menorValor)
{
    if (valorConvertido == 0)
        return std::nullopt;
    if (valorConvertido == menorValor)
        return 0.0;
    if (valorConvertido > menorValor)
        return (valorConvertido - menorValor) * 100 / menorValor;
    // 80 against 100 gives -20.
    return (100 - valorConvertido * 100 / menorValor) * (-1);
}
