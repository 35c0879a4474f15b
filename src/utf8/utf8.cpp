/*
 * Decodes UTF-8 one character at a time and builds counting, repair and display escaping on that
 * single decoder. The callers walk the text by the size the decoder returns, so they agree on what
 * is valid. They differ on a bad byte: counting gives up, while the other two handle that byte
 * alone and try again at the next one.
 */
#include "utf8.h"

#include <cstdio>

namespace utf8 {

namespace {

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// `at` must be below text.size(), since the first byte is read before any length check.
std::optional<Character> characterAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return Character{first, 1};
    std::size_t size = 0;
    char32_t codePoint = 0;
    // The least code point that needs this many bytes; C1 BF decodes to 0x7F, below 0x80, and is
    // refused as overlong.
    char32_t smallest = 0;
    if ((first & 0xE0) == 0xC0) {
        size = 2, codePoint = first & 0x1F, smallest = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        size = 3, codePoint = first & 0x0F, smallest = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        size = 4, codePoint = first & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Must come before the loop, which reads the following bytes without checking bounds.
    if (text.size() - at < size)
        return std::nullopt;
    for (std::size_t i = 1; i < size; ++i) {
        if (!continuation(byte(i)))
            return std::nullopt;
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return Character{codePoint, size};
}

std::optional<std::size_t> length(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        const auto character = characterAt(text, at);
        if (!character)
            return std::nullopt;
        at += character->size;
    }
    return characters;
}

std::string repaired(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const auto character = characterAt(text, at)) {
            valid.append(text.substr(at, character->size));
            at += character->size;
        } else {
            valid += "\xEF\xBF\xBD";
            // Advancing by one byte keeps valid characters after a bad one; a cut E2 82 becomes
            // two U+FFFD.
            ++at;
        }
    }
    return valid;
}

std::string escapedControls(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    char escape[8];
    for (std::size_t at = 0; at < text.size();) {
        const auto character = characterAt(text, at);
        if (!character) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[at]));
            shown += escape;
            ++at;
            continue;
        }
        const char32_t c = character->codePoint;
        // Doubling the backslash keeps a typed "\n" distinct from an escaped line break.
        if (c == '\\')
            shown += "\\\\";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else if (c == '\t')
            shown += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(c));
            shown += escape;
        } else if (c >= 0x80 && c <= 0x9F) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            shown += escape;
        } else {
            shown.append(text.substr(at, character->size));
        }
        at += character->size;
    }
    return shown;
}

}  // namespace utf8
