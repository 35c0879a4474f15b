#pragma once

#include <memory>

namespace db { class Query; }

// A fixed statement of the quotation map's material rows (sql/materiais/<nome>.sql), ready to bind.
std::unique_ptr<db::Query> InstrucaoMateriais(const char* nome);
