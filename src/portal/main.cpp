// kolmo_portal: the web page where suppliers type their quotation prices.
//   kolmo_portal [--config FILE]
// Runs until SIGTERM or SIGINT. Settings come from FILE and KOLMO_PORTAL_<KEY> variables (docs/portal.md).
#include "portal_server.h"
#include "settings.h"

#include <csignal>
#include <cstring>
#include <iostream>
#include <pthread.h>
#include <thread>

namespace {

int usage()
{
    std::cerr << "usage: kolmo_portal [--config FILE]\n"
                 "Settings come from FILE (key = value lines) and KOLMO_PORTAL_<KEY> variables;\n"
                 "see docs/portal.md.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string config;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--config") == 0 && i + 1 < argc)
            config = argv[++i];
        else
            return usage();
    }
    try {
        const portal::Settings settings = portal::loadSettings(config);
        // The signals are taken by one watcher thread; the serving threads never see them.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGTERM);
        sigaddset(&stopSignals, SIGINT);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
        std::signal(SIGPIPE, SIG_IGN);

        portal::PortalServer server(settings, std::cerr);
        const int port = server.bind();
        std::thread watcher([&] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            server.stop();
        });
        std::cerr << "kolmo_portal: listening on http://" << settings.listenAddress << ":" << port << std::endl;
        server.serve();
        pthread_kill(watcher.native_handle(), SIGTERM);  // when the server ended by itself
        watcher.join();
        std::cerr << "kolmo_portal: stopped" << std::endl;
        return 0;
    } catch (const portal::SettingsError& error) {
        std::cerr << "kolmo_portal: settings: " << error.what() << std::endl;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "kolmo_portal: " << error.what() << std::endl;
        return 1;
    }
}
