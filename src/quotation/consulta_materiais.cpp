/*
 * Runs the material query of the quotation map from statement to write-back: the statement is
 * built for the participants counted at that moment, a row in edit gets its totals and lowest
 * value recomputed, and posting it runs the checks and then writes the participants' figures. The
 * count is kept in fornecedores_, and the loops over numbered fields run up to it, so it must
 * always match the open statement. setProcesso has to come before MontaConsultaMateriais, which
 * binds its values. Participants are reached through the participante hook; while it is unset,
 * posting writes no item row.
 */
#include "consulta_materiais.h"

#include "comando_consulta_materiais.h"
#include "instrucao_materiais.h"
#include "platform/db/query.h"
#include "preco_item.h"
#include "verificacao_material.h"

namespace {

// Fields of column k and how they show.
const std::pair<const char*, const char*> kFormatosFornecedor[] = {
    {"valor_unitario_", ",0.00000"}, {"valor_imposto_", ",0.00"},   {"percentual_icms_", ",0.00"},
    {"valor_acrescimo_", ",0.00"},   {"valor_desconto_", ",0.00"},  {"valor_icms_st_", ",0.00"},
    {"valor_total_", ",0.00"},
};
const char* const kFormatosMaterial[] = {"menor_valor", "total_menor_valor", "valor_ultima_compra"};

// Fields of column k that the buyer types while the participant's quotation is open.
const char* const kCamposEditaveis[] = {
    "quantidade_compra_", "unidade_compra_", "valor_unitario_", "valor_imposto_", "percentual_icms_", "tipo_imposto_",
    "marca_",             "prazo_entrega_",  "valor_acrescimo_", "valor_desconto_", "valor_icms_st_",
};

// Participant k's item fields written back to its item row; grava_item.sql names each after the
// field without its position (":valor_unitario").
const char* const kCamposGravados[] = {
    "quantidade_",     "quantidade_compra_", "valor_unitario_", "valor_imposto_",  "percentual_icms_",
    "tipo_imposto_",   "valor_total_",       "prazo_entrega_",  "marca_",          "valor_acrescimo_",
    "valor_desconto_", "valor_icms_st_",
};

}  // namespace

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

ConsultaMateriais::ConsultaMateriais(db::Query& materiais) : Q_Material(materiais)
{
    Q_Material.setCachedUpdates(true);
    Q_Material.setUpdateObject(&semInstrucoes_);
    Q_Material.afterInsert = [](db::Query& query) { query.cancel(); };
    // These handlers capture this object, so it must exist for as long as the query can post a
    // row.
    Q_Material.beforePost = [this](db::Query&) { Q_MaterialBeforePost(); };
    Q_Material.afterPost = [this](db::Query&) { Q_MaterialAfterPost(); };
}

db::Field& ConsultaMateriais::campo(const char* prefixo, int k) const
{
    return Q_Material.fieldByName(QLatin1String(prefixo) + QString::number(k));
}

db::Field& ConsultaMateriais::campo(const char* nome) const { return Q_Material.fieldByName(QLatin1String(nome)); }

std::optional<ParticipanteCotacao> ConsultaMateriais::participanteDaColuna(int k) const
{
    return participante ? participante(k) : std::nullopt;
}

int ConsultaMateriais::TotalFornecedores() const
{
    const auto query = InstrucaoMateriais("total_fornecedores");
    query->paramByName(QStringLiteral("ano_processo")).setAsFloat(processo_.anoProcesso);
    query->paramByName(QStringLiteral("numero_processo")).setAsFloat(processo_.numeroProcesso);
    query->open();
    // A negative count becomes 0, so the loops from 1 to N simply do not run.
    return std::max(0, static_cast<int>(query->field(0).asInteger()));
}

QString ConsultaMateriais::ConverterCotacao(double idCotacaoCompra)
{
    const auto query = InstrucaoMateriais("converter");
    query->paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(idCotacaoCompra);
    query->open();
    return query->field(0).asString();
}

void ConsultaMateriais::MontaConsultaMateriais()
{
    // The count is stored before the statement is built and opened: the statement takes its
    // numbered fields from it, and the work done after opening loops up to it.
    fornecedores_ = TotalFornecedores();
    Q_Material.close();
    Q_Material.setSql(ComandoConsultaMateriais(fornecedores_));
    Q_Material.paramByName(QStringLiteral("ano_processo")).setAsFloat(processo_.anoProcesso);
    Q_Material.paramByName(QStringLiteral("numero_processo")).setAsFloat(processo_.numeroProcesso);
    // Both values are bound only for a statement with participants. The converter value also stays
    // readable in the query afterwards, and taxaConversao takes it from there.
    if (fornecedores_ > 0) {
        Q_Material.paramByName(QStringLiteral("data_base")).setAsDate(processo_.dataAbertura);
        Q_Material.paramByName(QStringLiteral("converter")).setAsString(ConverterCotacao(processo_.idCotacaoCompra));
    }
    Q_Material.open();
}

bool ConsultaMateriais::DepoisDeAbrir()
{
    AplicaFormatos();
    AplicaEdicao();
    // Formats and edit guards apply to every company; only the traced count depends on this
    // setting, and -1 keeps a count from an earlier opening from remaining.
    if (!utilizaNormativaBrc_) {
        FItensRastreados = -1;
        return false;
    }
    // The count is taken from the first row, whichever row is current, and an empty query gives
    // -1. Both -1 and 0 make the result false.
    const int rastreados = Q_Material.isEmpty() ? -1
                                                : static_cast<int>(Q_Material.valueAt(0, campo("itens_brc_rastreado").index()).toDouble());
    FItensRastreados = rastreados;
    return rastreados > 0;
}

void ConsultaMateriais::AplicaFormatos()
{
    for (const char* nome : kFormatosMaterial)
        Q_Material.fieldOptions(QLatin1String(nome)).displayFormat = QStringLiteral(",0.00");
    for (int k = 1; k <= fornecedores_; ++k)
        for (const auto& [prefixo, formato] : kFormatosFornecedor)
            campo(prefixo, k).options().displayFormat = QLatin1String(formato);
}

void ConsultaMateriais::AplicaEdicao()
{
    for (int k = 1; k <= fornecedores_; ++k) {
        const db::Field& encerrada = campo("encerrada_", k);
        // Null means that the participant has no item row for this material, so it must be tested
        // apart from 0: null gives read-only, 0 gives editable and 1 gives read-only.
        const bool aberta = !encerrada.isNull() && encerrada.asFloat() <= 0;
        for (const char* prefixo : kCamposEditaveis)
            campo(prefixo, k).options().readOnly = !aberta;
    }
}

// The rate of participant k's currency on the process opening date; 1 with one currency.
double ConsultaMateriais::taxaConversao(int k) const
{
    const auto query = InstrucaoMateriais("valor_indice");
    const std::optional<ParticipanteCotacao> p = participanteDaColuna(k);
    // Read from the open statement instead of being queried again, so an edited row is converted
    // under the same setting as the rows that were loaded.
    query->paramByName(QStringLiteral("converter")).setAsString(Q_Material.paramByName(QStringLiteral("converter")).asString());
    // With no participant in the column the currency is bound as null, since the query is still
    // run for that position.
    if (p)
        query->paramByName(QStringLiteral("codigo_moeda")).setAsFloat(p->codigoMoeda);
    else
        query->paramByName(QStringLiteral("codigo_moeda")).clear();
    query->paramByName(QStringLiteral("data_base")).setAsDate(processo_.dataAbertura);
    query->open();
    return query->field(0).asFloat();
}

// The least of the (position, non-zero converted total) pairs, by the database.
double ConsultaMateriais::menorValor(const std::vector<std::pair<int, double>>& totais) const
{
    // Parameters are named after the position and not the place in the list, so gaps do no harm:
    // totals for positions 1 and 3 give LEAST(:valor_1,:valor_3). The list must not be empty,
    // because LEAST needs an argument; RecalculaTotalItem checks this before calling.
    QStringList valores;
    for (const auto& [k, total] : totais)
        valores << QStringLiteral(":valor_%1").arg(k);
    db::Query query;
    query.setSql({QStringLiteral("select  LEAST(") + valores.join(QLatin1Char(',')) + QStringLiteral(") menor_valor from dual")});
    for (const auto& [k, total] : totais)
        query.paramByName(QStringLiteral("valor_%1").arg(k)).setAsFloat(total);
    query.open();
    return query.field(0).asFloat();
}

void ConsultaMateriais::RecalculaTotalItem()
{
    // The fields are written below, so nothing is done unless the row is already being edited.
    if (Q_Material.state() != db::State::Edit)
        return;
    std::vector<std::pair<int, double>> naoZerados;
    for (int k = 1; k <= fornecedores_; ++k) {
        const double taxa = taxaConversao(k);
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
        // The total stays in the participant's currency, while the converted one makes
        // participants comparable: a total of 100 at a rate of 5 is stored as 100 and compared as
        // 500.
        const double convertido = taxa * total;
        campo("valor_total_", k).setValue(total);
        campo("valor_total_convertido_", k).setValue(convertido);
        // A zero total is left out, as it would otherwise win as the lowest value against every
        // real price.
        if (convertido != 0)
            naoZerados.emplace_back(k, convertido);
    }
    if (!naoZerados.empty()) {
        db::Field& menor = campo("menor_valor");
        db::Field& totalMenor = campo("total_menor_valor");
        // The old value must be read before it is overwritten, because the overall total moves by
        // the difference: with a total of 1000, a lowest value going from 120 to 100 gives 1000 -
        // 120 + 100 = 980.
        const double anterior = menor.asFloat();
        menor.setValue(menorValor(naoZerados));
        totalMenor.setValue(totalMenor.asFloat() - anterior + menor.asFloat());
    }
    const double menor = campo("menor_valor").asFloat();
    for (int k = 1; k <= fornecedores_; ++k) {
        // This needs a second loop, since the lowest value is known only after all the converted
        // totals. When there is no percentage the field becomes null, not 0.
        const std::optional<double> percentual = PercentualMenorValor(campo("valor_total_convertido_", k).asFloat(), menor);
        campo("percentual_menor_valor_", k).setValue(percentual ? QVariant(*percentual) : QVariant());
    }
}

void ConsultaMateriais::Q_MaterialBeforePost() { VerificacaoMaterial(*this).executa(); }

// Every participant with a column is written, changed or not; then its total is recomputed.
void ConsultaMateriais::Q_MaterialAfterPost()
{
    const auto grava = InstrucaoMateriais("grava_item");
    for (int k = 1; k <= fornecedores_; ++k) {
        // A position without a participant has no id_cotacao_compra_fornecedor to address its item
        // row by, so it is skipped and the others are still written.
        const std::optional<ParticipanteCotacao> p = participanteDaColuna(k);
        if (!p)
            continue;
        for (const char* prefixo : kCamposGravados) {
            const QString nome = QLatin1String(prefixo);
            // The trailing underscore is cut for the parameter name while the field gets the
            // position: for k = 2, valor_unitario_2 goes into :valor_unitario. The same statement
            // serves each participant, so all its values are bound again on every turn.
            grava->paramByName(nome.chopped(1)).setValue(campo(prefixo, k).value());
        }
        grava->paramByName(QStringLiteral("codigo_unidade_medida")).setValue(campo("codigo_unidade_medida").value());
        grava->paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setAsFloat(p->idCotacaoCompraFornecedor);
        grava->paramByName(QStringLiteral("codigo_material")).setValue(campo("codigo_material").value());
        grava->execSql();
        // Called after the write because the hook recomputes the total from the stored item rows.
        if (valorTotalFornecedor)
            valorTotalFornecedor(k);
    }
    // The row now holds what the database holds: later edits compare with these values.
    Q_Material.commitUpdates();
}
