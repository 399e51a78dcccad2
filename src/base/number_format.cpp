/*
 * Turns doubles into display texts and cell texts back into doubles. FormatFloat, FormatFixedInto
 * and RoundedToDecimals all go through RoundDecimal, which yields the sign, the integer digits and
 * exactly `decimals` fraction digits as char strings, with a fast integer path for values near a
 * multiple of the last place. FormatFloat picks a pattern section and lays the digits out,
 * FormatFixedInto writes them directly and RoundedToDecimals reads them back. ReadCellNumber
 * reduces a cell text to a plain "[-]digits[.digits]" string and ParsePlainDecimal makes it a
 * double; ReadStoredNumber does the same with fixed separators.
 */
#include "base/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/errors.h"

namespace {

// |value| as decimal digits, rounded to `decimals` places after a first rounding
// to 15 significant digits. intDigits has no leading zeros ("0" for zero).
// Plain char strings: they stay within the small-string buffer, so the grids'
// many number texts cost no allocation here.
struct Rounded {
    // Set only for a result with a nonzero digit, so no text shows "-0" or "-0,00".
    bool negative = false;
    std::string intDigits;
    // Exactly as many digits as the decimals asked for; empty for zero decimals.
    std::string fracDigits;
    bool isZero() const
    {
        for (char c : intDigits)
            if (c != '0')
                return false;
        for (char c : fracDigits)
            if (c != '0')
                return false;
        return true;
    }
};

// RoundDecimal for a value that lies close to a multiple of 10^-decimals, as
// amounts and interest do: scaled by 10^decimals it is within a quarter of a
// whole number n and below 1e11, so the first rounding to 15 significant digits
// moves it by less than 0.0001 and the second can only give n. Saves the decimal
// conversion for almost every cell of a long result.
bool RoundNearWhole(double value, int decimals, Rounded* r)
{
    // Indexed by decimals, hence the refusal above six.
    static constexpr double kScale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    if (decimals > 6)
        return false;
    const double scaled = value * kScale[decimals];
    // Written negated so that NaN and infinity, for which the comparison is false, take the
    // general path.
    if (!(std::fabs(scaled) < 1e11))
        return false;
    const double whole = std::nearbyint(scaled);
    // 13.5 at two decimals scales to 1350 and passes; 2.675 scales to about 267.4999 and is left
    // to the decimal rounding.
    if (!(std::fabs(scaled - whole) < 0.25))
        return false;
    auto n = static_cast<long long>(std::fabs(whole));
    char digits[24];
    int count = 0;
    // Digits come least significant first, at least decimals+1 of them: 0.05 at two decimals
    // scales to 5, stored as 5,0,0, giving whole part "0" and fraction "05".
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 || count <= decimals);
    // Checking whole drops the sign of values that round to zero, such as -0.001 at two decimals.
    r->negative = std::signbit(value) && whole != 0;
    r->fracDigits.clear();
    for (int i = decimals - 1; i >= 0; --i)
        r->fracDigits += digits[i];
    r->intDigits.clear();
    for (int i = count - 1; i >= decimals; --i)
        r->intDigits += digits[i];
    return true;
}

Rounded RoundDecimal(double value, int decimals)
{
    Rounded r;
    // A negative count rounds to a whole number.
    decimals = std::max(0, decimals);
    if (RoundNearWhole(value, decimals, &r))
        return r;
    // NaN and infinity become zero with the requested zeros after the point.
    if (!std::isfinite(value)) {
        r.intDigits = "0";
        r.fracDigits.assign(static_cast<size_t>(decimals), '0');
        return r;
    }
    r.negative = std::signbit(value);
    // The 15 significant digits as "%.14e" gives them (correctly rounded), without printf.
    char buf[64];
    // Precision 14 in scientific form is one digit before the point and fourteen after, the 15
    // significant digits; one byte is kept back for the NUL.
    const auto written = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value),
                                       std::chars_format::scientific, 14);
    *written.ptr = '\0';
    // buf: d.dddddddddddddde[+-]XX
    char digits[16];
    int digitCount = 0;
    const char* p = buf;
    // The mantissa's '.' is skipped; p stops at the 'e'.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && digitCount < 15)
            digits[digitCount++] = *p;
    const int exponent = std::atoi(p + 1);
    // value = 0.digits * 10^(exponent+1); keep intLen integer digits
    const int intLen = exponent + 1;
    // 1234.5678 at two decimals reads 1.23456780000000e+03: exponent 3, intLen 4, keep 6, kept
    // "123456", and the next digit 7 sets roundUp, giving 1234,57.
    const int keep = intLen + decimals;   // significant positions kept
    std::string kept;
    bool roundUp = false;
    // keep below zero means the value is under a tenth of the last place and stays all zeros; keep
    // zero still rounds on the first digit, so 0.006 at two decimals becomes 0.01.
    if (keep >= 0) {
        kept.assign(digits, static_cast<size_t>(std::min(keep, digitCount)));
        // Positions beyond the 15 significant digits are zeros.
        if (keep > digitCount)
            kept.append(static_cast<size_t>(keep - digitCount), '0');
        else if (keep < digitCount)
            roundUp = digits[keep] >= '5';
    }
    // the digits form the number kept * 10^(-decimals); pad to at least decimals+1 digits
    if (static_cast<int>(kept.size()) < decimals + 1)
        kept.insert(0, static_cast<size_t>(decimals + 1 - static_cast<int>(kept.size())), '0');
    // The carry runs leftwards; an all-nines run grows a leading '1': 9.996 at two decimals goes
    // from "999" to "1000", that is 10,00.
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0) {
            if (kept[static_cast<size_t>(i)] == '9') {
                kept[static_cast<size_t>(i)] = '0';
                --i;
            } else {
                ++kept[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0)
            kept.insert(kept.begin(), '1');
    }
    const size_t intSize = kept.size() - static_cast<size_t>(decimals);
    size_t leadingZeros = 0;
    // The padding's leading zeros go, but one integer digit always remains.
    while (leadingZeros + 1 < intSize && kept[leadingZeros] == '0')
        ++leadingZeros;
    r.intDigits.assign(kept, leadingZeros, intSize - leadingZeros);
    r.fracDigits.assign(kept, intSize, static_cast<size_t>(decimals));
    // A result that rounds to nothing loses its sign, as on the fast path.
    if (r.isZero())
        r.negative = false;
    return r;
}

QString Latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Puts the separator before each digit whose remaining count is a multiple of three: "1234567"
// with '.' gives "1.234.567".
QString Group(const QString& digits, QChar separator)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits.at(i);
    }
    return out;
}

// Splits a pattern into its sections at ';' outside quotes.
QStringList Sections(const QString& pattern)
{
    // A ';' inside quotes stays in its section; there is always at least one section, and a
    // trailing ';' adds an empty one.
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

// Splits the section into literal prefix, placeholders and literal suffix, noting grouping and
// forced integer zeros, then joins prefix, number and suffix; the decimals come from
// CountDecimals.
QString FormatSection(const QString& section, const Rounded& r, bool leadingMinus,
                      const RegionalSettings& regional, int decimals, int minDecimals)
{
    // Literal text before the first placeholder and after the last one.
    QString prefix, suffix;
    bool grouping = false;
    int minIntDigits = 0;
    bool seenPlaceholder = false, seenPoint = false;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (seenPlaceholder ? suffix : prefix) += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        const bool placeholder = c == QLatin1Char('0') || c == QLatin1Char('#');
        // A ',' or '.' is format only until literal text follows the placeholders; a placeholder
        // after such text discards it, so only text after the last placeholder becomes the suffix.
        if (placeholder || ((c == QLatin1Char(',') || c == QLatin1Char('.')) && suffix.isEmpty())) {
            if (c == QLatin1Char(','))
                grouping = true;
            else if (c == QLatin1Char('.'))
                seenPoint = true;
            else if (c == QLatin1Char('0') && !seenPoint)
                ++minIntDigits;
            if (placeholder)
                seenPlaceholder = true;
            if (!suffix.isEmpty())
                suffix.clear();
            continue;
        }
        (seenPlaceholder ? suffix : prefix) += c;
    }
    QString intPart = Latin1(r.intDigits);
    if (intPart == QLatin1String("0") && minIntDigits == 0)
        intPart.clear();
    if (intPart.size() < minIntDigits)
        intPart = QString(minIntDigits - intPart.size(), QLatin1Char('0')) + intPart;
    QString frac = Latin1(r.fracDigits);
    // Zeros beyond the last required '0' go: "0.0#" shows 1.5 as 1,5 and 1.25 as 1,25.
    while (frac.size() > minDecimals && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    QString number = grouping ? Group(intPart, regional.thousandsSeparator) : intPart;
    // With only optional decimals and none left, the separator goes too: "#.##" shows 2.0 as 2.
    if (decimals > 0 && !frac.isEmpty())
        number += regional.decimalSeparator + frac;
    QString out = prefix + number + suffix;
    // The minus stands before the literal prefix as well.
    if (leadingMinus)
        out.prepend(QLatin1Char('-'));
    return out;
}

// Counts the placeholders after the first unquoted '.', and records in minDecimals the position of
// the last '0' among them; commas and quoted text are passed over, and a second '.' or any other
// character ends the count.
void CountDecimals(const QString& section, int* decimals, int* minDecimals)
{
    *decimals = 0;
    *minDecimals = 0;
    bool seenPoint = false;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('.')) {
            if (seenPoint)
                break;
            seenPoint = true;
        } else if (seenPoint && (c == QLatin1Char('0') || c == QLatin1Char('#'))) {
            ++*decimals;
            if (c == QLatin1Char('0'))
                *minDecimals = *decimals;
        } else if (seenPoint && c != QLatin1Char(',')) {
            break;
        }
    }
}

[[noreturn]] void ThrowNotAFloat()
{
    throw TamblorError(QString::fromUtf8("Komórka nie zawiera liczby"));
}

}  // namespace

QString FormatFloat(const QString& pattern, double value, const RegionalSettings& regional)
{
    const QStringList sections = Sections(pattern);
    int decimals, minDecimals;
    QString section = sections.at(0);
    CountDecimals(section, &decimals, &minDecimals);
    // The first section's rounding decides the case, so a slightly negative value that rounds to
    // zero uses the zero section.
    Rounded r = RoundDecimal(value, decimals);
    bool leadingMinus = r.negative;
    // An empty or missing section falls back to the first, where a negative value keeps its
    // leading '-'.
    if (r.isZero() && sections.size() >= 3 && !sections.at(2).isEmpty()) {
        section = sections.at(2);
        leadingMinus = false;
    } else if (r.negative && sections.size() >= 2 && !sections.at(1).isEmpty()) {
        section = sections.at(1);
        leadingMinus = false;
    }
    // Another section may show other decimals, so the magnitude is rounded again for it; the sign
    // is then carried by that section's literal text.
    if (section != sections.at(0)) {
        CountDecimals(section, &decimals, &minDecimals);
        const bool negative = r.negative;
        r = RoundDecimal(std::fabs(value), decimals);
        r.negative = negative;
    }
    return FormatSection(section, r, leadingMinus, regional, decimals, minDecimals);
}

QString FormatFixed(double value, int decimals, const RegionalSettings& regional)
{
    QString out;
    FormatFixedInto(out, value, decimals, regional);
    return out;
}

void FormatFixedInto(QString& out, double value, int decimals, const RegionalSettings& regional)
{
    const Rounded r = RoundDecimal(value, decimals);
    const bool point = decimals > 0;
    // The exact length comes first so one resize suffices and the text is written in place; the
    // bools count as 0 or 1.
    const qsizetype size = static_cast<qsizetype>(r.negative + r.intDigits.size() + point + (point ? r.fracDigits.size() : 0));
    out.resize(size);
    QChar* at = out.data();
    if (r.negative)
        *at++ = QLatin1Char('-');
    for (char c : r.intDigits)
        *at++ = QLatin1Char(c);
    if (point) {
        *at++ = regional.decimalSeparator;
        for (char c : r.fracDigits)
            *at++ = QLatin1Char(c);
    }
}

double RoundedToDecimals(double value, int decimals)
{
    const Rounded r = RoundDecimal(value, decimals);
    // Reading the shown decimal back gives the double nearest the text: 2.675 at two decimals
    // gives 2.68, though its binary value lies below 2.675.
    std::string plain = r.negative ? "-" : "";
    plain += r.intDigits;
    if (!r.fracDigits.empty() && decimals > 0)
        plain += '.' + r.fracDigits;
    return ParsePlainDecimal(plain);
}

QString FormatGeneral(double value, const RegionalSettings& regional)
{
    // Zero and negative zero both print as "0".
    if (value == 0)
        return QStringLiteral("0");
    char buf[64];
    // %.15G gives up to 15 significant digits without trailing zeros, in E form when the exponent
    // is below -4 or at least 15.
    std::snprintf(buf, sizeof buf, "%.15G", value);
    QString text = QString::fromLatin1(buf);
    // "1.5E+20" -> "1,5E20", "1E-07" -> "1E-7"
    const int e = text.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        QString sign;
        // Only a '-' exponent sign is kept; leading zeros go, keeping one digit.
        if (exponent.startsWith(QLatin1Char('-')))
            sign = QStringLiteral("-");
        exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        text = mantissa + QLatin1Char('E') + sign + exponent;
    }
    text.replace(QLatin1Char('.'), regional.decimalSeparator);
    return text;
}

bool IsBlankBetweenDigits(QStringView text, qsizetype at)
{
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const QChar c = text.at(at);
    const bool blank = c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
    // Both neighbours must exist and be ASCII digits; a blank at either end never groups.
    return blank && at > 0 && at + 1 < text.size() && isDigit(text.at(at - 1)) && isDigit(text.at(at + 1));
}

double ReadCellNumber(const QString& input, const RegionalSettings& regional)
{
    // An empty cell is zero, not an error.
    if (input.isEmpty())
        return 0;
    // A control character (NUL among them, or a byte that is no character of
    // code page 1250, which reads as one) is damage, never part of a number: a
    // NUL would otherwise pass for a separator that reads as no character and
    // join the digits around it ("1\0" "000" as 1000).
    for (const QChar c : input)
        if (c.category() == QChar::Other_Control)
            ThrowNotAFloat();
    QString text = input;
    // The '(' is dropped as a lead character and the ')' ends the number, so "(12,50)" reads as
    // -12.5.
    bool negative = text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'));
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    int start = 0;
    // Lead characters go only while two or more remain, so "-5" is -5 and a lone "-" keeps no
    // digit and throws.
    while (text.size() - start >= 2) {
        const QChar c = text.at(start);
        if (isDigit(c) || c == regional.decimalSeparator || c == regional.thousandsSeparator)
            break;
        if (c == QLatin1Char('-'))
            negative = true;
        ++start;
    }
    std::string number;
    for (int i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Thousands separators are skipped anywhere, even after the point; another blank ends the
        // number, as in "13,50 %".
        if (c == regional.thousandsSeparator || IsBlankBetweenDigits(text, i))
            continue;
        if (c == regional.decimalSeparator)
            number += '.';
        else if (isDigit(c) || c == QLatin1Char('-') || c == QLatin1Char('.'))
            number += static_cast<char>(c.unicode());
        else
            break;
    }
    // Text with nothing numeric after its lead, such as "abc", reads as 0.
    if (number.empty())
        return 0;
    if (negative)
        number.insert(number.begin(), '-');
    // digits with at most one point, and at most one leading '-'
    size_t i = 0;
    if (number[0] == '-')
        i = 1;
    int points = 0, digits = 0;
    for (; i < number.size(); ++i) {
        if (number[i] == '.')
            ++points;
        else if (number[i] >= '0' && number[i] <= '9')
            ++digits;
        else
            ThrowNotAFloat();
    }
    if (points > 1 || digits == 0)
        ThrowNotAFloat();
    // Some hundreds of digits overflow to infinity, which no calculation can use.
    const double value = ParsePlainDecimal(number);
    if (!std::isfinite(value))
        ThrowNotAFloat();
    return value;
}

double ParsePlainDecimal(const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the C locale and must use the whole text; out of range it gives no value,
    // so strtod's huge or tiny result is taken.
    const auto parsed = std::from_chars(text.data(), end, value);
    if (parsed.ec == std::errc() && parsed.ptr == end)
        return value;
    // Out of range (or anything unusual): strtod's overflow and underflow results.
    return std::strtod(text.c_str(), nullptr);
}

double ReadStoredNumber(const QString& text, const RegionalSettings& regional)
{
    // A copy, so the caller's settings stay as they are; the NUL thousands separator never matches
    // because ReadCellNumber throws on control characters before it looks for separators.
    RegionalSettings stored = regional;
    stored.decimalSeparator = QLatin1Char(',');   // '.' is always a point as well
    stored.thousandsSeparator = QChar(0);         // never present in a stored cell
    return ReadCellNumber(text, stored);
}
