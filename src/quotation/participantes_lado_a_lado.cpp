#include "participantes_lado_a_lado.h"

#include "campos_fornecedor.h"
#include "platform/db/result_builder.h"
#include "platform/errors.h"

#include <QByteArray>
#include <QHash>
#include <cstdlib>
#include <cstring>
#include <libpq-fe.h>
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

}  // namespace

db::Result ParticipantesLadoALado(const pg_result* materiais, const pg_result* itens, int n)
{
    db::ResultBuilder lado;
    const int colunasMaterial = PQnfields(materiais);
    for (int c = 0; c < colunasMaterial; ++c)
        lado.addColumn(PQfname(materiais, c), PQftype(materiais, c), PQfmod(materiais, c));
    int colunaItem[kCampos];
    for (int f = 0; f < kCampos; ++f)
        colunaItem[f] = coluna(itens, kCamposFornecedor[f].nome);
    // Participant fields carry no length modifier, so no editor cuts what the buyer types.
    for (int k = 1; k <= n; ++k)
        for (int f = 0; f < kCampos; ++f)
            lado.addColumn(QByteArray(kCamposFornecedor[f].nome) + QByteArray::number(k), PQftype(itens, colunaItem[f]), -1);

    // Which item row stands at (material row, k): the material rows by code first (a few
    // thousand), then one pass over the item rows.
    const int linhas = PQntuples(materiais);
    const int materialDaLinha = coluna(materiais, "codigo_material");
    QHash<QByteArray, std::vector<int>> linhasDoMaterial;
    for (int r = 0; r < linhas; ++r)
        linhasDoMaterial[QByteArray(PQgetvalue(materiais, r, materialDaLinha), PQgetlength(materiais, r, materialDaLinha))]
            .push_back(r);
    const int material = coluna(itens, "codigo_material");
    const int ordem = coluna(itens, "ordem");
    std::vector<int> itemEm(static_cast<size_t>(linhas) * n, -1);
    for (int i = 0, total = PQntuples(itens); i < total; ++i) {
        const int k = std::atoi(PQgetvalue(itens, i, ordem));
        if (k < 1 || k > n)
            continue;
        const auto doMaterial = linhasDoMaterial.constFind(
            QByteArray::fromRawData(PQgetvalue(itens, i, material), PQgetlength(itens, i, material)));
        if (doMaterial != linhasDoMaterial.cend())
            for (const int r : *doMaterial)
                itemEm[static_cast<size_t>(r) * n + (k - 1)] = i;
    }

    for (int r = 0; r < linhas; ++r) {
        const int linha = lado.addRow();
        for (int c = 0; c < colunasMaterial; ++c)
            if (!PQgetisnull(materiais, r, c))
                lado.set(linha, c, PQgetvalue(materiais, r, c), PQgetlength(materiais, r, c));
        for (int k = 1; k <= n; ++k) {
            const int base = colunasMaterial + (k - 1) * kCampos;
            const int i = itemEm[static_cast<size_t>(r) * n + (k - 1)];
            for (int f = 0; f < kCampos; ++f) {
                if (i >= 0) {
                    if (!PQgetisnull(itens, i, colunaItem[f]))
                        lado.set(linha, base + f, PQgetvalue(itens, i, colunaItem[f]), PQgetlength(itens, i, colunaItem[f]));
                } else if (std::strcmp(kCamposFornecedor[f].vazio, "0") == 0) {
                    lado.set(linha, base + f, "0", 1);
                }
            }
        }
    }
    return lado.take();
}
