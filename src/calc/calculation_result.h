#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "base/app_settings.h"
#include "base/regional_settings.h"
#include "base/text_grid.h"
#include "calc/rate_periods.h"
#include "calc/result_rows.h"

// What each of the three calculations (a single amount, an installment list, an
// advance list) gives: a refusal, or the periods of the result with each one's
// interest in grosze, the principal and the totals. The calculation holds no
// text of its rows: the results grid, the clipboard, the report and tamblor-calc
// make the six texts of each row from the periods with ResultRowMaker, in the
// interest format and with the rate decimals the result names.
struct CalculationResult {
    std::optional<QString> refusal;   // set: the Polish refusal text, nothing else computed
    std::vector<RatePeriod> periods;
    std::vector<qint64> interest;   // PeriodInterest of each period, in grosze
    // How the rows show: a single amount's interest "#,##0.00", a list's "%.2f";
    // rates with at least the setting PoPrzecinku's decimals.
    InterestFormat interestFormat = InterestFormat::Fixed;
    int leastRateDecimals = 1;
    double principal = 0;
    ResultTotals totals;
};

// Sets the result's periods (they take the place of any it had), each one's
// interest in grosze (PeriodInterest), and how its rows show.
void SetResultPeriods(CalculationResult& result, std::vector<RatePeriod> periods, InterestFormat format,
                      const AppSettings& settings);

// The totals over the result's periods (TotalsFromSums): each period's
// interest as its row's text reads back, whole grosze in złoty, and its days.
ResultTotals TotalsOverPeriods(const CalculationResult& result, InterestKind kind, double principal,
                               DayNumber lastInterestDay, const AppSettings& settings,
                               const RegionalSettings& regional, double addedToPay = 0);

// The results grid of the result: the header, then one row per period.
TextGrid ResultsGrid(const CalculationResult& result, const RegionalSettings& regional);
