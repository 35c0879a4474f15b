#pragma once

#include "connection_pool.h"
#include "quotation_store.h"
#include "rate_limit.h"
#include "settings.h"
#include "tokens.h"

#include <iosfwd>
#include <memory>

namespace httplib {
class Server;
}

namespace portal {

// The portal's HTTP side:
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
