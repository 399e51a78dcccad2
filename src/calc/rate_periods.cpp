#include "calc/rate_periods.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/number_format.h"

namespace {

// One link of the chain of rate changes that BuildRatePeriods walks.
struct RateChange {
    DayNumber start;
    double rate;
};

}  // namespace

double RateFraction(double percent)
{
    return static_cast<double>(static_cast<long double>(percent) * 0.01L);
}

double ScaledRateFraction(double percent, double factor)
{
    return RateFraction(percent * factor);
}

std::vector<RatePeriod> BuildRatePeriods(const RateTable& table, double amount, DayNumber due,
                                         DayNumber payment, const RegionalSettings& regional, double rateFactor)
{
    const int currentYear = QDate::currentDate().year();

    // The table's changes oldest first, then a closing change on the day after payment.
    std::vector<RateChange> chain;
    chain.reserve(static_cast<size_t>(std::max(0, table.rowCount() - 1)) + 1);
    for (int row = table.rowCount() - 1; row >= 1; --row)
        chain.push_back({ParseTableDate(table.cell(row, 0), currentYear),
                         ScaledRateFraction(ReadStoredNumber(table.cell(row, 1), regional), rateFactor)});
    chain.push_back({payment + 1, 0});

    // The first change in force on due + 1 starts the calculation on that day.
    size_t first = 0;
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        if (chain[i + 1].start > due + 1) {
            chain[i].start = due + 1;
            first = i;
            break;
        }
    }

    // The first change after the payment date closes the calculation on that day.
    size_t last = chain.size() - 1;
    for (size_t i = first + 1; i < chain.size(); ++i) {
        if (chain[i].start > payment) {
            chain[i].start = payment;
            last = i;
            break;
        }
    }

    std::vector<RatePeriod> periods;
    periods.reserve(last - first);
    for (size_t i = first; i < last; ++i) {
        RatePeriod period;
        period.from = chain[i].start;
        period.to = i + 1 == last ? chain[i + 1].start : chain[i + 1].start - 1;
        period.amount = amount;
        period.rate = chain[i].rate;
        periods.push_back(period);
    }
    return periods;
}

std::int64_t PeriodInterest(const RatePeriod& period)
{
    const long double x = static_cast<long double>(period.days()) * period.amount * period.rate *
                              (1.0L / 365) * 100 +
                          0.5;
    // Truncation toward zero; a figure beyond the bound is refused instead of
    // shown wrong. Up to 10^15 grosze (10^13 zł) a figure has at most 15
    // digits, which the double of its złoty and every number text of the
    // program (they round to 15 significant digits) hold exactly.
    constexpr long double kBound = 1e15L + 1;
    if (!(x > -kBound && x < kBound))
        throw CalculationRangeError(QStringLiteral("Odsetki za okres przekraczają zakres obliczeń"));
    return static_cast<std::int64_t>(x);
}

double InterestOverRange(double amount, const RateTable& table, DayNumber from, DayNumber to,
                         const RegionalSettings& regional, double rateFactor)
{
    const DayNumber oldest = OldestRateDate(table);
    if (!(amount > 0))
        return -3;
    if (from < oldest)
        return -1;
    if (to <= from)
        return -2;
    double sum = 0;
    for (const RatePeriod& period : BuildRatePeriods(table, amount, from, to, regional, rateFactor))
        sum += PeriodInterest(period) * 0.01;
    return sum;
}
