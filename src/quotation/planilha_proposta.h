#pragma once

#include <QString>

namespace db { class Query; }

// The proposal as an Excel 97-2003 workbook for the supplier to fill in: the sheet "Cotação" with
// the company, the process and the supplier in caption and value lines, then the titles and one
// line per material (sequence, product, quantity, unit, code; the supplier's cells left empty),
// then the delivery place. Reads the rows of DadosProposta from the first; writes the file
// (replacing it).
void GravaPlanilhaProposta(db::Query& dados, const QString& caminho);

// The layout that GravaPlanilhaProposta writes and LePlanilhaProposta reads back.
namespace planilha_proposta {

// The columns of a material line. The supplier fills in those from QuantidadeOfertada to
// PrazoEntrega: the quantity it offers in the line's unit, the unit price, IPI and ICMS as
// percentages, the ICMS substitution as an amount, the brand and the delivery term in days.
// ValorTotal is for the supplier's own sums: the map computes every item total by its one rule.
enum Coluna {
    Sequencia,
    Produto,
    Quantidade,
    Unidade,
    Codigo,
    QuantidadeOfertada,
    ValorUnitario,
    PercentualIpi,
    PercentualIcms,
    ValorIcmsSt,
    ValorTotal,
    Marca,
    PrazoEntrega,
    Observacao,
    Colunas
};

// Which proposal the workbook holds: three number cells of the first row past the printed
// columns, in columns of no width (hidden in a spreadsheet program): the process year, the
// process number and the supplier's code.
constexpr int kLinhaIdentificacao = 0;
constexpr int kColunaAnoProcesso = Colunas + 1;
constexpr int kColunaNumeroProcesso = Colunas + 2;
constexpr int kColunaFornecedor = Colunas + 3;

}  // namespace planilha_proposta
