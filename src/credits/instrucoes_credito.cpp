/*
 * Loads the SQL of the credit screens and turns refusals raised by the server's routines into
 * messages. Statements are looked up by name among the compiled-in resources and put in a fresh
 * query that the caller owns. ExecutaRecusando wraps a call and tells a known refusal from other
 * database errors by the key in the error's detail.
 */
#include "instrucoes_credito.h"

#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/gui/dialog_service.h"
#include "platform/sql_resource.h"
#include "translation.h"

namespace {

// A refusal whose text the user reads in the language in use: the routine's text, translated,
// with its variable part (the HINT) as %1.
struct RecusaTraduzida {
    const char* chave;
    const char* texto;
};

// Looked up only after ExecutaRecusando has accepted the key, so a new entry here must also be
// listed in recusas.
const RecusaTraduzida kTraduzidas[] = {
    {"PAGAMENTO_MOEDA_ESTRANGEIRA",
     QT_TRANSLATE_NOOP("Creditos", "Este título está em moeda estrangeira (%1) e a configuração do sistema não tem a primeira moeda "
                                   "estrangeira: o pagamento misturaria moedas. Peça ao responsável pela configuração que informe %1 "
                                   "como primeira moeda estrangeira e inclua o pagamento de novo.")},
};

QString textoDaRecusa(const db::DatabaseError& erro)
{
    // One arg() call fills both %1 of the text, because QString::arg replaces every occurrence of
    // the lowest-numbered marker.
    for (const RecusaTraduzida& recusa : kTraduzidas)
        if (erro.parts().detail == QLatin1String(recusa.chave))
            return Creditos::tr(recusa.texto).arg(erro.parts().hint);
    return erro.parts().primary;
}

}  // namespace

QStringList SqlCredito(const QString& nome)
{
    return platform::sqlResource(QStringLiteral(":/sql/credits/%1.sql").arg(nome));
}

std::unique_ptr<db::Query> InstrucaoCredito(const QString& nome)
{
    auto query = std::make_unique<db::Query>();
    query->setSql(SqlCredito(nome));
    return query;
}

void ExecutaRecusando(const std::function<void()>& chamada, const std::function<void()>& aoRecusar)
{
    // The refusals of the credit routines (db/routines/kolmo_fin/pkg_credito_pagar__*.sql).
    static const QStringList recusas{
        QStringLiteral("TITULO_INEXISTENTE"), QStringLiteral("TITULO_MOEDA_DIFERENTE"),
        QStringLiteral("TITULO_OUTRO_FORNECEDOR"), QStringLiteral("PARAMETROS_FINANCEIROS_INEXISTENTES"),
        QStringLiteral("CONTA_NAO_ULTIMO_NIVEL"), QStringLiteral("CREDITO_ULTRAPASSADO"),
        QStringLiteral("PAGAMENTO_ACIMA_ABERTO"), QStringLiteral("CREDITO_INEXISTENTE"), QStringLiteral("PAGAMENTO_MOEDA_ESTRANGEIRA")};
    try {
        chamada();
    } catch (const db::DatabaseError& erro) {
        // P0001 is the state PL/pgSQL gives a plain RAISE EXCEPTION, so the key in the detail is
        // needed as well to recognise a refusal.
        if (erro.sqlState() != QLatin1String("P0001") || !recusas.contains(erro.parts().detail))
            throw;
        // Runs before the message, so what it restores is already in place while the user reads;
        // if it throws, no message appears.
        if (aoRecusar)
            aoRecusar();
        platform::dialogs().message(textoDaRecusa(erro), platform::MessageIcon::Error, {platform::Button::Ok});
        throw platform::SilentAbort();
    }
}
