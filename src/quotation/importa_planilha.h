#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

class MapaCotacao;
namespace spreadsheet { struct Workbook; }

// A returned COTACAO.XLS read back into the map: the values the supplier filled in, matched to
// the materials by their code, compared with participant k's column, and written through the
// map's own save path.

// Which proposal a workbook must hold to be read into a column.
struct IdentificacaoProposta {
    double anoProcesso = 0;
    double numeroProcesso = 0;
    double codigoFornecedor = 0;
};

// One material line as the supplier filled it; a cell left empty is no value.
struct LinhaPlanilha {
    int linha = 0;  // as a spreadsheet program numbers it, from 1
    double codigoMaterial = 0;
    std::optional<double> quantidadeCompra;
    std::optional<double> valorUnitario;
    std::optional<double> percentualIpi;
    std::optional<double> percentualIcms;
    std::optional<double> valorIcmsSt;
    std::optional<double> prazoEntrega;
    std::optional<QString> marca;
};

struct PlanilhaProposta {
    std::vector<LinhaPlanilha> linhas;
    // The lines read nowhere, each with its reason ("Linha 14: ...").
    QStringList recusadas;
};

// The material lines of the workbook's first sheet: a line is one whose code cell holds a
// number. A line with a value that cannot be read (text that is no number, a negative number, a
// delivery term that is no whole number of days) is refused whole. Throws platform::Error when
// the workbook is no proposal of this system or the proposal of another process or supplier.
PlanilhaProposta LePlanilhaProposta(const spreadsheet::Workbook& livro, const IdentificacaoProposta& esperada);

// One value of the column that the workbook changes.
struct ValorAlterado {
    QString prefixo;  // the field of column k without its position: "valor_unitario_"
    QVariant anterior;
    QVariant novo;
};

// A material whose values change, with the item total before and after (the map's one rule).
struct MaterialAlterado {
    QVariant codigoMaterial;
    QString nomeMaterial;
    std::vector<ValorAlterado> valores;
    double totalAnterior = 0;
    double totalNovo = 0;
};

struct ImportacaoPlanilha {
    std::vector<MaterialAlterado> materiais;
    QStringList recusadas;
};

// Compares the workbook's lines with column k of the map as it shows them: a value equal to the
// column's is no change; a line whose material is not in the map (or repeats one) is refused.
// IPI and ICMS are read as a pair of percentages: a filled one makes the item's tax type "%", and
// the other, left empty, is 0.
ImportacaoPlanilha ComparaComMapa(const MapaCotacao& mapa, int k, const PlanilhaProposta& planilha);

// Writes the changes through the map's save path, one material row after the other (each with
// every check of a typed row), all in one transaction: a refusal or a failure writes none of
// them and reads the materials again before passing it on.
void GravaImportacao(MapaCotacao& mapa, int k, const ImportacaoPlanilha& importacao);

// The column's caption of a field ("Unitário" for "valor_unitario_"), in the screen's language.
QString TituloCampoImportado(const QString& prefixo);
