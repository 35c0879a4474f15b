/*
 * Vets the current material row of a quotation map before the save goes on. executa calls one
 * private check after another, each reading the row through materiais_, and the per-supplier
 * checks walk positions 1 to fornecedoresNaConsulta(). Questions for the database are prepared by
 * InstrucaoMateriais and answered as one number by primeiroValor. A hard failure throws and so
 * skips the remaining checks, while a rejected quantity or price is set back to its old value and
 * the run continues. Positions gathered in justificativasLimpas_ are meant to be read once executa
 * has returned.
 */
#include "verificacao_material.h"

#include "mapa_cotacao.h"
#include "instrucoes.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/gui/dialog_service.h"
#include "translation.h"

namespace {

// The exception carries no text, so the message has to be shown before the throw. Since it never
// returns, callers need no else branch after it.
[[noreturn]] void recusa(const QString& mensagem, platform::MessageIcon icone = platform::MessageIcon::Error)
{
    platform::showMessage(mensagem, icone);
    throw platform::SilentAbort();
}

// Parameters must be bound before the call, because the query is opened here. There is no test for
// an empty result, so the queries used with it are expected to yield a row.
double primeiroValor(db::Query& query)
{
    query.open();
    return query.field(0).asFloat();
}


}  // namespace

// The order matters: quantidades and precosContrato may put old values back, so the total is
// recalculated only after both. justificativasLimpas_ is appended to and not emptied here, so a
// second run on the same object would keep the positions of the first.
void VerificacaoMaterial::executa()
{
    tiposImposto();
    unidades();
    rastreabilidade();
    quantidades();
    precosContrato();
    materiais_.RecalculaTotalItem();
    vencedores();
}

void VerificacaoMaterial::tiposImposto()
{
    for (int k = 1; k <= materiais_.fornecedoresNaConsulta(); ++k) {
        // The prefix and position k together select one supplier's field. A null type passes, so a
        // supplier without a tax type does not block the save.
        const db::Field& tipo = materiais_.campo("tipo_imposto_", k);
        if (!tipo.isNull() && tipo.asString() != QLatin1String("%") && tipo.asString() != QLatin1String("$"))
            recusa(Cotacao::tr("Tipo imposto inválido. Os valores permitidos são \"%\" e \"$\" !"));
    }
}

void VerificacaoMaterial::unidades()
{
    const QString material = materiais_.campo("codigo_material").asString();
    const QString unidadeCotacao = materiais_.campo("codigo_unidade_medida").asString();
    for (int k = 1; k <= materiais_.fornecedoresNaConsulta(); ++k) {
        const db::Field& unidade = materiais_.campo("unidade_compra_", k);
        // No conversion is looked up when the supplier has no unit or quotes in the row's own
        // unit.
        if (unidade.isNull() || unidade.asString() == unidadeCotacao)
            continue;
        const auto conversao = InstrucaoMateriais("unidade_convertida");
        conversao->paramByName(QStringLiteral("codigo_material")).setAsString(material);
        conversao->paramByName(QStringLiteral("unidade_medida_conversao")).setAsString(unidade.asString());
        // A result above zero means the material has a conversion for this unit; zero leads to the
        // refusal below.
        if (primeiroValor(*conversao) > 0)
            continue;
        platform::showMessage(Cotacao::tr("A unidade de medida informada não está cadastrada para o material %1!\rPor favor "
                                          "informe uma unidade válida ou cadastre-a no Cadastro de Materiais, aba Compras , "
                                          "grupo Conversão de Unidades!")
                                  .arg(material),
                              platform::MessageIcon::Error);
        // The callback is optional. It runs between the message and the throw, which is why recusa
        // is not used here.
        if (materiais_.focaGradeFornecedor)
            materiais_.focaGradeFornecedor(k);
        throw platform::SilentAbort();
    }
}

// Traced and untraced materials never mix in one process.
void VerificacaoMaterial::rastreabilidade()
{
    if (!materiais_.utilizaNormativaBrc())
        return;
    const bool rastreado = !materiais_.campo("id_tipo_material_brc").isNull();
    // With two traced items already counted, a row whose id_tipo_material_brc is null is refused
    // here. The test below covers the opposite case and reacts to a count of exactly zero.
    if (materiais_.FItensRastreados > 0 && !rastreado)
        recusa(Cotacao::tr("ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. "
                           "Por favor verifique."));
    if (materiais_.FItensRastreados == 0 && rastreado)
        recusa(Cotacao::tr("ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. "
                           "Por favor verifique."));
}

// An offered quantity other than the requested one needs a justification, else it is put back;
// one equal to it (in the request unit) no longer needs the justification stored.
void VerificacaoMaterial::quantidades()
{
    const QVariant material = materiais_.campo("codigo_material").value();
    const double solicitada = materiais_.campo("quantidade_solicitacao").asFloat();
    for (int k = 1; k <= materiais_.fornecedoresNaConsulta(); ++k) {
        db::Field& quantidade = materiais_.campo("quantidade_compra_", k);
        // Quantities left as they were, and positions without a participant, cost no query and ask
        // for no justification.
        if (!quantidade.differsFromOld() || !materiais_.participante(k))
            continue;
        const auto conversao = InstrucaoMateriais("quantidade_convertida");
        conversao->paramByName(QStringLiteral("codigo_material")).setValue(material);
        conversao->paramByName(QStringLiteral("codigo_unidade_medida")).setValue(materiais_.campo("unidade_compra_", k).value());
        conversao->paramByName(QStringLiteral("quantidade")).setAsFloat(quantidade.asFloat());
        // Both sides are in the request unit. If 24 pieces were requested and the supplier offers
        // 2 boxes of 12, the query yields 24 and position k is recorded. The comparison is exact,
        // without tolerance.
        if (solicitada != primeiroValor(*conversao)) {
            // A missing callback counts as a refused justification, so the old quantity returns
            // and the loop moves on to the next supplier.
            if (!materiais_.justificaQuantidade || !materiais_.justificaQuantidade(k))
                quantidade.setValue(quantidade.oldValue());
        } else {
            justificativasLimpas_.push_back(k);
        }
    }
}

// A price that came from a supply contract stays; the save goes on.
void VerificacaoMaterial::precosContrato()
{
    const QVariant material = materiais_.campo("codigo_material").value();
    for (int k = 1; k <= materiais_.fornecedoresNaConsulta(); ++k) {
        db::Field& preco = materiais_.campo("valor_unitario_", k);
        const ParticipanteCotacao* p = materiais_.participante(k);
        // The null test on p also protects the read of codigoFornecedor below.
        if (!preco.differsFromOld() || !p)
            continue;
        const auto contrato = InstrucaoMateriais("item_contrato");
        contrato->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(p->codigoFornecedor);
        contrato->paramByName(QStringLiteral("codigo_material")).setValue(material);
        contrato->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(materiais_.processo().codigoEmpresa);
        // No exception here: the old price is restored and later suppliers are still checked, so
        // the message can appear once for each contract price that was changed.
        if (primeiroValor(*contrato) > 0) {
            platform::showMessage(Cotacao::tr("Não é possivel alterar o valor do item, pois o mesmo é de origem de um contrato!"),
                                  platform::MessageIcon::Error);
            preco.setValue(preco.oldValue());
        }
    }
}

// By the time this runs the row may already hold restored values and a new total; a refusal here
// does not undo them.
void VerificacaoMaterial::vencedores()
{
    const auto query = InstrucaoMateriais("vencedores");
    query->paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(materiais_.processo().idCotacaoCompra);
    if (primeiroValor(*query) > 0)
        recusa(Cotacao::tr("Não é possível alterar os dados, a cotação está encerrada!"), platform::MessageIcon::Information);
}
