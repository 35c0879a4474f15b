/*
 * Sends messages over SMTP with one reused libcurl handle and works out what the server thought of
 * each. curl reports only an overall code, so the trace callback follows the dialogue and records
 * refusals in a Conversation shared with the read callback. send resets that record, runs the
 * transfer, then sorts the result into accepted, refused or server unavailable. Since handle and
 * record are reused, a sender handles one message at a time.
 */
#include "smtp_sender.h"

#include <curl/curl.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>

namespace mailer {

// What the server answered, followed through curl's trace: the command in progress (its verb,
// and the address of a RCPT), the recipients refused, and the last error answer to any other
// command with the verb it answered (curl may say QUIT after it).
struct SmtpSender::Conversation {
    std::string verb;
    std::string recipient;
    std::vector<std::string> refusedRecipients;
    std::string errorVerb;
    std::string errorAnswer;
    // Borrowed from the caller of send, so it is valid only while that call runs.
    const std::string* message = nullptr;
    std::size_t sent = 0;
    char error[CURL_ERROR_SIZE] = {};

    // Has to run before each transfer, or refusals and the read position of the previous message
    // would carry over.
    void reset(const std::string& text)
    {
        verb.clear();
        recipient.clear();
        refusedRecipients.clear();
        errorVerb.clear();
        errorAnswer.clear();
        message = &text;
        sent = 0;
        error[0] = 0;
    }
};

namespace {

std::string withoutLineEnd(const char* data, std::size_t size)
{
    std::string line(data, size);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

// Only the verb of a command is looked at (and the address of a RCPT): the arguments of AUTH
// carry the credentials and never leave this function.
int trace(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto& conversation = *static_cast<SmtpSender::Conversation*>(user);
    if (type == CURLINFO_HEADER_OUT) {
        const std::string_view command(data, size);
        // "MAIL FROM:<...>" gives "MAIL". The verb stays in place until the next command, so each
        // answer can be matched to what caused it.
        conversation.verb = std::string(command.substr(0, command.find_first_of(" :\r\n")));
        conversation.recipient.clear();
        if (conversation.verb == "RCPT") {
            const auto open = command.find('<');
            const auto close = command.find('>', open);
            if (open != std::string_view::npos && close != std::string_view::npos)
                conversation.recipient = std::string(command.substr(open + 1, close - open - 1));
        }
    } else if (type == CURLINFO_HEADER_IN) {
        const std::string answer = withoutLineEnd(data, size);
        // A hyphen after the code marks a line with more to follow: "250-SIZE" is skipped, "250
        // OK" ends the answer. A refusal in several lines is thus recorded by its last one.
        const bool final = answer.size() < 4 || answer[3] != '-';
        if (!final || answer.starts_with('2') || answer.starts_with('3'))
            return 0;
        if (conversation.verb == "RCPT") {
            // send looks for the ": " written here to find the answer's code again, so the two
            // must change together.
            conversation.refusedRecipients.push_back(conversation.recipient + ": " + answer);
        } else {
            conversation.errorVerb = conversation.verb;
            conversation.errorAnswer = answer;
        }
    }
    return 0;
}

size_t readMessage(char* buffer, size_t size, size_t count, void* user)
{
    auto& conversation = *static_cast<SmtpSender::Conversation*>(user);
    // Copies what fits and moves on: with a 65536-byte buffer, a message of 100000 bytes goes out
    // as 65536 and then 34464. A further call returns 0, which tells curl the data has ended.
    const std::size_t piece = std::min(size * count, conversation.message->size() - conversation.sent);
    std::memcpy(buffer, conversation.message->data() + conversation.sent, piece);
    conversation.sent += piece;
    return piece;
}

// Gives 550 for "550 No such user" and 0 for an empty text, which send reads as no error answer.
int answerCode(const std::string& answer)
{
    return answer.size() >= 3 && std::isdigit(static_cast<unsigned char>(answer[0])) ? std::stoi(answer.substr(0, 3)) : 0;
}

}  // namespace

SmtpSender::SmtpSender(const Settings& settings)
    : curl_(nullptr)
    , conversation_(new Conversation)
{
    static std::once_flag initialised;
    // The global setup must come before the first handle and is needed once per process, however
    // many senders are created.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl)
        throw std::runtime_error("libcurl could not start");
    curl_ = curl;
    // These options stay on the handle for every later send. curl copies the strings, so the
    // settings need not outlive the constructor.
    curl_easy_setopt(curl, CURLOPT_URL, settings.smtpUrl.c_str());
    // Keeps curl from using signals for its timeouts, which would interfere with the process's own
    // handlers.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, conversation_);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, conversation_->error);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);  // feeds the trace below; nothing is printed
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, trace);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, conversation_);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.smtpTimeout.count()));
    // Limits the whole transfer, connecting included, so a large message must get through within
    // it.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(settings.smtpTimeout.count()));
#if LIBCURL_VERSION_NUM >= 0x080200
    // Lets the transfer go on to the accepted recipients when others are refused; without it one
    // bad address would stop the message for all.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT_ALLOWFAILS, 1L);
#else
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
#endif
    if (settings.tls == TlsMode::StartTls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));  // never falls back to plain
    // When unset, curl keeps its default certificate store.
    if (!settings.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    if (!settings.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, settings.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
    }
}

SmtpSender::~SmtpSender()
{
    // The handle goes first: closing its connection can still call the trace, which writes to the
    // conversation.
    curl_easy_cleanup(static_cast<CURL*>(curl_));
    delete conversation_;
}

SmtpOutcome SmtpSender::send(const std::string& from, const std::vector<std::string>& recipients,
                             const std::string& message)
{
    CURL* curl = static_cast<CURL*>(curl_);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list(nullptr, &curl_slist_free_all);
    for (const auto& recipient : recipients) {
        curl_slist* extended = curl_slist_append(list.get(), ("<" + recipient + ">").c_str());
        if (!extended)
            throw std::bad_alloc();
        // Appending usually returns the same head, so resetting without releasing would free the
        // list just extended. If appending fails, the old list is still owned and gets freed.
        list.release();
        list.reset(extended);
    }
    const std::string envelopeFrom = "<" + from + ">";
    conversation_->reset(message);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, envelopeFrom.c_str());
    // curl keeps this pointer without copying the list, which therefore has to live through the
    // transfer and is detached below before it is freed.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, list.get());
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);

    SmtpOutcome outcome;
    // Taken before the result is examined, because an accepted message can still have refused
    // recipients.
    outcome.refusedRecipients = conversation_->refusedRecipients;
    if (code == CURLE_OK) {
        outcome.kind = SmtpOutcome::Kind::Accepted;
        return outcome;
    }
    // A refusal of this message: an error answer to its MAIL or DATA (or to its end), except
    // 421 (the server closes the session) and 530 (it wants TLS or a login first), which are
    // about the session; or every recipient refused.
    const std::string& verb = conversation_->errorVerb;
    const int answer = answerCode(conversation_->errorAnswer);
    if (answer != 0) {
        // "552" to DATA refuses the message for good and "452" to MAIL only for now, while "535"
        // to AUTH or "421" to any command counts against the server, so the message itself is not
        // blamed.
        const bool aboutTheMessage = answer != 421 && answer != 530 && (verb == "MAIL" || verb == "DATA");
        outcome.kind = aboutTheMessage ? SmtpOutcome::Kind::Refused : SmtpOutcome::Kind::ServerUnavailable;
        outcome.permanent = answer >= 500;
        outcome.answer = conversation_->errorAnswer;
    } else if (!outcome.refusedRecipients.empty()) {
        outcome.kind = SmtpOutcome::Kind::Refused;
        // Permanent only if every refusal starts with 5: one "550" and one "450" leave it
        // temporary, as the second recipient may be accepted later.
        outcome.permanent = true;
        for (const auto& refused : outcome.refusedRecipients) {
            outcome.answer += (outcome.answer.empty() ? "" : "; ") + refused;
            outcome.permanent = outcome.permanent && refused.substr(refused.find(": ") + 2).starts_with('5');
        }
    } else {
        // No error answer was recorded, as when connecting fails or time runs out. curl's detailed
        // text is preferred, and reset cleared it, so it cannot stem from an earlier message.
        outcome.kind = SmtpOutcome::Kind::ServerUnavailable;
        outcome.answer = *conversation_->error ? conversation_->error : curl_easy_strerror(code);
    }
    return outcome;
}

}  // namespace mailer
