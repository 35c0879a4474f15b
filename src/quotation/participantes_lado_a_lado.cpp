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

    // The item rows of each material.
    const int material = coluna(itens, "codigo_material");
    const int ordem = coluna(itens, "ordem");
    QHash<QByteArray, std::vector<int>> itensDoMaterial;
    for (int i = 0, total = PQntuples(itens); i < total; ++i)
        itensDoMaterial[QByteArray::fromRawData(PQgetvalue(itens, i, material), PQgetlength(itens, i, material))].push_back(i);

    const int materialDaLinha = coluna(materiais, "codigo_material");
    for (int r = 0, linhas = PQntuples(materiais); r < linhas; ++r) {
        const int linha = lado.addRow();
        for (int c = 0; c < colunasMaterial; ++c)
            if (!PQgetisnull(materiais, r, c))
                lado.set(linha, c, PQgetvalue(materiais, r, c), PQgetlength(materiais, r, c));
        std::vector<bool> temItem(n + 1, false);
        const auto doMaterial = itensDoMaterial.constFind(
            QByteArray::fromRawData(PQgetvalue(materiais, r, materialDaLinha), PQgetlength(materiais, r, materialDaLinha)));
        if (doMaterial != itensDoMaterial.cend())
            for (const int i : *doMaterial) {
                const int k = std::atoi(PQgetvalue(itens, i, ordem));
                if (k < 1 || k > n)
                    continue;
                temItem[k] = true;
                const int base = colunasMaterial + (k - 1) * kCampos;
                for (int f = 0; f < kCampos; ++f)
                    if (!PQgetisnull(itens, i, colunaItem[f]))
                        lado.set(linha, base + f, PQgetvalue(itens, i, colunaItem[f]), PQgetlength(itens, i, colunaItem[f]));
            }
        for (int k = 1; k <= n; ++k) {
            if (temItem[k])
                continue;
            const int base = colunasMaterial + (k - 1) * kCampos;
            for (int f = 0; f < kCampos; ++f)
                if (std::strcmp(kCamposFornecedor[f].vazio, "0") == 0)
                    lado.set(linha, base + f, "0", 1);
        }
    }
    return lado.take();
}
