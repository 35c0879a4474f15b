#pragma once

#include "notificacoes.h"

#include <optional>

// The address check of a recipient: at least 8 characters, exactly one "@", a ".", neither "."
// nor "@" first or last, no "." beside the "@", and none of the accented letters and signs an
// address must not hold.
bool validarEmail(const QString& email);

// Why a notification cannot go out, checked in this order: no message, no sender, no subject, no
// recipient, an address that fails the check (each address between ";", the last one included:
// a trailing ";" leaves an empty, invalid address). Nothing when it can go.
std::optional<QString> recusaNotificacao(const TNotificacoes& notificacao);
