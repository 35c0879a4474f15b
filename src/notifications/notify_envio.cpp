// "&Enviar" of the notification dialog: one notification per ticked recipient, checked, its new
// addresses stored, then queued.
#include "emails_entidade.h"
#include "fila_notificacoes.h"
#include "notify.h"
#include "platform/db/field.h"
#include "platform/errors.h"
#include "platform/gui/dialog_service.h"
#include "translation.h"
#include "validacao_email.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

// Walks the grid in its order and builds one notification per ticked row. Sender, subject, message
// and files are the same in each; address, name and entity come from the row. Placeholders are
// still unfilled in these texts.
ListaNotificacoes TF_Notify::alimentarListaNotificacoes()
{
    ListaNotificacoes lista;
    for (Q_Destinatarios.first(); !Q_Destinatarios.eof(); Q_Destinatarios.next()) {
        if (Q_Destinatarios.fieldByName(QStringLiteral("SELECIONADO")).asFloat() != 1)
            continue;
        const double idEntidade = Q_Destinatarios.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
        TNotificacoes n;
        n.chave = Q_Destinatarios.fieldByName(QStringLiteral("ID_ENTIDADE")).asString();
        n.tabela = tabela_;
        n.remetente = cmbRemetente->currentText();
        n.destinatario = Q_Destinatarios.fieldByName(QStringLiteral("EMAIL")).asString();
        n.assunto = edtAssunto->text();
        n.mensagem = meMensagens->toPlainText();
        n.nome = Q_Destinatarios.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
        n.codigoEmpresa = codigoEmpresa_;
        n.idProcesso = idProcesso_;
        n.ListaAnexos = anexos_;
        // The grid holds no placeholder values, so they come from the caller's entity with the
        // same id. An id that is not found gets an entity without tags.
        const auto entidade = std::find_if(entidades_.begin(), entidades_.end(),
                                           [&](const TEntidade& e) { return e.idEntidade == idEntidade; });
        n.Entidade = entidade != entidades_.end() ? *entidade : TEntidade(idEntidade);
        lista << n;
    }
    return lista;
}

// Stops at the first refusal, so one warning appears even if several notifications would be
// refused.
bool TF_Notify::validarListaDeEmail(const ListaNotificacoes& pListaNotificacoes)
{
    for (const TNotificacoes& n : pListaNotificacoes) {
        if (const std::optional<QString> recusa = recusaNotificacao(n)) {
            platform::showMessage(*recusa, platform::MessageIcon::Warning);
            return false;
        }
    }
    return true;
}

bool TF_Notify::notificar(const ListaNotificacoes& pListaNotificacoes)
{
    const ResultadoFila resultado = enfileiraNotificacoes(pListaNotificacoes);
    // Adds up over calls: with 3 queued and 1 left out this returns false, yet
    // notificacoesGeradas() is true.
    geradas_ += resultado.geradas;
    return resultado.todasGeradas();
}

// A refused check leaves the dialog open for the buyer to put it right; once anything was
// attempted the dialog closes, accepted when something was queued.
void TF_Notify::B_EnviarClick()
{
    if (!platform::askYesNo(Notificacao::tr("Deseja Enviar as Notificações?")))
        return;
    try {
        // Checked first because an empty list would pass the validation and count as fully queued,
        // ending in the success message.
        if (linhasMarcadas() == 0) {
            platform::showMessage(Notificacao::tr("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."),
                                  platform::MessageIcon::Warning);
            return;
        }
        const ListaNotificacoes notificacoes = alimentarListaNotificacoes();
        if (!validarListaDeEmail(notificacoes))
            return;
        // Runs once the whole list has passed and before anything is queued, so an exception here
        // leaves the queue untouched.
        salvarEmailsDestinatarios(notificacoes);
        if (notificar(notificacoes))
            platform::showMessage(Notificacao::tr("Notificações Geradas com Sucesso!"), platform::MessageIcon::Warning);
    } catch (const platform::SilentAbort&) {
        // Caught ahead of the general handler, so that no error message is shown for it.
        throw;
    } catch (const std::exception& erro) {
        platform::showMessage(Notificacao::tr("Erro: ") + platform::messageOf(erro), platform::MessageIcon::Error);
        return;
    }
    // Also reached after a partial failure: 2 of 3 queued closes as accepted.
    done(notificacoesGeradas() ? Accepted : Rejected);
}
