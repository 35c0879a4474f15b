/*
 * Turns raw bytes and UTF-8 text into the ASCII forms a mail message can carry. One base64 routine
 * serves both the wrapped lines of attachments and the encoded words of headers, while body text
 * goes through a quoted-printable writer that tracks its column. The functions share no state, and
 * each returns a new string.
 */
#include "mime_encoding.h"

namespace mailer {

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string base64(std::string_view data)
{
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Three bytes make 24 bits, read as four groups of six. The bound i + 2 leaves a tail of one
    // or two bytes to the block below.
    for (; i + 2 < data.size(); i += 3) {
        const unsigned n = static_cast<unsigned char>(data[i]) << 16 | static_cast<unsigned char>(data[i + 1]) << 8
                           | static_cast<unsigned char>(data[i + 2]);
        out += kBase64Alphabet[n >> 18 & 63];
        out += kBase64Alphabet[n >> 12 & 63];
        out += kBase64Alphabet[n >> 6 & 63];
        out += kBase64Alphabet[n & 63];
    }
    // Pads the tail to four characters: the single byte "M" (0x4D) gives indexes 19 and 16, so
    // "TQ==", and a tail of two bytes ends in one "=".
    if (i < data.size()) {
        unsigned n = static_cast<unsigned char>(data[i]) << 16;
        if (i + 1 < data.size())
            n |= static_cast<unsigned char>(data[i + 1]) << 8;
        out += kBase64Alphabet[n >> 18 & 63];
        out += kBase64Alphabet[n >> 12 & 63];
        out += i + 1 < data.size() ? kBase64Alphabet[n >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string base64Lines(std::string_view data)
{
    const std::string encoded = base64(data);
    std::string out;
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (std::size_t i = 0; i < encoded.size(); i += 76) {
        out.append(encoded, i, 76);
        out += "\r\n";
    }
    return out;
}

std::string quotedPrintable(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t column = 0;
    // Takes a literal character or a whole "=XX" escape, so a soft break never splits an escape.
    // At column 73 an escape would reach 76, so the break comes first; at 72 it still fits.
    const auto put = [&](std::string_view piece) {
        if (column + piece.size() > 75) {  // room for the "=" of a soft break
            out += "=\r\n";
            column = 0;
        }
        out += piece;
        column += piece.size();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A CR counts as a line break only before LF; a lone CR is escaped as "=0D" further down.
        if (byte == '\n' || (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (byte == '\r')
                ++i;
            out += "\r\n";
            column = 0;
            continue;
        }
        // Mail relays may strip blanks at the end of a line, so "a " before a break is written
        // "a=20".
        const bool atLineEnd = i + 1 == text.size() || text[i + 1] == '\n' || text[i + 1] == '\r';
        const bool blank = byte == ' ' || byte == '\t';
        if ((byte >= 33 && byte <= 126 && byte != '=') || (blank && !atLineEnd)) {
            const char literal[] = {static_cast<char>(byte), 0};
            put(literal);
        } else {
            const char escaped[] = {'=', kHexDigits[byte >> 4], kHexDigits[byte & 15], 0};
            put(escaped);
        }
    }
    return out;
}

std::string headerText(std::string_view text)
{
    std::string clean(text);
    bool plain = true;
    for (char& c : clean) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            c = ' ';
        else if (byte >= 0x80)
            plain = false;
    }
    // Text containing "=?" is encoded even when plain, or a reader could take it for an encoded
    // word. Beyond 900 bytes it is encoded too, because only the encoded form is folded into short
    // lines.
    if (plain && clean.find("=?") == std::string::npos && clean.size() <= 900)
        return clean;
    // Words of at most 45 bytes (60 base64 characters): with "=?UTF-8?B?" and "?=" each stays
    // under the 75 characters RFC 2047 allows, and no character is split between two words.
    std::string out;
    std::size_t start = 0;
    while (start < clean.size()) {
        std::size_t end = std::min(start + 45, clean.size());
        // Backs up to the first byte of a character: with 44 ASCII letters and a two-byte
        // character, end moves from 45 to 44 and the character opens the next word.
        while (end < clean.size() && end > start && isContinuationByte(clean[end]))
            --end;
        if (end == start)  // not UTF-8: cut anywhere rather than never
            end = std::min(start + 45, clean.size());
        if (!out.empty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + base64(std::string_view(clean).substr(start, end - start)) + "?=";
        start = end;
    }
    return out;
}

}  // namespace mailer
