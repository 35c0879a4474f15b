/*
 * Sends the purchase orders of one process to their suppliers, on paper through a preview or as
 * queued e-mails with the order as a PDF. abre() must run first: it loads the order list, the
 * senders and the request attachments, and keeps the process and company for later steps. Sending
 * splits the ticked rows into two groups, each with its own key list from which the report query
 * reads. E-mails go first, one transaction per order, then the printed orders together. Both ways
 * mark an order as sent through marcaEnviada(), inside a transaction that the caller holds.
 */
#include "cotacao_compra_enviar_ordem_compra.h"

#include "framework/preview.h"
#include "instrucoes.h"
#include "notifications/emails_entidade.h"
#include "notifications/fila_notificacoes.h"
#include "notifications/tamanho_arquivo.h"
#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/transaction.h"
#include "platform/display_format.h"
#include "platform/errors.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/gui/shell.h"
#include "platform/widgets/db_grid.h"
#include "module/datamodule_library.h"
#include "recusa.h"
#include "relatorio_ordem_compra.h"
#include "routines/rotinas.h"
#include "translation.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace {

// Numbers of the two key lists. They must differ, since both lists are filled in the same pass and
// the report query picks its orders by this number.
constexpr int kChaveImpressas = 1;
constexpr int kChaveEmails = 2;
// 1024 * 1024 bytes, the factor that turns the company's attachment limit into bytes.
constexpr qint64 kMegabyte = 1048576;
const QString kArquivoOrdem = QStringLiteral("ORDEM_COMPRA.PDF");

QString texto(const db::Query& q, const char* campo) { return q.fieldByName(QLatin1String(campo)).asString(); }
double numero(const db::Query& q, const char* campo) { return q.fieldByName(QLatin1String(campo)).asFloat(); }

// The files of one e-mail: each in a private folder of its own, so that two documents with one
// name never overwrite each other; the folders go when the e-mail was queued.
class PastasAnexos {
public:
    // Creates a new folder per call and returns the path for the file in it; the file itself is
    // written by the caller. QTemporaryDir deletes its folder when destroyed, so each one is kept
    // in pastas_ and a returned path is good only as long as this object lives.
    QString arquivo(const QString& nome)
    {
        auto pasta = std::make_unique<QTemporaryDir>(platform::privateTemporaryFolder() + QStringLiteral("/ordem-XXXXXX"));
        if (!pasta->isValid())
            throw platform::Error(pasta->errorString());
        const QString caminho = platform::pathInFolder(pasta->path(), nome, QStringLiteral("anexo"));
        pastas_.push_back(std::move(pasta));
        return caminho;
    }

private:
    std::vector<std::unique_ptr<QTemporaryDir>> pastas_;
};

void grava(const QString& caminho, const QByteArray& conteudo)
{
    // A partial write fails like a file that cannot be opened, so a cut-off attachment is not sent
    // along. The error names the path.
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size())
        throw platform::Error(caminho + QStringLiteral(": ") + arquivo.errorString());
}

// The printed order's rows: the orders of a key list, or only one of them.
std::unique_ptr<db::Query> DadosOrdens(int chave, double sequencial)
{
    // The key list must be filled before the call. A `sequencial` of 0 takes the whole list, as
    // imprime() does; an order's own number narrows it to that order, as enviaEmail() does. The
    // query comes back open and belongs to the caller.
    auto dados = InstrucaoCotacao(QStringLiteral("enviar_ordem/relatorio"));
    dados->paramByName(QStringLiteral("chave")).setAsInteger(chave);
    dados->paramByName(QStringLiteral("sequencial")).setAsFloat(sequencial);
    dados->open();
    return dados;
}

}  // namespace

// A ticked row of the order list.
struct TF_CotacaoCompraEnviarOrdemCompra::Ordem {
    double ano;
    double numero;
    // The value put into the key list, and the one that narrows the report to this order.
    double sequencial;
    // The number of sendings as the list showed it. marcaEnviada() passes it back to the server
    // along with the order's key.
    double envios;
    double idEntidade;
    QString ordemCompra;
    QString razaoSocial;
    QString vendedor;
};

TF_CotacaoCompraEnviarOrdemCompra::TF_CotacaoCompraEnviarOrdemCompra(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_CotacaoCompraEnviarOrdemCompra"));
    Q_Fornecedor.setParent(this);
    Q_Fornecedor.setObjectName(QStringLiteral("Q_Fornecedor"));
    Q_Fornecedor.setSql(SqlCotacao(QStringLiteral("enviar_ordem/fornecedores")));
    // Ticks and send types are the buyer's choice for this sending only: never written back.
    Q_Fornecedor.setCachedUpdates(true);
    Q_Anexos.setSql(SqlCotacao(QStringLiteral("enviar_ordem/anexos")));
    Q_EmpresaComprador.setSql(SqlCotacao(QStringLiteral("convite/empresa_comprador")));

    B_Enviar = Panel_ToolBar->insertSpeedButtonBefore(B_Sair, QStringLiteral("B_Enviar"), QStyle::SP_DialogApplyButton);
    B_SelecionarTodos = Panel_ToolBar->insertSpeedButtonBefore(B_Sair, QStringLiteral("B_SelecionarTodos"), QStyle::SP_DialogYesButton);
    connect(B_Enviar, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraEnviarOrdemCompra::B_EnviarClick));
    connect(B_SelecionarTodos, &QToolButton::clicked, this,
            platform::guarded(this, &TF_CotacaoCompraEnviarOrdemCompra::B_SelecionarTodosClick));
    // The shortcuts click the buttons instead of calling the slots, so they take the same guarded
    // route and do nothing while a button is disabled. addActions() is what makes them work in
    // this window, as no menu holds them.
    Enviar1 = new QAction(this);
    Enviar1->setObjectName(QStringLiteral("Enviar1"));
    Enviar1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(Enviar1, &QAction::triggered, B_Enviar, &QToolButton::click);
    SelecionarTodos1 = new QAction(this);
    SelecionarTodos1->setObjectName(QStringLiteral("SelecionarTodos1"));
    SelecionarTodos1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(SelecionarTodos1, &QAction::triggered, B_SelecionarTodos, &QToolButton::click);
    addActions({Enviar1, SelecionarTodos1});

    cmbRemetente = new QComboBox(Panel_Client);
    cmbRemetente->setObjectName(QStringLiteral("cmbRemetente"));
    lblRemetente_ = new QLabel(Panel_Client);
    lblRemetente_->setBuddy(cmbRemetente);
    auto* remetente = new QHBoxLayout;
    remetente->addWidget(lblRemetente_);
    remetente->addWidget(cmbRemetente, 1);
    clientLayout()->addLayout(remetente);

    grdFornecedor = new ui::DbGrid(Panel_Client);
    grdFornecedor->setObjectName(QStringLiteral("grdFornecedor"));
    grdFornecedor->setQuery(&Q_Fornecedor);
    grdFornecedor->setFitColumnsToWidth(true);
    grdFornecedor->addColumn({.name = QStringLiteral("grdFornecedorCODIGO_FORNECEDOR"), .fieldName = QStringLiteral("CODIGO_FORNECEDOR"),
                              .width = 60, .readOnly = true, .keepWhole = true});
    grdFornecedor->addColumn({.name = QStringLiteral("grdFornecedorRAZAO_SOCIAL_FORNECEDOR"),
                              .fieldName = QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), .width = 260, .readOnly = true});
    // B_EnviarClick() compares the stored value with "Impresso" letter for letter; if that entry
    // is reworded here alone, its orders would go by e-mail.
    grdFornecedor->addColumn({.name = QStringLiteral("grdFornecedorFORMA_ENVIO"), .fieldName = QStringLiteral("FORMA_ENVIO"), .width = 100,
                              .pickList = {QStringLiteral("Impresso"), QStringLiteral("E-Mail"), QStringLiteral("Web")}});
    grdFornecedor->addColumn({.name = QStringLiteral("grdFornecedorENVIAR_ORDEM"), .fieldName = QStringLiteral("ENVIAR_ORDEM"), .width = 50,
                              .checkBox = true, .postOnCheck = true});
    grdFornecedor->setMinimumHeight(160);
    clientLayout()->addWidget(grdFornecedor, 1);
    retranslate();
    resize(560, 300);
}

void TF_CotacaoCompraEnviarOrdemCompra::retranslate()
{
    // The base runs first so that the texts set here prevail. The two actions copy their text from
    // the buttons and therefore come after them.
    TF_Single_Form5::retranslate();
    setWindowTitle(Cotacao::tr("Enviar Orden(s) de Compra"));
    B_Enviar->setText(Cotacao::tr("&Enviar"));
    B_Enviar->setToolTip(Cotacao::tr("Enviar a(s) orden(s) de compra"));
    B_SelecionarTodos->setText(Cotacao::tr("Se&lecionar Todos"));
    B_SelecionarTodos->setToolTip(Cotacao::tr("Selecionar todos os fornecedores"));
    B_Sair->setText(Cotacao::tr("&Sair"));
    B_Sair->setToolTip(Cotacao::tr("Fechar a tela"));
    Enviar1->setText(B_Enviar->text());
    SelecionarTodos1->setText(B_SelecionarTodos->text());
    lblRemetente_->setText(Cotacao::tr("Remetente"));
    const std::pair<const char*, const char*> titulos[] = {
        {"grdFornecedorCODIGO_FORNECEDOR", QT_TRANSLATE_NOOP("Cotacao", "Código")},
        {"grdFornecedorRAZAO_SOCIAL_FORNECEDOR", QT_TRANSLATE_NOOP("Cotacao", "Fornecedor")},
        {"grdFornecedorFORMA_ENVIO", QT_TRANSLATE_NOOP("Cotacao", "Formato Envio")},
        {"grdFornecedorENVIAR_ORDEM", QT_TRANSLATE_NOOP("Cotacao", "Enviar")}};
    for (const auto& [coluna, titulo] : titulos)
        grdFornecedor->setColumnCaption(grdFornecedor->findColumn(QLatin1String(coluna)), Cotacao::tr(titulo));
}

void TF_CotacaoCompraEnviarOrdemCompra::abre(double anoProcesso, double numeroProcesso, const QString& processoCompra,
                                             double codigoEmpresa)
{
    // Kept for the sending: the process text fills a tag of the e-mail, the process number appears
    // in the size warning, and the company selects the settings and the buyer's data.
    anoProcesso_ = anoProcesso;
    numeroProcesso_ = numeroProcesso;
    processoCompra_ = processoCompra;
    codigoEmpresa_ = codigoEmpresa;
    // Closing first lets the same window be opened for another process: the new parameters take
    // effect with the next open().
    Q_Fornecedor.close();
    Q_Fornecedor.paramByName(QStringLiteral("ano_processo")).setAsFloat(anoProcesso);
    Q_Fornecedor.paramByName(QStringLiteral("numero_processo")).setAsFloat(numeroProcesso);
    Q_Fornecedor.open();
    cmbRemetente->clear();
    cmbRemetente->addItems(RemetentesNotificacao(2));
    // Preselects the first sender. With an empty list nothing is selected and the text stays
    // empty, which enviaEmail() refuses.
    cmbRemetente->setCurrentIndex(0);
    Q_Anexos.close();
    Q_Anexos.paramByName(QStringLiteral("ano_processo")).setAsFloat(anoProcesso);
    Q_Anexos.paramByName(QStringLiteral("numero_processo")).setAsFloat(numeroProcesso);
    Q_Anexos.open();
}

void TF_CotacaoCompraEnviarOrdemCompra::B_SelecionarTodosClick()
{
    // Settles an open edit before the walk. Every row is ticked, whatever its send type, and the
    // ticks stay in the query's cache. The final first() brings the grid back to the top.
    Q_Fornecedor.checkBrowseMode();
    for (Q_Fornecedor.first(); !Q_Fornecedor.eof(); Q_Fornecedor.next()) {
        Q_Fornecedor.edit();
        Q_Fornecedor.fieldByName(QStringLiteral("ENVIAR_ORDEM")).setValue(1);
        Q_Fornecedor.post();
    }
    Q_Fornecedor.first();
}

void TF_CotacaoCompraEnviarOrdemCompra::B_EnviarClick()
{
    Q_Fornecedor.checkBrowseMode();
    // Both key lists are emptied before each sending; keys left from an earlier one would
    // otherwise be printed again with the new orders.
    LimpaClausulaIn(kChaveImpressas);
    LimpaClausulaIn(kChaveEmails);
    QList<Ordem> impressas;
    QList<Ordem> emails;
    for (Q_Fornecedor.first(); !Q_Fornecedor.eof(); Q_Fornecedor.next()) {
        if (numero(Q_Fornecedor, "ENVIAR_ORDEM") != 1)
            continue;
        // The row is copied because the query moves on, while the orders are handled after the
        // loop.
        const Ordem ordem{numero(Q_Fornecedor, "ANO_ORDEM_COMPRA"), numero(Q_Fornecedor, "NUMERO_ORDEM_COMPRA"),
                          numero(Q_Fornecedor, "SEQUENCIAL_ORDEM_COMPRA"), numero(Q_Fornecedor, "QUANTIDADE_ENVIOS"),
                          numero(Q_Fornecedor, "ID_ENTIDADE"), texto(Q_Fornecedor, "ORDEM_COMPRA_FORNECEDOR"),
                          texto(Q_Fornecedor, "RAZAO_SOCIAL_FORNECEDOR"), texto(Q_Fornecedor, "NOME_VENDEDOR")};
        // Only "Impresso" prints; every other way ("E-mail", "E-Mail", "Web") goes by e-mail.
        const bool impressa = texto(Q_Fornecedor, "FORMA_ENVIO") == QLatin1String("Impresso");
        // The key list and the local list must receive the same orders: the first feeds the
        // report, the second drives the marking. Ticked orders 10 "Impresso", 11 "Web" and 12
        // "E-Mail" give 10 in list 1, and 11 and 12 in list 2.
        InsereClausulaIn(impressa ? kChaveImpressas : kChaveEmails, ordem.sequencial);
        (impressa ? impressas : emails) << ordem;
    }
    if (impressas.isEmpty() && emails.isEmpty())
        RecusaCotacao(Cotacao::tr("É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !"));
    // One question covers all e-mails; answering no drops them but still lets the printed orders
    // go. A refusal inside enviaEmail() leaves this method, so the remaining e-mails and the
    // printing do not happen, while e-mails already committed stay queued.
    if (!emails.isEmpty()) {
        if (!platform::askYesNo(Cotacao::tr("Deseja enviar o E-Mail para todos os fornecedores selecionados ?")))
            emails.clear();
        for (const Ordem& ordem : emails)
            enviaEmail(ordem);
    }
    if (!impressas.isEmpty())
        imprime(impressas);
}

void TF_CotacaoCompraEnviarOrdemCompra::marcaEnviada(const Ordem& ordem)
{
    // Needs a transaction opened by the caller: an exception from here passes through it before
    // its commit(), which undoes the marks made in it so far.
    const auto marca = InstrucaoCotacao(QStringLiteral("enviar_ordem/marca_enviada"));
    marca->paramByName(QStringLiteral("ano_ordem_compra")).setAsFloat(ordem.ano);
    marca->paramByName(QStringLiteral("numero_ordem_compra")).setAsFloat(ordem.numero);
    marca->paramByName(QStringLiteral("quantidade_envios")).setAsFloat(ordem.envios);
    try {
        marca->execSql();
    } catch (const db::DatabaseError& erro) {
        // The order changed under the list (sent by another buyer, no longer approved, gone).
        if (erro.parts().detail.startsWith(QLatin1String("ORDEM_COMPRA_")))
            RecusaCotacao(erro.parts().primary);
        throw;
    }
}

// The printed orders go together to the preview, marked as sent first (all or none).
void TF_CotacaoCompraEnviarOrdemCompra::imprime(const QList<Ordem>& ordens)
{
    // The rows are read before the marking, and with none to print nothing is marked.
    const auto dados = DadosOrdens(kChaveImpressas, 0);
    if (dados->isEmpty())
        return;
    {
        // The inner block ends the transaction before the preview opens, so it is not held while
        // the user looks at the pages. If one order is refused, none is marked and no preview
        // appears.
        db::Transaction transacao(dados->connection());
        for (const Ordem& ordem : ordens)
            marcaEnviada(ordem);
        transacao.commit();
    }
    RelatorioOrdemCompra relatorio(*dados, logotipo(), espanhol());
    TF_Preview preview(this);
    preview.Execute(relatorio);
}

void TF_CotacaoCompraEnviarOrdemCompra::abreDadosEmpresa()
{
    // Run for every e-mail, with the company given to abre(); the tags are filled from the row it
    // leaves open.
    Q_EmpresaComprador.close();
    Q_EmpresaComprador.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigoEmpresa_);
    Q_EmpresaComprador.open();
}

bool TF_CotacaoCompraEnviarOrdemCompra::espanhol()
{
    constexpr int kEspanhol = 2;
    // Without the library module the answer is no, and the report is built as not Spanish.
    return DataModule_Library && DataModule_Library->siLangDispatcher_Main.activeLanguage() == kEspanhol;
}

const std::optional<QImage>& TF_CotacaoCompraEnviarOrdemCompra::logotipo()
{
    // Two levels of optional: the outer one tells whether the logo was already looked up, the
    // inner one whether there is a logo. A missing logo is thus remembered too, and the lookup
    // runs once for this window, however many orders are sent.
    if (!logotipo_)
        logotipo_ = LogotipoEmpresa();
    return *logotipo_;
}

// One supplier's e-mail: refusals of the company's settings stop the whole sending; the order
// is marked as sent only in the transaction that queues its e-mail.
void TF_CotacaoCompraEnviarOrdemCompra::enviaEmail(const Ordem& ordem)
{
    const auto dadosEmail = InstrucaoCotacao(QStringLiteral("enviar_ordem/dados_email"));
    dadosEmail->paramByName(QStringLiteral("ano_ordem_compra")).setAsFloat(ordem.ano);
    dadosEmail->paramByName(QStringLiteral("numero_ordem_compra")).setAsFloat(ordem.numero);
    dadosEmail->open();
    // No row means that some setting is missing. The second query only finds out which, to give a
    // precise message; the general refusal at the end covers a company with no row as well as one
    // where neither cause applies.
    if (dadosEmail->isEmpty()) {
        const auto causa = InstrucaoCotacao(QStringLiteral("enviar_ordem/auto_texto_empresa"));
        causa->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigoEmpresa_);
        causa->open();
        if (!causa->isEmpty() && numero(*causa, "ID_AUTO_TEXTO_ORDEM_COMPRA") == 0)
            RecusaCotacao(Cotacao::tr("ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. Por favor verifique."));
        if (!causa->isEmpty() && numero(*causa, "DO_PROCESSO") == 0)
            RecusaCotacao(Cotacao::tr("ATENÇÃO! Não foi encontrado o cadastro de Processo de Notificação. Por favor verifique."));
        RecusaCotacao(Cotacao::tr("ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa."),
                      platform::MessageIcon::Warning);
    }
    const QString remetente = cmbRemetente->currentText().trimmed();
    if (remetente.isEmpty())
        RecusaCotacao(Cotacao::tr("ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique."));
    // A row may be found and still carry no text id, so this is checked apart from the empty
    // result above.
    if (numero(*dadosEmail, "ID_AUTO_TEXTO_ORDEM_COMPRA") <= 0)
        RecusaCotacao(Cotacao::tr("ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por favor verifique."));

    // Must live until the notification has been queued, because the attachment list holds paths
    // into these folders. They are removed on every way out, including refusals and errors.
    PastasAnexos pastas;
    const QString pdf = pastas.arquivo(kArquivoOrdem);
    // The list of e-mail orders holds all those ticked, so the order's own number is needed to
    // keep other suppliers' orders out of this PDF. The temporary query lives until the end of the
    // statement, long enough for gravaPdf().
    RelatorioOrdemCompra(*DadosOrdens(kChaveEmails, ordem.sequencial), logotipo(), espanhol()).gravaPdf(pdf);

    // Must come before the tags, which read the buyer and company texts from this query.
    abreDadosEmpresa();
    TEntidade entidade(ordem.idEntidade);
    const std::pair<const char*, QString> tags[] = {
        {"<LISTA_ANEXO>", kArquivoOrdem},
        {"<NUMERO_PROCESSO>", processoCompra_},
        {"<NUMERO_ORDEM_COMPRA>", ordem.ordemCompra},
        {"<LINK_COTACAO>", texto(Q_EmpresaComprador, "LINK_COTACAO_WEB")},
        {"<NOME_COMPRADOR>", texto(Q_EmpresaComprador, "NOME_COMPRADOR")},
        {"<E_MAIL_COMPRADOR>", texto(Q_EmpresaComprador, "E_MAIL_COMPRADOR")},
        {"<RAZAO_SOCIAL_EMPRESA>", texto(Q_EmpresaComprador, "RAZAO_SOCIAL_EMPRESA")},
        {"<ENDERECO_EMPRESA>", texto(Q_EmpresaComprador, "ENDERECO_EMPRESA")},
        {"<FONE_EMPRESA>", texto(Q_EmpresaComprador, "FONE_EMPRESA")},
        {"<RAZAO_SOCIAL_FORNECEDOR>", ordem.razaoSocial},
        {"<NOME_VENDEDOR>", ordem.vendedor},
    };
    for (const auto& [variavel, valor] : tags)
        entidade.adicionarTag(QLatin1String(variavel), valor);

    const auto enderecos = InstrucaoCotacao(QStringLiteral("enviar_ordem/enderecos_compras"));
    enderecos->paramByName(QStringLiteral("id_entidade")).setAsFloat(ordem.idEntidade);
    enderecos->open();

    TNotificacoes notificacao;
    // The order's id as plain digits; together with the table name below it ties the notification
    // to its order.
    notificacao.chave = QString::number(numero(*dadosEmail, "ID_ORDEM_COMPRA"), 'f', 0);
    notificacao.tabela = QStringLiteral("KOLMO_MAT.ORDEM_COMPRA");
    notificacao.remetente = remetente;
    notificacao.destinatario = texto(*enderecos, "EMAILS");
    notificacao.assunto = texto(*dadosEmail, "ASSUNTO");
    notificacao.mensagem = texto(*dadosEmail, "MENSAGEM");
    notificacao.nome = texto(*dadosEmail, "RAZAO_SOCIAL");
    notificacao.codigoEmpresa = numero(*dadosEmail, "CODIGO_EMPRESA");
    notificacao.idProcesso = static_cast<int>(numero(*dadosEmail, "ID_PROCESSO_NOTIFICACAO"));

    // Files over the company's limit stay out and are named in one warning.
    const double limiteMb = numero(*dadosEmail, "TAMANHO_MAXIMO_ANEXO");
    // The limit itself still fits: with 2.5 MB, a file of 2621440 bytes is attached and one of
    // 2621441 is not. A limit of 0 lets only empty files through.
    const auto cabe = [limiteMb](qint64 bytes) { return static_cast<double>(bytes) <= limiteMb * kMegabyte; };
    QStringList foraDoLimite;
    // Measured on the finished file, since the size is known only after the report has been
    // written.
    const qint64 tamanhoPdf = TamanhoArquivoBytes(pdf);
    if (cabe(tamanhoPdf))
        notificacao.ListaAnexos << TAnexo{kArquivoOrdem, pdf, tamanhoFormatado(tamanhoPdf), 0};
    else
        foraDoLimite << Cotacao::tr("Arquivo: ") + kArquivoOrdem + Cotacao::tr(" Processo: ") + QString::number(numeroProcesso_, 'f', 0);
    // The attachments belong to the process, so the same list is walked from the start again for
    // each supplier's e-mail.
    for (Q_Anexos.first(); !Q_Anexos.eof(); Q_Anexos.next()) {
        const QString nome = texto(Q_Anexos, "NOME_ARQUIVO");
        const qint64 tamanho = Q_Anexos.fieldByName(QStringLiteral("TAMANHO")).asInteger();
        if (!cabe(tamanho)) {
            foraDoLimite << Cotacao::tr("Arquivo: ") + nome + Cotacao::tr(" Solicitação: ") + texto(Q_Anexos, "ANO_SOLICITACAO")
                                + QLatin1Char('/') + texto(Q_Anexos, "NUMERO_SOLICITACAO");
            continue;
        }
        // The content is fetched one file at a time and only after the size test on the listed
        // TAMANHO, so a file that stays out is never loaded.
        const auto conteudo = InstrucaoCotacao(QStringLiteral("enviar_ordem/anexo_conteudo"));
        conteudo->paramByName(QStringLiteral("id_solicitacao_compra_anexos")).setValue(Q_Anexos.fieldByName(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS")).value());
        conteudo->open();
        const QString caminho = pastas.arquivo(nome);
        grava(caminho, conteudo->field(0).asBlob());
        notificacao.ListaAnexos << TAnexo{nome, caminho, tamanhoFormatado(tamanho), 0};
        // The same tag already received the order's file name; each attached document adds its own
        // name to it.
        entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), nome);
    }
    // Assigned after the loop, once the names of the attached documents are among the tags.
    notificacao.Entidade = entidade;
    // Shown before the transaction starts, so that no transaction waits for the user to close the
    // message. The e-mail is still sent, without the files named.
    if (!foraDoLimite.isEmpty())
        platform::showMessage(Cotacao::tr("ATENÇÃO: Cada arquivo anexado deverá ter no máximo ") + platform::formatFloat(QStringLiteral("0.##"), limiteMb)
                                  + Cotacao::tr(" Mb.") + QLatin1Char('\n') + Cotacao::tr("Os Arquivos abaixo não serão anexados.")
                                  + QLatin1Char('\n') + foraDoLimite.join(QStringLiteral(", ")),
                              platform::MessageIcon::Warning);

    db::Transaction transacao(Q_Fornecedor.connection());
    // Marked before queuing: an order refused by the server leaves here and no e-mail is generated
    // for it.
    marcaEnviada(ordem);
    // Unlike the refusals above, a failed queuing returns normally after its message, so
    // B_EnviarClick() goes on with the next order.
    if (!enfileiraNotificacoes({notificacao}).todasGeradas()) {
        platform::showMessage(Cotacao::tr("ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente."),
                              platform::MessageIcon::Error);
        return;  // neither the e-mail nor the mark: the transaction rolls back
    }
    transacao.commit();
}
