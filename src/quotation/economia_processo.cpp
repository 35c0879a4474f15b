/*
 * Reads the savings figures of one purchase process from the database and words them as a single
 * line of text. LeEconomiaProcesso takes most figures as plain numbers but keeps the two about the
 * last purchase optional, and TextoEconomia drops its clause on the last purchase when that saving
 * is absent.
 */
#include "economia_processo.h"

#include "instrucoes.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/display_format.h"
#include "translation.h"

namespace {

const QString kValor = QStringLiteral(",0.00");

std::optional<double> opcional(const db::Field& campo)
{
    // A null must stay apart from 0: read as a plain number, a missing last purchase could be
    // worded as a saving of zero over it.
    return campo.isNull() ? std::nullopt : std::optional<double>(campo.asFloat());
}

}  // namespace

std::optional<EconomiaProcesso> LeEconomiaProcesso(double anoProcesso, double numeroProcesso)
{
    const auto query = InstrucaoCotacao(QStringLiteral("economia/processo"));
    query->paramByName(QStringLiteral("ano_processo")).setAsFloat(anoProcesso);
    query->paramByName(QStringLiteral("numero_processo")).setAsFloat(numeroProcesso);
    query->open();
    if (query->isEmpty())
        return std::nullopt;
    const auto valor = [&query](const char* campo) { return query->fieldByName(QLatin1String(campo)).asFloat(); };
    EconomiaProcesso e;
    e.valorAdjudicado = valor("valor_adjudicado");
    e.maiorCotacao = valor("maior_cotacao");
    e.mediaCotacao = valor("media_cotacao");
    e.valorIdeal = valor("valor_ideal");
    e.economiaMaiorCotacao = valor("economia_maior_cotacao");
    e.economiaMediaCotacao = valor("economia_media_cotacao");
    e.acimaValorIdeal = valor("acima_valor_ideal");
    e.valorUltimaCompra = opcional(query->fieldByName(QStringLiteral("valor_ultima_compra")));
    e.economiaUltimaCompra = opcional(query->fieldByName(QStringLiteral("economia_ultima_compra")));
    return e;
}

QString TextoEconomia(const EconomiaProcesso& e)
{
    const auto valor = [](double v) { return platform::formatFloat(kValor, v); };
    QString texto = Cotacao::tr("Economia: %1 sobre a maior cotação, %2 sobre a média")
                        .arg(valor(e.economiaMaiorCotacao), valor(e.economiaMediaCotacao));
    // This clause goes in before the closing one is appended, so the sentence reads whole with it
    // or without it, and the part after the semicolon stays last.
    if (e.economiaUltimaCompra)
        texto += Cotacao::tr(", %1 sobre a última compra").arg(valor(*e.economiaUltimaCompra));
    return texto + Cotacao::tr("; %1 acima do valor ideal").arg(valor(e.acimaValorIdeal));
}
