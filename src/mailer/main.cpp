// kolmo_mailer: sends the e-mails the purchasing module queues in kolmo.notificacao.
//   kolmo_mailer [--config FILE] [--once]
// Without --once it runs until SIGTERM or SIGINT, woken by the queue's trigger and by polling.
#include "dispatcher.h"
#include "settings.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <poll.h>
#include <unistd.h>

namespace {

// Set by the signal handler and read by serve's loop; drain gets it too. Being atomic, it can be
// written while other code is interrupted halfway.
std::atomic<bool> stopRequested{false};
// Covers a signal that lands after stopRequested was checked but before the wait begins: the byte
// stays in the pipe, so the wait returns at once. The waits only poll the read end and leave the
// byte there.
int wakePipe[2] = {-1, -1};

// Runs as a signal handler, so it is limited to an atomic store and write(), which may be called
// there; locking, allocating or logging could deadlock.
void requestStop(int)
{
    stopRequested = true;
    const char byte = 1;
    [[maybe_unused]] const auto written = write(wakePipe[1], &byte, 1);
}

void installSignals()
{
    // The pipe must exist before the handlers are installed, since requestStop writes to its
    // second descriptor.
    if (pipe(wakePipe) != 0)
        throw std::runtime_error("cannot create the wake-up pipe");
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // Writing to a connection the peer has closed then returns an error instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
}

// Waits for the poll interval, a notice of new rows, or a stop request.
void waitForWork(mailer::Dispatcher* dispatcher, std::chrono::seconds interval)
{
    const int milliseconds = static_cast<int>(interval.count() * 1000);
    if (dispatcher) {
        dispatcher->session().waitForNotification(wakePipe[0], milliseconds);
    } else {
        pollfd descriptor{wakePipe[0], POLLIN, 0};
        poll(&descriptor, 1, milliseconds);
    }
}

int usage()
{
    std::cerr << "usage: kolmo_mailer [--config FILE] [--once]\n"
                 "Settings come from FILE (key = value lines) and KOLMO_MAILER_<KEY> variables;\n"
                 "see docs/mailer.md.\n";
    return 2;
}

// Runs until stopped; a lost database connection is opened again after the poll interval.
int serve(const mailer::Settings& settings)
{
    std::optional<mailer::Dispatcher> dispatcher;
    while (!stopRequested) {
        try {
            // Empty on the first pass and after a database error. Listening starts before the
            // drain, so a row queued while it runs still raises a notice.
            if (!dispatcher) {
                dispatcher.emplace(settings, std::cerr);
                dispatcher->listen();
                std::cerr << "kolmo_mailer: listening for queued e-mails" << std::endl;
            }
            dispatcher->drain(stopRequested);
        } catch (const mailer::DatabaseError& error) {
            std::cerr << "kolmo_mailer: database: " << error.what() << std::endl;
            dispatcher.reset();
        }
        // Also reached after a failure, which spaces reconnection attempts by the poll interval.
        if (!stopRequested)
            try {
                waitForWork(dispatcher ? &*dispatcher : nullptr, settings.pollInterval);
            } catch (const mailer::DatabaseError& error) {
                std::cerr << "kolmo_mailer: database: " << error.what() << std::endl;
                dispatcher.reset();
            }
    }
    std::cerr << "kolmo_mailer: stopped" << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string config;
    bool once = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--once") == 0)
            once = true;
        else if (std::strcmp(argv[i], "--config") == 0 && i + 1 < argc)
            config = argv[++i];
        else
            return usage();
    }
    try {
        const mailer::Settings settings = mailer::loadSettings(config);
        installSignals();
        if (!once)
            return serve(settings);
        // Nothing reconnects in this mode: a DatabaseError reaches the last handler below and
        // exits with 1.
        mailer::Dispatcher dispatcher(settings, std::cerr);
        const auto result = dispatcher.drain(stopRequested);
        return result.serverUnavailable ? 3 : 0;
    } catch (const mailer::SettingsError& error) {
        std::cerr << "kolmo_mailer: settings: " << error.what() << std::endl;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "kolmo_mailer: " << error.what() << std::endl;
        return 1;
    }
}
