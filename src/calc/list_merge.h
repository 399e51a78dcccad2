#pragma once
#include <algorithm>
#include <optional>
#include <vector>

#include "calc/rate_periods.h"

// A change that enters the merged list before the running sums are formed:
// the advance calculation's debt on the day after the due date.
struct OpeningChange {
    DayNumber day;
    double amount;
};

// The merge of a list calculation, over any two sources walked oldest first:
// the rate changes (day(): the day the rate starts, value(): the rate as a
// fraction) and the entries (day(): the first interest day, value(): the signed
// change). A source reads its day when its cursor arrives and its value when the
// merge takes it, so a grid source meets an unreadable cell where the walk does.
//
// Gives records in ascending order of `from`, rates resolved, amounts turned
// into running sums. A rate change and an entry that start on one day share a
// record; an entry before the first rate change waits for a rate.
template <typename Rates, typename Entries>
std::vector<RatePeriod> MergeChanges(Rates& rates, Entries& entries, std::optional<OpeningChange> opening,
                                     size_t expectedRecords)
{
    auto rateRecord = [](DayNumber from, double rate, double change) {
        RatePeriod record;
        record.from = from;
        record.rate = rate;
        record.amount = change;
        return record;
    };
    auto entryRecord = [](DayNumber from, double change) {
        RatePeriod record;
        record.from = from;
        record.amount = change;
        record.rateSet = false;
        return record;
    };

    std::vector<RatePeriod> records;
    records.reserve(expectedRecords);
    while (rates.more() && entries.more()) {
        const DayNumber d = rates.day();
        const DayNumber s = entries.day();
        if (d == s) {
            records.push_back(rateRecord(d, rates.value(), entries.value()));
            rates.next();
            entries.next();
        } else if (d < s) {
            records.push_back(rateRecord(d, rates.value(), 0));
            rates.next();
        } else {
            records.push_back(entryRecord(s, entries.value()));
            entries.next();
        }
    }
    for (; rates.more(); rates.next())
        records.push_back(rateRecord(rates.day(), rates.value(), 0));
    for (; entries.more(); entries.next())
        records.push_back(entryRecord(entries.day(), entries.value()));

    if (opening) {
        auto at = std::find_if(records.begin(), records.end(),
                               [&](const RatePeriod& r) { return r.from >= opening->day; });
        if (at != records.end()) {
            if (at->from == opening->day)
                at->amount += opening->amount;
            else
                records.insert(at, entryRecord(opening->day, opening->amount));
        }
    }

    for (size_t i = 1; i < records.size(); ++i) {
        const RatePeriod& before = records[i - 1];
        RatePeriod& record = records[i];
        if (!record.rateSet) {
            record.rate = before.rate;
            record.rateSet = before.rateSet;
        }
        record.amount += before.amount;
    }
    return records;
}
