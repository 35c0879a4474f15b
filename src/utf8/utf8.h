#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace utf8 {

// One character of a UTF-8 text: its code point and how many bytes it takes.
struct Character {
    char32_t codePoint;
    std::size_t size;
};

// The character that starts at byte `at`, or nothing when the bytes there are not valid UTF-8
// as PostgreSQL reads it (no overlong forms, no surrogates, nothing past U+10FFFF, no cut
// sequence).
std::optional<Character> characterAt(std::string_view text, std::size_t at);

// How many characters (code points) the text holds, as varchar(n) counts them; nothing when it
// is not valid UTF-8.
std::optional<std::size_t> length(std::string_view text);

// The text with every byte that starts no valid character replaced by U+FFFD.
std::string repaired(std::string_view text);

// The text on one line, readable and unambiguous: backslash, control characters (C0, DEL, C1)
// and bytes that are not UTF-8 written as escapes ("\\", "\r", "\n", "\t", "\x1b", "\u0085",
// "\xff"); everything else as it is.
std::string escapedControls(std::string_view text);

}  // namespace utf8
