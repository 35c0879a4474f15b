#pragma once

#include <QString>
#include <exception>

// The text of an error as a message shows it after "Erro: ": the server's own message without
// its keys, or the program's.
QString mensagemDoErro(const std::exception& erro);
