#include "base/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/errors.h"

namespace {

// |value| as decimal digits, rounded to `decimals` places after a first rounding
// to 15 significant digits. intDigits has no leading zeros ("0" for zero).
struct Rounded {
    bool negative = false;
    QString intDigits;
    QString fracDigits;
    bool isZero() const
    {
        for (QChar c : intDigits + fracDigits)
            if (c != QLatin1Char('0'))
                return false;
        return true;
    }
};

Rounded RoundDecimal(double value, int decimals)
{
    Rounded r;
    if (!std::isfinite(value)) {
        r.intDigits = QStringLiteral("0");
        r.fracDigits = QString(decimals, QLatin1Char('0'));
        return r;
    }
    r.negative = std::signbit(value);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // buf: d.dddddddddddddde[+-]XX
    QString digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += QLatin1Char(*p);
    const int exponent = std::atoi(p + 1);
    // value = 0.digits * 10^(exponent+1); keep intLen integer digits
    const int intLen = exponent + 1;
    const int keep = intLen + decimals;   // significant positions kept
    QString kept;
    bool roundUp = false;
    if (keep < 0) {
        kept = QString();
    } else {
        kept = digits.left(keep);
        if (kept.size() < keep)
            kept += QString(keep - kept.size(), QLatin1Char('0'));
        if (keep < digits.size())
            roundUp = digits.at(keep) >= QLatin1Char('5');
    }
    // the digits form the number kept * 10^(-decimals); pad to at least decimals+1 digits
    if (kept.size() < decimals + 1)
        kept = QString(decimals + 1 - kept.size(), QLatin1Char('0')) + kept;
    if (roundUp) {
        int i = kept.size() - 1;
        while (i >= 0) {
            if (kept.at(i) == QLatin1Char('9')) {
                kept[i] = QLatin1Char('0');
                --i;
            } else {
                kept[i] = QChar(kept.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0)
            kept.prepend(QLatin1Char('1'));
    }
    r.intDigits = kept.left(kept.size() - decimals);
    r.fracDigits = kept.right(decimals);
    while (r.intDigits.size() > 1 && r.intDigits.at(0) == QLatin1Char('0'))
        r.intDigits.remove(0, 1);
    if (r.isZero())
        r.negative = false;
    return r;
}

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
    QString intPart = r.intDigits;
    if (intPart == QLatin1String("0") && minIntDigits == 0)
        intPart.clear();
    if (intPart.size() < minIntDigits)
        intPart = QString(minIntDigits - intPart.size(), QLatin1Char('0')) + intPart;
    QString frac = r.fracDigits;
    while (frac.size() > minDecimals && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    QString number = grouping ? Group(intPart, regional.thousandsSeparator) : intPart;
    if (decimals > 0 && !frac.isEmpty())
        number += regional.decimalSeparator + frac;
    QString out = prefix + number + suffix;
    if (leadingMinus)
        out.prepend(QLatin1Char('-'));
    return out;
}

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

}  // namespace

QString FormatFloat(const QString& pattern, double value, const RegionalSettings& regional)
{
    const QStringList sections = Sections(pattern);
    int decimals, minDecimals;
    QString section = sections.at(0);
    CountDecimals(section, &decimals, &minDecimals);
    Rounded r = RoundDecimal(value, decimals);
    bool leadingMinus = r.negative;
    if (r.isZero() && sections.size() >= 3 && !sections.at(2).isEmpty()) {
        section = sections.at(2);
        leadingMinus = false;
    } else if (r.negative && sections.size() >= 2 && !sections.at(1).isEmpty()) {
        section = sections.at(1);
        leadingMinus = false;
    }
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
    const Rounded r = RoundDecimal(value, decimals);
    QString out = r.intDigits;
    if (decimals > 0)
        out += regional.decimalSeparator + r.fracDigits;
    if (r.negative)
        out.prepend(QLatin1Char('-'));
    return out;
}

QString FormatGeneral(double value, const RegionalSettings& regional)
{
    if (value == 0)
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    QString text = QString::fromLatin1(buf);
    // "1.5E+20" -> "1,5E20", "1E-07" -> "1E-7"
    const int e = text.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        QString sign;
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

double ReadCellNumber(const QString& input, const RegionalSettings& regional)
{
    if (input.isEmpty())
        return 0;
    QString text = input;
    bool negative = text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'));
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    int start = 0;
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
        if (c == regional.thousandsSeparator)
            continue;
        if (c == regional.decimalSeparator)
            number += '.';
        else if (isDigit(c) || c == QLatin1Char('-') || c == QLatin1Char('.'))
            number += static_cast<char>(c.unicode());
        else
            break;
    }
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
            throw TamblorError(QStringLiteral("Cell does not contain a float value"));
    }
    if (points > 1 || digits == 0)
        throw TamblorError(QStringLiteral("Cell does not contain a float value"));
    return std::strtod(number.c_str(), nullptr);
}

double ReadStoredNumber(const QString& text, const RegionalSettings& regional)
{
    RegionalSettings stored = regional;
    stored.decimalSeparator = QLatin1Char(',');   // '.' is always a point as well
    stored.thousandsSeparator = QChar(0);         // never present in a stored cell
    return ReadCellNumber(text, stored);
}
