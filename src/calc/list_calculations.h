#pragma once
#include <optional>
#include <vector>

#include "calc/engine.h"
#include "calc/entry_records.h"
#include "calc/list_merge.h"
#include "calc/single_amount.h"

// Merges the table's rate changes with the entries' first interest days into
// records in ascending order of `from`, rates resolved, amounts turned into
// running sums. sign: +1 installments, -1 advances. The table and the entries
// are grids kept newest first (row 0 the header; entries: date text, amount text).
// Throws TamblorError on a date or number that does not read.
std::vector<RatePeriod> MergeListPeriods(const RateTable& table, const TextGrid& entries, int sign,
                                         std::optional<OpeningChange> opening,
                                         const RegionalSettings& regional);

// Overdue installments all paid on `paymentDate`.
//
// The window runs the checks first and shows a refusal; only when they pass does
// it clear its results and compute, so an unreadable date or amount met while
// computing leaves the results cleared. The checks read the oldest table date and
// may throw before anything changes. InstallmentInterest runs the checks again.
std::optional<QString> CheckInstallmentInterest(InterestKind kind, DayNumber paymentDate,
                                                const TextGrid& entries, RateTables tables,
                                                const RegionalSettings& regional);
CalculationResult InstallmentInterest(InterestKind kind, DayNumber paymentDate, const TextGrid& entries,
                                      RateTables tables, const AppSettings& settings,
                                      const RegionalSettings& regional);

// The installment calculation over compact entries (sorted newest first, as
// SortEntryRecords leaves them): the same checks, periods and totals as over the
// list grid, with the rows left as periods and their interest in grosze, for a
// caller that writes the rows out as it goes (ResultRowMaker makes their texts).
struct InstallmentPeriods {
    std::optional<QString> refusal;
    std::vector<RatePeriod> periods;
    std::vector<std::int64_t> interest;   // PeriodInterest of each period
    double principal = 0;
    ResultTotals totals;
};
InstallmentPeriods InstallmentInterest(InterestKind kind, DayNumber paymentDate, const std::vector<EntryRecord>& entries,
                                       RateTables tables, const AppSettings& settings,
                                       const RegionalSettings& regional);

// A debt due on `dueDate` repaid by the advances of the list.
//
// CheckAdvanceDebt makes the first two checks (the debt, and the advances adding
// up to it), which the page makes before anything else; CheckAdvanceInterest
// makes all of them, in order.
std::optional<QString> CheckAdvanceDebt(double debt, const TextGrid& entries,
                                        const RegionalSettings& regional);
std::optional<QString> CheckAdvanceInterest(InterestKind kind, DayNumber dueDate, double debt,
                                            const TextGrid& entries, RateTables tables,
                                            const RegionalSettings& regional);
CalculationResult AdvanceInterest(InterestKind kind, DayNumber dueDate, double debt, const TextGrid& entries,
                                  RateTables tables, const AppSettings& settings,
                                  const RegionalSettings& regional);
