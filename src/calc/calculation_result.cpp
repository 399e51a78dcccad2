/*
 * Fills a CalculationResult's periods with the interest of each. Its totals and results grid are
 * then derived from these same two vectors, which stay in step index for index.
 */
#include "calc/calculation_result.h"

void SetResultPeriods(CalculationResult& result, std::vector<RatePeriod> periods, InterestFormat format,
                      const AppSettings& settings)
{
    result.periods = std::move(periods);
    // Cleared and refilled so that interest[i] belongs to periods[i]; TotalsOverPeriods indexes
    // both with one counter.
    result.interest.clear();
    result.interest.reserve(result.periods.size());
    for (const RatePeriod& period : result.periods)
        result.interest.push_back(PeriodInterest(period));
    result.interestFormat = format;
    // The rate decimals come from the setting PoPrzecinku as it is at this call.
    result.leastRateDecimals = settings.PoPrzecinku;
}

ResultTotals TotalsOverPeriods(const CalculationResult& result, InterestKind kind, double principal,
                               DayNumber lastInterestDay, const AppSettings& settings,
                               const RegionalSettings& regional, double addedToPay)
{
    double interestSum = 0;
    double daysSum = 0;
    for (size_t i = 0; i < result.periods.size(); ++i) {
        // Grosze to złoty: 40397 becomes 403.97.
        interestSum += result.interest[i] / 100.0;
        daysSum += result.periods[i].days();
    }
    return TotalsFromSums(interestSum, daysSum, kind, principal, lastInterestDay, settings, regional, addedToPay);
}

TextGrid ResultsGrid(const CalculationResult& result, const RegionalSettings& regional)
{
    return PeriodsResultsGrid(result.periods, result.interest, result.interestFormat, result.leastRateDecimals,
                              regional);
}
