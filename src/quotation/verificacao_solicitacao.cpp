// The request detail's boxes checked as they are left, and the lookups that fill them.
#include "detalhe_solicitacao_compra2_novo.h"
#include "framework/pesquisa_global2.h"
#include "instrucoes.h"
#include "pesquisa_solicitacao.h"
#include "platform/db/query.h"
#include "platform/gui/dialog_service.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_radio_group.h"
#include "routines/rotinas.h"
#include "solicitacao_compra2_novo.h"
#include "translation.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr auto kAviso = platform::MessageIcon::Warning;

// Fixed notation with no decimals keeps long codes readable in messages: 1234567 stays 1234567,
// where the default format would give 1.23457e+06.
QString numero(double valor) { return QString::number(valor, 'f', 0); }

}  // namespace

// The query returns a row only for a company this user may use, and its first column becomes the
// caption beside the box. The caption is cleared before the refusal so that the previous company's
// name does not stay next to a rejected code.
void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit1Exit()
{
    const auto empresa = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/empresa_permitida"));
    empresa->paramByName(QStringLiteral("p_codigo_empresa")).setAsFloat(campo("CODIGO_EMPRESA").asFloat());
    empresa->open();
    if (!empresa->isEmpty()) {
        Label8->setText(empresa->field(0).asString());
        return;
    }
    Label8->clear();
    recusa(DBEdit1, Cotacao::tr("Usuário não tem Permissão para esta Empresa! - Verifique!"), kAviso);
}

// An empty box is accepted and merely clears the name. A filled one must be found in
// v_almoxarifado and, if a material is already present, must also fit that material and company.
void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit13Exit()
{
    if (DBEdit13->text().trimmed().isEmpty()) {
        lblAlmoxarifado->clear();
        return;
    }
    const QVariant nome = BuscaValor(QStringLiteral("kolmo_mat.v_almoxarifado"), QStringLiteral("nome"), QStringLiteral("codigo_almoxarifado"),
                                     QString(), campo("CODIGO_ALMOXARIFADO").value());
    // The rejected code is removed from the row as well as from the screen. The company, employee
    // and service order checks clear only their caption and leave the field as typed.
    if (nome.isNull()) {
        campo("CODIGO_ALMOXARIFADO").clear();
        lblAlmoxarifado->clear();
        recusa(DBEdit13, Cotacao::tr("Almoxarifado não cadastrado ou inativo no Sistema!"), kAviso);
    }
    lblAlmoxarifado->setText(nome.toString());
    // Without a material there is no pair to test yet. DBEdit2Exit runs the same validation from
    // the material's side, so the two boxes can be filled in either order.
    if (!campo("CODIGO_MATERIAL").isNull())
        ValidaAlmoxarifado(campo("CODIGO_MATERIAL").asFloat(), campo("CODIGO_EMPRESA").asFloat(), campo("CODIGO_ALMOXARIFADO").asFloat());
}

// Tells two failures apart: no row means warehouse, company and material do not belong together,
// while a row with ativo at 0 means the link exists but is switched off. The empty test has to
// come first, and recusa must not return, because the second test reads the row.
void TF_Detalhe_Solicitacao_Compra2_Novo::ValidaAlmoxarifado(double material, double empresa, double almoxarifado)
{
    const auto valida = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/valida_almoxarifado"));
    valida->paramByName(QStringLiteral("codigo_material")).setAsFloat(material);
    valida->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
    valida->paramByName(QStringLiteral("codigo_almoxarifado")).setAsFloat(almoxarifado);
    valida->open();
    if (valida->isEmpty())
        recusa(DBEdit13, Cotacao::tr("ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao material %3! Por favor, verifique! ")
                             .arg(numero(almoxarifado), numero(empresa), numero(material)));
    if (valida->fieldByName(QStringLiteral("ativo")).asFloat() == 0)
        recusa(DBEdit13, Cotacao::tr("Operação não permitida! Almoxarifado %1 desativado para o Material %2! Verifique o cadastro de Materiais!")
                             .arg(numero(almoxarifado), numero(material)));
}

// Tests run from the general to the particular: blocked material, visibility for the user and
// warehouse, purchase permission, then the material's own data. Each one relies on the earlier
// ones having passed, since recusa is expected to leave the method. Only a material that gets
// through them all refreshes the stock panel and, on a new request, sets the delivery forecast.
void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit2Exit()
{
    const double material = campo("CODIGO_MATERIAL").asFloat();
    if (TF_Solicitacao_Compra2_Novo::Material_Bloqueado(material))
        recusa(DBEdit2, Cotacao::tr("Não é possível realizar esta operação com um material bloqueado !"));
    // Leaving the box empty is allowed. On a new request the forecast goes too, because it may
    // have been worked out from the material just removed; an existing request keeps its date.
    if (campo("CODIGO_MATERIAL").isNull()) {
        if (inserindo())
            campo("PREVISAO_ENTREGA").clear();
        return;
    }
    const double empresa = campo("CODIGO_EMPRESA").asFloat();
    const double almoxarifado = campo("CODIGO_ALMOXARIFADO").asFloat();
    // This is the query that SpeedButton6Click uses for its list, here narrowed to one material,
    // so a typed code must meet the same conditions as a picked one. A change to its text affects
    // both.
    const auto visivel = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/materiais_solicitaveis"));
    visivel->paramByName(QStringLiteral("usuario")).setAsString(UsuarioAtual());
    visivel->paramByName(QStringLiteral("tipo")).setAsFloat(campo("TIPO").asFloat());
    visivel->paramByName(QStringLiteral("codigo_almoxarifado")).setAsFloat(almoxarifado);
    visivel->paramByName(QStringLiteral("codigo_material")).setAsFloat(material);
    visivel->open();
    // The same empty result gets a different message when utilizaBaixa_ is on, because the
    // warehouse may then be the reason.
    if (visivel->isEmpty())
        recusa(DBEdit2, utilizaBaixa_ ? Cotacao::tr("Material não cadastrado para o almoxarifado informado ou não Existente !")
                                      : Cotacao::tr("Material não Existente !"));
    const auto permissao = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/material_permissao"));
    permissao->paramByName(QStringLiteral("usuario")).setAsString(UsuarioAtual());
    permissao->paramByName(QStringLiteral("codigo_material")).setAsFloat(material);
    permissao->open();
    if (permissao->field(0).asFloat() == 0)
        recusa(DBEdit2, Cotacao::tr("Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão "
                                    "\"Solicitar Compra\" no cadastro de grupos de Família! !"));

    const auto dados = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/material"));
    dados->paramByName(QStringLiteral("codigo_material")).setAsFloat(material);
    dados->open();
    // Returns a reference into the open dados query, so dados must stay open and unchanged for as
    // long as dado is used.
    const auto dado = [&](const char* nome) -> db::Field& { return dados->fieldByName(QLatin1String(nome)); };
    if (dado("codigo_almoxarifado").isNull())
        recusa(DBEdit2, Cotacao::tr("ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !"));
    // A code of 0 is treated as no warehouse chosen, and the pair is then tested by DBEdit13Exit
    // once one is entered.
    if (almoxarifado != 0)
        ValidaAlmoxarifado(material, empresa, almoxarifado);
    contaPadraoDoMaterial(dado("codigo_familia").asFloat(), dado("codigo_grupo").asFloat());
    // Type 1 is the stock request, as the message shows, so a material marked for direct
    // application is turned away there; other types accept it.
    if (campo("TIPO").asFloat() == 1 && dado("aplicacao_direta").asFloat() == 1)
        recusa(DBEdit2, Cotacao::tr("Material imcompatível com o tipo de solicitação!\rPara o tipo de soliticação ESTOQUE, somente serão "
                                    "aceitos materiais de estoque."));
    editaSolicitacao();
    // The source and target columns share their names, so one loop copies all four. They are
    // written before the two tests below, so a material refused there has already replaced these
    // descriptions in the request.
    for (const char* nome : {"MATERIAL", "FAMILIA", "GRUPO", "UNIDADE_MEDIDA"})
        campo(nome).setValue(dado(nome).value());
    if (dado("efetua_compra").asFloat() == 0)
        recusa(DBEdit2, Cotacao::tr("ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! "));
    // The four-argument form of arg fills all places in one pass, so a percent sign inside a
    // family or group name is not mistaken for a placeholder.
    if (dado("grupo_ativo").asFloat() == 0)
        recusa(DBEdit2, Cotacao::tr("Não será possível comprar este material, pois o grupo do mesmo está desativado! \r(FAMILIA = %1 - %2; "
                                    "GRUPO = %3 - %4)")
                            .arg(dado("codigo_familia").asString(), dado("familia").asString(), dado("codigo_grupo").asString(),
                                 dado("grupo").asString()));
    AtualizaPainelEstoque();
    // From here on only new requests are concerned: changing the material of a stored request
    // leaves its delivery forecast alone.
    if (!inserindo())
        return;
    if (utilizaLeadTime_) {
        // The forecast is the request date plus lead_time calendar days: the 10th with a lead time
        // of 15 gives the 25th, weekends included. The date box is locked because the value is
        // derived.
        campo("PREVISAO_ENTREGA").setValue(campo("DATA").asDateTime().addDays(dado("lead_time").asInteger()));
        AdrockDBDateTimeEdit2->setEnabled(false);
    } else {
        // Without lead times the user types the date, so the box is opened and any forecast left
        // from an earlier material is dropped.
        AdrockDBDateTimeEdit2->setEnabled(true);
        campo("PREVISAO_ENTREGA").clear();
    }
}

// An empty box is valid and clears the name. Otherwise the code is looked up, and the first column
// found becomes the caption; finding no row is the only reason to refuse.
void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit11Exit()
{
    if (DBEdit11->text().trimmed().isEmpty()) {
        Label21->clear();
        return;
    }
    const auto funcionario = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/funcionario_existe"));
    funcionario->paramByName(QStringLiteral("codigo_funcionario")).setAsFloat(campo("CODIGO_FUNCIONARIO").asFloat());
    funcionario->open();
    if (!funcionario->isEmpty()) {
        Label21->setText(funcionario->field(0).asString());
        return;
    }
    Label21->clear();
    recusa(DBEdit11, Cotacao::tr("Funcionário Inexistente !"));
}

// Works like the employee check, but the query leaves out closed orders too, so one message has to
// cover both a missing and a closed order.
void TF_Detalhe_Solicitacao_Compra2_Novo::edtOrdemServicoExit()
{
    if (edtOrdemServico->text().trimmed().isEmpty()) {
        txtOrdemServico->clear();
        return;
    }
    const auto ordem = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/ordem_servico"));
    ordem->paramByName(QStringLiteral("sequencial_ordem_servico")).setAsFloat(campo("SEQUENCIAL_ORDEM_SERVICO").asFloat());
    ordem->open();
    if (!ordem->isEmpty()) {
        txtOrdemServico->setText(ordem->field(0).asString());
        return;
    }
    txtOrdemServico->clear();
    recusa(edtOrdemServico, Cotacao::tr("Ordem de Serviço Inexistente ou Encerrada!"));
}

void TF_Detalhe_Solicitacao_Compra2_Novo::b_EmpresaClick()
{
    const auto empresas = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/pesquisa_empresa"));
    const QVariant codigo = PesquisaComParametros(*empresas, 1);
    // The exit method of the box is handed over with the chosen code, so a company picked from the
    // list goes through the same permission check as a typed one. The other lookup buttons follow
    // this pattern.
    aplicaEscolha(codigo, "CODIGO_EMPRESA", &TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit1Exit);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_AlmoxarifadoClick()
{
    const auto almoxarifados = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/pesquisa_almoxarifado"));
    // The list is narrowed by the company and material now in the row, the same values that
    // ValidaAlmoxarifado tests after the choice.
    almoxarifados->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(campo("CODIGO_EMPRESA").asFloat());
    almoxarifados->paramByName(QStringLiteral("codigo_material")).setAsFloat(campo("CODIGO_MATERIAL").asFloat());
    const QVariant codigo = PesquisaComParametros(*almoxarifados, 2);
    aplicaEscolha(codigo, "CODIGO_ALMOXARIFADO", &TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit13Exit);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::SpeedButton6Click()
{
    const auto materiais = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/materiais_solicitaveis"));
    materiais->paramByName(QStringLiteral("usuario")).setAsString(UsuarioAtual());
    materiais->paramByName(QStringLiteral("tipo")).setAsFloat(campo("TIPO").asFloat());
    materiais->paramByName(QStringLiteral("codigo_almoxarifado")).setAsFloat(campo("CODIGO_ALMOXARIFADO").asFloat());
    // A material code of 0 asks for the whole list, where DBEdit2Exit sends the code to be tested.
    // User, type and warehouse are filled alike in both places and should stay so, or the list
    // would offer materials that the exit check refuses.
    materiais->paramByName(QStringLiteral("codigo_material")).setAsFloat(0);
    const QVariant codigo = PesquisaComParametros(*materiais, 1);
    aplicaEscolha(codigo, "CODIGO_MATERIAL", &TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit2Exit);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::b_usuarioClick()
{
    const auto funcionarios = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/pesquisa_funcionario"));
    const QVariant codigo = PesquisaPorPalavra(*funcionarios, 2);
    aplicaEscolha(codigo, "CODIGO_FUNCIONARIO", &TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit11Exit);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::btnOrdemServicoClick()
{
    const auto ordens = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/pesquisa_ordem_servico"));
    const QVariant codigo = PesquisaComParametros(*ordens, 1);
    // The picked order still passes through edtOrdemServicoExit, which fetches its description and
    // refuses it if it no longer qualifies.
    aplicaEscolha(codigo, "SEQUENCIAL_ORDEM_SERVICO", &TF_Detalhe_Solicitacao_Compra2_Novo::edtOrdemServicoExit);
}
