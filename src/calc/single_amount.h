#pragma once
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "calc/result_rows.h"
#include "rates/rate_tables.h"

// The inputs of the page "Odsetki - kwota".
struct SingleAmountRequest {
    InterestKind kind = kNoKind;   // kNoKind when none is chosen
    double contractualRate = 0;    // percent per year, 0..200
    DayNumber dueDate = kZeroDate;
    DayNumber paymentDate = kZeroDate;
    double amount = 0;
    bool partial = false;
    double paid = 0;               // read only when partial
    bool compensation = false;     // the recovery compensation, for a kind that offers it
    double euroRate = 0;           // "Kurs średni EUR (NBP)", read only with the compensation
};

// The table a kind reads its rates from (for a typed rate, tables.typed as it
// was last refilled). Throws TamblorError when the caller left it out.
const RateTable& KindRateTable(const InterestKindEntry& kind, RateTables tables);
// The state of the kind's file table for a calculation whose last day is
// `lastInterestDay`; none for a kind with a typed rate.
std::optional<RateTableState> KindRateTableState(const InterestKindEntry& kind, RateTables tables,
                                                 DayNumber lastInterestDay);

struct CalculationResult {
    std::optional<QString> refusal;   // set: the Polish refusal text, nothing else computed
    double principal = 0;
    TextGrid rows = MakeResultsGrid();   // header plus one row per period
    // The periods behind the rows and each one's interest in grosze (filled by
    // the single-amount calculation; a list's are in its ListPeriods).
    std::vector<RatePeriod> periods;
    std::vector<std::int64_t> periodInterest;
    ResultTotals totals;
};

// The checks of "Oblicz" in order; the first failing one gives its refusal text.
// Refills tables.typed for a kind with a typed rate.
std::optional<QString> CheckSingleAmount(const SingleAmountRequest& request, RateTables tables,
                                         const RegionalSettings& regional);
// The interest-bearing principal: the amount, or for a partial payment
// paid × amount / (amount + F). Call after the checks pass.
double SingleAmountPrincipal(const SingleAmountRequest& request, RateTables tables,
                             const AppSettings& settings, const RegionalSettings& regional);
// Checks, principal, rows and totals. A contractual rate above the maximum
// interest is named in the totals' notes and, with OgraniczUmowne, taken at the
// maximum there; the recovery compensation is added to the amount to pay.
// Throws TamblorError on an unreadable table.
CalculationResult CalculateSingleAmount(const SingleAmountRequest& request, RateTables tables,
                                        const AppSettings& settings, const RegionalSettings& regional);
