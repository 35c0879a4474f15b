#include "participantes_lado_a_lado.h"

#include "campos_fornecedor.h"
#include "platform/db/result_builder.h"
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
    const int c = PQfnumber(resultado, nome);
    if (c < 0)
        throw platform::Error(QStringLiteral("A instrução dos itens não traz a coluna %1.").arg(QLatin1String(nome)));
    return c;
}

std::string_view texto(const pg_result* resultado, int linha, int c)
{
    return {PQgetvalue(resultado, linha, c), static_cast<size_t>(PQgetlength(resultado, linha, c))};
}

}  // namespace

db::Result ParticipantesLadoALado(const pg_result* mapa, int n)
{
    // The material columns come first, up to linha_material; the item columns after it.
    const int linhaMaterial = coluna(mapa, "linha_material");
    const int materialDoItem = coluna(mapa, "codigo_material_item");
    const int ordem = coluna(mapa, "ordem_item");
    int colunaItem[kCampos];
    bool zeroSemItem[kCampos];
    for (int f = 0; f < kCampos; ++f) {
        colunaItem[f] = coluna(mapa, kCamposFornecedor[f].nome);
        zeroSemItem[f] = std::strcmp(kCamposFornecedor[f].vazio, "0") == 0;
    }

    db::ResultBuilder lado;
    for (int c = 0; c < linhaMaterial; ++c)
        lado.addColumn(PQfname(mapa, c), PQftype(mapa, c), PQfmod(mapa, c));
    // Participant fields carry no length modifier, so no editor cuts what the buyer types.
    for (int k = 1; k <= n; ++k)
        for (int f = 0; f < kCampos; ++f)
            lado.addColumn(QByteArray(kCamposFornecedor[f].nome) + QByteArray::number(k), PQftype(mapa, colunaItem[f]), -1);

    // The material rows in name order, and the item rows.
    const int total = PQntuples(mapa);
    std::vector<int> materiais;
    std::vector<int> itens;
    itens.reserve(static_cast<size_t>(total));
    for (int r = 0; r < total; ++r) {
        if (PQgetisnull(mapa, r, linhaMaterial)) {
            itens.push_back(r);
            continue;
        }
        const auto posicao = static_cast<size_t>(std::atol(PQgetvalue(mapa, r, linhaMaterial)));
        if (posicao < 1)
            throw platform::Error(QStringLiteral("A instrução do mapa numerou um material com %1.").arg(posicao));
        if (materiais.size() < posicao)
            materiais.resize(posicao, -1);
        materiais[posicao - 1] = r;
    }
    if (std::find(materiais.begin(), materiais.end(), -1) != materiais.end())
        throw platform::Error(QStringLiteral("A instrução do mapa pulou uma posição de material."));
    const int linhas = static_cast<int>(materiais.size());

    // Which item row stands at (material row, k): the material rows by code first (a few
    // thousand), then one pass over the item rows.
    const int material = coluna(mapa, "codigo_material");
    std::unordered_map<std::string_view, std::vector<int>> linhasDoMaterial;
    linhasDoMaterial.reserve(static_cast<size_t>(linhas));
    for (int r = 0; r < linhas; ++r)
        linhasDoMaterial[texto(mapa, materiais[r], material)].push_back(r);
    std::vector<int> itemEm(static_cast<size_t>(linhas) * n, -1);
    for (const int i : itens) {
        const int k = std::atoi(PQgetvalue(mapa, i, ordem));
        if (k < 1 || k > n)
            continue;
        const auto doMaterial = linhasDoMaterial.find(texto(mapa, i, materialDoItem));
        if (doMaterial != linhasDoMaterial.end())
            for (const int r : doMaterial->second)
                itemEm[static_cast<size_t>(r) * n + (k - 1)] = i;
    }

    for (int r = 0; r < linhas; ++r) {
        const int linha = lado.addRow();
        const int m = materiais[r];
        for (int c = 0; c < linhaMaterial; ++c)
            lado.copy(linha, c, mapa, m, c);
        for (int k = 1; k <= n; ++k) {
            const int base = linhaMaterial + (k - 1) * kCampos;
            const int i = itemEm[static_cast<size_t>(r) * n + (k - 1)];
            for (int f = 0; f < kCampos; ++f) {
                if (i >= 0)
                    lado.copy(linha, base + f, mapa, i, colunaItem[f]);
                else if (zeroSemItem[f])
                    lado.set(linha, base + f, "0", 1);
            }
        }
    }
    return lado.take();
}
