// The supplier portal under load: 50 suppliers of one process, each with its page open, save
// their prices at the same time over loopback, each 20 times without pause (a bounded run),
// against the portal server in this process.
// Prints requests per second and latency percentiles, and checks that the stored rows are
// exactly the last prices each supplier sent.
//   bench_portal_save "dbname=kolmo_bench"     (the demo data: suppliers, materials, company 1)
#include "portal/portal_server.h"
#include "portal/tokens.h"

#include <httplib.h>
#include <libpq-fe.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Must agree with the LIMIT 50 in kCreate: main checks the number of participants against it, and
// the threads index by it.
constexpr int kSuppliers = 50;
// Must agree with the LIMIT 10 in kCreate, since each browser reads that many entries of its
// supplier's item list.
constexpr int kMaterials = 10;
constexpr int kRounds = 20;
constexpr char kUser[] = "bench";

// A process of its own (year 2099) with 50 participants quoting 10 materials; dropped before and after.
constexpr char kDrop[] =
    "DELETE FROM kolmo_mat.cotacao_compra_material_log WHERE id_cotacao_compra_material IN ("
    "  SELECT cm.id_cotacao_compra_material FROM kolmo_mat.cotacao_compra_material cm"
    "    JOIN kolmo_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra_fornecedor)"
    "    JOIN kolmo_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.ano_processo = 2099);"
    "DELETE FROM kolmo_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra IN ("
    "  SELECT id_cotacao_compra FROM kolmo_mat.cotacao_compra WHERE ano_processo = 2099);"
    "DELETE FROM kolmo_mat.cotacao_compra WHERE ano_processo = 2099;"
    "DELETE FROM kolmo_mat.processo_compra WHERE ano_processo = 2099;";

// Sent as one PQexec string, so it runs as a single transaction and an error leaves nothing
// behind. The joins give 50 x 10 = 500 item rows. The role is created only when absent, and kDrop
// leaves it in place for later runs.
constexpr char kCreate[] =
    "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'portal_bench') THEN"
    "  CREATE ROLE portal_bench LOGIN IN ROLE kolmo_portal; END IF; END $$;"
    "INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa, descricao)"
    "  VALUES (2099, 1, now(), 1, 'PORTAL BENCH');"
    "INSERT INTO kolmo_mat.cotacao_compra (ano_processo, numero_processo) VALUES (2099, 1);"
    "INSERT INTO kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem, formato_envio)"
    "  SELECT c.id_cotacao_compra, f.codigo_fornecedor, row_number() OVER (ORDER BY f.codigo_fornecedor), 'W'"
    "    FROM kolmo_mat.cotacao_compra c,"
    "         (SELECT codigo_fornecedor FROM kolmo_mat.fornecedor ORDER BY codigo_fornecedor LIMIT 50) f"
    "   WHERE c.ano_processo = 2099;"
    "INSERT INTO kolmo_mat.cotacao_compra_material (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade)"
    "  SELECT cf.id_cotacao_compra_fornecedor, m.codigo_material, m.codigo_unidade_medida, 100"
    "    FROM kolmo_mat.cotacao_compra_fornecedor cf JOIN kolmo_mat.cotacao_compra c USING (id_cotacao_compra),"
    "         (SELECT codigo_material, codigo_unidade_medida FROM kolmo_mat.material ORDER BY codigo_material LIMIT 10) m"
    "   WHERE c.ano_processo = 2099;";

// The participants, and for each its items in id order, as one text per participant.
constexpr char kParticipants[] =
    "SELECT cf.id_cotacao_compra_fornecedor, string_agg(cm.id_cotacao_compra_material::text, ',' ORDER BY cm.id_cotacao_compra_material)"
    "  FROM kolmo_mat.cotacao_compra_fornecedor cf JOIN kolmo_mat.cotacao_compra c USING (id_cotacao_compra)"
    "  JOIN kolmo_mat.cotacao_compra_material cm USING (id_cotacao_compra_fornecedor)"
    " WHERE c.ano_processo = 2099 GROUP BY 1 ORDER BY 1";

// The stored prices, "item=price" in item order, for comparing with what was sent.
constexpr char kStored[] =
    "SELECT string_agg(cm.id_cotacao_compra_material::text || '=' || trim_scale(cm.valor_unitario)::text, ','"
    "                  ORDER BY cm.id_cotacao_compra_material)"
    "  FROM kolmo_mat.cotacao_compra_material cm JOIN kolmo_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra_fornecedor)"
    "  JOIN kolmo_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.ano_processo = 2099";

// Runs SQL that may hold several statements; PQexec returns the result of the last one. Errors
// become exceptions carrying the server's message. On success the result belongs to the caller,
// who must PQclear it.
PGresult* run(PGconn* connection, const char* sql)
{
    PGresult* result = PQexec(connection, sql);
    const auto status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(PQerrorMessage(connection));
    return result;
}

// "11,12,13" gives three parts; an empty text gives none.
std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    return parts;
}

// Filled in stages: participant and items from the database, token and formKey from the portal,
// lastPrices by the supplier's own browser thread. Each thread works on its own element and the
// vector does not grow meanwhile, so no lock is needed.
struct Supplier {
    std::string participant;
    std::vector<std::string> items;
    std::string token;
    std::string formKey;
    // In the same order as items, and empty until a save is accepted.
    std::vector<std::string> lastPrices;
};

// A price that differs per supplier, round and item, with five decimals.
std::string price(int supplier, int round, int item)
{
    char text[32];
    // Supplier 0, round 1, item 2 gives 12 before the comma and (7919 + 209458) % 100000 = 17377
    // after it: "12,17377". The zero padding keeps the fraction at five digits, so 919 is written
    // 00919 and not read as a larger fraction.
    std::snprintf(text, sizeof text, "%d,%05d", 10 + supplier + item, (round * 7919 + item * 104729 + supplier) % 100000);
    return text;
}

// Sorts its own copy and takes the value at the rounded-down rank: of 1,000 values, p 0.95 gives
// index 949 and p 1.0 the last, the maximum. The list must not be empty, or size() - 1 wraps
// around.
double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * (values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string conninfo = argc > 1 ? argv[1] : "dbname=kolmo_bench";
    try {
        // Sets up, compares and cleans up under the role given in the conninfo, while the portal
        // logs in as portal_bench.
        PGconn* admin = PQconnectdb(conninfo.c_str());
        if (PQstatus(admin) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(admin));
        // Removes what an earlier run that stopped midway may have left, which would otherwise mix
        // with the new rows of year 2099.
        PQclear(run(admin, kDrop));
        PQclear(run(admin, kCreate));
        std::vector<Supplier> suppliers;
        PGresult* rows = run(admin, kParticipants);
        for (int row = 0; row < PQntuples(rows); ++row)
            suppliers.push_back({PQgetvalue(rows, row, 0), split(PQgetvalue(rows, row, 1)), {}, {}, {}});
        PQclear(rows);
        // A shorter supplier table makes the LIMIT return fewer rows, and the threads would then
        // index past the end of the vector.
        if (suppliers.size() != kSuppliers)
            throw std::runtime_error("the demo data has fewer than 50 suppliers");

        // The secrets drawn at random for this run, as the portal draws its tokens.
        const std::string password = portal::Tokens::newToken();
        portal::Settings settings;
        // Port 0 lets the system choose a free one; bind() returns the port the clients must use.
        settings.listenPort = 0;
        // When a keyword is repeated, libpq takes the last, so this overrides any user in the
        // argument. It works only for the keyword=value form, not for a connection URI.
        settings.database = conninfo + " user=portal_bench";
        settings.user = kUser;
        settings.password = password;
        settings.tokenSecret = portal::Tokens::newToken();
        settings.attemptsPerMinute = 1000;
        std::ostringstream log;
        portal::PortalServer server(settings, log);
        const int port = server.bind();
        // serve() occupies this thread until stop() is called, so the requests can be made from
        // the others.
        std::thread serving([&] { server.serve(); });

        // Each supplier's link and form key, as its browser gets them.
        for (Supplier& s : suppliers) {
            httplib::Client client("127.0.0.1", port);
            client.set_basic_auth(kUser, password);
            const auto token = client.Get(("/token/" + s.participant).c_str());
            if (!token || token->status != 200)
                throw std::runtime_error("no token: " + log.str());
            // The body is the token between double quotes; dropping the first and last character
            // leaves the token itself.
            s.token = token->body.substr(1, token->body.size() - 2);
            const auto page = client.Get(("/cotacao/" + s.token).c_str());
            // 19 is the length of the searched text, so start lands on the first character of the
            // key, which runs up to the next quote.
            const auto start = page->body.find("name=\"csrf\" value=\"") + 19;
            s.formKey = page->body.substr(start, page->body.find('"', start) - start);
        }

        // One slot per supplier in each of these vectors, sized before the threads start, so they
        // can write without a lock.
        std::vector<std::vector<double>> latencies(kSuppliers);
        std::vector<int> failures(kSuppliers, 0);
        std::vector<std::string> reasons(kSuppliers);
        // Every browser has its page open (its connection made) before the saves start together.
        std::barrier ready(kSuppliers + 1);
        std::vector<std::thread> browsers;
        for (int i = 0; i < kSuppliers; ++i)
            browsers.emplace_back([&, i] {
                Supplier& s = suppliers[static_cast<std::size_t>(i)];
                // One client per thread, so every supplier has a connection of its own.
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);  // as browsers do
                // Opens the kept-alive connection ahead of the barrier, so that connecting does
                // not count in the first save's latency.
                client.Get(("/cotacao/" + s.token).c_str());
                ready.arrive_and_wait();
                for (int round = 0; round < kRounds; ++round) {
                    httplib::Params form = {{"csrf", s.formKey}, {"acao", "salvar"}, {"prazo_entrega", "10"}};
                    std::vector<std::string> sent;
                    for (int k = 0; k < kMaterials; ++k) {
                        const std::string& item = s.items[static_cast<std::size_t>(k)];
                        sent.push_back(price(i, round, k));
                        // Params is a multimap, so the repeated "item" key keeps all ten ids. Each
                        // id then forms the suffix of its own field names.
                        form.emplace("item", item);
                        form.emplace("valor_unitario_" + item, sent.back());
                        form.emplace("quantidade_compra_" + item, "100");
                        form.emplace("tipo_imposto_" + item, "P");
                        form.emplace("percentual_icms_" + item, "18");
                    }
                    // Started once the form is complete, so the latency covers the request and its
                    // answer only.
                    const auto start = std::chrono::steady_clock::now();
                    const auto answer = client.Post(("/cotacao/" + s.token).c_str(), form);
                    latencies[static_cast<std::size_t>(i)].push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                    // An accepted save answers with a redirect, 303, which the client does not
                    // follow by default. Only then do these prices become the expected ones; after
                    // a refused save the previous accepted set still stands.
                    if (answer && answer->status == 303)
                        s.lastPrices = sent;
                    else {
                        ++failures[static_cast<std::size_t>(i)];
                        // Keeps the latest reason only; the counter holds how many there were.
                        // Without any answer, the client's own error is used instead of a status.
                        reasons[static_cast<std::size_t>(i)] = answer ? "status " + std::to_string(answer->status)
                                                                      : httplib::to_string(answer.error());
                    }
                }
            });
        // The main thread is the barrier's 51st party, so the clock below starts as the browsers
        // are let go.
        ready.arrive_and_wait();
        const auto begin = std::chrono::steady_clock::now();
        for (std::thread& t : browsers)
            t.join();
        // Read after the last join, so the slowest browser sets the elapsed time.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        // Makes serve() return; without it the join on the next line would wait forever.
        server.stop();
        serving.join();

        std::vector<double> all;
        for (const auto& l : latencies)
            all.insert(all.end(), l.begin(), l.end());
        int failed = 0;
        for (int i = 0; i < kSuppliers; ++i) {
            failed += failures[static_cast<std::size_t>(i)];
            if (!reasons[static_cast<std::size_t>(i)].empty())
                std::printf("  supplier %d: %s\n", i + 1, reasons[static_cast<std::size_t>(i)].c_str());
        }
        // What each supplier sent last, against the rows.
        std::string expected;
        // Rebuilds the text that kStored returns: plain decimals without trailing zeros, in
        // numeric item order. A supplier with no accepted save adds nothing.
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const Supplier& s : suppliers)
            for (std::size_t k = 0; k < s.items.size() && k < s.lastPrices.size(); ++k) {
                std::string value = s.lastPrices[k];
                std::replace(value.begin(), value.end(), ',', '.');
                // Matches trim_scale: "12.17300" becomes 12.173. The point stops the loop before
                // it can reach the zeros of the whole part, so "10.00000" becomes "10." and then
                // "10".
                while (value.back() == '0')
                    value.pop_back();
                if (value.back() == '.')
                    value.pop_back();
                pairs.emplace_back(s.items[k], value);
            }
        // Compared as numbers, as the query orders them; as text, 1000 would come before 999.
        std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return std::stod(a.first) < std::stod(b.first); });
        for (const auto& [item, value] : pairs)
            expected += (expected.empty() ? "" : ",") + item + "=" + value;
        PGresult* stored = run(admin, kStored);
        const bool equal = expected == PQgetvalue(stored, 0, 0);
        PQclear(stored);
        // Only after the stored prices have been compared, since this deletes them.
        PQclear(run(admin, kDrop));
        PQfinish(admin);

        std::printf("portal saves: %d suppliers x %d saves of %d prices, %.2f s\n", kSuppliers, kRounds, kMaterials, seconds);
        // Failed requests are counted too, both in the rate and in the latencies: 1,000 requests
        // in 2.5 s print 400 requests/s.
        std::printf("  %.0f requests/s, latency p50 %.1f ms, p95 %.1f ms, p99 %.1f ms, max %.1f ms\n",
                    all.size() / seconds, percentile(all, 0.5), percentile(all, 0.95), percentile(all, 0.99), percentile(all, 1.0));
        std::printf("  refused or failed: %d; stored rows equal the last prices sent: %s\n", failed, equal ? "yes" : "NO");
        std::printf("  p95 under 100 ms: %s\n", percentile(all, 0.95) < 100 ? "yes" : "NO");
        // The exit code reflects failed saves and differing rows; missing the latency goal is only
        // printed.
        return failed == 0 && equal ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "bench_portal_save: " << error.what() << std::endl;
        return 1;
    }
}
