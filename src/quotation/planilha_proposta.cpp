/*
 * Builds the supplier's workbook in one pass over the query: the captions, the hidden
 * identification cells and the delivery place read the first row, then the material loop walks the
 * rows to the end. A running row counter stacks the blocks, so a caption added or removed shifts
 * everything below it. The delivery place is written before the materials although it stands under
 * them, because the query is still on the first row at that point. The column order and the
 * identification cells come from the planilha_proposta namespace.
 */
#include "planilha_proposta.h"

#include "platform/db/query.h"
#include "platform/spreadsheet/xls_writer.h"
#include "translation.h"

namespace {

const spreadsheet::CellFormat kNegrito{.bold = true, .numberFormat = {}};
// Grouped thousands and up to three decimals: with English separators 1234.5 shows as 1,234.5.
const spreadsheet::CellFormat kQuantidade{.bold = false, .numberFormat = QStringLiteral("#,##0.###")};

// The caption lines above the materials: caption and the field whose value follows it.
struct LinhaCabecalho {
    // The source text only; it is translated when the line is written, through Cotacao::tr.
    const char* rotulo;
    const char* campo;
};

const LinhaCabecalho kEmpresa[] = {
    {QT_TRANSLATE_NOOP("Cotacao", "Endereço:"), "ENDERECO_EMPRESA"},
    {QT_TRANSLATE_NOOP("Cotacao", "Município:"), "MUNICIPIO_EMPRESA"},
    {QT_TRANSLATE_NOOP("Cotacao", "Fone/Fax:"), "FONE_FAX_EMPRESA"},
    {QT_TRANSLATE_NOOP("Cotacao", "CNPJ / I.E:"), "CNPJ_IE_EMPRESA"},
    {QT_TRANSLATE_NOOP("Cotacao", "Processo Compra:"), "NUMERO_PROCESSO"},
};

const LinhaCabecalho kFornecedor[] = {
    {QT_TRANSLATE_NOOP("Cotacao", "Fornecedor:"), "NOME_FORNECEDOR"},
    {QT_TRANSLATE_NOOP("Cotacao", "Endereço:"), "ENDERECO"},
    {QT_TRANSLATE_NOOP("Cotacao", "CNPJ:"), "CGC"},
    {QT_TRANSLATE_NOOP("Cotacao", "Inscr. Estadual:"), "INSCRICAO_ESTADUAL"},
    {QT_TRANSLATE_NOOP("Cotacao", "Cidade:"), "CIDADE"},
    {QT_TRANSLATE_NOOP("Cotacao", "Vendedor(a):"), "NOME_VENDEDOR"},
    {QT_TRANSLATE_NOOP("Cotacao", "Fone:"), "FONE"},
    {QT_TRANSLATE_NOOP("Cotacao", "Fax:"), "FAX"},
    {QT_TRANSLATE_NOOP("Cotacao", "e-mail:"), "E_MAIL_COMPRADOR"},
};

// The titles of the material lines, in the order of planilha_proposta::Coluna, and their widths
// in characters.
const std::pair<const char*, double> kTitulos[] = {
    {QT_TRANSLATE_NOOP("Cotacao", "SEQ"), 5},
    {QT_TRANSLATE_NOOP("Cotacao", "PRODUTO"), 50},
    {QT_TRANSLATE_NOOP("Cotacao", "QTDE"), 10},
    {QT_TRANSLATE_NOOP("Cotacao", "UND"), 6},
    {QT_TRANSLATE_NOOP("Cotacao", "CÓDIGO INTERNO"), 15},
    {QT_TRANSLATE_NOOP("Cotacao", "QTDE OFERTADA"), 14},
    {QT_TRANSLATE_NOOP("Cotacao", "VALOR UNITÁRIO"), 15},
    {QT_TRANSLATE_NOOP("Cotacao", "% IPI"), 8},
    {QT_TRANSLATE_NOOP("Cotacao", "% ICMS"), 8},
    {QT_TRANSLATE_NOOP("Cotacao", "ICMS ST"), 10},
    {QT_TRANSLATE_NOOP("Cotacao", "VALOR TOTAL"), 15},
    {QT_TRANSLATE_NOOP("Cotacao", "MARCA"), 15},
    {QT_TRANSLATE_NOOP("Cotacao", "PRAZO ENTREGA"), 14},
    {QT_TRANSLATE_NOOP("Cotacao", "OBSERVAÇÃO"), 40},
};
// Stops the build when a column is added to the enum without a title, or the reverse. It checks
// the count, not the order.
static_assert(std::size(kTitulos) == planilha_proposta::Colunas);

// Reads the current row, so the result depends on where the query stands.
QString texto(const db::Query& dados, const char* campo) { return dados.fieldByName(QLatin1String(campo)).asString(); }

}  // namespace

void GravaPlanilhaProposta(db::Query& dados, const QString& caminho)
{
    spreadsheet::XlsWriter livro;
    spreadsheet::SheetWriter& folha = livro.addSheet(Cotacao::tr("Cotação"));
    // Rewinds, so that an earlier pass over the same query neither changes the captions nor drops
    // materials.
    dados.first();
    using namespace planilha_proposta;
    // Which proposal this is, for reading the returned file back (LePlanilhaProposta).
    for (const auto& [coluna, campo] : {std::pair{kColunaAnoProcesso, "ANO_PROCESSO"},
                                        std::pair{kColunaNumeroProcesso, "NUMERO_PROCESSO_COMPRA"},
                                        std::pair{kColunaFornecedor, "CODIGO_FORNECEDOR"}}) {
        folha.setNumber(kLinhaIdentificacao, coluna, dados.fieldByName(QLatin1String(campo)).asFloat());
        // Colunas is 14, so these are columns 15 to 17, out of reach of the title loop that sets
        // the widths of columns 0 to 13.
        folha.setColumnWidth(coluna, 0);
    }
    int linha = 0;
    // Captures the row counter by reference and advances it only with the value, so that caption
    // and value share a row.
    const auto linhaCabecalho = [&](const LinhaCabecalho& l) {
        folha.setText(linha, 0, Cotacao::tr(l.rotulo), kNegrito);
        folha.setText(linha++, 1, texto(dados, l.campo));
    };

    folha.setText(linha++, 0, texto(dados, "RAZAO_SOCIAL_EMPRESA"), kNegrito);
    for (const LinhaCabecalho& l : kEmpresa)
        linhaCabecalho(l);
    ++linha;
    folha.setText(linha++, 0, Cotacao::tr("Solicitamos proposta para fornecimento de materiais abaixo relacionados."), kNegrito);
    folha.setText(linha++, 0, Cotacao::tr("Obs: Devolver sua proposta neste mesmo impresso."));
    ++linha;
    for (const LinhaCabecalho& l : kFornecedor)
        linhaCabecalho(l);
    folha.setText(linha, 0, Cotacao::tr("Data Entrega:"), kNegrito);
    // A null date leaves the cell empty for the caption alone.
    if (const db::Field& entrega = dados.fieldByName(QStringLiteral("DATA_ENTREGA")); !entrega.isNull())
        folha.setDate(linha, 1, entrega.asDateTime().date());
    // Steps past the date's own row and one blank row.
    linha += 2;

    // A width holds for the whole sheet column, so these also shape the caption block above.
    for (int coluna = 0; coluna < static_cast<int>(std::size(kTitulos)); ++coluna) {
        folha.setText(linha, coluna, Cotacao::tr(kTitulos[coluna].first), kNegrito);
        folha.setColumnWidth(coluna, kTitulos[coluna].second);
    }
    ++linha;

    // The delivery place (the same on every row) under the materials.
    const int materiais = dados.recordCount();
    // Leaves one blank row after the last material: with the first at row 22 and 3 materials, 22 +
    // 3 + 1 = 26.
    int rodape = linha + materiais + 1;
    folha.setText(rodape, 0, Cotacao::tr("Local de Entrega:"), kNegrito);
    folha.setText(rodape++, 1, texto(dados, "DESCRICAO_LOCAL"));
    folha.setText(rodape++, 0, texto(dados, "ENDERECO_ENTREGA"));
    folha.setText(rodape, 0, texto(dados, "INSCRICAO_ENTREGA"));

    // Leaves the query past its last row; a caller that reads it again must rewind it.
    for (int sequencia = 1; !dados.eof(); dados.next(), ++linha, ++sequencia) {
        folha.setNumber(linha, Sequencia, sequencia);
        folha.setText(linha, Produto, texto(dados, "NOME_PRODUTO"));
        folha.setNumber(linha, Quantidade, dados.fieldByName(QStringLiteral("QUANTIDADE_COMPRA")).asFloat(), kQuantidade);
        folha.setText(linha, Unidade, texto(dados, "UNIDADE_COMPRA"));
        folha.setNumber(linha, Codigo, dados.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat());
        if (const QString observacao = texto(dados, "OBSERVACAO").trimmed(); !observacao.isEmpty())
            folha.setText(linha, Observacao, observacao);
    }
    livro.save(caminho);
}
