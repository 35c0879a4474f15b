#pragma once

#include "platform/report/report.h"

#include <QString>

namespace db { class Query; }
namespace report { class Image; }

// The report of the credit list: credits grouped by supplier and, inside, by currency, with
// the value and pending amount of each group, and a summary per currency over the same selection.
class RelatorioCreditos : public report::Report {
public:
    // creditos: the list's credit query (walked from its first row); resumo: one row per currency
    // with CIFRA_INDICE, VALOR and VALOR_PENDENTE.
    RelatorioCreditos(db::Query& creditos, db::Query& resumo, const QString& periodo, const QString& situacao);

private:
    void montaCabecalho(const QString& periodo, const QString& situacao);
    void montaGrupos();
    void montaResumo(db::Query& resumo);
    void montaRodape();

    report::Image* logotipo_ = nullptr;
    bool logotipoCarregado_ = false;
};
