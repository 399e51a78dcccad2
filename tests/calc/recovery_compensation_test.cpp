#include <gtest/gtest.h>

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

// The last day of the month before the due date's month, Saturdays and Sundays skipped.
TEST(EuroRateDay, LastBusinessDayOfThePreviousMonth)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-16", "2026-02-27"},   // 2026-02-28 is a Saturday
        {"2026-03-01", "2026-02-27"},
        {"2025-09-10", "2025-08-29"},   // 2025-08-31 is a Sunday
        {"2025-07-31", "2025-06-30"},   // a Monday
        {"2026-01-05", "2025-12-31"},   // across the year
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
