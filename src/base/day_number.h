#pragma once
#include <QDate>
#include <QString>
#include <optional>

#include "base/regional_settings.h"

// A date as a whole day count; day 0 is 30 December 1899 (the "zero date" that
// an empty or invalid date field reads as).
using DayNumber = int;

constexpr DayNumber kZeroDate = 0;

QDate ToQDate(DayNumber day);
DayNumber FromQDate(const QDate& date);
DayNumber DayFromYmd(int year, int month, int day);

// "yyyy-mm-dd" whatever the regional settings.
QString FormatTableDate(DayNumber day);
// Groups of digits joined by "-": year-month-day, or month-day of currentYear;
// years 1 to 9999.
// Throws TamblorError "„<text>” nie jest poprawną datą" on anything else.
DayNumber ParseTableDate(const QString& text, int currentYear);
DayNumber ParseTableDate(const QString& text);   // current year from the clock
// True when ParseTableDate reads the text by the current year: month-day
// ("07-01"), or a year of one or two digits, which takes the current century.
// Such a text stands for another day from one year to the next.
bool TableDateTakesCurrentYear(const QString& text);
// Exactly "yyyy-mm-dd" of an existing day, or nothing; never throws.
std::optional<DayNumber> ReadIsoDate(const QString& text);

// The user's short date format (always with a four-digit year).
QString FormatShortDate(DayNumber day, const RegionalSettings& regional);
// Reads a date typed in the short date format; false when it is not a date.
bool ParseShortDate(const QString& text, const RegionalSettings& regional, DayNumber* day);
