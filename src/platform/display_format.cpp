/*
 * Turns numbers and dates into screen text and reads number texts back. formatFloat cuts its
 * format into sections, chooses one by the value's sign and lets applySection lay the magnitude
 * into it, so a sign is added only where the first section shows a negative value. formatDateTime
 * walks its format by itself. parseNumber is the one reader of numbers, with parseFloat and
 * readNumber as thin forms of it, while writtenAsNumber looks only at the characters used. Nothing
 * is kept between calls but the compiled patterns.
 */
#include "display_format.h"

#include "errors.h"
#include "translation.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr QChar kDecimal(u',');
constexpr QChar kThousands(u'.');

// Splits on ';' outside quotes.
QStringList sections(const QString& format)
{
    // Starting with one empty section means the result is never empty, so formatFloat may read
    // parts[0] unchecked.
    QStringList out{QString()};
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            out.append(QString());
            continue;
        }
        // Quotes stay in the section, because applySection has to tell literals from picture
        // characters again.
        out.last().append(c);
    }
    return out;
}

// Expects bare digits, without sign or decimals. A dot goes before a digit when the digits left
// are a multiple of three: "1234567" gets them at i = 1 and i = 4, giving "1.234.567".
QString groupThousands(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.append(kThousands);
        out.append(digits[i]);
    }
    return out;
}

// Works on the magnitude only; the sign is the caller's or the section's own business. With
// "(0.00)" the value -5 gives prefix "(", picture "0.00" and suffix ")", so "(5,00)".
QString applySection(const QString& section, double value)
{
    // Find the numeric picture: the run of 0 # , . characters outside quotes.
    QString prefix, suffix, picture;
    QChar quote;
    bool inPicture = false, pictureDone = false;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (pictureDone || inPicture ? suffix : prefix).append(c);
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            // A quote closes the picture for good: any 0 or # after it is plain suffix text, so a
            // section has one number at most.
            if (inPicture) {
                inPicture = false;
                pictureDone = true;
            }
            continue;
        }
        const bool pictureChar = c == u'0' || c == u'#' || c == u',' || c == u'.';
        if (pictureChar && !pictureDone) {
            inPicture = true;
            picture.append(c);
        } else {
            if (inPicture) {
                inPicture = false;
                pictureDone = true;
            }
            (pictureDone ? suffix : prefix).append(c);
        }
    }
    // A section of text alone shows just that text, as "'-'" does for zero.
    if (picture.isEmpty())
        return prefix + suffix;
    // A comma anywhere in the picture turns grouping on; it is taken out before the dot is looked
    // for, so it never counts as a digit place.
    const bool thousands = picture.contains(u',');
    picture.remove(u',');
    const qsizetype dot = picture.indexOf(u'.');
    const QString intPart = dot < 0 ? picture : picture.left(dot);
    const QString fracPart = dot < 0 ? QString() : picture.mid(dot + 1);
    // Each 0 before the dot is a digit that must show. After the dot, the places up to the last 0
    // must show and the rest are optional: "0.0#" gives minFrac 1 and maxFrac 2.
    const int minInt = static_cast<int>(intPart.count(u'0'));
    const int maxFrac = static_cast<int>(fracPart.size());
    const int minFrac = static_cast<int>(fracPart.lastIndexOf(u'0') + 1);

    // Round half away from zero, as the screens always did.
    const double scale = std::pow(10.0, maxFrac);
    const double rounded = std::round(std::fabs(value) * scale + 1e-9 * std::fabs(value) * scale) / scale;
    QString text = QString::number(rounded, 'f', maxFrac);
    QString whole = text, frac;
    if (const qsizetype p = text.indexOf(u'.'); p >= 0) {
        whole = text.left(p);
        frac = text.mid(p + 1);
    }
    // Drops optional zeros only: under "0.0#" a text of "1.50" becomes "1,5", and "2.00" stops at
    // "2,0".
    while (frac.size() > minFrac && frac.endsWith(u'0'))
        frac.chop(1);
    // Without a 0 before the dot the lone zero goes: 0.5 under "#.##" shows ",5".
    if (whole == QLatin1String("0") && minInt == 0)
        whole.clear();
    while (whole.size() < minInt)
        whole.prepend(u'0');
    // Grouping comes after the padding, so padded zeros are grouped too: 12 under ",0000" is
    // "0.012".
    if (thousands)
        whole = groupThousands(whole);
    QString number = whole;
    if (!frac.isEmpty())
        number += kDecimal + frac;
    // Zero under "#" has lost both its parts by now; it still shows a digit.
    if (number.isEmpty())
        number = QStringLiteral("0");
    return prefix + number + suffix;
}

}  // namespace

QString formatFloat(const QString& format, double value)
{
    if (format.isEmpty()) {
        // Below 1e15 a whole value is exact in a double and fits the cast. Others get at most 15
        // significant digits, which hides binary noise: 0.1 + 0.2 shows "0,3".
        if (value == std::floor(value) && std::fabs(value) < 1e15)
            return QString::number(static_cast<qlonglong>(value));
        return QString::number(value, 'g', 15).replace(u'.', kDecimal);
    }
    const QStringList parts = sections(format);
    // Only an exact zero takes the third section; 0.001 under "0.00;;'-'" goes through the first
    // and shows "0,00". An empty section counts as not given.
    if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty())
        return applySection(parts[2], 0);
    // No minus is added here: the negative section carries its own mark, such as brackets.
    if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty())
        return applySection(parts[1], value);
    const QString text = applySection(parts[0], value);
    // A negative value shown through the positive section gets its sign, unless it rounds to zero.
    const bool allZero = std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c != u'0'; });
    return value < 0 && !allZero ? QStringLiteral("-") + text : text;
}

// Takes the format one run of equal letters at a time: "dd/mm/yyyy" is the runs dd, /, mm, /,
// yyyy, and 5 March 2024 gives "05/03/2024". An invalid date gives an empty text.
QString formatDateTime(const QString& format, const QDateTime& value)
{
    if (!value.isValid())
        return {};
    if (format.isEmpty())
        return value.time() == QTime(0, 0) ? value.toString(QStringLiteral("dd/MM/yyyy"))
                                            : value.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    static const char* const months[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                         "jul", "ago", "set", "out", "nov", "dez"};
    QString out;
    // Letters are matched in lower case, but literal text is copied from format itself, so it
    // keeps its capitals.
    const QString f = format.toLower();
    qsizetype i = 0;
    const auto run = [&](QChar c) {
        qsizetype n = 0;
        while (i + n < f.size() && f[i + n] == c)
            ++n;
        return n;
    };
    const auto pad = [](int v, qsizetype width) { return QString::number(v).rightJustified(width, u'0'); };
    while (i < f.size()) {
        const QChar c = f[i];
        if (c == u'"' || c == u'\'') {
            // A quote never closed takes the rest of the format as literal text.
            const qsizetype close = f.indexOf(c, i + 1);
            out += format.mid(i + 1, (close < 0 ? f.size() : close) - i - 1);
            i = close < 0 ? f.size() : close + 1;
            continue;
        }
        const qsizetype n = run(c);
        if (c == u'd') {
            out += n >= 2 ? pad(value.date().day(), 2) : QString::number(value.date().day());
        } else if (c == u'm') {
            // Three or more m give the Portuguese abbreviation, whatever language is active.
            if (n >= 3)
                out += QLatin1String(months[value.date().month() - 1]);
            else
                out += n == 2 ? pad(value.date().month(), 2) : QString::number(value.date().month());
        } else if (c == u'y') {
            // Fewer than four y show the last two digits, padded: 2005 gives "05".
            out += n >= 4 ? pad(value.date().year(), 4) : pad(value.date().year() % 100, 2);
        } else if (c == u'h') {
            out += n >= 2 ? pad(value.time().hour(), 2) : QString::number(value.time().hour());
        } else if (c == u'n') {
            out += n >= 2 ? pad(value.time().minute(), 2) : QString::number(value.time().minute());
        } else if (c == u's') {
            out += n >= 2 ? pad(value.time().second(), 2) : QString::number(value.time().second());
        } else {
            out += format.mid(i, n);
        }
        i += n;
    }
    return out;
}

std::optional<double> parseNumber(const QString& text)
{
    // Either as the screens show numbers: a decimal comma, and dots only between whole groups of
    // three digits ("1.234.567,89"); or as a machine writes them: one decimal point, an exponent
    // ("1234.56", "1e-05"). A single dot without a comma ("1.234") reads as a decimal point.
    static const QRegularExpression machine(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    static const QRegularExpression screen(
        QStringLiteral("^[+-]?([0-9]*|[1-9][0-9]{0,2}(\\.[0-9]{3})+)(,[0-9]*)?$"));
    QString t = text.trimmed();
    // The screen pattern has only optional digits and would accept "", "+" or ","; a text must
    // hold at least one ASCII digit to go on.
    if (!std::any_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    if (!machine.match(t).hasMatch()) {
        if (!screen.match(t).hasMatch())
            return std::nullopt;
        // The dots must go before the comma becomes one, or the decimal point would be removed
        // with them: "1.234,56" turns into "1234,56", then "1234.56".
        t.remove(kThousands);
        t.replace(kDecimal, u'.');
    }
    bool ok = false;
    const double d = t.toDouble(&ok);  // C locale
    // An exponent too large for a double, as in "1e999", is refused here although the pattern
    // accepts it.
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Checks which characters occur, not their order, so an empty or blank text also matches. A true
// result says nothing about whether parseNumber will accept the text.
bool writtenAsNumber(const QString& text)
{
    static const QRegularExpression asNumber(
        QStringLiteral("^([0-9.,+_eExXoObB-]*|[+-]?(nan|inf|infinity))$"), QRegularExpression::CaseInsensitiveOption);
    return asNumber.match(text.trimmed()).hasMatch();
}

// value may be null when only the answer matters; it is left untouched when the text is no number.
bool parseFloat(const QString& text, double* value)
{
    const std::optional<double> number = parseNumber(text);
    if (number && value)
        *value = *number;
    return number.has_value();
}

QString invalidNumberMessage(const QString& text)
{
    return Plataforma::tr("Número inválido: \"%1\"").arg(text.trimmed());
}

double readNumber(const QString& text)
{
    const std::optional<double> number = parseNumber(text);
    if (!number)
        throw Error(invalidNumberMessage(text));
    return *number;
}

}  // namespace platform
