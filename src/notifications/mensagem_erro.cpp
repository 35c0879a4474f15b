/*
 * Picks the text by the error's dynamic type, trying the database error first and what() as UTF-8
 * last.
 */
#include "mensagem_erro.h"

#include "platform/db/database_error.h"

QString mensagemDoErro(const std::exception& erro)
{
    if (const auto* banco = dynamic_cast<const db::DatabaseError*>(&erro))
        return banco->parts().primary;
    if (const auto* proprio = dynamic_cast<const platform::Error*>(&erro))
        return proprio->message();
    return QString::fromUtf8(erro.what());
}
