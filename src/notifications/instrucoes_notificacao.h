#pragma once

#include <QStringList>
#include <memory>

namespace db { class Query; }

// The fixed statements of the notifications, kept in sql/ and compiled in as resources.

// The lines of sql/<nome>.sql ("destinatarios").
QStringList SqlNotificacao(const QString& nome);
// The statement of sql/<nome>.sql in a query of its own, ready to bind.
std::unique_ptr<db::Query> InstrucaoNotificacao(const QString& nome);
