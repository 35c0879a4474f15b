/*
 * Splits a stored recipient text into trimmed addresses and decides whether a single address can
 * be used in a mail. The two steps are separate: splitting keeps malformed entries, order and
 * duplicates, and leaves judging them to the second function.
 */
#include "recipients.h"

namespace mailer {

std::vector<std::string> splitRecipients(std::string_view text)
{
    std::vector<std::string> addresses;
    while (!text.empty()) {
        const auto end = text.find(';');
        std::string_view part = text.substr(0, end);
        const auto first = part.find_first_not_of(" \t\r\n");
        // An entry of blanks alone is dropped, so "x; ;y" gives two addresses.
        if (first != std::string_view::npos) {
            const auto last = part.find_last_not_of(" \t\r\n");
            addresses.emplace_back(part.substr(first, last - first + 1));
        }
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return addresses;
}

bool isDeliverableAddress(std::string_view address)
{
    const auto at = address.find('@');
    // Demands exactly one "@" with something on both sides; an empty address fails here because
    // none is found.
    if (at == 0 || at == std::string_view::npos || at + 1 == address.size()
        || address.find('@', at + 1) != std::string_view::npos || address.size() > 254)
        return false;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte >= 0x7f)
            return false;
        if (std::string_view("<>()[]\\,;:\"").find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

}  // namespace mailer
