#pragma once

#include "notificacoes.h"

#include <QStringList>

// The addresses of entities as the notifications use them.

// The address type of a notification process: "FI" (finance) for 1, "CP" (purchasing) for 2,
// "PE" (personal) for any other.
QString TipoEmailDoProcesso(int idProcesso);

// The senders offered for a notification process: its default sender first, then every address
// of the employee whose user is the session's.
QStringList RemetentesNotificacao(int idProcesso);

// Stores the addresses typed for each notification's entity (its key) that the entity does not
// have yet with the process's type, letter case ignored, in lower case; each one committed on its
// own. An address that cannot be stored is left out quietly: the e-mail goes out all the same.
void salvarEmailsDestinatarios(const ListaNotificacoes& notificacoes);
