/*
 * Decides whether a date is a Polish public holiday or a weekday without one. Fixed dates come
 * from a table that holds the year each began. Movable ones are counted from Easter Sunday, which
 * is computed with integer arithmetic alone, and IsPolishBusinessDay combines the holiday test
 * with the day of the week.
 */
#include "base/public_holidays.h"

QDate EasterSunday(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 2018: a=4, b=20, h=10, l=0 and m=0, so 10+0+114=124 gives month 124/31=4 and day
    // 124%31+1=1, Easter on 1 April; Corpus Christi, 60 days on, falls on 31 May.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

bool IsPolishPublicHoliday(const QDate& day)
{
    if (!day.isValid())
        return false;
    const int year = day.year();
    const int month = day.month();
    const int dayOfMonth = day.day();
    struct Fixed {
        int month, day, since;
    };
    // A since of 0 means every year; 6 January counts only from 2011 and 24 December only from
    // 2025.
    static constexpr Fixed kFixed[] = {
        {1, 1, 0},   {1, 6, 2011}, {5, 1, 0},   {5, 3, 0},       {8, 15, 0},
        {11, 1, 0},  {11, 11, 0},  {12, 24, 2025}, {12, 25, 0}, {12, 26, 0},
    };
    for (const Fixed& fixed : kFixed)
        if (month == fixed.month && dayOfMonth == fixed.day && year >= fixed.since)
            return true;
    const QDate easter = EasterSunday(year);
    // Easter Sunday and Monday, Pentecost Sunday (49 days on), Corpus Christi (60 days on).
    for (const int offset : {0, 1, 49, 60})
        if (day == easter.addDays(offset))
            return true;
    return false;
}

bool IsPolishBusinessDay(const QDate& day)
{
    // Qt numbers Monday 1 to Sunday 7, so up to 5 means Monday to Friday; the holiday test runs
    // only for those days.
    return day.isValid() && day.dayOfWeek() <= 5 && !IsPolishPublicHoliday(day);
}
