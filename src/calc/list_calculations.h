#pragma once
#include <optional>
#include <vector>

#include "calc/engine.h"
#include "calc/single_amount.h"

// A change that enters the merged list before the running sums are formed:
// the advance calculation's debt on the day after the due date.
struct OpeningChange {
    DayNumber day;
    double amount;
};

// Merges the table's rate changes with the entries' first interest days into
// records in ascending order of `from`, rates resolved, amounts turned into
// running sums. sign: +1 installments, -1 advances.
std::vector<RatePeriod> MergeListPeriods(const RateTable& table, const TextGrid& entries, int sign,
                                         std::optional<OpeningChange> opening,
                                         const RegionalSettings& regional);

// Overdue installments all paid on `paymentDate`.
CalculationResult InstallmentInterest(int kind, DayNumber paymentDate, const TextGrid& entries,
                                      RateTables tables, const AppSettings& settings,
                                      const RegionalSettings& regional);

// A debt due on `dueDate` repaid by the advances of the list.
CalculationResult AdvanceInterest(int kind, DayNumber dueDate, double debt, const TextGrid& entries,
                                  RateTables tables, const AppSettings& settings,
                                  const RegionalSettings& regional);
