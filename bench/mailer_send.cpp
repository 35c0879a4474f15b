// The mail dispatcher against a local SMTP server: 1,000 queued e-mails with a 100 KB
// attachment each, sent by the dispatcher (claim, read, build, send, mark), beside the same
// messages prebuilt and sent by a plain libcurl loop through the same server. Takes about a
// minute: 4,000 messages through a Python server.
//   bench_mailer_send "dbname=kolmo_bench"
#include "mailer/dispatcher.h"
#include "mailer/mime_message.h"
#include "smtp_sink_process.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

namespace {

// Sets the queue size, the number of prebuilt messages and the count the dispatcher must reach, so
// both sides send equally many.
constexpr int kMessages = 1000;

// The queue rows, each with its file: 6,400 md5 digests, 102,400 bytes.
constexpr const char* kQueue =
    "WITH novas AS ("
    "  INSERT INTO kolmo.notificacao (id_processo_notificacao, remetente, destinatario, assunto, mensagem, chave)"
    "  SELECT 2, 'compras@kolmo.example', 'fornecedor' || g || '@alfa.example', 'Ordem de compra nº ' || g,"
    "         'Prezado fornecedor,' || chr(10) || 'segue a ordem de compra em anexo.', 'bench'"
    "    FROM generate_series(1, $1::integer) g"
    "  RETURNING id_notificacao)"
    "INSERT INTO kolmo.notificacao_anexo (id_notificacao, nome_arquivo, anexo)"
    "SELECT id_notificacao, 'ORDEM_COMPRA.PDF', decode(repeat(md5(id_notificacao::text), 6400), 'hex') FROM novas";

// A read position in a message that is borrowed, not copied: the string must stay alive and
// unchanged until the transfer ends.
struct Upload {
    const std::string* message;
    std::size_t sent;
};

// The libcurl read callback. It hands over at most what the buffer holds and moves the position
// on: with a 65,536-byte buffer, a 100,000-byte message goes out as 65,536 and then 34,464 bytes.
// Once nothing is left it returns 0, which libcurl takes as the end of the data.
size_t readUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto& upload = *static_cast<Upload*>(user);
    const std::size_t piece = std::min(size * count, upload.message->size() - upload.sent);
    std::memcpy(buffer, upload.message->data() + upload.sent, piece);
    upload.sent += piece;
    return piece;
}

// The baseline: one easy handle, the connection kept, nothing but the sends.
double plainLoop(const std::string& url, const std::vector<std::string>& messages)
{
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // With an smtp URL, this is what turns the transfer into sending a mail, its text drawn from
    // the read callback.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, "<compras@kolmo.example>");
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        // Numbered from 1, like the recipients written into the prebuilt messages.
        const std::string recipient = "<fornecedor" + std::to_string(i + 1) + "@alfa.example>";
        // libcurl keeps only the pointer to this list, so it must outlive the transfer. It is
        // freed before the result is checked, so a failed send releases it too.
        curl_slist* recipients = curl_slist_append(nullptr, recipient.c_str());
        Upload upload{&messages[i], 0};
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
        curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
        // The cast matters: the option is read through variadic arguments and expects exactly a
        // curl_off_t.
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(messages[i].size()));
        const CURLcode code = curl_easy_perform(curl);
        curl_slist_free_all(recipients);
        if (code != CURLE_OK)
            throw std::runtime_error(std::string("plain loop: ") + curl_easy_strerror(code));
    }
    // Taken before the cleanup, so closing the connection is left out, as creating the handle was.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    curl_easy_cleanup(curl);
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const std::string conninfo = argc > 1 ? argv[1] : "dbname=kolmo_bench";
        // Declared ahead of the session and the dispatcher, so it is destroyed after them and the
        // server outlasts its client.
        mailertest::SmtpSinkProcess server({"--discard"});
        mailer::PgSession session(conninfo);
        mailer::Settings settings;
        settings.database = conninfo;
        settings.smtpUrl = server.url();
        std::ostringstream log;  // one line per e-mail: kept out of the figures
        mailer::Dispatcher dispatcher(settings, log);
        // One round of the dispatcher: removes the bench rows, queues a fresh set and times the
        // drain alone. Without the refill a second round would find its mail already sent.
        const auto dispatch = [&] {
            session.exec("DELETE FROM kolmo.notificacao WHERE chave = 'bench'");
            session.exec(kQueue, {std::to_string(kMessages)});
            // Stays false, so nothing here cuts the drain short.
            const std::atomic<bool> stop{false};
            const auto start = std::chrono::steady_clock::now();
            const auto result = dispatcher.drain(stop);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Other mail waiting in the queue could raise the count above kMessages, so only a
            // lower one is an error. The collected log goes into the message to show why.
            if (result.sent < kMessages || result.serverUnavailable)
                throw std::runtime_error("the dispatcher sent " + std::to_string(result.sent) + " e-mails\n" + log.str());
            return seconds;
        };

        // One file shared by all prebuilt messages, the digest of '1' repeated. The queued files
        // differ by row id but have the same size.
        const std::string attachment = [&] {
            const auto file = session.exec("SELECT decode(repeat(md5('1'), 6400), 'hex')", {}, true);
            return mailer::cell(file.get(), 0, 0);
        }();
        // Built before any clock starts, so the baseline pays for sending only. All of them sit in
        // memory together, which takes at least 102 MB for the attachments.
        std::vector<std::string> messages;
        for (int i = 1; i <= kMessages; ++i)
            messages.push_back(mailer::buildMime(
                {std::to_string(i), "compras@kolmo.example", {"fornecedor" + std::to_string(i) + "@alfa.example"},
                 "Ordem de compra nº " + std::to_string(i), "Prezado fornecedor,\nsegue a ordem de compra em anexo.",
                 {{"ORDEM_COMPRA.PDF", attachment}}},
                std::chrono::system_clock::now(), "bench." + std::to_string(i)));

        // The local server's own speed varies from run to run: the best of two rounds each,
        // taken in turns.
        double plain = 1e9, dispatched = 1e9;
        for (int round = 0; round < 2; ++round) {
            plain = std::min(plain, plainLoop(server.url(), messages));
            dispatched = std::min(dispatched, dispatch());
        }
        // Clears the rows of the last round. When a round throws, this is skipped and the rows
        // stay until the next run's first dispatch removes them.
        session.exec("DELETE FROM kolmo.notificacao WHERE chave = 'bench'");

        std::printf("mail dispatcher: %d e-mails with a 100 KB attachment in %.2f s: %.0f per second\n", kMessages,
                    dispatched, kMessages / dispatched);
        std::printf("plain libcurl loop (prebuilt messages): %.2f s: %.0f per second\n", plain, kMessages / plain);
        // The excess over 1 is what claiming, reading, building and marking cost: 12 s against 10
        // s prints 1.20x.
        std::printf("dispatcher / plain loop: %.2fx (goal: at most 1.5x)\n", dispatched / plain);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench_mailer_send: " << error.what() << '\n';
        return 1;
    }
}
