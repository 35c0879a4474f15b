#pragma once

#include "notificacoes.h"

// Writing e-mails into the queue the mail dispatcher sends (kolmo.notificacao, with the files in
// kolmo.notificacao_anexo).

// The attachments that go with a notification: those for every recipient and those for its entity.
QList<TAnexo> anexosDaNotificacao(const TNotificacoes& notificacao);

// The notification as it is queued: its entity's first "<LISTA_ANEXO>" tag names its attachments
// ("a.pdf; b.xls"), then every tag fills subject and message.
TNotificacoes notificacaoPreenchida(const TNotificacoes& notificacao);

struct ResultadoFila {
    int geradas = 0;  // notifications queued
    int falhas = 0;   // notifications left out
    bool todasGeradas() const { return falhas == 0; }
};

// Queues each notification in order, its row and all its files in one transaction: a file that
// cannot be read or stored leaves the whole e-mail out, never an e-mail without its file. Each
// failure is shown ("Erro ao gerar Notificação. Erro: ...", "Erro ao gerar Anexo Notificação.
// Erro: ...") and the next notification follows.
ResultadoFila enfileiraNotificacoes(const ListaNotificacoes& notificacoes);
