#include "base/edit_number.h"

#include "base/number_format.h"

QString EditNumberText(double value, int decimals, const RegionalSettings& regional)
{
    QString text = FormatFixed(value, decimals < 0 ? 0 : decimals, regional);
    if (text.contains(regional.decimalSeparator)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(regional.decimalSeparator))
            text.chop(1);
    }
    if (text == QLatin1String("0") || text == QLatin1String("-0"))
        return QString();
    return text;
}

namespace {

// Under a decimal comma, dots that split the whole part into groups of three
// digits after a first group of one to three ("10.000", "1.000.000,50") group
// digits as people write them; a dot elsewhere ("10.5", "0.125") is a point.
bool DotsGroupThousands(const QString& text, const RegionalSettings& regional)
{
    if (regional.decimalSeparator == QLatin1Char('.'))
        return false;
    int at = 0;
    auto skipBlanks = [&] {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
    };
    auto digitsFrom = [&] {
        const int start = at;
        while (at < text.size() && text.at(at).isDigit() && text.at(at).unicode() < 128)
            ++at;
        return at - start;
    };
    skipBlanks();
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+')))
        ++at;
    skipBlanks();
    const int firstDigit = at;
    const int first = digitsFrom();
    if (first < 1 || first > 3 || text.at(firstDigit) == QLatin1Char('0'))
        return false;
    int groups = 0;
    while (at < text.size() && text.at(at) == QLatin1Char('.')) {
        ++at;
        if (digitsFrom() != 3)
            return false;
        ++groups;
    }
    // The grouped whole part ends the number or is followed by its decimals.
    return groups > 0 && (at == text.size() || !text.at(at).isDigit());
}

// ReadEditNumber's reading; *end is where the number stopped.
bool ScanEditNumber(const QString& text, const RegionalSettings& regional, double* value, int* end)
{
    // A '.' that is the regional grouping mark groups, as do dots grouping
    // thousands under a decimal comma; otherwise it is a point.
    const bool dotIsPoint =
        regional.thousandsSeparator != QLatin1Char('.') && !DotsGroupThousands(text, regional);
    QString number;   // sign, digits and at most one '.', for QString::toDouble
    bool seenDigit = false, seenPoint = false, seenSign = false;
    int at = 0;
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F))
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
            seenDigit = true;
            continue;
        }
        if (c == regional.decimalSeparator || (c == QLatin1Char('.') && dotIsPoint)) {
            if (seenPoint)
                break;
            seenPoint = true;
            number += QLatin1Char('.');
            continue;
        }
        if ((c == regional.thousandsSeparator || (c == QLatin1Char('.') && !dotIsPoint)) && seenDigit && !seenPoint)
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && number.isEmpty() && !seenSign) {
            seenSign = true;
            if (c == QLatin1Char('-'))
                number += c;
            continue;
        }
        break;
    }
    *end = at;
    if (!seenDigit)
        return false;
    bool ok = false;
    const double read = number.toDouble(&ok);
    if (!ok)
        return false;
    *value = read;
    return true;
}

}  // namespace

bool ReadEditNumber(const QString& text, const RegionalSettings& regional, double* value)
{
    int end = 0;
    return ScanEditNumber(text, regional, value, &end);
}

bool IsEditNumber(const QString& text, const RegionalSettings& regional)
{
    double value = 0;
    int end = 0;
    if (!ScanEditNumber(text, regional, &value, &end))
        return false;
    // What follows the number may only be a unit: letters, '%' and blanks.
    for (int at = end; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('%'))
            return false;
    }
    return true;
}
