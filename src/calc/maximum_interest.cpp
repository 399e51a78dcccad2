#include "calc/maximum_interest.h"

#include <cmath>

#include "base/number_format.h"

namespace {

const DayNumber kMaximumInterestFrom = DayFromYmd(2016, 1, 1);

long long Hundredths(double percent)
{
    return std::llround(static_cast<long double>(percent) * 100);
}

}  // namespace

bool ReachesMaximumInterest(DayNumber lastDay)
{
    return lastDay >= kMaximumInterestFrom;
}

std::vector<MaximumExcess> ExcessOverMaximum(double ratePercent, const RateTable& statutory, DayNumber firstDay,
                                             DayNumber lastDay)
{
    std::vector<MaximumExcess> excess;
    const DayNumber start = std::max(firstDay, kMaximumInterestFrom);
    // Interest wholly before the maximum began needs no statutory rate, so a
    // damaged statutory table must not stop it (as a missing one does not).
    if (!ReachesMaximumInterest(lastDay) || lastDay < start)
        return excess;
    // Oldest row first: row r applies from its date up to the day before the
    // date of row r - 1 (row 1 to the end of time).
    for (int row = statutory.rowCount() - 1; row >= 1; --row) {
        if (statutory.row(row).dateText().isEmpty())
            continue;   // the empty row of a table that was not found: nothing to check against
        const DayNumber validFrom = statutory.row(row).validFrom();
        const DayNumber validTo = row > 1 ? statutory.row(row - 1).validFrom() - 1 : lastDay;
        const DayNumber from = std::max(start, validFrom);
        const DayNumber to = std::min(lastDay, validTo);
        if (from > to)
            continue;
        const double maximum = 2 * statutory.row(row).percent();
        if (Hundredths(ratePercent) <= Hundredths(maximum))
            continue;
        if (!excess.empty() && excess.back().to + 1 == from && excess.back().maximum == maximum)
            excess.back().to = to;   // a row that repeats the rate
        else
            excess.push_back({from, to, maximum});
    }
    return excess;
}

QStringList MaximumExcessNotes(const std::vector<MaximumExcess>& excess, const RegionalSettings& regional)
{
    QStringList notes;
    for (const MaximumExcess& stretch : excess)
        notes << QString::fromUtf8("Stawka umowna przekracza odsetki maksymalne za opóźnienie (%1 %) w okresie "
                                   "%2 – %3; nadwyżka nie należy się (art. 481 § 2¹ KC)")
                     .arg(FormatGeneral(stretch.maximum, regional), FormatShortDate(stretch.from, regional),
                          FormatShortDate(stretch.to, regional));
    return notes;
}

std::vector<RateChange> CappedTypedRate(DayNumber dueDate, double typedPercent,
                                        const std::vector<MaximumExcess>& excess)
{
    std::vector<RateChange> changes = {{dueDate, typedPercent}};
    for (size_t i = 0; i < excess.size(); ++i) {
        changes.push_back({excess[i].from, RoundedToDecimals(excess[i].maximum, 2)});
        const bool typedRateAgain = i + 1 == excess.size() || excess[i + 1].from != excess[i].to + 1;
        if (typedRateAgain)
            changes.push_back({excess[i].to + 1, typedPercent});
    }
    return changes;
}
