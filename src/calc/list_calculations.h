#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "calc/calculation_result.h"
#include "calc/list_entries.h"
#include "calc/list_merge.h"
#include "calc/single_amount.h"

// The two list calculations. Both take the list's entries (ListEntries, newest
// first), in the window and in tamblor-calc alike, and give a CalculationResult:
// the periods with each period's interest in grosze, "%.2f" interest in its rows.

// Merges the table's rate changes with the entries' first interest days into
// records in ascending order of `from`, rates resolved, amounts turned into
// running sums. sign: +1 installments, -1 advances. The table is kept newest
// first; each rate is its percent times rateFactor (ScaledRateFraction).
// Throws TamblorError on a date or number that does not read.
std::vector<RatePeriod> MergeListPeriods(const RateTable& table, const ListEntries& entries, int sign,
                                         std::optional<OpeningChange> opening, double rateFactor = 1);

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
CalculationResult InstallmentInterest(InterestKind kind, DayNumber paymentDate, const ListEntries& entries,
                                      RateTables tables, const AppSettings& settings,
                                      const RegionalSettings& regional);

// A debt due on `dueDate` repaid by the advances of the list.
//
// CheckAdvanceDebt makes the first two checks (the debt, and the advances adding
// up to it), which the page makes before anything else; CheckAdvanceInterest
// makes all of them, in order.
std::optional<QString> CheckAdvanceDebt(double debt, const ListEntries& entries, const RegionalSettings& regional);
std::optional<QString> CheckAdvanceInterest(InterestKind kind, DayNumber dueDate, double debt,
                                            const ListEntries& entries, RateTables tables,
                                            const RegionalSettings& regional);
CalculationResult AdvanceInterest(InterestKind kind, DayNumber dueDate, double debt, const ListEntries& entries,
                                  RateTables tables, const AppSettings& settings, const RegionalSettings& regional);
