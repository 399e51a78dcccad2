#include "base/day_number.h"

#include "base/errors.h"

#include <QRegularExpression>

#include <string>

namespace {
// QDate(1899, 12, 30).toJulianDay(), as a constant: day numbers are made while
// other files' constants are initialised, before any initialiser of this file
// could have run.
constexpr qint64 kJulianOfZeroDate = 2415019;
constexpr int kLastTableYear = 9999;

QString NotADate(const QString& text)
{
    return QString::fromUtf8("„%1” nie jest poprawną datą").arg(text);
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
    // Written digit by digit: lists make this text for every entry they save.
    if (d.year() >= 0 && d.year() <= kLastTableYear) {
        QString text(10, QLatin1Char('-'));
        QChar* at = text.data();
        const auto digits = [&at](int value, int count) {
            for (int i = count - 1; i >= 0; --i, value /= 10)
                at[i] = QLatin1Char(static_cast<char>('0' + value % 10));
            at += count + 1;
        };
        digits(d.year(), 4);
        digits(d.month(), 2);
        digits(d.day(), 2);
        return text;
    }
    return QStringLiteral("%1-%2-%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

namespace {

// The digit groups of a table date, year (or month) first.
struct DateGroups {
    int values[3] = {0, 0, 0};
    int count = 0;
};

// Up to three digit groups joined by "-", blanks before each group and at the end,
// one trailing "-" allowed; nothing for anything else.
std::optional<DateGroups> SplitTableDate(const QString& text)
{
    DateGroups split;
    int i = 0;
    const int n = text.size();
    bool trailingDash = false;
    while (true) {
        while (i < n && text.at(i) == QLatin1Char(' '))
            ++i;
        if (i == n)
            break;
        if (!text.at(i).isDigit() || text.at(i).unicode() > '9' || split.count == 3)
            return std::nullopt;
        if (trailingDash && split.count == 0)
            return std::nullopt;
        qint64 value = 0;
        int digits = 0;
        while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
            if (++digits > 9)
                return std::nullopt;
            value = value * 10 + (text.at(i).unicode() - '0');
            ++i;
        }
        split.values[split.count++] = static_cast<int>(value);
        while (i < n && text.at(i) == QLatin1Char(' '))
            ++i;
        if (i == n)
            break;
        if (text.at(i) != QLatin1Char('-'))
            return std::nullopt;
        ++i;   // the separator; what follows must be a group, blanks, or the end
        trailingDash = true;
        int j = i;
        while (j < n && text.at(j) == QLatin1Char(' '))
            ++j;
        if (j == n)
            break;
        trailingDash = false;
    }
    return split;
}

}  // namespace

DayNumber ParseTableDate(const QString& text, int currentYear)
{
    const std::optional<DateGroups> groups = SplitTableDate(text);
    if (!groups)
        throw TamblorError(NotADate(text));
    const DateGroups& split = *groups;
    int year, month, day;
    if (split.count == 3) {
        year = split.values[0];
        month = split.values[1];
        day = split.values[2];
        if (year <= 99)
            year += (currentYear / 100) * 100;
    } else if (split.count == 2) {
        year = currentYear;
        month = split.values[0];
        day = split.values[1];
    } else {
        throw TamblorError(NotADate(text));
    }
    // Table dates are written with four-digit years; a longer year could not be
    // written back as it was read, and past a few million years its day count
    // would no longer fit a DayNumber.
    if (year < 1 || year > kLastTableYear)
        throw TamblorError(NotADate(text));
    const QDate date(year, month, day);
    if (!date.isValid())
        throw TamblorError(NotADate(text));
    return FromQDate(date);
}

DayNumber ParseTableDate(const QString& text)
{
    // Reading the clock asks the system for its time zone each time; a full
    // date, as the tables keep them, never needs it.
    if (const std::optional<DayNumber> full = ReadIsoDate(text))
        return *full;
    return ParseTableDate(text, QDate::currentDate().year());
}

bool TableDateTakesCurrentYear(const QString& text)
{
    const std::optional<DateGroups> split = SplitTableDate(text);
    if (!split)
        return false;
    // "0025-07-01" is the year 25 as written.
    return split->count == 2 || (split->count == 3 && split->values[0] <= 99 && !ReadIsoDate(text));
}

namespace {

// A short date format made only of d, dd, M, MM, yyyy and characters that are not
// letters or quotes, taken apart once; QDate's own formatting reads the format
// again for every date, which dominates long result lists.
struct PlainDateFormat {
    enum Part : char16_t { kDay = 1, kDay2, kMonth, kMonth2, kYear4 };
    bool plain = false;
    std::u16string parts;   // Part codes, and literal characters above kYear4
};

PlainDateFormat CompileDateFormat(const QString& format)
{
    PlainDateFormat compiled;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('d') && run <= 2)
            compiled.parts += run == 1 ? PlainDateFormat::kDay : PlainDateFormat::kDay2;
        else if (c == QLatin1Char('M') && run <= 2)
            compiled.parts += run == 1 ? PlainDateFormat::kMonth : PlainDateFormat::kMonth2;
        else if (c == QLatin1Char('y') && run == 4)
            compiled.parts += PlainDateFormat::kYear4;
        else if (c.isLetter() || c == QLatin1Char('\'') || c.unicode() <= PlainDateFormat::kYear4)
            return compiled;   // anything else is left to QDate
        else
            compiled.parts.append(static_cast<size_t>(run), c.unicode());
        i += run;
    }
    compiled.plain = true;
    return compiled;
}

void AppendNumber(QString& out, int value, int minDigits)
{
    char16_t digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = count; i < minDigits; ++i)
        out += QLatin1Char('0');
    while (count > 0)
        out += QChar(digits[--count]);
}

}  // namespace

QString FormatShortDate(DayNumber day, const RegionalSettings& regional)
{
    thread_local QString lastFormat;
    thread_local PlainDateFormat compiled;
    if (lastFormat.isNull() || lastFormat != regional.shortDateFormat) {
        lastFormat = regional.shortDateFormat;
        if (lastFormat.isNull())
            lastFormat = QStringLiteral("");
        compiled = CompileDateFormat(regional.shortDateFormat);
    }
    const QDate date = ToQDate(day);
    int year = 0, month = 0, dayOfMonth = 0;
    date.getDate(&year, &month, &dayOfMonth);
    if (!compiled.plain || year < 1000 || year > 9999)
        return date.toString(regional.shortDateFormat);
    QString out;
    out.reserve(static_cast<qsizetype>(compiled.parts.size()) + 6);
    for (const char16_t part : compiled.parts) {
        switch (part) {
        case PlainDateFormat::kDay: AppendNumber(out, dayOfMonth, 1); break;
        case PlainDateFormat::kDay2: AppendNumber(out, dayOfMonth, 2); break;
        case PlainDateFormat::kMonth: AppendNumber(out, month, 1); break;
        case PlainDateFormat::kMonth2: AppendNumber(out, month, 2); break;
        case PlainDateFormat::kYear4: AppendNumber(out, year, 4); break;
        default: out += QChar(part); break;
        }
    }
    return out;
}

bool ParseShortDate(const QString& text, const RegionalSettings& regional, DayNumber* day)
{
    const QDate date = QDate::fromString(text.trimmed(), regional.shortDateFormat);
    if (!date.isValid())
        return false;
    *day = FromQDate(date);
    return true;
}

std::optional<DayNumber> ReadIsoDate(const QString& text)
{
    static const QRegularExpression isoDate(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch match = isoDate.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    return FromQDate(date);
}
