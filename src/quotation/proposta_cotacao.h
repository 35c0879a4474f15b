#pragma once

#include "platform/report/report.h"

#include <memory>

namespace db { class Query; }
namespace report { class Band; }

// The proposal a supplier is invited to fill in: one row per material of the process it quotes,
// with the process, the supplier, the company and the delivery place (sql/convite/proposta.sql).
// Opened for the participant's id_cotacao_compra_fornecedor.
std::unique_ptr<db::Query> DadosProposta(double idCotacaoCompraFornecedor);

// The proposal form on A4 inside 6.35-mm margins, over the rows of DadosProposta: per supplier a
// header (company with its logo, process, the request and the supplier's block, the column
// titles), one line per material with empty boxes for the supplier's prices and, when its requests
// carry any, their observations; a footer with the delivery terms to fill in and the delivery
// place. The same form goes to the preview (printed from there) and into the e-mail's PDF.
class RelatorioProposta : public report::Report {
public:
    explicit RelatorioProposta(db::Query& dados);

    // Writes the form as a PDF file (replacing it).
    void gravaPdf(const QString& caminho);

private:
    void criaCabecalho(report::Band& band);
    void criaDetalhe(report::Band& band);
    void criaRodapeGrupo(report::Band& band);
    void criaRodapePagina(report::Band& band);
};
