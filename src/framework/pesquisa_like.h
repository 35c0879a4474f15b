#pragma once

#include <QString>

// Where the typed text must stand in a column's value: anywhere, at its start or at its end.
enum class PosicaoLike { Contendo, Iniciado, Finalizado };

// The LIKE pattern that finds a typed text as typed, at that place: "%" and "_" in the text are
// no wildcards there and a backslash is no escape; only the pattern's own "%" around the text
// are. The backslash is LIKE's escape character in PostgreSQL unless a statement names another,
// so the statement comparing with the pattern needs no ESCAPE clause (and must name no other).
// Every LIKE built from what a user typed goes through this.
QString padraoLike(const QString& texto, PosicaoLike posicao);
