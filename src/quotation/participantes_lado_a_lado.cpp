/*
 * Turns the map statement's result, which mixes material rows and item rows, into one wide row per
 * material row. The columns are laid out first, then the result's rows are sorted into materials
 * and items, and finally each item row is attached to its material and participant. Cells are
 * described as references to source rows and columns, so the result has to outlive the layout
 * work.
 */
#include "participantes_lado_a_lado.h"

#include "campos_fornecedor.h"
#include "platform/errors.h"

#include <QByteArray>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <libpq-fe.h>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kCampos = static_cast<int>(std::size(kCamposFornecedor));

int coluna(const pg_result* resultado, const char* nome)
{
    // PQfnumber gives a negative number for an unknown name; failing here names the missing column
    // instead of reading a wrong one later.
    const int c = PQfnumber(resultado, nome);
    if (c < 0)
        throw platform::Error(QStringLiteral("A instrução dos itens não traz a coluna %1.").arg(QLatin1String(nome)));
    return c;
}

// The view points into the result's own memory and is valid only while that result lives.
std::string_view texto(const pg_result* resultado, int linha, int c)
{
    return {PQgetvalue(resultado, linha, c), static_cast<size_t>(PQgetlength(resultado, linha, c))};
}

}  // namespace

db::RowTable ParticipantesLadoALado(std::shared_ptr<const pg_result> resultado, int n)
{
    const pg_result* mapa = resultado.get();
    // The material columns come first, up to linha_material; the item columns after it.
    const int linhaMaterial = coluna(mapa, "linha_material");
    const int materialDoItem = coluna(mapa, "codigo_material_item");
    const int ordem = coluna(mapa, "ordem_item");

    int colunaItem[kCampos];
    const char* semItem[kCampos];
    for (int f = 0; f < kCampos; ++f) {
        colunaItem[f] = coluna(mapa, kCamposFornecedor[f].nome);
        // Numeric fields show 0 where a participant has no item row; the others stay null.
        semItem[f] = std::strcmp(kCamposFornecedor[f].vazio, "0") == 0 ? "0" : nullptr;
    }

    // Group 0 is the material row; group k participant k's item row.
    std::vector<db::RowLayout::Column> colunas;
    // linha_material's index doubles as the number of material columns before it: with 10 of them,
    // 20 participant fields and n = 3, the row has 70 columns.
    colunas.reserve(static_cast<size_t>(linhaMaterial + n * kCampos));
    for (int c = 0; c < linhaMaterial; ++c)
        colunas.push_back({PQfname(mapa, c), PQftype(mapa, c), PQfmod(mapa, c), 0, c});
    // Participant fields carry no length modifier, so no editor cuts what the buyer types.
    for (int k = 1; k <= n; ++k)
        for (int f = 0; f < kCampos; ++f)
            colunas.push_back({QByteArray(kCamposFornecedor[f].nome) + QByteArray::number(k), PQftype(mapa, colunaItem[f]), -1, k,
                               colunaItem[f], semItem[f]});

    // The material rows in name order, and the item rows.
    const int total = PQntuples(mapa);
    std::vector<int> materiais;
    std::vector<int> itens;
    itens.reserve(static_cast<size_t>(total));
    for (int r = 0; r < total; ++r) {
        // Only material rows carry a linha_material; a null there marks an item row.
        if (PQgetisnull(mapa, r, linhaMaterial)) {
            itens.push_back(r);
            continue;
        }
        const auto posicao = static_cast<size_t>(std::atol(PQgetvalue(mapa, r, linhaMaterial)));
        if (posicao < 1)
            throw platform::Error(QStringLiteral("A instrução do mapa numerou um material com %1.").arg(posicao));
        // Rows may arrive in any order. If position 3 comes first, slots 1 and 2 hold -1 until
        // their rows arrive, and a slot still at -1 after the loop is a gap.
        if (materiais.size() < posicao)
            materiais.resize(posicao, -1);
        materiais[posicao - 1] = r;
    }
    if (std::find(materiais.begin(), materiais.end(), -1) != materiais.end())
        throw platform::Error(QStringLiteral("A instrução do mapa pulou uma posição de material."));

    // The shared pointer is moved away here; mapa and the text keys below still read the same
    // result.
    db::RowLayout lado(std::move(resultado), std::move(colunas));
    std::unordered_map<std::string_view, std::vector<int>> linhasDoMaterial;
    linhasDoMaterial.reserve(materiais.size());
    const int material = coluna(mapa, "codigo_material");
    for (const int m : materiais) {
        const int linha = lado.addRow();
        lado.setSource(linha, 0, m);
        // The code maps to a list because a material may occupy several rows, and each of them
        // receives its items.
        linhasDoMaterial[texto(mapa, m, material)].push_back(linha);
    }
    // Which item row stands at (material row, k): one pass over the item rows.
    for (const int i : itens) {
        const int k = std::atoi(PQgetvalue(mapa, i, ordem));
        // Items of a position outside 1..n have no column group and are left out.
        if (k < 1 || k > n)
            continue;
        const auto doMaterial = linhasDoMaterial.find(texto(mapa, i, materialDoItem));
        if (doMaterial != linhasDoMaterial.end())
            for (const int linha : doMaterial->second)
                lado.setSource(linha, k, i);
    }
    return lado.table();
}
