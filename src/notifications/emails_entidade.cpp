#include "emails_entidade.h"

#include "instrucoes_notificacao.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

QString TipoEmailDoProcesso(int idProcesso)
{
    switch (idProcesso) {
    case 1: return QStringLiteral("FI");
    case 2: return QStringLiteral("CP");
    default: return QStringLiteral("PE");
    }
}

QStringList RemetentesNotificacao(int idProcesso)
{
    const auto remetentes = InstrucaoNotificacao(QStringLiteral("remetentes"));
    remetentes->paramByName(QStringLiteral("id_processo_notificacao")).setAsInteger(idProcesso);
    remetentes->open();
    QStringList lista;
    for (remetentes->first(); !remetentes->eof(); remetentes->next())
        lista << remetentes->field(0).asString();
    return lista;
}

namespace {

// The entity is locked first, so that two users storing the same address one after the other
// store it once: the second one's check runs after the first one's commit.
void salvaEndereco(const QString& entidade, const QString& tipo, const QString& email)
{
    const auto trava = InstrucaoNotificacao(QStringLiteral("entidade_trava"));
    trava->paramByName(QStringLiteral("id_entidade")).setAsString(entidade);
    const auto insere = InstrucaoNotificacao(QStringLiteral("email_insere"));
    insere->paramByName(QStringLiteral("id_entidade")).setAsString(entidade);
    insere->paramByName(QStringLiteral("tipo_mail")).setAsString(tipo);
    insere->paramByName(QStringLiteral("email")).setAsString(email);
    db::Transaction transacao(insere->connection());
    trava->open();
    insere->execSql();
    transacao.commit();
}

}  // namespace

void salvarEmailsDestinatarios(const ListaNotificacoes& notificacoes)
{
    for (const TNotificacoes& n : notificacoes) {
        QString texto = n.destinatario.trimmed();
        texto.remove(u'\r').remove(u'\n');
        const QString tipo = TipoEmailDoProcesso(n.idProcesso);
        for (const QString& parte : (texto + QLatin1Char(';')).split(u';')) {
            const QString email = parte.trimmed();
            if (email.isEmpty())
                continue;
            try {
                salvaEndereco(n.chave, tipo, email);
            } catch (const std::exception&) {
                // Storing the address is a convenience for the next e-mail; this one goes out anyway.
            }
        }
    }
}
