// The write-back of a material row of the map: the participants the buyer changed, in one
// statement that checks every item against the values the screen read.
#include "instrucoes.h"
#include "mapa_cotacao.h"
#include "platform/db/field.h"
#include "platform/db/query.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

// Participant k's fields stored in its item row, named there without the position.
const char* const kCamposGravados[] = {
    "quantidade_",     "quantidade_compra_", "valor_unitario_", "valor_imposto_",  "percentual_icms_",
    "tipo_imposto_",   "valor_total_",       "prazo_entrega_",  "marca_",          "valor_acrescimo_",
    "valor_desconto_", "valor_icms_st_",
};

// Numbers travel as the binary numbers the screen holds (the server compares them as such).
QJsonValue json(const QVariant& valor)
{
    if (db::isNullValue(valor))
        return QJsonValue(QJsonValue::Null);
    switch (valor.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return valor.toDouble();
    default:
        return valor.toString();
    }
}

QString semPosicao(const char* prefixo) { return QLatin1String(prefixo).chopped(1); }

}  // namespace

std::vector<int> MapaCotacao::participantesAlterados() const
{
    const bool unidade = campo("codigo_unidade_medida").differsFromOld();
    std::vector<int> alterados;
    for (int k = 1; k <= fornecedores_; ++k) {
        if (!participante(k))
            continue;
        const bool digitado = std::any_of(std::begin(kCamposDigitados), std::end(kCamposDigitados),
                                          [this, k](const char* prefixo) { return campo(prefixo, k).differsFromOld(); });
        if (unidade || digitado)
            alterados.push_back(k);
    }
    return alterados;
}

void MapaCotacao::gravaLinha(const std::vector<int>& justificativasLimpas)
{
    gravados_.clear();
    // In position order, changed or with a justification cleared alike (the server locks the
    // participants in an order of its own whatever order they come in).
    std::vector<int> alterados = participantesAlterados();
    alterados.insert(alterados.end(), justificativasLimpas.begin(), justificativasLimpas.end());
    std::sort(alterados.begin(), alterados.end());
    alterados.erase(std::unique(alterados.begin(), alterados.end()), alterados.end());
    if (alterados.empty())
        return;

    QJsonArray itens;
    for (int k : alterados) {
        QJsonObject novo;
        QJsonObject lido;
        for (const char* prefixo : kCamposGravados) {
            const db::Field& f = campo(prefixo, k);
            novo.insert(semPosicao(prefixo), json(f.value()));
            lido.insert(semPosicao(prefixo), json(f.oldValue()));
        }
        lido.insert(QStringLiteral("codigo_unidade_medida"), json(campo("unidade_compra_", k).oldValue()));
        QJsonObject item;
        item.insert(QStringLiteral("id_cotacao_compra_fornecedor"), participante(k)->idCotacaoCompraFornecedor);
        item.insert(QStringLiteral("novo"), novo);
        item.insert(QStringLiteral("lido"), lido);
        if (std::find(justificativasLimpas.begin(), justificativasLimpas.end(), k) != justificativasLimpas.end())
            item.insert(QStringLiteral("limpa_justificativa"), true);
        itens.append(item);
    }

    const auto grava = InstrucaoMateriais("grava_itens");
    grava->paramByName(QStringLiteral("codigo_material")).setValue(campo("codigo_material").value());
    grava->paramByName(QStringLiteral("codigo_unidade_medida")).setValue(campo("codigo_unidade_medida").value());
    grava->paramByName(QStringLiteral("itens")).setAsString(QString::fromUtf8(QJsonDocument(itens).toJson(QJsonDocument::Compact)));
    grava->open();
    for (grava->first(); !grava->eof(); grava->next()) {
        const double id = grava->fieldByName(QStringLiteral("id_cotacao_compra_fornecedor")).asFloat();
        for (const ParticipanteCotacao& p : participantes_)
            if (p.idCotacaoCompraFornecedor == id)
                gravados_.emplace_back(p.ordem, grava->fieldByName(QStringLiteral("valor_total")).asFloat());
    }
    std::sort(gravados_.begin(), gravados_.end());
}
