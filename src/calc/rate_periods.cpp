#include "calc/rate_periods.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"

double RateFraction(double percent)
{
    return static_cast<double>(static_cast<long double>(percent) * 0.01L);
}

double ScaledRateFraction(double percent, double factor)
{
    return RateFraction(percent * factor);
}

RateChain::RateChain(const RateTable& table, double rateFactor)
{
    const size_t changes = static_cast<size_t>(std::max(0, table.rowCount() - 1));
    m_starts.reserve(changes);
    m_rates.reserve(changes);
    for (int row = table.rowCount() - 1; row >= 1; --row) {
        const RateRow& change = table.row(row);
        m_starts.push_back(change.validFrom());
        m_rates.push_back(ScaledRateFraction(change.percent(), rateFactor));
    }
    m_inOrder = std::is_sorted(m_starts.begin(), m_starts.end());
}

RateChain::RateChain(const std::vector<RateChange>& oldestFirst, double rateFactor)
{
    m_starts.reserve(oldestFirst.size());
    m_rates.reserve(oldestFirst.size());
    for (const RateChange& change : oldestFirst) {
        m_starts.push_back(change.from);
        m_rates.push_back(ScaledRateFraction(change.percent, rateFactor));
    }
    m_inOrder = std::is_sorted(m_starts.begin(), m_starts.end());
}

double RateChain::interest(double amount, DayNumber due, DayNumber payment) const
{
    double sum = 0;
    for (const RatePeriod& period : periods(amount, due, payment))
        sum += PeriodInterest(period) * 0.01;
    return sum;
}

std::vector<RatePeriod> RateChain::periods(double amount, DayNumber due, DayNumber payment) const
{
    std::vector<RatePeriod> periods;
    const size_t changes = m_starts.size();
    // The start of change i, the one after the last closing on the day after payment.
    const auto start = [&](size_t i) { return i < changes ? m_starts[i] : payment + 1; };
    if (changes == 0)
        return periods;
    // The first change followed by one after due + 1 starts the calculation on
    // that day; the first change after it that begins after the payment date
    // closes the calculation on that day. A table in date order (as tables are
    // kept) is searched by halves, so that many stretches of one long table
    // cost little; one out of order is walked change by change.
    size_t first = 0;
    size_t last = 0;
    if (m_inOrder) {
        const auto begin = m_starts.begin();
        first = static_cast<size_t>(std::upper_bound(begin + 1, m_starts.end(), due + 1) - begin) - 1;
        last = static_cast<size_t>(std::upper_bound(begin + static_cast<std::ptrdiff_t>(first) + 1, m_starts.end(),
                                                    payment) -
                                   begin);
    } else {
        while (first + 1 < changes && !(start(first + 1) > due + 1))
            ++first;
        last = first + 1;
        while (last < changes && !(start(last) > payment))
            ++last;
    }
    periods.reserve(last - first);
    for (size_t i = first; i < last; ++i) {
        RatePeriod period;
        period.from = i == first ? due + 1 : m_starts[i];
        period.to = i + 1 == last ? payment : start(i + 1) - 1;
        period.amount = amount;
        period.rate = m_rates[i];
        periods.push_back(period);
    }
    return periods;
}

std::vector<RatePeriod> BuildRatePeriods(const RateTable& table, double amount, DayNumber due,
                                         DayNumber payment, double rateFactor)
{
    return RateChain(table, rateFactor).periods(amount, due, payment);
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
                         double rateFactor)
{
    const DayNumber oldest = OldestRateDate(table);
    if (!(amount > 0))
        return -3;
    if (from < oldest)
        return -1;
    if (to <= from)
        return -2;
    return RateChain(table, rateFactor).interest(amount, from, to);
}
