#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "calc/result_rows.h"
#include "calc/list_entries.h"
#include "calc/list_merge.h"
#include "calc/single_amount.h"

// The two list calculations. Both take the list's entries (ListEntries, newest
// first), in the window and in tamblor-calc alike, and give the periods of the
// result with each period's interest in grosze; ListCalculationResult turns
// them into the results grid where one is wanted, and ResultRowMaker makes a
// row's texts for a caller that writes the rows out as it goes.
struct ListPeriods {
    std::optional<QString> refusal;   // set: the Polish refusal text, nothing else computed
    std::vector<RatePeriod> periods;
    std::vector<std::int64_t> interest;   // PeriodInterest of each period
    double principal = 0;                 // the sum of the entries
    ResultTotals totals;
};

// Merges the table's rate changes with the entries' first interest days into
// records in ascending order of `from`, rates resolved, amounts turned into
// running sums. sign: +1 installments, -1 advances. The table is kept newest
// first; each rate is its percent times rateFactor (ScaledRateFraction).
// Throws TamblorError on a date or number that does not read.
std::vector<RatePeriod> MergeListPeriods(const RateTable& table, const ListEntries& entries, int sign,
                                         std::optional<OpeningChange> opening,
                                         const RegionalSettings& regional, double rateFactor = 1);

// Overdue installments all paid on `paymentDate`. An empty list is refused
// ("Lista rat jest pusta"; for advances "Lista zaliczek jest pusta") rather
// than giving a report of nothing.
//
// The window runs the checks first and shows a refusal; only when they pass does
// it clear its results and compute, so an unreadable date or amount met while
// computing leaves the results cleared. The checks read the oldest table date and
// may throw before anything changes. InstallmentInterest runs the checks again.
std::optional<QString> CheckInstallmentInterest(InterestKind kind, DayNumber paymentDate,
                                                const ListEntries& entries, RateTables tables);
ListPeriods InstallmentInterest(InterestKind kind, DayNumber paymentDate, const ListEntries& entries,
                                RateTables tables, const AppSettings& settings, const RegionalSettings& regional);

// A debt due on `dueDate` repaid by the advances of the list.
//
// CheckAdvanceDebt makes the first two checks (the debt, and the advances adding
// up to it), which the page makes before anything else; CheckAdvanceInterest
// makes all of them, in order.
std::optional<QString> CheckAdvanceDebt(double debt, const ListEntries& entries, const RegionalSettings& regional);
std::optional<QString> CheckAdvanceInterest(InterestKind kind, DayNumber dueDate, double debt,
                                            const ListEntries& entries, RateTables tables,
                                            const RegionalSettings& regional);
ListPeriods AdvanceInterest(InterestKind kind, DayNumber dueDate, double debt, const ListEntries& entries,
                            RateTables tables, const AppSettings& settings, const RegionalSettings& regional);

// A list calculation's outcome with its rows in a results grid ("%.2f"
// interest), as the window shows it and the report reads it.
CalculationResult ListCalculationResult(const ListPeriods& result, const AppSettings& settings,
                                        const RegionalSettings& regional);
