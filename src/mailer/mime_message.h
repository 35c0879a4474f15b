#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace mailer {

struct Attachment {
    std::string name;     // the stored file name
    std::string content;  // its bytes
};

// One e-mail of the queue, ready to be written as a message.
struct Mail {
    std::string id;  // the queue row's id_notificacao
    std::string from;
    std::vector<std::string> to;
    std::string subject;  // UTF-8
    std::string body;     // UTF-8 plain text
    std::vector<Attachment> attachments;
};

// The message as it goes to the SMTP server: headers (Date, From, To, Subject, Message-ID,
// MIME-Version) and a multipart/mixed body of the text (UTF-8, quoted-printable) followed by
// each attachment (base64, under its stored name), every line ended by CRLF. Dot-stuffing is
// the SMTP client's. uniqueTag makes the Message-ID and the part boundary unique.
std::string buildMime(const Mail& mail, std::chrono::system_clock::time_point date, const std::string& uniqueTag);

// The Date header's value for that instant, in UTC ("Tue, 15 Dec 2026 11:41:03 +0000").
std::string rfc5322Date(std::chrono::system_clock::time_point date);

}  // namespace mailer
