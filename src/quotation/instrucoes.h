#pragma once

#include <QStringList>
#include <memory>

namespace db { class Query; }

// The fixed statements of the purchase screens, kept in sql/ and compiled in as resources.

// The lines of sql/<nome>.sql ("parametros_materiais", "materiais/grava_itens").
QStringList SqlCotacao(const QString& nome);
// The statement of sql/<nome>.sql in a query of its own, ready to bind.
std::unique_ptr<db::Query> InstrucaoCotacao(const QString& nome);
// A statement of the map's material rows (sql/materiais/<nome>.sql), ready to bind.
std::unique_ptr<db::Query> InstrucaoMateriais(const char* nome);
