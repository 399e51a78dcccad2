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

bool ReadEditNumber(const QString& text, const RegionalSettings& regional, double* value)
{
    // A '.' that is the regional grouping mark groups; otherwise it is a point.
    const bool dotIsPoint = regional.thousandsSeparator != QLatin1Char('.');
    QString number;   // sign, digits and at most one '.', for QString::toDouble
    bool seenDigit = false, seenPoint = false, seenSign = false;
    for (QChar c : text) {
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
        if (c == regional.thousandsSeparator && seenDigit && !seenPoint)
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && number.isEmpty() && !seenSign) {
            seenSign = true;
            if (c == QLatin1Char('-'))
                number += c;
            continue;
        }
        break;
    }
    if (!seenDigit)
        return false;
    bool ok = false;
    const double read = number.toDouble(&ok);
    if (!ok)
        return false;
    *value = read;
    return true;
}
