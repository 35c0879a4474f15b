/*
 * Issues tokens and reads or saves the quotation a token opens, each over one borrowed PostgreSQL
 * session. The plain token goes back to the caller of issueToken(), while the statements get its
 * keyed hash. read() gathers header, items and payment conditions by column position, so the
 * column order of those statements and the indexes here must change together.
 */
#include "quotation_store.h"

#include "form_values.h"
#include "portal/statements.h"

namespace portal {

namespace {

// Marks which parameter is the hash, as keyedHash() gives raw bytes and not text. The flags follow
// the parameters' order: issueToken() sends the hash second and so passes {false, true}.
const std::vector<bool> kHashFirst = {true};

}  // namespace

std::string QuotationStore::issueToken(const std::string& idCotacaoCompraFornecedor, int days)
{
    const std::string token = Tokens::newToken();
    auto session = pool_.borrow();
    session->exec(sql::emite_token, {idCotacaoCompraFornecedor, tokens_.keyedHash(token), std::to_string(days)}, {false, true});
    return token;
}

Quotation QuotationStore::read(const std::string& token)
{
    const Params hash = {tokens_.keyedHash(token)};
    auto session = pool_.borrow();
    // One snapshot for the three reads.
    session->exec("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY", {});
    try {
        Quotation q;
        const PgResult head = session->exec(sql::cabecalho, hash, kHashFirst);
        q.processo = cell(head.get(), 0, 0);
        q.descricao = cell(head.get(), 0, 1);
        q.empresa = cell(head.get(), 0, 2);
        q.fornecedor = cell(head.get(), 0, 3);
        q.cifra = cell(head.get(), 0, 4);
        // The terms have columns 5 to 8, as 9 is the total; a fifth entry in termFields() would
        // read the total as a term.
        for (std::size_t i = 0; i < termFields().size(); ++i)
            q.terms[termFields()[i].name] = cell(head.get(), 0, 5 + static_cast<int>(i));
        q.total = cell(head.get(), 0, 9);
        // Any text other than "0" counts as set, an empty one included.
        q.encerrada = cell(head.get(), 0, 10) != "0";
        q.finalizada = cell(head.get(), 0, 11) != "0";

        const PgResult items = session->exec(sql::itens, hash, kHashFirst);
        for (int row = 0; row < PQntuples(items.get()); ++row) {
            QuotationItem item{cell(items.get(), row, 0), cell(items.get(), row, 1), cell(items.get(), row, 2),
                               cell(items.get(), row, 3), {}, cell(items.get(), row, 12)};
            int column = 4;
            for (const FieldSpec& spec : itemFields()) {
                // The first eight fields take columns 4 to 11; a ninth would take 13.
                if (column == 12)
                    ++column;  // the total, read above
                item.values[spec.name] = cell(items.get(), row, column++);
            }
            q.items.push_back(std::move(item));
        }
        const PgResult conditions = session->exec(sql::condicoes, hash, kHashFirst);
        for (int row = 0; row < PQntuples(conditions.get()); ++row)
            q.conditions.emplace_back(cell(conditions.get(), row, 0), cell(conditions.get(), row, 1));
        session->exec("COMMIT", {});
        return q;
    } catch (...) {
        // The transaction must end before the session is lent again; a broken connection cannot
        // carry the ROLLBACK.
        if (!session->broken())
            session->exec("ROLLBACK", {});
        throw;
    }
}

void QuotationStore::save(const std::string& token, const std::string& termsJson, const std::string& itemsJson, bool finish)
{
    auto session = pool_.borrow();
    session->exec(sql::grava, {tokens_.keyedHash(token), termsJson, itemsJson, finish ? "true" : "false"}, kHashFirst);
}

}  // namespace portal
