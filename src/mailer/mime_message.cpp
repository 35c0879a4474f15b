/*
 * Assembles a complete multipart e-mail in one string from a queued mail and its attachments.
 * buildMime writes the headers, then the text part, then one part per attachment, and closes with
 * the final boundary. The helpers above it derive the content type, file name and Message-ID
 * domain, while the encodings come from mime_encoding. The result depends only on the arguments,
 * so the same mail, date and tag give the same bytes.
 */
#include "mime_message.h"

#include "mime_encoding.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace mailer {

namespace {

// What an attachment is, by the ending of its name; the receiver's program opens it by this.
std::string contentType(const std::string& name)
{
    struct Known {
        const char* ending;
        const char* type;
    };
    static constexpr Known kKnown[] = {
        {".pdf", "application/pdf"},   {".xls", "application/vnd.ms-excel"},
        {".xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {".doc", "application/msword"}, {".txt", "text/plain"},
        {".csv", "text/csv"},          {".xml", "application/xml"},
        {".png", "image/png"},         {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},       {".zip", "application/zip"},
    };
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& known : kKnown) {
        const std::string ending(known.ending);
        // Compares the end of the lowercased name, so "a.xlsx" does not match ".xls". A name that
        // is nothing but an ending, such as ".pdf", falls through to the generic type.
        if (lower.size() > ending.size() && lower.compare(lower.size() - ending.size(), ending.size(), ending) == 0)
            return known.type;
    }
    return "application/octet-stream";
}

// The name as a quoted parameter value: the last part of a path, without quotes or backslashes,
// encoded when it is not plain ASCII.
std::string fileNameParameter(const std::string& stored)
{
    // Both separators count, so "C:\docs\nota.pdf" gives "nota.pdf". A path ending in a separator
    // leaves nothing, and the default name below steps in.
    std::string name = stored.substr(stored.find_last_of("/\\") == std::string::npos ? 0 : stored.find_last_of("/\\") + 1);
    std::erase_if(name, [](char c) { return c == '"'; });
    if (name.empty())
        name = "anexo";
    return "\"" + headerText(name) + "\"";
}

std::string domainOf(const std::string& address)
{
    // Takes what follows the last "@"; without one, or with nothing after it, the Message-ID still
    // gets a domain.
    const auto at = address.rfind('@');
    return at == std::string::npos || at + 1 == address.size() ? "localhost" : address.substr(at + 1);
}

}  // namespace

std::string rfc5322Date(std::chrono::system_clock::time_point date)
{
    // Fixed English names, because the header must not follow the process's locale. The tables are
    // in the order of tm_wday (Sunday is 0) and tm_mon (January is 0).
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// From, To, the id and the tag are written as given, so they must hold no line breaks; only the
// subject and the attachment names pass through headerText.
std::string buildMime(const Mail& mail, std::chrono::system_clock::time_point date, const std::string& uniqueTag)
{
    // "=_" cannot occur in either encoded body: quoted-printable follows "=" with hex digits or a
    // line break, and base64 has no "_". No content can therefore imitate the boundary.
    const std::string boundary = "=_kolmo_" + uniqueTag;
    std::string to;
    for (const auto& address : mail.to)
        to += (to.empty() ? "" : ",\r\n ") + address;

    // Only an estimate to save reallocations; the string still grows if it falls short.
    std::size_t size = mail.body.size() * 3 / 2 + 1024;
    for (const auto& attachment : mail.attachments)
        size += attachment.content.size() * 4 / 3 + attachment.content.size() / 38 + 512;
    std::string out;
    out.reserve(size);
    out += "Date: " + rfc5322Date(date) + "\r\n";
    out += "From: " + mail.from + "\r\n";
    out += "To: " + to + "\r\n";
    out += "Subject: " + headerText(mail.subject) + "\r\n";
    out += "Message-ID: <notificacao." + mail.id + "." + uniqueTag + "@" + domainOf(mail.from) + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";

    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
    out += quotedPrintable(mail.body);
    // The boundary must start a line, and the encoded text need not end with a break. Attachments
    // need no such line, since base64Lines ends its own last line.
    out += "\r\n";
    for (const auto& attachment : mail.attachments) {
        const std::string name = fileNameParameter(attachment.name);
        out += "--" + boundary + "\r\n";
        out += "Content-Type: " + contentType(attachment.name) + "; name=" + name + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; filename=" + name + "\r\n\r\n";
        out += base64Lines(attachment.content);
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

}  // namespace mailer
