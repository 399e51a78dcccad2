#pragma once
#include <QString>
#include <optional>

#include "base/day_number.h"

// Which state of its rate table a calculation used, for the line that names it
// on the report and in tamblor-calc's output, and for the note that the rates
// may have changed since. A calculation at a typed rate uses no table and has
// no state: it gets neither the line nor the note.
struct RateTableState {
    DayNumber newestRow = kZeroDate;         // the date of the table's newest row
    DayNumber lastInterestDay = kZeroDate;   // the calculation's last day
    std::optional<DayNumber> lastUpdate;     // the last successful NBP update; none: never
};

// How many days past its newest row a table is taken as current without a word.
inline constexpr int kRatesQuietDays = 45;

// "Stawki według tabeli aktualnej na dzień 05.03.2026"; empty without a state.
QString RateTableStateLine(const std::optional<RateTableState>& state);

// True when the last day lies more than kRatesQuietDays after the newest row
// and the tables were not updated on or after the last day.
bool RatesMayHaveChanged(const RateTableState& state);

// "Stawki mogły się zmienić po dniu 05.03.2026 — sprawdź „Aktualizuj stawki z
// NBP”." when RatesMayHaveChanged, else empty.
QString StaleRatesNote(const std::optional<RateTableState>& state);
