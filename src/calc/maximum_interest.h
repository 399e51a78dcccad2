#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "base/day_number.h"
#include "base/regional_settings.h"
#include "calc/rate_periods.h"
#include "rates/rate_table.h"

// The maximum interest for delay (art. 481 § 2¹ KC): since 2016-01-01 a
// contractual rate is due only up to twice the statutory delay rate of the day
// (the statutory table from 2016 holds that rate). Periods before 2016 are not
// checked.
//
// Example: 20 % typed from 2025-12-04 on, when the statutory rate is 9,5 %:
// the maximum is 19 %, and the 1 % above it is not due.

// Interest days on which the typed rate is above the maximum `maximum`.
struct MaximumExcess {
    DayNumber from = 0;
    DayNumber to = 0;
    double maximum = 0;   // percent per year
};

// True when interest up to `lastDay` reaches into the time of the maximum
// (from 2016-01-01), so that the statutory table is read for it; before, a
// missing or damaged statutory table does not matter.
bool ReachesMaximumInterest(DayNumber lastDay);

// The stretches of [firstDay, lastDay] from 2016-01-01 on where `ratePercent`
// exceeds twice the rate of `statutory` (kept newest first), one per maximum,
// oldest first. Compared in hundredths of a percent, as both take part.
// Throws the row's reader error (TamblorError) on a table date or rate that did not read.
std::vector<MaximumExcess> ExcessOverMaximum(double ratePercent, const RateTable& statutory, DayNumber firstDay,
                                             DayNumber lastDay);

// "Stawka umowna przekracza odsetki maksymalne za opóźnienie (19 %) w okresie
// 05.12.2025 – 20.01.2026; nadwyżka nie należy się (art. 481 § 2¹ KC)", one per stretch.
QStringList MaximumExcessNotes(const std::vector<MaximumExcess>& excess, const RegionalSettings& regional);

// The typed rate from `dueDate` on with the stretches of `excess` taken at
// their maximum instead: a change at each stretch's first day, and the typed
// rate again after it. Oldest first; every rate to two decimals, as the typed
// one takes part.
std::vector<RateChange> CappedTypedRate(DayNumber dueDate, double typedPercent,
                                        const std::vector<MaximumExcess>& excess);
