/*
 * Keeps the price map of a purchase process: one row per material, with a numbered set of columns
 * for each participant. MontaConsultaMateriais reads the participants and their rates, builds a
 * statement for that many columns and opens it; DepoisDeAbrir then sets formats and editing rights
 * on the opened fields. While a row is edited, RecalculaTotalItem derives totals, lowest value and
 * percentages from the typed fields. Posting runs the checks and the write in the before-post
 * hook, and the after-post hook then announces the stored totals.
 */
#include "mapa_cotacao.h"

#include "comando_consulta_materiais.h"
#include "instrucoes.h"
#include "participantes_lado_a_lado.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "preco_item.h"
#include "verificacao_material.h"

#include <optional>

namespace {

// Fields of column k and how they show.
const std::pair<const char*, const char*> kFormatosFornecedor[] = {
    {"valor_unitario_", ",0.00000"}, {"valor_imposto_", ",0.00"},   {"percentual_icms_", ",0.00"},
    {"valor_acrescimo_", ",0.00"},   {"valor_desconto_", ",0.00"},  {"valor_icms_st_", ",0.00"},
    {"valor_total_", ",0.00"},
};
const char* const kFormatosMaterial[] = {"menor_valor", "total_menor_valor", "valor_ultima_compra"};


}  // namespace

// Reads the row the query stands on, so the caller must have opened and positioned it.
ProcessoCotacao LeProcessoCotacao(const db::Query& processo)
{
    ProcessoCotacao p;
    p.idCotacaoCompra = processo.fieldByName(QStringLiteral("id_cotacao_compra")).asFloat();
    p.anoProcesso = processo.fieldByName(QStringLiteral("ano_processo")).asFloat();
    p.numeroProcesso = processo.fieldByName(QStringLiteral("numero_processo")).asFloat();
    p.codigoEmpresa = processo.fieldByName(QStringLiteral("codigo_empresa")).asFloat();
    p.dataAbertura = processo.fieldByName(QStringLiteral("data_abertura")).asDate();
    return p;
}

// The 'f' format with no decimals keeps large numbers whole: 2024 and 1234567 give "2024/1234567",
// where the default format would turn the second into 1.23457e+06.
QString ProcessoCotacao::processoCompra() const
{
    return QString::number(anoProcesso, 'f', 0) + QLatin1Char('/') + QString::number(numeroProcesso, 'f', 0);
}

MapaCotacao::MapaCotacao(db::Query& materiais, QObject* parent) : QObject(parent), Q_Material(materiais)
{
    // Posts stay in the query's cache; the row itself is stored by gravaLinha from the before-post
    // hook, and the after-post hook then settles the cache.
    Q_Material.setCachedUpdates(true);
    Q_Material.setUpdateObject(&semInstrucoes_);
    // A new row is cancelled as soon as it appears, so materials cannot be added through the map.
    Q_Material.afterInsert = [](db::Query& query) { query.cancel(); };
    Q_Material.beforePost = [this](db::Query&) { Q_MaterialBeforePost(); };
    Q_Material.afterPost = [this](db::Query&) { Q_MaterialAfterPost(); };
}

// The column number is appended to the prefix: "valor_total_" with 2 is valor_total_2. Valid
// numbers run from 1 to fornecedores_.
db::Field& MapaCotacao::campo(const char* prefixo, int k) const
{
    return Q_Material.fieldByName(QLatin1String(prefixo) + QString::number(k));
}

db::Field& MapaCotacao::campo(const char* nome) const { return Q_Material.fieldByName(QLatin1String(nome)); }

// Matches by ordem rather than by position in the vector, and returns null when no participant has
// that number. The pointer is good only until leParticipantes refills the list.
const ParticipanteCotacao* MapaCotacao::participante(int k) const
{
    for (const ParticipanteCotacao& p : participantes_)
        if (p.ordem == k)
            return &p;
    return nullptr;
}

// One statement gives N, the conversion flag and every participant's rate.
void MapaCotacao::leParticipantes()
{
    const auto query = InstrucaoMateriais("participantes");
    query->paramByName(QStringLiteral("ano_processo")).setAsFloat(processo_.anoProcesso);
    query->paramByName(QStringLiteral("numero_processo")).setAsFloat(processo_.numeroProcesso);
    query->paramByName(QStringLiteral("data_base")).setAsDate(processo_.dataAbertura);
    query->open();
    // Cleared only after the query has opened, so a failed reading leaves the previous
    // participants in place.
    participantes_.clear();
    for (query->first(); !query->eof(); query->next())
        participantes_.push_back({static_cast<int>(query->fieldByName(QStringLiteral("ordem")).asInteger()),
                                  query->fieldByName(QStringLiteral("id_cotacao_compra_fornecedor")).asFloat(),
                                  query->fieldByName(QStringLiteral("codigo_fornecedor")).asFloat(),
                                  query->fieldByName(QStringLiteral("codigo_moeda")).asFloat(),
                                  query->fieldByName(QStringLiteral("valor_indice")).asFloat()});
    // A process without participants counts as having one currency, which also avoids reading a
    // field of an empty result.
    const bool umaMoeda = query->isEmpty() || query->fieldByName(QStringLiteral("moedas")).asInteger() == 1;
    converter_ = umaMoeda ? QStringLiteral("N") : QStringLiteral("S");
    // With a single currency nothing is converted, whatever rate was read: a rate of 5.2 becomes
    // 1, and converted totals equal the plain ones.
    if (umaMoeda)
        for (ParticipanteCotacao& p : participantes_)
            p.taxa = 1;
}

void MapaCotacao::MontaConsultaMateriais(bool releParticipantes)
{
    // With false, the participants and rates already in memory are used again, as when only the
    // materials need a fresh reading.
    if (releParticipantes)
        leParticipantes();
    fornecedores_ = TotalFornecedores();
    Q_Material.close();
    Q_Material.setSql(ComandoConsultaMateriais(fornecedores_));
    // Removes the shaper of the previous reading, which was made for another number of
    // participants and would otherwise stay when there are none now.
    Q_Material.setResultShaper(nullptr);
    // The count is captured by value, so the shaper keeps to the number this statement was built
    // with.
    if (fornecedores_ > 0)
        Q_Material.setResultShaper([n = fornecedores_](db::Result mapa) { return ParticipantesLadoALado(std::move(mapa), n); });
    Q_Material.paramByName(QStringLiteral("ano_processo")).setAsFloat(processo_.anoProcesso);
    Q_Material.paramByName(QStringLiteral("numero_processo")).setAsFloat(processo_.numeroProcesso);
    // These two parameters are bound under the same condition that adds the participants' columns.
    if (fornecedores_ > 0) {
        Q_Material.paramByName(QStringLiteral("data_base")).setAsDate(processo_.dataAbertura);
        Q_Material.paramByName(QStringLiteral("converter")).setAsString(converter_);
    }
    Q_Material.open();
}

void MapaCotacao::reabreMateriais()
{
    // The code is copied before the query closes, because the reopened result may hold the
    // material at another position; an empty map has no place to return to.
    const QVariant material = Q_Material.isEmpty() ? QVariant() : campo("codigo_material").value();
    MontaConsultaMateriais(false);
    if (!db::isNullValue(material))
        Q_Material.locate({QStringLiteral("codigo_material")}, {material});
}

// Returns true only when the rule is in use and the count is above zero. FItensRastreados is -1
// when the rule is off or the map is empty, which keeps "not known" apart from a count of 0.
bool MapaCotacao::DepoisDeAbrir()
{
    AplicaFormatos();
    AplicaEdicao();
    if (!utilizaNormativaBrc_) {
        FItensRastreados = -1;
        return false;
    }
    // Taken from the first row by index, so the current row does not matter.
    const int rastreados = Q_Material.isEmpty() ? -1
                                                : static_cast<int>(Q_Material.valueAt(0, campo("itens_brc_rastreado").index()).toDouble());
    FItensRastreados = rastreados;
    return rastreados > 0;
}

void MapaCotacao::AplicaFormatos()
{
    for (const char* nome : kFormatosMaterial)
        Q_Material.fieldOptions(QLatin1String(nome)).displayFormat = QStringLiteral(",0.00");
    for (int k = 1; k <= fornecedores_; ++k)
        for (const auto& [prefixo, formato] : kFormatosFornecedor)
            campo(prefixo, k).options().displayFormat = QLatin1String(formato);
}

void MapaCotacao::AplicaEdicao()
{
    for (int k = 1; k <= fornecedores_; ++k) {
        const db::Field& encerrada = campo("encerrada_", k);
        // A null flag counts as closed: 0 leaves the column editable, 1 or null makes it
        // read-only. The flag comes from the current row but the option applies to the whole
        // column.
        const bool aberta = !encerrada.isNull() && encerrada.asFloat() <= 0;
        for (const char* prefixo : kCamposDigitados)
            campo(prefixo, k).options().readOnly = !aberta;
    }
}

// Rates were read with the participants; the ideal value is the least non-zero converted total.
void MapaCotacao::RecalculaTotalItem()
{
    if (Q_Material.state() != db::State::Edit)
        return;
    std::optional<double> menorNovo;
    for (int k = 1; k <= fornecedores_; ++k) {
        // A column without a participant in the list is taken at rate 1, so its total goes
        // unconverted.
        const ParticipanteCotacao* p = participante(k);
        const double taxa = p ? p->taxa : 1;
        ValoresItem item;
        item.tipoImposto = campo("tipo_imposto_", k).asString();
        item.valorUnitario = campo("valor_unitario_", k).asFloat();
        item.quantidadeCompra = campo("quantidade_compra_", k).asFloat();
        item.valorImposto = campo("valor_imposto_", k).asFloat();
        item.percentualIcms = campo("percentual_icms_", k).asFloat();
        item.valorIcmsSt = campo("valor_icms_st_", k).asFloat();
        item.valorDesconto = campo("valor_desconto_", k).asFloat();
        item.valorAcrescimo = campo("valor_acrescimo_", k).asFloat();
        const double total = ValorTotalItem(item);
        const double convertido = taxa * total;
        campo("valor_total_", k).setValue(total);
        campo("valor_total_convertido_", k).setValue(convertido);
        // A zero total means no offer and must not win as the lowest. Totals of 100 at rate 5 and
        // 480 at rate 1 convert to 500 and 480, so 480 is kept.
        if (convertido != 0)
            menorNovo = menorNovo ? std::min(*menorNovo, convertido) : convertido;
    }
    // Without any non-zero total the stored lowest value and its sum stay as they were.
    if (menorNovo) {
        db::Field& menor = campo("menor_valor");
        db::Field& totalMenor = campo("total_menor_valor");
        const double anterior = menor.asFloat();
        menor.setValue(*menorNovo);
        // The sum over the materials moves by this row's difference instead of being added up
        // again: 1000 with a lowest value going from 500 to 480 becomes 980. This needs the old
        // value read before it is overwritten.
        totalMenor.setValue(totalMenor.asFloat() - anterior + *menorNovo);
    }
    const double menor = campo("menor_valor").asFloat();
    // A second pass, because the percentages compare with the lowest value, known only after all
    // columns are totalled. No percentage is stored as null.
    for (int k = 1; k <= fornecedores_; ++k) {
        const std::optional<double> percentual = PercentualMenorValor(campo("valor_total_convertido_", k).asFloat(), menor);
        campo("percentual_menor_valor_", k).setValue(percentual ? QVariant(*percentual) : QVariant());
    }
}

// A quantity justification given during the checks is stored with the row or not at all. A row
// without changes asks none and writes nothing: it needs no transaction.
void MapaCotacao::Q_MaterialBeforePost()
{
    std::optional<db::Transaction> transacao;
    // Opened before the checks, since they may already store a justification; commit is reached
    // only if neither the checks nor the write throws.
    if (!participantesAlterados().empty())
        transacao.emplace(Q_Material.connection());
    VerificacaoMaterial verificacao(*this);
    verificacao.executa();
    gravaLinha(verificacao.justificativasLimpas());
    if (transacao)
        transacao->commit();
}

void MapaCotacao::Q_MaterialAfterPost()
{
    // The row now holds what the database holds: later edits compare with these values.
    Q_Material.commitUpdates();
    // The list is emptied before the first signal, so a receiver that posts another row does not
    // have these totals announced twice.
    const auto gravados = std::exchange(gravados_, {});
    for (const auto& [k, total] : gravados)
        emit participanteGravado(k, total);
}
