// Feeds arbitrary bytes to the :name parser and checks what it promises:
// - it never crashes or reads out of bounds (the sanitizers watch that);
// - every name is non-empty, made of letters, digits and '_', and no two differ only in case;
// - the parser adds no '$' of its own beyond its placeholders: when the input holds no '$',
//   every "$n" of the output is a parameter (1 <= n <= number of names) and each parameter is
//   used at least once.
#include "platform/db/sql_parameters.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what, const QString& input, const db::ParsedSql& parsed)
{
    std::fprintf(stderr, "invariant broken: %s\ninput:  %s\noutput: %s\nnames:  %s\n", what,
                 qPrintable(input), qPrintable(parsed.text), qPrintable(parsed.names.join(QLatin1Char(','))));
    std::abort();
}

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

void checkNames(const QString& input, const db::ParsedSql& parsed)
{
    for (qsizetype k = 0; k < parsed.names.size(); ++k) {
        const QString& name = parsed.names[k];
        if (name.isEmpty())
            fail("an empty parameter name", input, parsed);
        for (QChar c : name)
            if (!isNameChar(c))
                fail("a parameter name with a character that ends names", input, parsed);
        for (qsizetype other = 0; other < k; ++other)
            if (parsed.names[other].compare(name, Qt::CaseInsensitive) == 0)
                fail("one name given two positions", input, parsed);
    }
}

void checkPlaceholders(const QString& input, const db::ParsedSql& parsed)
{
    if (input.contains(QLatin1Char('$')))
        return;  // the input's own "$1" or "$tag$" pass through untouched
    std::vector<bool> used(parsed.names.size(), false);
    const QString& text = parsed.text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('$'))
            continue;
        qsizetype j = i + 1;
        while (j < text.size() && text[j] >= QLatin1Char('0') && text[j] <= QLatin1Char('9'))
            ++j;
        bool ok = false;
        const qlonglong n = text.mid(i + 1, j - i - 1).toLongLong(&ok);
        if (!ok || n < 1 || n > parsed.names.size())
            fail("a '$' in the output that is no parameter", input, parsed);
        used[n - 1] = true;
        i = j - 1;
    }
    for (bool u : used)
        if (!u)
            fail("a parameter that the output never uses", input, parsed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const db::ParsedSql parsed = db::parseSql(input);
    checkNames(input, parsed);
    checkPlaceholders(input, parsed);
    if (db::parameterNames(input) != parsed.names)
        fail("parameterNames differs from parseSql", input, parsed);
    return 0;
}
