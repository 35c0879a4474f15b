#pragma once

#include <QCoreApplication>

// Texts of the purchase screens: Cotacao::tr("...") puts them in the context "Cotacao" of
// translations/*.ts, where lupdate finds them. The process list's texts carry the
// disambiguation "TF_CotacaoCompra" (Cotacao::tr("Ano", "TF_CotacaoCompra")): the list has no
// English texts of its own, so its English translations are the Portuguese texts, while the map
// translates the same words.
struct Cotacao {
    Q_DECLARE_TR_FUNCTIONS(Cotacao)
};
