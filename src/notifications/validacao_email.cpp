/*
 * Decides whether a notification can be sent, giving either nothing or the translated reason for
 * refusal. The tests run in a fixed order and stop at the first failure, so the user sees one
 * reason at a time; each recipient goes through the address check, and one bad address refuses the
 * whole notification.
 */
#include "validacao_email.h"

#include "translation.h"

namespace {

const QString kProibidos = QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");

bool pontoOuArroba(QChar c) { return c == u'.' || c == u'@'; }

}  // namespace

bool validarEmail(const QString& email)
{
    if (email.size() < 8 || email.count(u'@') != 1 || !email.contains(u'.'))
        return false;
    if (pontoOuArroba(email.front()) || pontoOuArroba(email.back()))
        return false;
    const qsizetype arroba = email.indexOf(u'@');
    // Both neighbours exist: the tests above leave exactly one "@" that is neither first nor last,
    // so arroba - 1 and arroba + 1 stay inside the text.
    if (email[arroba - 1] == u'.' || email[arroba + 1] == u'.')
        return false;
    return std::none_of(email.begin(), email.end(), [](QChar c) { return kProibidos.contains(c); });
}

std::optional<QString> recusaNotificacao(const TNotificacoes& n)
{
    const QString entidade = n.chave + QStringLiteral(" - ") + n.nome + QLatin1Char('!');
    if (n.mensagem.trimmed().isEmpty())
        return Notificacao::tr("É Necessário Informar uma Mensagem para a Entidade: ") + entidade;
    if (n.remetente.isEmpty())
        return Notificacao::tr("É Necessário Informar o Remetente para a Entidade: ") + entidade;
    if (n.assunto.isEmpty())
        return Notificacao::tr("É Necessário Informar o Assunto para a Entidade: ") + entidade;
    if (n.destinatario.isEmpty())
        return Notificacao::tr("É Necessário informar o Email para a Entidade: ") + entidade;
    const QStringList enderecos = n.destinatario.split(u';');
    if (!std::all_of(enderecos.begin(), enderecos.end(), validarEmail))
        return Notificacao::tr("Email Inválido para a Entidade: ") + entidade;
    return std::nullopt;
}
