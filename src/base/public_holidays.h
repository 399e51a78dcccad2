#pragma once
#include <QDate>

// The Polish public holidays (ustawa o dniach wolnych od pracy): 1 January,
// 6 January (from 2011), Easter Sunday and Monday, 1 May, 3 May, Pentecost
// Sunday, Corpus Christi, 15 August, 1 November, 11 November, 24 December
// (from 2025), 25 and 26 December.
bool IsPolishPublicHoliday(const QDate& day);

// Neither a Saturday, a Sunday nor a public holiday: a day the NBP publishes
// its rates. 31 May 2018 (Corpus Christi) is none, 30 May 2018 is one.
bool IsPolishBusinessDay(const QDate& day);

// Easter Sunday of the Gregorian calendar (the anonymous Gregorian algorithm).
QDate EasterSunday(int year);
