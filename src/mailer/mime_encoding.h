#pragma once

#include <string>
#include <string_view>

namespace mailer {

// Base64 in lines of 76 characters, each ended by CRLF.
std::string base64Lines(std::string_view data);

// Quoted-printable text: line breaks (LF or CRLF) become CRLF, lines are cut with soft breaks
// at 76 characters, blanks at the end of a line and every byte outside printable ASCII are
// encoded.
std::string quotedPrintable(std::string_view text);

// A header value in UTF-8 as it may be written: plain ASCII stays as it is, anything else
// becomes RFC 2047 encoded words (base64, whole characters per word) separated by a folding
// blank. Control characters (line breaks included) become blanks first.
std::string headerText(std::string_view text);

}  // namespace mailer
