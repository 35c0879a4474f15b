#pragma once

#include "connection_pool.h"
#include "quotation_store.h"
#include "rate_limit.h"
#include "settings.h"
#include "tokens.h"

#include <cstddef>
#include <iosfwd>
#include <memory>

namespace httplib {
class Server;
}

namespace portal {

// The largest form post the portal saves, in bytes: more than the page of a 2,000-material
// quotation sends with every box filled to its length. A larger post is answered with the page,
// what was typed kept as far as it fits in this limit, and a message; nothing is saved.
inline constexpr std::size_t kFormLimit = 4 * 1024 * 1024;

// The portal's HTTP side:
//   GET  /cotacao                 the invitations' fixed link: where the supplier's link is
//   GET  /token/<participant id>  basic authentication; the body is the token in quotes
//   GET  /cotacao/<token>         the supplier's page
//   POST /cotacao/<token>         "Salvar" (acao=salvar) or "Finalizar" (acao=finalizar)
//   GET  /estilo.css              the pages' style
class PortalServer {
public:
    PortalServer(const Settings& settings, std::ostream& log);
    ~PortalServer();

    // Binds the listening socket; gives the port (the one asked for, or a free one for 0).
    int bind();
    // Serves until stop() is called (from another thread or a signal's watcher).
    void serve();
    void stop();

private:
    void routes();

    Settings settings_;
    std::ostream& log_;
    Tokens tokens_;
    ConnectionPool pool_;
    QuotationStore store_;
    RateLimit attempts_;
    std::unique_ptr<httplib::Server> http_;
};

}  // namespace portal
