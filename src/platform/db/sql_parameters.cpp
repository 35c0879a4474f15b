/*
 * Rewrites named parameters as positional ones in a single pass over the statement. parseSql()
 * looks at the current character and the next to choose a case; the helpers find where a quoted
 * run or comment ends, so that it is copied whole and a colon inside it is never taken for a
 * parameter. An unclosed run extends to the end of the text.
 */
#include "sql_parameters.h"

namespace db {

namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Length of the dollar-quote tag starting at i ("$tag$" or "$$"), 0 when there is none.
qsizetype dollarTagLength(const QString& s, qsizetype i)
{
    // A $ right after a name character belongs to that identifier, as in a$b$, and opens no quote.
    if (i > 0 && isNameChar(s[i - 1]))
        return 0;
    qsizetype j = i + 1;
    if (j < s.size() && s[j].isDigit())
        return 0;  // a positional parameter, not a quote
    while (j < s.size() && isNameChar(s[j]))
        ++j;
    // For "$fn$" the scan stops at the second $, 3 past i, and the length is 4; "$$" gives 2.
    return j < s.size() && s[j] == QLatin1Char('$') ? j - i + 1 : 0;
}

// Index just past a quoted run that starts at i with the quote character q.
qsizetype skipQuoted(const QString& s, qsizetype i, QChar q, bool backslashEscapes)
{
    qsizetype j = i + 1;
    while (j < s.size()) {
        if (backslashEscapes && s[j] == QLatin1Char('\\')) {
            j += 2;
            continue;
        }
        if (s[j] == q) {
            if (j + 1 < s.size() && s[j + 1] == q) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    // Returns the size rather than j, since a backslash as the last character moves j one past the
    // end.
    return s.size();
}

// Must start on the opening mark, which takes depth to 1. Comments nest as in PostgreSQL, so the
// first closing mark ends the comment only when no inner one is open.
qsizetype skipBlockComment(const QString& s, qsizetype i)
{
    int depth = 0;
    qsizetype j = i;
    while (j < s.size()) {
        if (s[j] == QLatin1Char('/') && j + 1 < s.size() && s[j + 1] == QLatin1Char('*')) {
            ++depth;
            j += 2;
        } else if (s[j] == QLatin1Char('*') && j + 1 < s.size() && s[j + 1] == QLatin1Char('/')) {
            j += 2;
            if (--depth == 0)
                return j;
        } else {
            ++j;
        }
    }
    return s.size();
}

}  // namespace

ParsedSql parseSql(const QString& s)
{
    ParsedSql out;
    out.text.reserve(s.size());
    qsizetype i = 0;
    const auto copyTo = [&](qsizetype end) {
        out.text += QStringView(s).mid(i, end - i);
        i = end;
    };
    while (i < s.size()) {
        const QChar c = s[i];
        const QChar next = i + 1 < s.size() ? s[i + 1] : QChar();
        if (c == QLatin1Char('\'')) {
            // Backslashes escape only in E'...' strings. The E must stand alone: in a longer word
            // ending in e, it is just the last letter.
            const bool escapes = i > 0 && (s[i - 1] == QLatin1Char('E') || s[i - 1] == QLatin1Char('e'))
                                 && (i < 2 || !isNameChar(s[i - 2]));
            copyTo(skipQuoted(s, i, c, escapes));
        } else if (c == QLatin1Char('"')) {
            copyTo(skipQuoted(s, i, c, false));
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            const qsizetype eol = s.indexOf(QLatin1Char('\n'), i);
            copyTo(eol < 0 ? s.size() : eol);
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            copyTo(skipBlockComment(s, i));
        } else if (c == QLatin1Char('$') && dollarTagLength(s, i) > 0) {
            const qsizetype tagLength = dollarTagLength(s, i);
            const QString tag = s.mid(i, tagLength);
            const qsizetype close = s.indexOf(tag, i + tagLength);
            copyTo(close < 0 ? s.size() : close + tagLength);
        } else if (c == QLatin1Char(':') && next == QLatin1Char(':')) {
            // Both colons are consumed, or the second could start a parameter. A cast is therefore
            // written x::::int to give x::int, and a slice a[1::2] to give a[1:2], since digits
            // count as name characters.
            out.text += QLatin1Char(':');
            i += 2;
        } else if (c == QLatin1Char(':') && isNameChar(next)) {
            qsizetype j = i + 1;
            while (j < s.size() && isNameChar(s[j]))
                ++j;
            const QString name = s.mid(i + 1, j - i - 1);
            qsizetype position = -1;
            for (qsizetype k = 0; k < out.names.size(); ++k) {
                if (out.names[k].compare(name, Qt::CaseInsensitive) == 0) {
                    position = k;
                    break;
                }
            }
            // The index in names plus one is the position: "a = :Id or b = :x or c = :ID" becomes
            // $1, $2, $1 with names Id and x. Values must be bound in that order.
            if (position < 0) {
                out.names.append(name);
                position = out.names.size() - 1;
            }
            out.text += QLatin1Char('$') + QString::number(position + 1);
            i = j;
        } else {
            out.text += c;
            ++i;
        }
    }
    return out;
}

QStringList parameterNames(const QString& sql) { return parseSql(sql).names; }

}  // namespace db
