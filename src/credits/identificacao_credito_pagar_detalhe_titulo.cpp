/*
 * Holds one payment of a title by a supplier credit, lets it be adjusted and has the server write
 * it. Novo fills Q_Pagamento with a payment the server computes, AbrePagamento fills it with a
 * saved one, and novo_ records which of the two Grava has to write. Atualiza_Valor keeps the net
 * amount and the accounts in step with the amounts, both when a box is left and before saving. The
 * caller sets Tag before the form is shown, and SequencialTituloNovo before Novo.
 */
#include "identificacao_credito_pagar_detalhe_titulo.h"

#include "framework/pesquisa_global.h"
#include "framework/tecla_f3.h"
#include "instrucoes_credito.h"
#include "platform/db/transaction.h"
#include "platform/gui/action_guard.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_text.h"
#include "translation.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

const QString kFormatoValor = QStringLiteral(",0.00");

}  // namespace

TF_IdentificacaoCreditoPagarDetalheTitulo::TF_IdentificacaoCreditoPagarDetalheTitulo(db::Query& credito, QWidget* parent)
    : TF_DetailGrid2(parent), credito_(credito)
{
    setObjectName(QStringLiteral("F_IdentificacaoCreditoPagarDetalheTitulo"));
    // Posting in Grava keeps the row in the local cache; the real write goes through separate
    // statements, and commitUpdates settles the cache after their commit.
    Q_Pagamento.setCachedUpdates(true);
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_ABERTO_DIA", "VALOR_BRUTO", "ACRESCIMO1", "ACRESCIMO2",
                              "DESCONTO1", "DESCONTO2", "VALOR_LIQUIDO"})
        Q_Pagamento.fieldOptions(QLatin1String(campo)).displayFormat = kFormatoValor;
    for (const char* campo : {"DATA_VENCIMENTO", "DATA_BASE", "DATA_DIA"})
        Q_Pagamento.fieldOptions(QLatin1String(campo)).displayFormat = QStringLiteral("dd/mm/yyyy");
    // These are not typed: Atualiza_Valor fills the net amount and contaExit the account names.
    for (const char* campo : {"VALOR_LIQUIDO", "DESCRICAO_CONTA_CA1", "DESCRICAO_CONTA_CA2", "DESCRICAO_CONTA_CD1",
                              "DESCRICAO_CONTA_CD2"})
        Q_Pagamento.fieldOptions(QLatin1String(campo)).readOnly = true;
    Q_Parametros.setSql(SqlCredito(QStringLiteral("parametros")));

    auto* painel = new QWidget(Panel_Client);
    auto* grade = new QGridLayout(painel);
    const auto rotulo = [this, painel](const char* texto) {
        auto* label = new QLabel(painel);
        label->setProperty("texto", QString::fromUtf8(texto));
        rotulos_ << label;
        return label;
    };
    const auto texto = [this, painel](const char* nome, const char* campo) {
        auto* dbText = new ui::DbText(painel);
        dbText->setObjectName(QLatin1String(nome));
        dbText->setField(&Q_Pagamento, QLatin1String(campo));
        return dbText;
    };
    // The title's values read in one line each, beside their label.
    const auto emLinha = [](std::initializer_list<QWidget*> partes) {
        auto* caixa = new QHBoxLayout;
        for (QWidget* parte : partes)
            caixa->addWidget(parte);
        caixa->addStretch();
        return caixa;
    };
    // Counts grid rows while the form is built. Each label uses the current value, and the layout
    // or box beside it moves the count on.
    int linha = 0;
    grade->addWidget(rotulo(QT_TRANSLATE_NOOP("Creditos", "Título")), linha, 0);
    grade->addLayout(emLinha({texto("DBText_Especie", "CODIGO_ESPECIE"), new QLabel(QStringLiteral("-"), painel),
                              texto("DBText_Titulo", "NUMERO_TITULO")}),
                     linha++, 1, 1, 4);
    grade->addWidget(rotulo(QT_TRANSLATE_NOOP("Creditos", "Vencimento")), linha, 0);
    grade->addLayout(emLinha({texto("DBText_Vencimento", "DATA_VENCIMENTO"), rotulo(QT_TRANSLATE_NOOP("Creditos", "Valor")),
                              texto("DBText_Valor", "VALOR")}),
                     linha++, 1, 1, 4);
    grade->addWidget(rotulo(QT_TRANSLATE_NOOP("Creditos", "Valor em Aberto")), linha, 0);
    grade->addLayout(emLinha({texto("DBText_ValorAberto", "VALOR_ABERTO"), rotulo(QT_TRANSLATE_NOOP("Creditos", "em")),
                              texto("DBText_DataBase", "DATA_BASE")}),
                     linha++, 1, 1, 4);
    // Has no label in column 0, so it reads as a continuation of the open amount above, for the
    // other date.
    grade->addLayout(emLinha({texto("DBText_ValorAbertoDia", "VALOR_ABERTO_DIA"), rotulo(QT_TRANSLATE_NOOP("Creditos", "em")),
                              texto("DBText_DataDia", "DATA_DIA")}),
                     linha++, 1, 1, 4);
    grade->addWidget(rotulo(QT_TRANSLATE_NOOP("Creditos", "Bruto")), linha, 0);
    EdBruto = new ui::DbEdit(painel);
    EdBruto->setObjectName(QStringLiteral("EdBruto"));
    EdBruto->setField(&Q_Pagamento, QStringLiteral("VALOR_BRUTO"));
    // Leaving the gross amount recomputes the net, as leaving an addition or discount does below.
    EdBruto->onExit = [this](QObject*) { platform::guard(this, [this] { Atualiza_Valor(); }); };
    grade->addWidget(EdBruto, linha, 1);
    ++linha;

    // One entry per addition or discount: amount field, account field, name field, parameter
    // column and button name. The order counts, since the loop labels the first two "Acréscimo"
    // and the rest "Desconto", and the entries must match Linhas in number.
    const std::array<std::tuple<const char*, const char*, const char*, const char*, const char*>, 4> linhas{{
        {"ACRESCIMO1", "CONTA_CA1", "DESCRICAO_CONTA_CA1", "PAG_ACRESCIMO1", "b_ca1"},
        {"ACRESCIMO2", "CONTA_CA2", "DESCRICAO_CONTA_CA2", "PAG_ACRESCIMO2", "b_ca2"},
        {"DESCONTO1", "CONTA_CD1", "DESCRICAO_CONTA_CD1", "PAG_DESCONTO1", "b_cd1"},
        {"DESCONTO2", "CONTA_CD2", "DESCRICAO_CONTA_CD2", "PAG_DESCONTO2", "b_cd2"}}};
    QWidget* anterior = EdBruto;
    for (std::size_t i = 0; i < Linhas.size(); ++i) {
        const auto& [valor, conta, descricao, parametro, botao] = linhas[i];
        // Refers to the element of the member Linhas, not to a local copy, so the handlers below
        // that capture l stay valid after the constructor ends.
        Linha& l = Linhas[i];
        l.campoValor = QLatin1String(valor);
        l.campoConta = QLatin1String(conta);
        l.campoDescricao = QLatin1String(descricao);
        l.parametro = QLatin1String(parametro);
        grade->addWidget(rotulo(i < 2 ? QT_TRANSLATE_NOOP("Creditos", "Acréscimo") : QT_TRANSLATE_NOOP("Creditos", "Desconto")),
                         linha, 0);
        l.valor = new ui::DbEdit(painel);
        l.valor->setObjectName(QStringLiteral("Ed") + l.campoValor);
        l.valor->setField(&Q_Pagamento, l.campoValor);
        l.valor->onExit = [this](QObject*) { platform::guard(this, [this] { Atualiza_Valor(); }); };
        l.conta = new ui::DbEdit(painel);
        l.conta->setObjectName(QStringLiteral("Ed") + l.campoConta);
        l.conta->setField(&Q_Pagamento, l.campoConta);
        l.conta->onExit = [this, &l](QObject*) { platform::guard(this, [this, &l] { contaExit(l); }); };
        l.botao = new QToolButton(painel);
        l.botao->setObjectName(QLatin1String(botao));
        l.botao->setText(QStringLiteral("..."));
        // The click leaves the focus in the account box, so opening the search does not count as
        // leaving that box.
        l.botao->setFocusPolicy(Qt::NoFocus);
        connect(l.botao, &QToolButton::clicked, this, [this, &l] { platform::guard(this, [this, &l] { contaPesquisa(l); }); });
        new TeclaF3(l.conta, l.botao);
        l.descricao = new ui::DbText(painel);
        l.descricao->setObjectName(QStringLiteral("DBText_") + l.campoDescricao);
        l.descricao->setField(&Q_Pagamento, l.campoDescricao);
        grade->addWidget(l.valor, linha, 1);
        grade->addWidget(l.conta, linha, 2);
        grade->addWidget(l.botao, linha, 3);
        grade->addWidget(l.descricao, linha, 4);
        // Chains the boxes as gross, first amount, first account, second amount and so on. The
        // search buttons take no focus and stay out of the chain.
        setTabOrder(anterior, l.valor);
        setTabOrder(l.valor, l.conta);
        anterior = l.conta;
        ++linha;
    }
    grade->addWidget(rotulo(QT_TRANSLATE_NOOP("Creditos", "Líquido")), linha, 0);
    TxtLiquido = texto("DBText_Liquido", "VALOR_LIQUIDO");
    grade->addWidget(TxtLiquido, linha, 1);
    grade->setColumnStretch(4, 1);
    clientLayout()->addWidget(painel);
    clientLayout()->addStretch();
    FirstTabField = EdBruto;
    resize(620, 330);
    // Needs the labels created above, which have no text until this call.
    TF_IdentificacaoCreditoPagarDetalheTitulo::retranslate();
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::retranslate()
{
    TF_DetailGrid2::retranslate();
    setWindowTitle(Creditos::tr("Detalhes Pagamento"));
    // Translates from the source text stored in the property, so a label already translated can be
    // translated again.
    for (QLabel* label : rotulos_)
        label->setText(Creditos::tr(label->property("texto").toString().toUtf8().constData()));
}

// The company is the credit's own; account names, account search and parameters are all looked up
// under it.
double TF_IdentificacaoCreditoPagarDetalheTitulo::empresaCredito() const
{
    return credito_.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

// Prepares a new payment without storing anything. Works with or without the form on screen: the
// immediate payment calls it directly and then Grava.
void TF_IdentificacaoCreditoPagarDetalheTitulo::Novo()
{
    // Q_Pagamento serves two statements, so it is closed before its text is replaced.
    Q_Pagamento.close();
    Q_Pagamento.setSql(SqlCredito(QStringLiteral("calcula_pagamento")));
    Q_Pagamento.paramByName(QStringLiteral("id_credito_pagar")).setAsFloat(credito_.fieldByName(QStringLiteral("ID_CREDITO_PAGAR")).asFloat());
    Q_Pagamento.paramByName(QStringLiteral("sequencial_titulo_pagar")).setAsFloat(SequencialTituloNovo);
    Q_Pagamento.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaCredito());
    ExecutaRecusando([this] { Q_Pagamento.open(); });
    // Set after the open, so a refused computation leaves the flag as it was.
    novo_ = true;
    // The computed row is edited, not inserted, although no payment exists yet; novo_ and not the
    // query state tells Grava that it is new.
    Q_Pagamento.edit();
}

// Loads a stored payment. With novo_ false, Grava sends its accounts and leaves its amounts out.
void TF_IdentificacaoCreditoPagarDetalheTitulo::AbrePagamento(double idPagamentoFatura)
{
    Q_Pagamento.close();
    Q_Pagamento.setSql(SqlCredito(QStringLiteral("pagamento")));
    Q_Pagamento.paramByName(QStringLiteral("id_pagamento_fatura")).setAsFloat(idPagamentoFatura);
    Q_Pagamento.open();
    novo_ = false;
}

// Recomputes the net and aligns the accounts with the amounts. Does nothing without a payment row,
// so the exit handlers may call it at any moment.
void TF_IdentificacaoCreditoPagarDetalheTitulo::Atualiza_Valor()
{
    if (!Q_Pagamento.isActive() || Q_Pagamento.isEmpty())
        return;
    if (Q_Pagamento.state() == db::State::Browse)
        Q_Pagamento.edit();
    // The net amount is added on the server, in cents.
    const auto liquido = InstrucaoCredito(QStringLiteral("valor_liquido"));
    // Each name serves both as the statement's parameter and as the payment field it is taken
    // from.
    for (const char* campo : {"valor_bruto", "acrescimo1", "acrescimo2", "desconto1", "desconto2"})
        liquido->paramByName(QLatin1String(campo)).setAsFloat(Q_Pagamento.fieldByName(QLatin1String(campo)).asFloat());
    liquido->open();
    Q_Pagamento.fieldByName(QStringLiteral("VALOR_LIQUIDO")).setValue(liquido->fieldByName(QStringLiteral("VALOR_LIQUIDO")).value());
    // An amount other than zero with no account gets the default account: ACRESCIMO1 of 5.00 with
    // CONTA_CA1 null takes PAG_ACRESCIMO1. An account already there is kept. Setting the amount
    // back to 0 clears account and name.
    for (Linha& linha : Linhas) {
        db::Field& conta = Q_Pagamento.fieldByName(linha.campoConta);
        if (Q_Pagamento.fieldByName(linha.campoValor).asFloat() != 0) {
            // FormShow opens Q_Parametros, so a payment saved without showing the form may find it
            // closed; the account then stays null here.
            if (conta.isNull() && Q_Parametros.isActive() && !Q_Parametros.isEmpty()) {
                conta.setValue(Q_Parametros.fieldByName(linha.parametro).value());
                contaExit(linha);
            }
        } else {
            conta.clear();
            Q_Pagamento.fieldByName(linha.campoDescricao).clear();
        }
    }
}

// Brings the account's name in line with the account field. Called on leaving the box and also
// wherever code sets the account, since that triggers no exit.
void TF_IdentificacaoCreditoPagarDetalheTitulo::contaExit(Linha& linha)
{
    if (Q_Pagamento.state() == db::State::Browse)
        Q_Pagamento.edit();
    QVariant descricao;
    const db::Field& conta = Q_Pagamento.fieldByName(linha.campoConta);
    if (!conta.isNull()) {
        const auto busca = InstrucaoCredito(QStringLiteral("descricao_conta"));
        busca->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaCredito());
        busca->paramByName(QStringLiteral("conta")).setAsFloat(conta.asFloat());
        // An account with sub-accounts is named here too; saving refuses it.
        busca->open();
        if (!busca->isEmpty())
            descricao = busca->field(0).value();
    }
    // Written in every case, so an emptied or unknown account replaces the former name with an
    // empty text.
    Q_Pagamento.fieldByName(linha.campoDescricao).setValue(descricao.isNull() ? QVariant(QString()) : descricao);
}

// The search form is shared, so its statement, company and options are set again on each use.
void TF_IdentificacaoCreditoPagarDetalheTitulo::contaPesquisa(Linha& linha)
{
    db::Query& pesquisa = F_PesquisaGlobal->Query;
    pesquisa.close();
    pesquisa.setSql(SqlCredito(QStringLiteral("pesquisa_contas")));
    pesquisa.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaCredito());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant conta = F_PesquisaGlobal->Open();
    // Without a choice the payment is left untouched and is not put into editing.
    if (conta.isNull())
        return;
    if (Q_Pagamento.state() == db::State::Browse)
        Q_Pagamento.edit();
    Q_Pagamento.fieldByName(linha.campoConta).setValue(conta);
    contaExit(linha);
}

// Saves for the form and for the immediate payment alike. The exit handling and recalculation come
// first, so the net and accounts match the amounts before the row is posted.
void TF_IdentificacaoCreditoPagarDetalheTitulo::Grava()
{
    ExecutaOnExit();
    Atualiza_Valor();
    if (Q_Pagamento.state() == db::State::Edit || Q_Pagamento.state() == db::State::Insert)
        Q_Pagamento.post();
    // Returns the variant, not a number, so an account that is null reaches the statement as null.
    const auto campo = [this](const char* nome) { return Q_Pagamento.fieldByName(QLatin1String(nome)).value(); };
    try {
        db::Transaction transaction(Q_Pagamento.connection());
        if (novo_) {
            const auto grava = InstrucaoCredito(QStringLiteral("grava_pagamento"));
            grava->paramByName(QStringLiteral("id_credito_pagar")).setAsFloat(credito_.fieldByName(QStringLiteral("ID_CREDITO_PAGAR")).asFloat());
            for (const char* nome : {"sequencial_titulo_pagar", "valor_bruto", "acrescimo1", "acrescimo2", "desconto1",
                                     "desconto2", "conta_ca1", "conta_ca2", "conta_cd1", "conta_cd2"}) {
                db::Param& param = grava->paramByName(QLatin1String(nome));
                // The type is given explicitly because a null value does not carry one.
                param.setDataType(db::DataType::Float);
                param.setValue(campo(nome));
            }
            ExecutaRecusando([&] { grava->open(); });
            IdPagamentoGravado = grava->field(0).asFloat();
        } else {
            // An existing payment sends its key and four accounts; changes to amounts do not go to
            // the server on this path.
            const auto altera = InstrucaoCredito(QStringLiteral("altera_contas"));
            for (const char* nome : {"id_pagamento_fatura", "conta_ca1", "conta_ca2", "conta_cd1", "conta_cd2"}) {
                db::Param& param = altera->paramByName(QLatin1String(nome));
                param.setDataType(db::DataType::Float);
                param.setValue(campo(nome));
            }
            ExecutaRecusando([&] { altera->open(); });
            IdPagamentoGravado = campo("id_pagamento_fatura").toDouble();
        }
        // Runs before the commit, so an exception here also keeps the payment from being
        // committed.
        OnCommit(false);
        transaction.commit();
    } catch (...) {
        // Puts the row back into editing with its values, so the user can correct and save again.
        // novo_ is unchanged, and the second try takes the same branch.
        Q_Pagamento.edit();
        throw;
    }
    // Reached after a successful commit; from then on the cached changes count as applied and the
    // payment is no longer new.
    Q_Pagamento.commitUpdates();
    novo_ = false;
}

// Besides disabling, gives an edit box the button colour so it looks closed; enabling removes the
// style again.
void TF_IdentificacaoCreditoPagarDetalheTitulo::habilita(QWidget* caixa, bool habilitada)
{
    caixa->setEnabled(habilitada);
    if (auto* edit = qobject_cast<ui::DbEdit*>(caixa))
        edit->setStyleSheet(habilitada ? QString() : QStringLiteral("QLineEdit { background-color: palette(button); }"));
}

// Decides which boxes are open from two sources: Tag, set by the caller, and the company's
// parameters, read again on each showing because the credit may belong to another company.
void TF_IdentificacaoCreditoPagarDetalheTitulo::FormShow()
{
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    habilita(EdBruto, Tag == ComDetalhes);
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaCredito());
    Q_Parametros.open();
    // Without a parameter row permite answers false throughout, which shuts the accounts, their
    // buttons and the amounts of the four lines.
    const bool temParametros = !Q_Parametros.isEmpty();
    for (Linha& linha : Linhas) {
        // Builds the column name from the line's parameter: PAG_DESCONTO1 with "_PERMITE_VALOR"
        // reads PAG_DESCONTO1_PERMITE_VALOR, and 1 means allowed.
        const auto permite = [&](const char* sufixo) {
            return temParametros && Q_Parametros.fieldByName(linha.parametro + QLatin1String(sufixo)).asInteger() == 1;
        };
        if (!permite("_PERMITE_CONTA")) {
            habilita(linha.conta, false);
            linha.botao->setEnabled(false);
        } else if (Tag == ComDetalhes) {
            habilita(linha.conta, true);
            linha.botao->setEnabled(true);
        }
        // An amount opens when the parameter allows it and the mode is ComDetalhes; with Rapido it
        // stays shut even if allowed.
        if (!permite("_PERMITE_VALOR"))
            habilita(linha.valor, false);
        else
            habilita(linha.valor, Tag == ComDetalhes);
    }
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::closeEvent(QCloseEvent* event)
{
    bool segue = true;
    platform::guard(this, [&] {
        // False until the block reaches its end, so a failure in the exit handling or the
        // recalculation keeps the form open with the payment in it.
        segue = false;
        ExecutaOnExit();
        // Limited to a row being edited, because Atualiza_Valor would otherwise put a merely
        // viewed payment into editing on the way out.
        if (Q_Pagamento.state() == db::State::Edit)
            Atualiza_Valor();
        segue = true;
    });
    if (!segue) {
        event->ignore();
        return;
    }
    TF_DetailGrid2::closeEvent(event);
}
