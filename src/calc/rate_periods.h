#pragma once
#include "base/errors.h"
#include <cstdint>
#include <vector>

#include "base/day_number.h"
#include "rates/rate_table.h"

// One stretch of days [from, to] on which `amount` bears interest at `rate`
// (a fraction: 13 % is 0.13).
struct RatePeriod {
    DayNumber from = 0;
    DayNumber to = 0;
    double amount = 0;
    double rate = 0;
    bool rateSet = true;   // false while a merged list record still waits for its rate
    int days() const { return to - from + 1; }
};

// The table percent as a fraction: percent * 0.01 in extended precision, stored as a double.
double RateFraction(double percent);
// A table's percent taken `factor` times, as a fraction: the share is taken of
// the percent (16,5 × 1,5 = 24,75 exactly), then RateFraction.
double ScaledRateFraction(double percent, double factor);

// A rate that applies from a day on, in percent per year.
struct RateChange {
    DayNumber from = 0;
    double percent = 0;
};

// A table's rate changes, oldest first, each rate the table's percent times
// rateFactor, laid out once for the search of many stretches (a settlement of
// many payments cuts them all from one chain).
// Throws the row's reader error (TamblorError) on a table date or rate that did not read.
class RateChain {
public:
    RateChain(const RateTable& table, double rateFactor = 1);
    // Rates that are values already (a typed rate), oldest first.
    explicit RateChain(const std::vector<RateChange>& oldestFirst, double rateFactor = 1);
    // The periods of BuildRatePeriods over this chain.
    std::vector<RatePeriod> periods(double amount, DayNumber due, DayNumber payment) const;
    // The interest in złoty on `amount` from due + 1 to payment: the sum of the
    // periods' PeriodInterest × 0.01, as InterestOverRange adds them.
    double interest(double amount, DayNumber due, DayNumber payment) const;

private:
    std::vector<DayNumber> m_starts;
    std::vector<double> m_rates;
    bool m_inOrder = true;   // no start falls before the one above it
};

// Rate periods from due + 1 to payment over a table kept newest first, each
// rate the table's percent times rateFactor (a kind's share of its table).
// Requires due >= OldestRateDate(table) and payment > due (callers check).
// Throws TamblorError on a table date or rate that did not read.
std::vector<RatePeriod> BuildRatePeriods(const RateTable& table, double amount, DayNumber due,
                                         DayNumber payment, double rateFactor = 1);

// The error of a figure beyond the range the calculations show exactly: the
// inputs asked for too much, nothing in a file is wrong, so the command line
// answers it as a refusal.
class CalculationRangeError : public TamblorError {
public:
    using TamblorError::TamblorError;
};

// The period's interest in grosze: days × amount × rate × (1/365) × 100 + 0.5 in
// extended precision, truncated toward zero to 64 bits. Throws
// CalculationRangeError "Odsetki za okres przekraczają zakres obliczeń" beyond
// 10^15 grosze either way (10^13 zł), past which the figure would no longer
// show exactly.
std::int64_t PeriodInterest(const RatePeriod& period);

// Interest in złoty on amount between two dates, or -3 (amount not above 0),
// -1 (from before the table), -2 (to not after from).
double InterestOverRange(double amount, const RateTable& table, DayNumber from, DayNumber to,
                         double rateFactor = 1);
