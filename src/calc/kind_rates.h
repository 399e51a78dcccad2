#pragma once
#include <vector>

#include "base/app_settings.h"
#include "calc/interest_kinds.h"
#include "calc/maximum_interest.h"
#include "calc/rate_periods.h"
#include "rates/rate_tables.h"

// The rates one calculation of a kind runs on, read once as values: the
// kind's file table, or a typed rate (umowne) made into rates of its own.
//
// Example: 20 % typed, due 2025-12-04, paid 2026-01-31, the statutory rate
// 9,5 %: one stretch 05.12.2025 – 31.01.2026 above the maximum of 19 %, and
// with OgraniczUmowne the rates 20 % from 2025-12-04, 19 % from 2025-12-05.
struct KindRates {
    RateChain chain;
    std::vector<MaximumExcess> excess;   // where a typed rate lies above the maximum interest
};

// The file table of a kind's rates (KindRatesTable). Throws TamblorError when
// the kind has none or the caller left it out.
const RateTable& KindRateTable(const InterestKindEntry& kind, RateTables tables);

// The rates of a calculation of `kind` from dueDate + 1 to lastInterestDay.
// A typed rate takes part to two decimals, from the due date on; for a kind
// bounded by the maximum interest whose maximum table is at hand, the
// stretches above it are named, and with OgraniczUmowne taken at the maximum.
// Throws the row's reader error (TamblorError) on a table row that did not read.
KindRates RatesOfCalculation(const InterestKindEntry& kind, double typedRate, DayNumber dueDate,
                             DayNumber lastInterestDay, RateTables tables, const AppSettings& settings);
