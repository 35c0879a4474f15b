// "Classificação Consumo" of the request detail: the consumption account (a commitment, or an
// accounting account with a unified chart) and the cost object a request is charged to, and the
// rules every request row passes when it is posted.
#include "detalhe_solicitacao_compra2_novo.h"
#include "instrucoes.h"
#include "pesquisa_solicitacao.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/gui/dialog_service.h"
#include "platform/widgets/db_edit.h"
#include "routines/rotinas.h"
#include "solicitacao_compra2_novo.h"
#include "translation.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr auto kAviso = platform::MessageIcon::Warning;

// The accounts allowed for a request; with a code, only that code's row. Part 2 of the list
// tests its configured accounts against the company empresaGrupo.
std::unique_ptr<db::Query> contasPermitidas(double empresa, double familia, double grupo, double empresaGrupo,
                                            const std::optional<double>& codigo)
{
    // With a code, testa_codigo 1 switches the code filter on; without one, testa_codigo 0 goes
    // with a placeholder 0. Code 152 sends 1 and 152, while nullopt sends 0 and 0. The query comes
    // back open and the caller owns it.
    auto contas = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/contas_permitidas"));
    contas->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
    contas->paramByName(QStringLiteral("codigo_familia")).setAsFloat(familia);
    contas->paramByName(QStringLiteral("codigo_grupo")).setAsFloat(grupo);
    contas->paramByName(QStringLiteral("empresa_grupo")).setAsFloat(empresaGrupo);
    contas->paramByName(QStringLiteral("testa_codigo")).setAsFloat(codigo ? 1 : 0);
    contas->paramByName(QStringLiteral("codigo_empenho")).setAsFloat(codigo.value_or(0));
    // A bare % is the SQL wildcard for whatever text, so no search word narrows the accounts when
    // a code is checked or a default is looked up.
    contas->paramByName(QStringLiteral("wordsearch")).setAsString(QStringLiteral("%"));
    contas->open();
    return contas;
}

// The caller owns the open query and can read its flags at once. The callers read
// possui_centro_custo as 0, 1 or another non-zero number, and possui_objeto_custo as a count whose
// cases are 0, exactly 1 and more than 1.
std::unique_ptr<db::Query> contaContabil(double codigoEmpenho, double empresa)
{
    auto conta = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/conta_contabil"));
    conta->paramByName(QStringLiteral("codigo_empenho")).setAsFloat(codigoEmpenho);
    conta->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
    conta->open();
    return conta;
}

// The connected user may have no employee row, so callers test isEmpty before they read a
// permission or a default cost object from the result.
std::unique_ptr<db::Query> funcionarioConectado()
{
    auto funcionario = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/funcionario"));
    funcionario->paramByName(QStringLiteral("usuario")).setAsString(UsuarioAtual());
    funcionario->open();
    return funcionario;
}

// One row serves several purposes: family and group to find the allowed accounts, names for the
// messages, and the release flags and data_servidor that the post rules read.
std::unique_ptr<db::Query> dadosMaterial(double material)
{
    auto dados = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/material"));
    dados->paramByName(QStringLiteral("codigo_material")).setAsFloat(material);
    dados->open();
    return dados;
}

// Compares the text with both spellings of zero, for a decimal comma and a decimal point: "0,00"
// gives false, "12,50" gives true. The text must carry two decimals, as a plain "0" or an empty
// text counts as not zero.
bool naoZero(const QString& texto) { return texto != QLatin1String("0,00") && texto != QLatin1String("0.00"); }

}  // namespace

// The group is hidden in one case: a unified chart and a TIPO other than 2. With
// plano_contas_unificado 1, TIPO 1 gives false and TIPO 2 gives true; without a unified chart the
// TIPO does not matter. The exit checks and the post rules use this as their gate too, so a change
// here also changes what is validated.
bool TF_Detalhe_Solicitacao_Compra2_Novo::grupoClassificacaoVisivel() const
{
    return plano_contas_unificado != 1 || campo("TIPO").asFloat() == 2;
}

// The height is worked out from the constant full height and not from the current one, so calling
// this repeatedly does not shrink the window further each time.
void TF_Detalhe_Solicitacao_Compra2_Novo::ajustaClassificacao()
{
    Label15->setText(plano_contas_unificado == 1 ? Cotacao::tr("Conta Contábil") : Cotacao::tr("Empenho"));
    const bool visivel = grupoClassificacaoVisivel();
    GroupBox1->setVisible(visivel);
    resize(width(), visivel ? kAlturaComGrupo : kAlturaComGrupo - alturaGrupo_);
}

// Without an employee row, or with a permission other than 1, the account's editor, search button
// and labels are disabled. The cost object's controls are left alone here, as
// verifica_conta_contabil governs them.
void TF_Detalhe_Solicitacao_Compra2_Novo::permissaoConta()
{
    const auto funcionario = funcionarioConectado();
    const bool pode = !funcionario->isEmpty() && funcionario->fieldByName(QStringLiteral("alterar_empenho_solicit_compra")).asFloat() == 1;
    for (QWidget* controle : std::initializer_list<QWidget*>{DBEdit14, SpeedButton5, Label15, Label18})
        controle->setEnabled(pode);
}

// Brings the cost object in line with the account, by the account's two flags. One centre and one
// object: the object is filled in and locked. Another non-zero centre flag, or one centre with 0
// or 3 objects: the value stays and the user may choose. No centre: the object is emptied and
// locked.
void TF_Detalhe_Solicitacao_Compra2_Novo::verifica_conta_contabil(double codigoEmpenho)
{
    const auto conta = contaContabil(codigoEmpenho, campo("CODIGO_EMPRESA").asFloat());
    // Comes before the branches because two of them write CODIGO_OBJETO_CUSTO_ORCAMENTO.
    editaSolicitacao();
    const double centroCusto = conta->fieldByName(QStringLiteral("possui_centro_custo")).asFloat();
    if (centroCusto == 1 && conta->fieldByName(QStringLiteral("possui_objeto_custo")).asFloat() == 1) {
        campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(conta->fieldByName(QStringLiteral("codigo_objeto_custo")).value());
        Label17->setText(conta->fieldByName(QStringLiteral("descricao")).asString());
        SpeedButton4->setEnabled(false);
        // Both ways in are closed, the search button and typing, since the account leaves no
        // choice of object. The other two branches set the same pair, so a lock left by a previous
        // account does not linger.
        DBEdit12->setReadOnly(true);
    } else if (centroCusto != 0) {
        SpeedButton4->setEnabled(true);
        DBEdit12->setReadOnly(false);
    } else {
        campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").clear();
        Label17->clear();
        SpeedButton4->setEnabled(false);
        DBEdit12->setReadOnly(true);
    }
}

// Proposes an account for a material and then shows it as if it had been typed. A request other
// than stock gets a proposal when its group has no configured accounts and exactly one account is
// allowed; a stock request (TIPO 1) takes the first allowed account however many there are.
void TF_Detalhe_Solicitacao_Compra2_Novo::contaPadraoDoMaterial(double familia, double grupo)
{
    const auto configuradas = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/grupo_empenhos"));
    configuradas->paramByName(QStringLiteral("codigo_familia")).setAsFloat(familia);
    configuradas->paramByName(QStringLiteral("codigo_grupo")).setAsFloat(grupo);
    // No account is known yet, so 0 is sent and the quantidade column is read. DBEdit14Exit runs
    // the same statement with a real code to get that account's default cost object.
    configuradas->paramByName(QStringLiteral("codigo_empenho")).setAsFloat(0);
    configuradas->open();
    const bool estoque = campo("TIPO").asFloat() == 1;
    if (configuradas->fieldByName(QStringLiteral("quantidade")).asFloat() == 0 || estoque) {
        const double empresa = campo("CODIGO_EMPRESA").asFloat();
        const auto contas = contasPermitidas(empresa, familia, grupo, 1, std::nullopt);
        // With three allowed accounts, TIPO 1 takes the first row and TIPO 2 leaves the field as
        // it was for the user to fill. An empty list changes nothing for either.
        if (!contas->isEmpty() && (contas->recordCount() == 1 || estoque)) {
            editaSolicitacao();
            campo("CODIGO_EMPENHO").setValue(contas->field(0).value());
            // Setting the field from code is not the same as leaving the editor, so the exit check
            // is called by hand to show the description and adjust the cost object.
            DBEdit14Exit();
        }
    }
    // Runs even when no account was proposed, so that an object already in the request gets its
    // description; it returns at once when the editor is blank.
    DBEdit12Exit();
}

// Validates the account in stages: it must exist, be active and, for a TIPO 2 request with a
// unified chart, be allowed for the material. Without a unified chart the last stage is replaced
// by filling in the default cost object. Search picks and proposed accounts are sent through this
// method as well, so a rule added here covers them too.
void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit14Exit()
{
    // A blank account may be left without complaint, and a hidden group is not checked because the
    // user could not correct it there.
    if (DBEdit14->text().trimmed().isEmpty() || !grupoClassificacaoVisivel())
        return;
    const double codigo = campo("CODIGO_EMPENHO").asFloat();
    const QVariant ativo = BuscaValor(QStringLiteral("kolmo_ger.empenho"), QStringLiteral("ativo"), QStringLiteral("codigo_empenho"), QString(),
                                      campo("CODIGO_EMPENHO").value());
    // One lookup answers two questions: null means there is no such account, while 0 further down
    // means it exists but is disabled. No return follows recusa, so the rest of the method counts
    // on it not coming back.
    if (ativo.isNull()) {
        Label18->clear();
        recusa(DBEdit14, plano_contas_unificado == 1 ? Cotacao::tr("Conta contábil inexistente !") : Cotacao::tr("Empenho Inexistente !"));
    }
    Label18->setText(BuscaValor(QStringLiteral("kolmo_ger.empenho"), QStringLiteral("descricao"), QStringLiteral("codigo_empenho"), QString(),
                                campo("CODIGO_EMPENHO").value())
                         .toString());
    // Runs before the test for a disabled account, so the cost object's controls already match the
    // account on screen even when that account is then refused.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(codigo);
    if (ativo.toDouble() == 0)
        recusa(DBEdit14, Cotacao::tr("Empenho Desativado!!"), kAviso);

    const auto dados = dadosMaterial(campo("CODIGO_MATERIAL").asFloat());
    const double familia = dados->fieldByName(QStringLiteral("codigo_familia")).asFloat();
    const double grupo = dados->fieldByName(QStringLiteral("codigo_grupo")).asFloat();
    if (plano_contas_unificado != 1) {
        const auto configurada = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/grupo_empenhos"));
        configurada->paramByName(QStringLiteral("codigo_familia")).setAsFloat(familia);
        configurada->paramByName(QStringLiteral("codigo_grupo")).setAsFloat(grupo);
        configurada->paramByName(QStringLiteral("codigo_empenho")).setAsFloat(codigo);
        configurada->open();
        const db::Field& objeto = configurada->fieldByName(QStringLiteral("objeto_custo_empenho"));
        // The configured object is a default: it goes in when the request has none, and an object
        // already chosen is kept.
        if (!objeto.isNull() && campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").isNull()) {
            editaSolicitacao();
            campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(objeto.value());
            DBEdit12Exit();
        }
        return;
    }
    // With a unified chart, the limit by material applies to TIPO 2 alone; other requests are done
    // once the account exists and is active.
    if (campo("TIPO").asFloat() != 2)
        return;
    const double empresa = campo("CODIGO_EMPRESA").asFloat();
    // The filtered list holds at most the row of the typed code, so a non-empty result means the
    // account is allowed.
    if (!contasPermitidas(empresa, familia, grupo, 1, codigo)->isEmpty())
        return;
    // The same list without the code tells why the account was refused. No rows gives the message
    // that the code does not exist, a mensagem other than "1" blames the company, and "1" blames
    // the material and names its group.
    const auto todas = contasPermitidas(empresa, familia, grupo, 1, std::nullopt);
    QString mensagem;
    if (todas->isEmpty())
        mensagem = Cotacao::tr("Código conta contábil informado não existe");
    else if (todas->fieldByName(QStringLiteral("mensagem")).asString() != QLatin1String("1"))
        mensagem = Cotacao::tr("Conta contábil inválida para esta empresa");
    else
        mensagem = Cotacao::tr("Conta contábil inválida para o material informado (Material: %1).\nSó serão permitidas o uso das contas "
                               "contábeis configuradas na aba \"Consumo\" do cadastro do grupo deste material(Grupo: %2).")
                       .arg(dados->fieldByName(QStringLiteral("material")).asString(), dados->fieldByName(QStringLiteral("grupo")).asString());
    // The description was set before this check, so it has to be removed again for a refused
    // account.
    Label18->clear();
    recusa(DBEdit14, mensagem, kAviso);
}

// Counterpart of DBEdit14Exit for the cost object: shows its description and refuses one that is
// missing or inactive. The permission of the user and the link to the account are not checked here
// but when the request is posted.
void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit12Exit()
{
    if (DBEdit12->text().trimmed().isEmpty() || !grupoClassificacaoVisivel())
        return;
    const QVariant chave = campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").value();
    const QVariant descricao =
        BuscaValor(QStringLiteral("kolmo_ger.objeto_custo"), QStringLiteral("descricao"), QStringLiteral("codigo_objeto_custo"), QString(), chave);
    // There is no return in this branch: a missing object is reported here, and then its ativo is
    // null as well, which the last test refuses like an inactive one.
    if (descricao.isNull()) {
        Label17->clear();
        platform::dialogs().message(Cotacao::tr("Objeto de Custo Inexistente !"), platform::MessageIcon::Error, {platform::Button::Ok});
        DBEdit12->setFocus();
    } else {
        Label17->setText(descricao.toString());
    }
    const QVariant ativo =
        BuscaValor(QStringLiteral("kolmo_ger.objeto_custo"), QStringLiteral("ativo"), QStringLiteral("codigo_objeto_custo"), QString(), chave);
    if (ativo.isNull() || ativo.toDouble() == 0)
        recusa(DBEdit12, Cotacao::tr("Objeto de Custo não esta Ativo!!"), kAviso);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::SpeedButton4Click()
{
    const bool unificado = plano_contas_unificado == 1;
    // The account's rules are applied first, which can fill in or empty the object and enable or
    // lock its editor before the search opens.
    if (unificado)
        verifica_conta_contabil(campo("CODIGO_EMPENHO").asFloat());
    const auto objetos = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/pesquisa_objeto_custo"));
    objetos->paramByName(QStringLiteral("usuario")).setAsString(UsuarioAtual());
    double contaDaSolicitacao = 0;
    if (unificado) {
        const auto conta = contaContabil(campo("CODIGO_EMPENHO").asFloat(), campo("CODIGO_EMPRESA").asFloat());
        // The search is narrowed to the account when it has more than one object. With 3 objects
        // on account 4100 the parameters become 1 and 4100; with 0 or 1 they stay 0 and 0 and the
        // account does not filter the list.
        if (conta->fieldByName(QStringLiteral("possui_objeto_custo")).asFloat() > 1)
            contaDaSolicitacao = conta->fieldByName(QStringLiteral("codigo_conta_contabil")).asFloat();
    }
    objetos->paramByName(QStringLiteral("so_da_conta")).setAsFloat(contaDaSolicitacao != 0 ? 1 : 0);
    objetos->paramByName(QStringLiteral("codigo_conta_contabil")).setAsFloat(contaDaSolicitacao);
    const QVariant codigo = PesquisaPorPalavra(*objetos, 2);
    // The exit handler goes along with the chosen code, so a picked object meets the same check as
    // a typed one.
    aplicaEscolha(codigo, "CODIGO_OBJETO_CUSTO_ORCAMENTO", &TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit12Exit);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::SpeedButton5Click()
{
    // Unified: the accounts allowed for the material in the request's company (code in column 1).
    std::unique_ptr<db::Query> contas;
    int coluna = 2;
    if (plano_contas_unificado == 1) {
        const auto dados = dadosMaterial(campo("CODIGO_MATERIAL").asFloat());
        const double empresa = campo("CODIGO_EMPRESA").asFloat();
        // contasPermitidas does not fit here because it sets wordsearch and opens the query, while
        // the search receives the query still closed and with no word set.
        contas = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/contas_permitidas"));
        contas->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
        contas->paramByName(QStringLiteral("empresa_grupo")).setAsFloat(empresa);
        contas->paramByName(QStringLiteral("codigo_familia")).setAsFloat(dados->fieldByName(QStringLiteral("codigo_familia")).asFloat());
        contas->paramByName(QStringLiteral("codigo_grupo")).setAsFloat(dados->fieldByName(QStringLiteral("codigo_grupo")).asFloat());
        contas->paramByName(QStringLiteral("testa_codigo")).setAsFloat(0);
        contas->paramByName(QStringLiteral("codigo_empenho")).setAsFloat(0);
        coluna = 1;
    } else {
        contas = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/pesquisa_empenho"));
    }
    const QVariant codigo = PesquisaPorPalavra(*contas, coluna);
    aplicaEscolha(codigo, "CODIGO_EMPENHO", &TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit14Exit);
}

// Reads the totals from the labels and not from the database, so the labels must already show the
// figures of the current material when the request is posted.
bool TF_Detalhe_Solicitacao_Compra2_Novo::haPendencias() const
{
    return naoZero(stSolicitacoesPendentes->text()) || naoZero(stOrdensPendentes->text());
}

// Runs the rules in order: the material and its warehouse, the fields derived from them, release
// and approval, then the account and cost object, and last the question about pending orders.
// Later rules read fields that earlier steps fill in, so the order matters.
void TF_Detalhe_Solicitacao_Compra2_Novo::Q_Solicitacao_CompraBeforePost()
{
    leConfiguracao();
    const double material = campo("CODIGO_MATERIAL").asFloat();
    const double empresa = campo("CODIGO_EMPRESA").asFloat();
    const double almoxarifado = campo("CODIGO_ALMOXARIFADO").asFloat();
    const bool estoque = campo("TIPO").asFloat() == 1;
    const bool nova = inserindo();
    ValidaAlmoxarifado(material, empresa, almoxarifado);
    if (TF_Solicitacao_Compra2_Novo::Material_Bloqueado(material))
        recusa(nullptr, Cotacao::tr("Não é possível realizar esta operação com um material bloqueado !"));
    // Where this setting is on, the material must also come up among those the current user can
    // request for this TIPO and warehouse; an empty result refuses the post.
    if (utilizaBaixa_) {
        const auto visivel = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/materiais_solicitaveis"));
        visivel->paramByName(QStringLiteral("usuario")).setAsString(UsuarioAtual());
        visivel->paramByName(QStringLiteral("tipo")).setAsFloat(campo("TIPO").asFloat());
        visivel->paramByName(QStringLiteral("codigo_almoxarifado")).setAsFloat(almoxarifado);
        visivel->paramByName(QStringLiteral("codigo_material")).setAsFloat(material);
        visivel->open();
        if (visivel->isEmpty())
            recusa(nullptr, Cotacao::tr("Material não pertence ao almoxarifado informado, verifique!"), platform::MessageIcon::Information);
    }
    // A stock request is not classified by hand: the account comes from the material and company,
    // and the object from the warehouse. Each one overwrites the field when found and leaves the
    // present value when not.
    if (estoque) {
        const auto conta = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/conta_estoque"));
        conta->paramByName(QStringLiteral("codigo_material")).setAsFloat(material);
        conta->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
        conta->open();
        if (!conta->isEmpty())
            campo("CODIGO_EMPENHO").setValue(conta->field(0).value());
        const QVariant objeto = BuscaValor(QStringLiteral("kolmo_mat.v_almoxarifado"), QStringLiteral("codigo_objeto_custo"),
                                           QStringLiteral("codigo_almoxarifado"), QString(), almoxarifado);
        if (!objeto.isNull())
            campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(objeto);
    }
    const QVariant unidade = BuscaValor(QStringLiteral("kolmo_mat.conversao_unidade"), QStringLiteral("unidade_medida_conversao"),
                                        QStringLiteral("codigo_material"), QStringLiteral("unidade_default = 1"), material);
    if (unidade.isNull())
        recusa(nullptr, Cotacao::tr("ATENÇÃO: Este material não possui uma unidade conversão default !"));
    // The unit is set again at each post, so the material's default conversion unit replaces
    // whatever the field held.
    campo("CODIGO_UNIDADE_MEDIDA").setValue(unidade);

    const auto dados = dadosMaterial(material);
    const auto dado = [&](const char* nome) -> db::Field& { return dados->fieldByName(QLatin1String(nome)); };
    // Release takes both values: a material with a data_visto but no id_identificacao is still
    // refused.
    if (dado("data_visto").isNull() || dado("id_identificacao").isNull())
        recusa(nullptr, Cotacao::tr("ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o Departamento de Compras."));
    if (dado("efetua_compra").asFloat() == 0)
        recusa(nullptr, Cotacao::tr("ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! "));
    if (dado("grupo_ativo").asFloat() == 0)
        recusa(nullptr, Cotacao::tr("Não será possível comprar este material, pois o grupo do mesmo está desativado! \r(FAMILIA = %1 - %2; "
                                    "GRUPO = %3 - %4)")
                            .arg(dado("codigo_familia").asString(), dado("familia").asString(), dado("codigo_grupo").asString(),
                                 dado("grupo").asString()));
    lista_.atualizaAprovacaoSolicitacaoCompra();
    // A decision already in the field is kept. An empty one becomes "S" with an approval date when
    // confirma is 0, and otherwise "P" without a date.
    if (campo("APROVADO").isNull() || campo("APROVADO").asString().isEmpty()) {
        if (dado("confirma").asFloat() == 0) {
            campo("APROVADO").setValue(QStringLiteral("S"));
            // The time is cut to midnight and the day comes from the query, not from this
            // computer's clock.
            campo("DATA_APROVACAO").setValue(QDateTime(dado("data_servidor").asDate(), QTime(0, 0)));
        } else {
            campo("APROVADO").setValue(QStringLiteral("P"));
        }
    }

    // With a unified chart the group is visible for TIPO 2 alone, so the account rules guarded by
    // this flag skip stock requests.
    const bool classifica = plano_contas_unificado == 1 && grupoClassificacaoVisivel();
    // An account with a centre but no object chosen falls back on the employee's own object. The
    // account is queried last, when the cheaper tests have passed. If the user has no employee row
    // the field stays empty and the post goes on; a row without an object refuses it.
    if (classifica && campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").isNull()
        && contaContabil(campo("CODIGO_EMPENHO").asFloat(), empresa)->fieldByName(QStringLiteral("possui_centro_custo")).asFloat() == 1) {
        const auto funcionario = funcionarioConectado();
        if (!funcionario->isEmpty()) {
            if (funcionario->fieldByName(QStringLiteral("codigo_objeto_custo")).isNull())
                recusa(nullptr, Cotacao::tr("ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!"));
            campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(funcionario->fieldByName(QStringLiteral("codigo_objeto_custo")).value());
        }
    }
    // Comes after the fallback above, so an object taken from the employee or the warehouse is
    // tested like a typed one. It also applies without a unified chart, where classifica is false.
    if (!campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").isNull() && grupoClassificacaoVisivel()) {
        const auto permitido = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/objeto_custo_permitido"));
        permitido->paramByName(QStringLiteral("codigo_objeto_custo")).setAsFloat(campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").asFloat());
        permitido->paramByName(QStringLiteral("usuario")).setAsString(UsuarioAtual());
        permitido->open();
        if (permitido->field(0).asFloat() == 0)
            recusa(nullptr, Cotacao::tr("ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !"));
    }
    if (campo("QUANTIDADE").asFloat() <= 0)
        recusa(DBEdit3, Cotacao::tr("A quantidade deve ser maior ZERO !"));
    if (classifica) {
        verifica_conta_contabil(campo("CODIGO_EMPENHO").asFloat());
        const auto conta = contaContabil(campo("CODIGO_EMPENHO").asFloat(), empresa);
        // An account with at least one linked object accepts only its own objects; one with none
        // puts no limit on the object.
        if (conta->fieldByName(QStringLiteral("possui_objeto_custo")).asFloat() >= 1) {
            const auto daConta = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/objeto_custo_da_conta"));
            daConta->paramByName(QStringLiteral("codigo_conta_contabil")).setAsFloat(conta->fieldByName(QStringLiteral("codigo_conta_contabil")).asFloat());
            daConta->paramByName(QStringLiteral("codigo_objeto_custo")).setAsFloat(campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").asFloat());
            daConta->open();
            if (daConta->field(0).asFloat() == 0)
                recusa(DBEdit12, Cotacao::tr("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
        }
        if (!conta->isEmpty() && conta->fieldByName(QStringLiteral("possui_centro_custo")).asFloat() == 0)
            campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").clear();
        if (!campo("CODIGO_EMPENHO").isNull()) {
            const auto financeira = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/conta_financeira"));
            financeira->paramByName(QStringLiteral("codigo_empenho")).setAsFloat(campo("CODIGO_EMPENHO").asFloat());
            financeira->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
            financeira->open();
            // The first column is tested against 0: that means the account cannot be used in this
            // company, and the post is refused. A request without an account skips the test.
            if (financeira->field(0).asFloat() == 0)
                recusa(DBEdit14, Cotacao::tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                                             "necessário configurá-la no cadastro de Plano de Contas! "));
        }
    }
    // Asked last, so the user is not bothered about a request that another rule would refuse, and
    // asked for new rows only. Answering no throws, which stops the post without a further
    // message.
    if (nova && haPendencias()
        && !platform::askYesNo(Cotacao::tr("Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja continuar? ")))
        throw platform::SilentAbort();
}
