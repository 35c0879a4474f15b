// The map's invitations to quote: a column's send button (a printed proposal through the preview,
// an e-mail with the proposal as PDF or spreadsheet, or an e-mail with the portal link),
// "Enviar Convites" for every open e-mail and web participant, and the company and buyer data
// whose values fill the e-mails' placeholders. E-mails only go to the notification dialog, which
// queues them.
#include "coluna_fornecedor.h"
#include "cotacao_compra.h"
#include "cotacao_compra_detalhe.h"
#include "framework/preview.h"
#include "instrucoes.h"
#include "notifications/notify.h"
#include "notifications/tamanho_arquivo.h"
#include "planilha_proposta.h"
#include "platform/errors.h"
#include "platform/gui/dialog_service.h"
#include "platform/gui/shell.h"
#include "proposta_cotacao.h"
#include "translation.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <optional>

namespace {

// The send types, as items of a column's send-type box.
enum TipoEnvio { Impresso = 0, EMail = 1, Web = 2 };

constexpr int kProcessoNotificacaoCompras = 2;

QString valor(const db::Query& q, const char* campo) { return q.fieldByName(QLatin1String(campo)).asString(); }

// The placeholders every invitation of a participant carries, in the order the e-mails expect.
void adicionaTags(TEntidade& entidade, TF_CotacaoCompraDetalhe& mapa, const ColunaFornecedor& coluna)
{
    const db::Query& processo = *mapa.MainTable;
    const db::Query& empresa = mapa.Q_EmpresaComprador;
    const db::Query& fornecedor = coluna.Q_Fornecedor;
    const std::pair<const char*, QString> tags[] = {
        {"<NUMERO_PROCESSO>", valor(processo, "PROCESSO_COMPRA")},
        {"<NUMERO_ORDEM_COMPRA>", valor(processo, "ORDEM_COMPRA")},
        {"<NOME_COMPRADOR>", valor(empresa, "NOME_COMPRADOR")},
        {"<E_MAIL_COMPRADOR>", valor(empresa, "E_MAIL_COMPRADOR")},
        {"<RAZAO_SOCIAL_EMPRESA>", valor(empresa, "RAZAO_SOCIAL_EMPRESA")},
        {"<ENDERECO_EMPRESA>", valor(empresa, "ENDERECO_EMPRESA")},
        {"<FONE_EMPRESA>", valor(empresa, "FONE_EMPRESA")},
        {"<RAZAO_SOCIAL_FORNECEDOR>", valor(fornecedor, "razao_social_fornecedor")},
        {"<NOME_VENDEDOR>", valor(fornecedor, "nome_vendedor")},
    };
    for (const auto& [variavel, texto] : tags)
        entidade.adicionarTag(QLatin1String(variavel), texto);
}

// "<LINK_COTACAO>": the supplier's own portal link for a web invitation when the company uses
// the portal (the process list asks the portal for it and reports a failure itself), else the
// company's quotation link. Nothing when the portal gave no link: the invitation is abandoned.
std::optional<QString> linkCotacao(TF_CotacaoCompraDetalhe& mapa, const ColunaFornecedor& coluna, int tipo)
{
    if (!mapa.utilizaProcessoWeb() || tipo != Web)
        return valor(mapa.Q_EmpresaComprador, "LINK_COTACAO_WEB");
    if (!F_CotacaoCompra)
        return std::nullopt;
    F_CotacaoCompra->LinkCotacaoWebFornecedor(valor(coluna.Q_Fornecedor, "id_cotacao_compra_fornecedor"));
    if (F_CotacaoCompra->URLcriptografado.isEmpty())
        return std::nullopt;
    return F_CotacaoCompra->URLcriptografado;
}

TEntidade destinatario(const ColunaFornecedor& coluna)
{
    return TEntidade(coluna.Q_Fornecedor.fieldByName(QStringLiteral("id_entidade")).asFloat());
}

// The notification dialog for the invited suppliers, with the proposal file for everybody when
// there is one and the company's invitation texts; true when it queued the e-mails.
bool EnviaNotificacoes(TF_CotacaoCompraDetalhe& mapa, const ListaEntidades& entidades, const QString& caminho)
{
    if (entidades.isEmpty()) {
        platform::showMessage(Cotacao::tr("ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s)."), platform::MessageIcon::Warning);
        return false;
    }
    TF_Notify dialogo(&mapa);
    dialogo.gerenciarNotificacoes(kProcessoNotificacaoCompras, QStringLiteral("KOLMO_MAT.PROCESSO_COMPRA"), entidades,
                                  mapa.MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(), true);
    if (!caminho.isEmpty())
        dialogo.adicionarAnexo({QFileInfo(caminho).fileName(), caminho, getTamanhoArquivoFormatado(caminho), 0}, 0);
    const db::Query& empresa = mapa.Q_EmpresaComprador;
    if (empresa.isActive() && !empresa.isEmpty()) {
        const bool portal = mapa.utilizaProcessoWeb();
        if (portal || empresa.fieldByName(QStringLiteral("ID_AUTO_TEXTO_COTACAO")).asFloat() > 0) {
            dialogo.edtAssunto->setText(valor(empresa, portal ? "ASSUNTO_AT_PROCESSO_WEB" : "ASSUNTO_AT_COTACAO"));
            const QString mensagem = valor(empresa, portal ? "MENSAGEM_AT_PROCESSO_WEB" : "MENSAGEM_AT_COTACAO");
            if (!mensagem.isEmpty())
                dialogo.meMensagens->appendPlainText(mensagem);
        }
    }
    return platform::dialogs().exec(dialogo) == QDialog::Accepted;
}

// The printed proposal: shown in the preview, from which the buyer prints it; the supplier is
// then known to take printed forms.
void ImprimeProposta(TF_CotacaoCompraDetalhe& mapa, const ColunaFornecedor& coluna)
{
    const auto dados = DadosProposta(coluna.Q_Fornecedor.fieldByName(QStringLiteral("id_cotacao_compra_fornecedor")).asFloat());
    RelatorioProposta proposta(*dados);
    TF_Preview preview(&mapa);
    preview.Execute(proposta);
    const auto formaEnvio = InstrucaoCotacao(QStringLiteral("convite/forma_envio_fornecedor"));
    formaEnvio->paramByName(QStringLiteral("tipo")).setAsString(QStringLiteral("F"));
    formaEnvio->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(coluna.Q_Fornecedor.fieldByName(QStringLiteral("codigo_fornecedor")).asFloat());
    formaEnvio->execSql();
}

// The proposal file of an e-mail invitation, "COTACAO.XLS" or "COTACAO.PDF", in a folder of its
// own inside the program's private temporary folder; the folder goes when the invitation ends.
QString GravaArquivoProposta(const QTemporaryDir& pasta, const ColunaFornecedor& coluna)
{
    if (!pasta.isValid())
        throw platform::Error(pasta.errorString());
    const bool planilha = coluna.cmbFormatoAnexo->currentIndex() != 0;
    const QString caminho = pasta.filePath(planilha ? QStringLiteral("COTACAO.XLS") : QStringLiteral("COTACAO.PDF"));
    const auto dados = DadosProposta(coluna.Q_Fornecedor.fieldByName(QStringLiteral("id_cotacao_compra_fornecedor")).asFloat());
    if (planilha)
        GravaPlanilhaProposta(*dados, caminho);
    else
        RelatorioProposta(*dados).gravaPdf(caminho);
    return caminho;
}

}  // namespace

void TF_CotacaoCompraDetalhe::AbreDadosEmpresa()
{
    Q_EmpresaComprador.close();
    Q_EmpresaComprador.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    Q_EmpresaComprador.open();
}

// A participant is marked as invited only once its invitation went: the printed form was shown,
// or the notification dialog queued the e-mail (leaving it with "&Sair" marks nothing).
void TF_CotacaoCompraDetalhe::EnviarProposta(int k)
{
    ColunaFornecedor& c = *coluna(k);
    salvaMaterial();
    const int tipo = c.ComboProposta->currentIndex();
    if (tipo == Impresso) {
        ImprimeProposta(*this, c);
    } else {
        TEntidade entidade = destinatario(c);
        std::optional<QTemporaryDir> pasta;
        QString caminho;
        if (tipo == EMail) {
            pasta.emplace(platform::privateTemporaryFolder() + QStringLiteral("/convite-XXXXXX"));
            caminho = GravaArquivoProposta(*pasta, c);
            entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QFileInfo(caminho).fileName());
        }
        const std::optional<QString> link = linkCotacao(*this, c, tipo);
        if (!link)
            return;
        entidade.adicionarTag(QStringLiteral("<LINK_COTACAO>"), *link);
        adicionaTags(entidade, *this, c);
        if (!EnviaNotificacoes(*this, {entidade}, caminho))
            return;
    }
    c.marcaPropostaEnviada();
}

// Every open participant invited by e-mail or through the portal, without attachments; the
// participants are read again afterwards. Nobody is marked as invited by this.
void TF_CotacaoCompraDetalhe::B_EnviarConvitesClick()
{
    salvaMaterial();
    AtualizaDadosFornecedor(0);
    ListaEntidades entidades;
    for (int k = 1; k <= FUltimoIndiceFornecedorCriado; ++k) {
        const ColunaFornecedor& c = *coluna(k);
        const int tipo = c.ComboProposta->currentIndex();
        if (!c.temParticipante() || (tipo != EMail && tipo != Web) || c.Q_Fornecedor.fieldByName(QStringLiteral("encerrada")).asInteger() != 0)
            continue;
        TEntidade entidade = destinatario(c);
        adicionaTags(entidade, *this, c);
        const std::optional<QString> link = linkCotacao(*this, c, tipo);
        if (!link)
            return;
        entidade.adicionarTag(QStringLiteral("<LINK_COTACAO>"), *link);
        entidades << entidade;
    }
    EnviaNotificacoes(*this, entidades, QString());
    OpenQueryFornecedor();
}
