#include "portal_server.h"

#include "basic_auth.h"
#include "form_values.h"
#include "page.h"
#include "posted_form.h"

#include <httplib.h>

#include <mutex>
#include <ostream>

namespace portal {

namespace {

constexpr char kHtml[] = "text/html; charset=utf-8";
constexpr char kRefused[] = "Não foi possível abrir a cotação";
constexpr char kNotFromThePage[] = "O formulário expirou ou não veio desta página. Abra o link novamente.";
const std::string kTooLarge = "O formulário enviado passa do limite de " + std::to_string(kFormLimit / (1024 * 1024))
                              + " MB do portal: encurte os textos mais longos e envie novamente. Nada foi gravado.";
// What the library hands over of a post at most; it reads past a larger one and drops it.
constexpr std::size_t kReadLimit = 4 * kFormLimit;

std::mutex logMutex;

void secureHeaders(httplib::Response& res)
{
    // The token is in the address: it must not travel to other sites nor stay in caches.
    res.set_header("Referrer-Policy", "same-origin");
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Content-Security-Policy",
                   "default-src 'none'; style-src 'self'; form-action 'self'; frame-ancestors 'none'; base-uri 'none'");
}

void page(httplib::Response& res, int status, const std::string& html)
{
    res.status = status;
    secureHeaders(res);
    res.set_content(html, kHtml);
}

// A form posted from another site carries that site's Origin.
bool sameOrigin(const httplib::Request& req)
{
    if (!req.has_header("Origin"))
        return true;
    const std::string origin = req.get_header_value("Origin");
    const std::string host = req.get_header_value("Host");
    return origin == "http://" + host || origin == "https://" + host;
}

// The fields of the page that were sent (a form over the limit may lack some).
FormInput postedForm(const PostedForm& posted)
{
    FormInput form;
    for (const FieldSpec& spec : termFields())
        if (posted.has(spec.name))
            form.terms[spec.name] = posted.value(spec.name);
    for (std::string& id : posted.values("item")) {
        FormItem item;
        item.id = std::move(id);
        for (const FieldSpec& spec : itemFields())
            if (const std::string name = std::string(spec.name) + "_" + item.id; posted.has(name))
                item.values[spec.name] = posted.value(name);
        form.items.push_back(std::move(item));
    }
    return form;
}

// The materials' names, for the messages about them.
void nameItems(FormInput& form, const Quotation& quotation)
{
    for (FormItem& item : form.items)
        for (const QuotationItem& known : quotation.items)
            if (known.id == item.id)
                item.material = known.material;
}

// The page again with what the supplier typed, so that nothing typed is lost to a refusal; a
// field that was not sent keeps its stored value.
void keepTyped(Quotation& quotation, const FormInput& form)
{
    for (const auto& [name, typed] : form.terms)
        quotation.terms[name] = typed;
    for (QuotationItem& item : quotation.items)
        for (const FormItem& typed : form.items)
            if (typed.id == item.id)
                for (const auto& [name, value] : typed.values)
                    item.values[name] = value;
}

enum class BodyRead { Whole, TooLarge, BrokenOff };

// Reads a post's body into the form. A body over the library's payload limit is not read (the
// form stays empty); a multipart one is read and dropped (the page never sends one).
BodyRead readBody(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& content,
                  PostedForm& form)
{
    const bool read = req.is_multipart_form_data()
                          ? content([](const httplib::MultipartFormData&) { return true; },
                                    [](const char*, std::size_t) { return true; })
                          : content([&form](const char* data, std::size_t size) {
                                form.add(data, size);
                                return true;
                            });
    form.finish();
    if (read)
        return BodyRead::Whole;
    return res.status == 413 ? BodyRead::TooLarge : BodyRead::BrokenOff;
}

}  // namespace

PortalServer::PortalServer(const Settings& settings, std::ostream& log)
    : settings_(settings),
      log_(log),
      tokens_(settings.tokenSecret),
      pool_(settings.database, settings.connections),
      store_(pool_, tokens_),
      attempts_(settings.attemptsPerMinute),
      http_(std::make_unique<httplib::Server>())
{
    const int threads = settings.threads;
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http_->set_payload_max_length(kReadLimit);
    // A browser keeps its connection for the page's requests; opening new ones in bursts is
    // what costs (the library's listen backlog is short).
    http_->set_keep_alive_max_count(100);
    // Headers and body leave in separate writes: without this each answer would wait for the
    // browser's delayed acknowledgement (40 ms).
    http_->set_tcp_nodelay(true);
    http_->set_read_timeout(10, 0);
    http_->set_write_timeout(10, 0);
    routes();
}

PortalServer::~PortalServer() = default;

int PortalServer::bind()
{
    const int port = settings_.listenPort == 0 ? http_->bind_to_any_port(settings_.listenAddress)
                                               : (http_->bind_to_port(settings_.listenAddress, settings_.listenPort)
                                                      ? settings_.listenPort
                                                      : -1);
    if (port < 0)
        throw std::runtime_error("cannot listen on " + settings_.listenAddress + ":" + std::to_string(settings_.listenPort));
    return port;
}

void PortalServer::serve() { http_->listen_after_bind(); }

void PortalServer::stop() { http_->stop(); }

void PortalServer::routes()
{
    const auto logLine = [this](const std::string& line) {
        std::lock_guard lock(logMutex);
        log_ << "kolmo_portal: " << line << std::endl;
    };

    http_->Get("/estilo.css", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Cache-Control", "max-age=3600");
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_content(styleSheet(), "text/css; charset=utf-8");
    });

    // The invitations' fixed link (the material parameter LINK_COTACAO_WEB) opens no quotation:
    // it says where the supplier's own link is, and whom to answer otherwise.
    http_->Get(R"(/(cotacao/?)?)", [](const httplib::Request&, httplib::Response& res) { page(res, 200, fixedLinkPage()); });

    http_->Get(R"(/token/([0-9]{1,18}))", [this, logLine](const httplib::Request& req, httplib::Response& res) {
        secureHeaders(res);
        const std::string authorization = req.get_header_value("Authorization");
        if (attempts_.blocked(req.remote_addr)) {
            res.status = 429;
            return;
        }
        if (!basicCredentialsMatch(authorization, settings_.user, settings_.password)) {
            if (hasBasicCredentials(authorization)) {
                attempts_.failed(req.remote_addr);
                logLine("token address: wrong credentials from " + req.remote_addr);
            }
            res.status = 401;
            res.set_header("WWW-Authenticate", "Basic realm=\"kolmo_portal\", charset=\"UTF-8\"");
            return;
        }
        try {
            const std::string token = store_.issueToken(req.matches[1], settings_.tokenDays);
            res.set_content("\"" + token + "\"", "text/plain; charset=utf-8");
        } catch (const DatabaseError& error) {
            res.status = error.refusal() ? 404 : 500;
            res.set_content(error.refusal() ? error.what() : "", "text/plain; charset=utf-8");
            if (!error.refusal())
                logLine(std::string("token address: database: ") + error.what());
        }
    });

    // Reads the token's quotation; answers the refusal itself and gives nothing when it cannot.
    const auto open = [this, logLine](const httplib::Request& req, httplib::Response& res) -> std::optional<Quotation> {
        const std::string token = req.matches[1];
        if (attempts_.blocked(req.remote_addr)) {
            page(res, 429, messagePage(kRefused, "Muitas tentativas com links inválidos. Aguarde um minuto e tente novamente."));
            return std::nullopt;
        }
        try {
            if (!Tokens::wellFormed(token))
                throw DatabaseError("P0001", "Link de cotação inválido.", "TOKEN_INVALIDO");
            return store_.read(token);
        } catch (const DatabaseError& error) {
            if (!error.refusal()) {
                logLine(std::string("database: ") + error.what());
                page(res, 500, messagePage(kRefused, "O portal está indisponível no momento. Tente novamente mais tarde."));
            } else {
                if (error.key() == "TOKEN_INVALIDO")
                    attempts_.failed(req.remote_addr);
                page(res, error.key() == "TOKEN_INVALIDO" ? 404 : 410, messagePage(kRefused, error.what()));
            }
            return std::nullopt;
        }
    };

    http_->Get(R"(/cotacao/([^/]{1,100}))", [this, open](const httplib::Request& req, httplib::Response& res) {
        auto quotation = open(req, res);
        if (!quotation)
            return;
        Notice notice;
        if (req.has_param("salvo"))
            notice = {Notice::Kind::Done, "Rascunho salvo. Você pode voltar a este link para continuar."};
        else if (req.has_param("finalizado"))
            notice = {Notice::Kind::Done, "Cotação finalizada. Obrigado!"};
        page(res, 200, quotationPage(*quotation, notice, tokens_.formKey(req.matches[1])));
    });

    // A save reads nothing first: the save routine checks the token itself. The page is read
    // only to show a refusal with what was typed.
    http_->Post(R"(/cotacao/([^/]{1,100}))", [this, open, logLine](const httplib::Request& req, httplib::Response& res,
                                                                     const httplib::ContentReader& content) {
        const std::string token = req.matches[1];
        PostedForm posted(kFormLimit);
        const BodyRead body = readBody(req, res, content, posted);
        if (body == BodyRead::BrokenOff)
            return;  // nobody waits for an answer
        if (attempts_.blocked(req.remote_addr)) {
            page(res, 429, messagePage(kRefused, "Muitas tentativas com links inválidos. Aguarde um minuto e tente novamente."));
            return;
        }
        if (!Tokens::wellFormed(token) || !sameOrigin(req)) {
            attempts_.failed(req.remote_addr);
            page(res, 403, messagePage(kRefused, kNotFromThePage));
            return;
        }
        const bool fromThePage = sameSecret(posted.value("csrf"), tokens_.formKey(token));
        // Too large to save: the page again with what was kept of it (only from the page itself,
        // else as the link shows it), nothing written.
        if (body == BodyRead::TooLarge || posted.overLimit()) {
            auto quotation = open(req, res);
            if (!quotation)
                return;
            if (fromThePage) {
                FormInput form = postedForm(posted);
                keepTyped(*quotation, form);
            }
            page(res, 413, quotationPage(*quotation, {Notice::Kind::Error, kTooLarge},
                                         tokens_.formKey(token)));
            return;
        }
        if (!fromThePage) {
            attempts_.failed(req.remote_addr);
            page(res, 403, messagePage(kRefused, kNotFromThePage));
            return;
        }
        const bool finish = posted.value("acao") == "finalizar";
        FormInput form = postedForm(posted);
        std::optional<std::string> refusal;
        if (!firstFault(form)) {
            try {
                store_.save(token, termsJson(form), itemsJson(form), finish);
                res.status = 303;
                secureHeaders(res);
                res.set_header("Location", "/cotacao/" + token + (finish ? "?finalizado=1" : "?salvo=1"));
                return;
            } catch (const DatabaseError& error) {
                if (!error.refusal())
                    logLine(std::string("database: ") + error.what());
                refusal = error.refusal() ? error.what() : "Não foi possível gravar agora. Tente novamente em instantes.";
            }
        }
        auto quotation = open(req, res);  // a refused link answers here
        if (!quotation)
            return;
        nameItems(form, *quotation);
        const std::string fault = refusal ? *refusal : firstFault(form).value_or("");
        keepTyped(*quotation, form);
        page(res, 422, quotationPage(*quotation, {Notice::Kind::Error, fault + " Nada foi gravado."}, tokens_.formKey(token)));
    });
}

}  // namespace portal
