#pragma once

#include <QStringList>
#include <functional>
#include <memory>

namespace db { class Query; }

// The fixed statements of the supplier credit screens, kept in sql/ and compiled in as resources.

// The lines of sql/<nome>.sql ("creditos").
QStringList SqlCredito(const QString& nome);
// The statement of sql/<nome>.sql in a query of its own, ready to bind.
std::unique_ptr<db::Query> InstrucaoCredito(const QString& nome);

// Runs a call of the credit routines; a refusal of theirs (a key in the detail) is shown with the
// server's own text, then ends the action quietly after aoRecusar ran. Other errors pass on.
void ExecutaRecusando(const std::function<void()>& chamada, const std::function<void()>& aoRecusar = {});
