// What the dispatcher stores and logs of addresses and server answers: one line, readable, and
// always text the database takes, whatever bytes came in.
#include "utf8/utf8.h"

#include <gtest/gtest.h>

namespace {

struct Shown {
    const char* name;
    std::string text;
    const char* stored;
};

TEST(StoredText, ControlCharactersAndBytesThatAreNotUtf8AreWrittenAsEscapes)
{
    const Shown cases[] = {
        {"accents and symbols stay", "João <compras@açúcar.example> ✓", "João <compras@açúcar.example> ✓"},
        {"line ends and tabs", "a\r\nb\tc", R"(a\r\nb\tc)"},
        {"other C0 controls and DEL", std::string("\0\x1b\x7f", 3), R"(\x00\x1b\x7f)"},
        {"a C1 control", "a\u0085b", R"(a\u0085b)"},
        {"a backslash, so escapes stay unambiguous", R"(a\r)", R"(a\\r)"},
        {"bytes that are not UTF-8", "550 \xff\xfe caf\xC3", R"(550 \xff\xfe caf\xc3)"},
    };
    for (const Shown& c : cases) {
        EXPECT_EQ(utf8::escapedControls(c.text), c.stored) << c.name;
        EXPECT_TRUE(utf8::length(utf8::escapedControls(c.text)).has_value()) << c.name;
    }
}

}  // namespace
