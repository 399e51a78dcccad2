#include <gtest/gtest.h>

#include "base/public_holidays.h"
#include "calc/recovery_compensation.h"
#include "support/calc_fixture.h"

using calc_fixture::Day;

TEST(CompensationEuro, TiersByTheAmountAndTheDueDate)
{
    const struct {
        double amount;
        const char* due;
        int euro;
    } cases[] = {
        {5000.00, "2020-01-01", 40},   {5000.01, "2020-01-01", 70}, {49999.99, "2024-05-10", 70},
        {50000.00, "2024-05-10", 100}, {0.01, "2024-05-10", 40},   {1000000, "2019-12-31", 40},
        {60000, "2019-06-14", 40},     {60000, "2020-01-01", 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompensationEuro(c.amount, Day(c.due)), c.euro) << c.amount << " due " << c.due;
}

// The last business day of the month before the due date's month: Saturdays,
// Sundays and public holidays skipped.
TEST(EuroRateDay, LastBusinessDayOfThePreviousMonth)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-16", "2026-02-27"},   // 2026-02-28 is a Saturday
        {"2026-03-01", "2026-02-27"},
        {"2025-09-10", "2025-08-29"},   // 2025-08-31 is a Sunday
        {"2025-07-31", "2025-06-30"},   // a Monday
        {"2026-01-05", "2025-12-31"},   // across the year
        {"2018-06-20", "2018-05-30"},   // 2018-05-31 is Corpus Christi
        {"2029-06-04", "2029-05-30"},   // 2029-05-31 is Corpus Christi
        {"2024-04-15", "2024-03-29"},   // 2024-03-31 Easter Sunday, 2024-03-30 a Saturday
        {"2013-04-02", "2013-03-29"},   // 2013-03-31 Easter Sunday (Monday 1 April is past the month)
        {"2021-06-01", "2021-05-31"},   // a Monday, no holiday
    };
    for (const auto& [due, day] : cases)
        EXPECT_EQ(FormatTableDate(EuroRateDay(Day(due))), QString::fromLatin1(day)) << due;
}

// 70 × 4,2345 = 296,415 zł exactly, rounded half up to the grosz.
TEST(RecoveryCompensation, InZlotyToTheGroszAndItsLine)
{
    const RecoveryCompensation compensation = ComputeRecoveryCompensation(12000, Day("2026-03-16"), 4.2345);
    EXPECT_EQ(compensation.euro, 70);
    EXPECT_EQ(compensation.rateDay, Day("2026-02-27"));
    EXPECT_DOUBLE_EQ(compensation.zloty, 296.42);
    EXPECT_EQ(RecoveryCompensationLine(compensation, RegionalSettings::polish()),
              QString::fromUtf8("Rekompensata: 70 EUR × 4,2345 zł (kurs z 27.02.2026) = 296,42 zł"));
    EXPECT_DOUBLE_EQ(ComputeRecoveryCompensation(50000, Day("2026-03-16"), 4.3).zloty, 430.00);
    EXPECT_DOUBLE_EQ(ComputeRecoveryCompensation(100, Day("2018-03-16"), 4.1777).zloty, 167.11);   // 167,108
}

TEST(PublicHolidays, FixedAndMovableFeastsTheirFirstYearsAndEaster)
{
    EXPECT_EQ(EasterSunday(2018), QDate(2018, 4, 1));
    EXPECT_EQ(EasterSunday(2024), QDate(2024, 3, 31));
    EXPECT_EQ(EasterSunday(2025), QDate(2025, 4, 20));
    EXPECT_EQ(EasterSunday(2038), QDate(2038, 4, 25));
    const std::pair<QDate, bool> cases[] = {
        {QDate(2018, 5, 31), true},     // Corpus Christi
        {QDate(2018, 4, 2), true},      // Easter Monday
        {QDate(2018, 5, 20), true},     // Pentecost Sunday
        {QDate(2018, 5, 21), false},    // Pentecost Monday is a working day
        {QDate(2010, 1, 6), false},     // Epiphany a holiday again from 2011
        {QDate(2011, 1, 6), true},
        {QDate(2024, 12, 24), false},   // Christmas Eve a holiday from 2025
        {QDate(2025, 12, 24), true},
        {QDate(2025, 11, 11), true},
        {QDate(2025, 8, 15), true},
        {QDate(2025, 5, 2), false},
        {QDate(2025, 12, 31), false},
    };
    for (const auto& [day, holiday] : cases)
        EXPECT_EQ(IsPolishPublicHoliday(day), holiday) << day.toString(Qt::ISODate).toStdString();
    EXPECT_FALSE(IsPolishBusinessDay(QDate(2018, 5, 31)));
    EXPECT_FALSE(IsPolishBusinessDay(QDate(2018, 6, 2)));   // a Saturday
    EXPECT_TRUE(IsPolishBusinessDay(QDate(2018, 5, 30)));
}
