#pragma once

#include "connection_pool.h"
#include "tokens.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace portal {

// One material of the supplier's quotation as the page shows it.
struct QuotationItem {
    std::string id;
    std::string material;
    std::string quantidade;
    std::string unidade;
    std::map<std::string, std::string> values;  // by the names of itemFields()
    std::string total;                          // rounded to cents
};

// The participant a token opens, with its own items only.
struct Quotation {
    std::string processo;
    std::string descricao;
    std::string empresa;
    std::string fornecedor;
    std::string cifra;
    std::map<std::string, std::string> terms;  // by the names of termFields()
    std::string total;                          // rounded to cents
    bool encerrada = false;                     // closed by the buyer
    bool finalizada = false;                    // finished by the supplier
    std::vector<QuotationItem> items;
    std::vector<std::pair<std::string, std::string>> conditions;  // payment conditions: id, description
};

// The portal's database work, each call on a borrowed session. Refusals of the server's
// routines come as DatabaseError with refusal() set.
class QuotationStore {
public:
    QuotationStore(ConnectionPool& pool, const Tokens& tokens)
        : pool_(pool), tokens_(tokens) {}

    // A new token for the participant, registered by its keyed hash.
    std::string issueToken(const std::string& idCotacaoCompraFornecedor, int days);
    Quotation read(const std::string& token);
    void save(const std::string& token, const std::string& termsJson, const std::string& itemsJson, bool finish);

private:
    ConnectionPool& pool_;
    const Tokens& tokens_;
};

}  // namespace portal
