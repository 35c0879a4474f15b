/*
 * Stores notifications and their attachments in the database, each notification in a transaction
 * of its own. enfileiraNotificacoes has the tags filled in on a copy, then has the copy written
 * together with its files. An ordinary failure is shown, counted and confined to its notification,
 * while a SilentAbort ends the whole run. The attachment names put into the text and the files
 * stored come from the same filter, so they agree.
 */
#include "fila_notificacoes.h"

#include "instrucoes_notificacao.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/errors.h"
#include "platform/gui/dialog_service.h"
#include "routines/rotinas.h"
#include "substituicao_tags.h"
#include "translation.h"

#include <QFile>
#include <stdexcept>

namespace {

const QString kListaAnexo = QStringLiteral("<LISTA_ANEXO>");

// A file that cannot be stored: its own message, apart from the e-mail's.
class FalhaAnexo : public std::runtime_error {
public:
    // The base class receives the text as UTF-8 for what(); texto() returns the QString unchanged.
    explicit FalhaAnexo(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
    const QString& texto() const { return texto_; }

private:
    QString texto_;
};

QByteArray conteudo(const TAnexo& anexo)
{
    QFile arquivo(anexo.caminhoArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw platform::Error(anexo.caminhoArquivo + QStringLiteral(": ") + arquivo.errorString());
    QByteArray bytes = arquivo.readAll();
    // readAll() does not report a failure itself, so the error state is checked before the bytes
    // are used; otherwise a truncated file could be stored.
    if (arquivo.error() != QFileDevice::NoError)
        throw platform::Error(anexo.caminhoArquivo + QStringLiteral(": ") + arquivo.errorString());
    return bytes;
}

void gravaAnexo(double idNotificacao, const TAnexo& anexo)
{
    try {
        const auto insere = InstrucaoNotificacao(QStringLiteral("anexo_insere"));
        insere->paramByName(QStringLiteral("id_notificacao")).setAsFloat(idNotificacao);
        insere->paramByName(QStringLiteral("anexo")).setAsBlob(conteudo(anexo));
        insere->paramByName(QStringLiteral("nome_arquivo")).setAsString(anexo.nomeArquivo);
        insere->execSql();
    } catch (const platform::SilentAbort&) {
        // Passed on untouched: wrapped in FalhaAnexo, it would be shown to the user as an
        // attachment error and the run would continue.
        throw;
    } catch (const std::exception& erro) {
        throw FalhaAnexo(platform::messageOf(erro));
    }
}

void grava(const TNotificacoes& n)
{
    const QList<TAnexo> anexos = anexosDaNotificacao(n);
    const auto insere = InstrucaoNotificacao(QStringLiteral("notificacao_insere"));
    db::Transaction transacao(insere->connection());
    // Drawn before the insert because the notification's row and each attachment's row carry the
    // same id.
    const double id = ProximoSequencial(QStringLiteral("KOLMO.SQ_NOTIFICACAO"));
    insere->paramByName(QStringLiteral("id_notificacao")).setAsFloat(id);
    insere->paramByName(QStringLiteral("id_processo_notificacao")).setAsInteger(n.idProcesso);
    insere->paramByName(QStringLiteral("remetente")).setAsString(n.remetente);
    insere->paramByName(QStringLiteral("destinatario")).setAsString(n.destinatario);
    insere->paramByName(QStringLiteral("assunto")).setAsString(n.assunto);
    insere->paramByName(QStringLiteral("mensagem")).setAsString(n.mensagem);
    insere->paramByName(QStringLiteral("tabela")).setAsString(n.tabela);
    insere->paramByName(QStringLiteral("chave")).setAsString(n.chave);
    insere->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(n.codigoEmpresa);
    insere->execSql();
    // Still inside the transaction: an attachment that fails leaves by exception and skips the
    // commit for the notification as well.
    for (const TAnexo& anexo : anexos)
        gravaAnexo(id, anexo);
    transacao.commit();
}

}  // namespace

QList<TAnexo> anexosDaNotificacao(const TNotificacoes& n)
{
    QList<TAnexo> anexos;
    for (const TAnexo& anexo : n.ListaAnexos) {
        // An attachment with entity 0 goes to every entity. For entity 7, those marked 0 or 7 are
        // taken and one marked 9 is left out.
        if (anexo.idEntidade == 0 || anexo.idEntidade == n.Entidade.idEntidade)
            anexos << anexo;
    }
    return anexos;
}

TNotificacoes notificacaoPreenchida(const TNotificacoes& notificacao)
{
    // Works on a copy, so the caller's notification keeps its unfilled tags.
    TNotificacoes n = notificacao;
    QStringList nomes;
    for (const TAnexo& anexo : anexosDaNotificacao(n))
        nomes << anexo.nomeArquivo;
    for (TTag& tag : n.Entidade.ListaTags) {
        // Only the first such tag gets the list, for example "a.pdf; b.pdf", or an empty text
        // without attachments. It must be set before the substitutions below, which read the tag
        // values.
        if (tag.variavel.compare(kListaAnexo, Qt::CaseInsensitive) == 0) {
            tag.valor = nomes.join(QStringLiteral("; "));
            break;
        }
    }
    n.assunto = SubstituiVariavelMensagem(n.Entidade.ListaTags, n.assunto);
    n.mensagem = SubstituiVariavelMensagem(n.Entidade.ListaTags, n.mensagem);
    return n;
}

ResultadoFila enfileiraNotificacoes(const ListaNotificacoes& notificacoes)
{
    ResultadoFila resultado;
    for (const TNotificacoes& notificacao : notificacoes) {
        try {
            grava(notificacaoPreenchida(notificacao));
            // Reached only once grava has committed.
            ++resultado.geradas;
        } catch (const platform::SilentAbort&) {
            // Leaves without a result; notifications committed earlier in the loop stay stored.
            throw;
        } catch (const FalhaAnexo& erro) {
            // FalhaAnexo derives from std::exception, so its handler must stand before the general
            // one to give attachments their own message.
            ++resultado.falhas;
            platform::showMessage(Notificacao::tr("Erro ao gerar Anexo Notificação. Erro: ") + erro.texto(),
                                  platform::MessageIcon::Error);
        } catch (const std::exception& erro) {
            ++resultado.falhas;
            platform::showMessage(Notificacao::tr("Erro ao gerar Notificação. Erro: ") + platform::messageOf(erro),
                                  platform::MessageIcon::Error);
        }
    }
    return resultado;
}
