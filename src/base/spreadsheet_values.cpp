/*
 * Turns the ways a spreadsheet writes amounts, dates and rates into the plain forms and leaves the
 * final check to the plain readers. Grouping and a trailing unit are stripped and the decimal mark
 * is found. An amount is then rebuilt as "digits.dd" for ReadPlainAmount.
 */
#include "base/spreadsheet_values.h"

#include <QDate>

#include "base/plain_values.h"

namespace {

bool IsGrouping(QChar c)
{
    // A dot counts as grouping too; ReadSpreadsheetAmount has already decided whether a dot is the
    // decimal point and cut it off.
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QLatin1Char('.');
}

bool AllDigits(QStringView text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !text.isEmpty();
}

// The digits of a whole part grouped in threes ("1 234 567", "1.234"), or
// ungrouped; empty when the groups are not threes.
QString UngroupedWholePart(QStringView whole)
{
    QString digits;
    qsizetype groupLength = 0;
    bool grouped = false;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const QChar c = whole[i];
        if (IsGrouping(c)) {
            // The first group holds one to three digits, every later one three.
            if (groupLength == 0 || (grouped && groupLength != 3) || (!grouped && groupLength > 3))
                return QString();
            grouped = true;
            groupLength = 0;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
        digits += c;
        ++groupLength;
    }
    if (grouped && groupLength != 3)
        return QString();
    return digits;
}

}  // namespace

std::optional<qint64> ReadSpreadsheetAmount(const QString& cell)
{
    QString text = cell.trimmed();
    if (text.endsWith(QString::fromUtf8("zł")))
        text = text.chopped(2).trimmed();
    // The last comma, when there is one, is the point: in "1.234,56" the whole part is "1.234",
    // read as 1234, and the decimals are 56.
    qsizetype point = text.lastIndexOf(QLatin1Char(','));
    if (point < 0) {
        // A dot with one or two digits after it is the point; with three it groups.
        const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
        const qsizetype after = text.size() - dot - 1;
        // "12.5" has one digit after the dot, so the dot is the point; in "10.000" the three
        // digits make it grouping, and the amount reads as 10000.00 zł, that is 1000000 grosze.
        if (dot >= 0 && (after == 1 || after == 2))
            point = dot;
    }
    const QStringView whole = point < 0 ? QStringView(text) : QStringView(text).left(point);
    const QStringView decimals = point < 0 ? QStringView() : QStringView(text).mid(point + 1);
    // "12," (nothing after the point) and "1,234" (three digits after it) are refused here.
    if (point >= 0 && (decimals.size() < 1 || decimals.size() > 2 || !AllDigits(decimals)))
        return std::nullopt;
    const QString digits = UngroupedWholePart(whole);
    // 15 whole digits, times 100 grosze, stay below the 64-bit limit; an empty text yields no
    // digits and is refused.
    if (digits.isEmpty() || digits.size() > 15)
        return std::nullopt;
    return ReadPlainAmount(digits + QLatin1Char('.') + (decimals.isEmpty() ? QStringLiteral("00") : decimals.toString()));
}

std::optional<DayNumber> ReadSpreadsheetDate(const QString& cell)
{
    const QString text = cell.trimmed();
    if (const std::optional<DayNumber> iso = ReadIsoDate(text))
        return iso;
    // Only the exact dd.mm.yyyy shape is taken, so "1.3.2025" is refused.
    if (text.size() != 10 || text[2] != QLatin1Char('.') || text[5] != QLatin1Char('.'))
        return std::nullopt;
    const QStringView view(text);
    if (!AllDigits(view.left(2)) || !AllDigits(view.mid(3, 2)) || !AllDigits(view.mid(6)))
        return std::nullopt;
    const QDate date(view.mid(6).toInt(), view.mid(3, 2).toInt(), view.left(2).toInt());
    // QDate refuses days such as 31.02, and year 0000 is refused as well.
    if (!date.isValid() || date.year() < 1)
        return std::nullopt;
    return FromQDate(date);
}

std::optional<double> ReadSpreadsheetRate(const QString& cell)
{
    QString text = cell.trimmed();
    if (text.endsWith(QLatin1Char('%')))
        text = text.chopped(1).trimmed();
    // "12,5 %" becomes "12.5", which ReadPlainRate reads as 12.5; grouping and signs are left for
    // it to refuse.
    return ReadPlainRate(text.replace(QLatin1Char(','), QLatin1Char('.')));
}
