#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mailer {

// The addresses of a queue row's recipient text: separated by ";" (line breaks, blanks and empty
// entries between them ignored).
std::vector<std::string> splitRecipients(std::string_view text);

// An address that can go into the SMTP envelope and a header as it is: local part "@" domain in
// plain ASCII, without blanks, control characters, brackets, quotes, commas or semicolons (so a
// stored address can never add a command or a header of its own).
bool isDeliverableAddress(std::string_view address);

}  // namespace mailer
