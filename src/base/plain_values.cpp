/*
 * Writes and reads locale-free texts: amounts held as integer hundredths and percent rates held to
 * four decimals, '.' as the point and no grouping. The readers take only the shape they expect and
 * return nullopt otherwise, overflow included.
 */
#include "base/plain_values.h"

#include <cmath>
#include <limits>

QString PlainAmount(qint64 grosze)
{
    // The magnitude as unsigned, so the most negative value has one too.
    const bool negative = grosze < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(grosze) : quint64(grosze);
    QString text = QString::number(magnitude / 100) + QLatin1Char('.') +
                   QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    // -1205 becomes "12.05" and then "-12.05".
    return negative ? QLatin1Char('-') + text : text;
}

QString PlainRate(double percent)
{
    // Rates are given to at most four decimals; rounding there first keeps a
    // binary remainder such as 7.1249999 from showing.
    const double tenThousandths = std::round(percent * 10000.0);
    QString text = QString::number(tenThousandths / 10000.0, 'f', 4);
    // Trailing zeros go only while more than two decimals remain: 7.5 gives "7.50", 7.125 gives
    // "7.125".
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3)
        text.chop(1);
    return text;
}

std::optional<qint64> ReadPlainAmount(const QString& text)
{
    qsizetype at = 0;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        at = 1;
    const qsizetype point = text.indexOf(QLatin1Char('.'), at);
    const qsizetype wholeEnd = point < 0 ? text.size() : point;
    // A missing whole part ("-", ".5") is refused, as are decimals other than one or two ("5.",
    // "5.123").
    if (wholeEnd == at)
        return std::nullopt;
    const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
    if (point >= 0 && (decimals < 1 || decimals > 2))
        return std::nullopt;

    constexpr quint64 kLimit = quint64(std::numeric_limits<qint64>::max());
    quint64 value = 0;
    auto addDigit = [&](QChar c) {
        // A value above (kLimit - 9) / 10 is refused before another digit, so value * 10 + 9 never
        // passes the qint64 maximum.
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || value > (kLimit - 9) / 10)
            return false;
        value = value * 10 + quint64(c.unicode() - '0');
        return true;
    };
    for (qsizetype i = at; i < wholeEnd; ++i)
        if (!addDigit(text[i]))
            return std::nullopt;
    // Exactly two fraction digits are always read, missing ones as '0', so "12.5" gives 1250.
    for (qsizetype i = 0; i < 2; ++i)
        if (!addDigit(i < decimals ? text[point + 1 + i] : QLatin1Char('0')))
            return std::nullopt;
    return negative ? -qint64(value) : qint64(value);
}

std::optional<double> ReadPlainRate(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype wholeDigits = point < 0 ? text.size() : point;
    const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
    // One to six whole digits, one to four decimals, no sign.
    if (wholeDigits < 1 || wholeDigits > 6 || (point >= 0 && (decimals < 1 || decimals > 4)))
        return std::nullopt;
    qint64 tenThousandths = 0;
    // The digits are read as one integer of ten-thousandths, padding with '0': "7.5" gives 75000,
    // that is 7.5.
    for (qsizetype i = 0; i < wholeDigits + 4; ++i) {
        const qsizetype at = i < wholeDigits ? i : point + 1 + (i - wholeDigits);
        const QChar c = i < wholeDigits || i - wholeDigits < decimals ? text[at] : QLatin1Char('0');
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        tenThousandths = tenThousandths * 10 + (c.unicode() - '0');
    }
    return static_cast<double>(tenThousandths) / 10000.0;
}
