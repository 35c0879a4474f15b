#pragma once

#include "platform/report/report.h"

namespace db { class Query; }

// "Observações e Histórico do Processo": a participant's item change log, its proposal note and
// the supplier's note (sql/consultas/relatorio_observacoes.sql, parts 1 to 3 under their
// headings), A4 with the company's logo.
class RelatorioObservacoes : public report::Report {
public:
    RelatorioObservacoes(db::Query& dados, const QString& processoCompra, const QString& fornecedor);

private:
    void criaCabecalho(report::Band& band, const QString& processoCompra, const QString& fornecedor);
    void criaTituloParte(report::Band& band);
    void criaDetalhe(report::Band& band);
    void criaRodape(report::Band& band);
};
