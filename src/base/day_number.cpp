#include "base/day_number.h"

#include "base/errors.h"

namespace {
const qint64 kJulianOfZeroDate = QDate(1899, 12, 30).toJulianDay();

QString NotADate(const QString& text)
{
    return QStringLiteral("'%1' is not a valid date").arg(text);
}
}  // namespace

QDate ToQDate(DayNumber day)
{
    return QDate::fromJulianDay(kJulianOfZeroDate + day);
}

DayNumber FromQDate(const QDate& date)
{
    return static_cast<DayNumber>(date.toJulianDay() - kJulianOfZeroDate);
}

DayNumber DayFromYmd(int year, int month, int day)
{
    return FromQDate(QDate(year, month, day));
}

QString FormatTableDate(DayNumber day)
{
    const QDate d = ToQDate(day);
    return QStringLiteral("%1-%2-%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

DayNumber ParseTableDate(const QString& text, int currentYear)
{
    // Up to three digit groups joined by "-", blanks before each group and at the end,
    // one trailing "-" allowed.
    int groups[3] = {0, 0, 0};
    int count = 0;
    int i = 0;
    const int n = text.size();
    bool trailingDash = false;
    while (true) {
        while (i < n && text.at(i) == QLatin1Char(' '))
            ++i;
        if (i == n)
            break;
        if (!text.at(i).isDigit() || text.at(i).unicode() > '9' || count == 3)
            throw TamblorError(NotADate(text));
        if (trailingDash && count == 0)
            throw TamblorError(NotADate(text));
        qint64 value = 0;
        int digits = 0;
        while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
            if (++digits > 9)
                throw TamblorError(NotADate(text));
            value = value * 10 + (text.at(i).unicode() - '0');
            ++i;
        }
        groups[count++] = static_cast<int>(value);
        while (i < n && text.at(i) == QLatin1Char(' '))
            ++i;
        if (i == n)
            break;
        if (text.at(i) != QLatin1Char('-'))
            throw TamblorError(NotADate(text));
        ++i;   // the separator; what follows must be a group, blanks, or the end
        trailingDash = true;
        int j = i;
        while (j < n && text.at(j) == QLatin1Char(' '))
            ++j;
        if (j == n)
            break;
        trailingDash = false;
    }
    int year, month, day;
    if (count == 3) {
        year = groups[0];
        month = groups[1];
        day = groups[2];
        if (year <= 99)
            year += (currentYear / 100) * 100;
    } else if (count == 2) {
        year = currentYear;
        month = groups[0];
        day = groups[1];
    } else {
        throw TamblorError(NotADate(text));
    }
    const QDate date(year, month, day);
    if (!date.isValid() || year < 1)
        throw TamblorError(NotADate(text));
    return FromQDate(date);
}

DayNumber ParseTableDate(const QString& text)
{
    return ParseTableDate(text, QDate::currentDate().year());
}

QString FormatShortDate(DayNumber day, const RegionalSettings& regional)
{
    return ToQDate(day).toString(regional.shortDateFormat);
}

bool ParseShortDate(const QString& text, const RegionalSettings& regional, DayNumber* day)
{
    const QDate date = QDate::fromString(text.trimmed(), regional.shortDateFormat);
    if (!date.isValid())
        return false;
    *day = FromQDate(date);
    return true;
}
