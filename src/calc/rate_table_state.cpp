/*
 * Builds the report line naming the table state a calculation used, and the note asking for an NBP
 * update when the rates may be stale; without a state, both texts are empty.
 */
#include "calc/rate_table_state.h"

#include "rates/nbp_update.h"

QString RateTableStateLine(const std::optional<RateTableState>& state)
{
    if (!state)
        return QString();
    return QString::fromUtf8("Stawki według tabeli aktualnej na dzień %1").arg(NbpDayText(state->newestRow));
}

bool RatesMayHaveChanged(const RateTableState& state)
{
    // Only a last day more than kRatesQuietDays past the newest row is considered: 45 days after
    // it gives false, 46 goes on to the update check.
    if (state.lastInterestDay - state.newestRow <= kRatesQuietDays)
        return false;
    return !state.lastUpdate || *state.lastUpdate < state.lastInterestDay;
}

QString StaleRatesNote(const std::optional<RateTableState>& state)
{
    if (!state || !RatesMayHaveChanged(*state))
        return QString();
    return QString::fromUtf8("Stawki mogły się zmienić po dniu %1 — sprawdź „Aktualizuj stawki z NBP”.")
        .arg(NbpDayText(state->newestRow));
}
