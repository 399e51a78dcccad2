// The state of the rate table a calculation used, and when a result says that
// the rates may have changed since the table's newest row.
#include <gtest/gtest.h>

#include "calc/list_calculations.h"
#include "calc/rate_table_state.h"
#include "support/calc_fixture.h"

using calc_fixture::Day;
using calc_fixture::List;
using calc_fixture::Table;

namespace {

// Expected note text; its date is the newest row that State fixes below, written day first.
const QString kNote = QString::fromUtf8("Stawki mogły się zmienić po dniu 05.03.2026 — sprawdź „Aktualizuj stawki z NBP”.");

// Builds a state whose newest row is always 2026-03-05, so each case varies only the last interest
// day and the last update; a nullopt update leaves lastUpdate empty, meaning the tables were never
// updated.
RateTableState State(const char* lastDay, std::optional<const char*> lastUpdate)
{
    RateTableState state;
    state.newestRow = Day("2026-03-05");
    state.lastInterestDay = Day(lastDay);
    if (lastUpdate)
        state.lastUpdate = Day(*lastUpdate);
    return state;
}

}  // namespace

TEST(RateTableState, TheLineNamesTheNewestRowAndATypedRateHasNone)
{
    EXPECT_EQ(RateTableStateLine(State("2026-04-01", std::nullopt)),
              QString::fromUtf8("Stawki według tabeli aktualnej na dzień 05.03.2026"));
    // A typed rate uses no table, so a missing state gives an empty line and an empty note.
    EXPECT_EQ(RateTableStateLine(std::nullopt), QString());
    EXPECT_EQ(StaleRatesNote(std::nullopt), QString());
}

TEST(RateTableState, TheNoteComesPast45DaysUnlessTheTablesWereUpdatedOnOrAfterTheLastDay)
{
    // 2026-04-19 is 45 days after 2026-03-05, 2026-04-20 is 46.
    const struct {
        const char* lastDay;
        std::optional<const char*> lastUpdate;
        bool note;
    } cases[] = {
        {"2026-04-19", std::nullopt, false},   // 45 days: no more than 45
        {"2026-04-20", std::nullopt, true},    // 46 days, never updated
        {"2026-04-20", "2026-04-19", true},    // updated the day before the last day
        {"2026-04-20", "2026-04-20", false},   // updated on the last day
        {"2026-04-20", "2026-05-30", false},   // updated after it
        {"2027-01-10", "2026-03-06", true},
        {"2025-12-31", std::nullopt, false},   // a last day before the newest row
    };
    // The 2027-01-10 case shows that an update after the newest row but before the last day still
    // leaves the note due.
    for (const auto& c : cases) {
        const RateTableState state = State(c.lastDay, c.lastUpdate);
        // Prints "never" for a missing update so a failing case names both inputs.
        EXPECT_EQ(RatesMayHaveChanged(state), c.note) << c.lastDay << " " << c.lastUpdate.value_or("never");
        // The note must follow RatesMayHaveChanged exactly: the full text when it returns true,
        // otherwise an empty string.
        EXPECT_EQ(StaleRatesNote(state), c.note ? kNote : QString()) << c.lastDay;
    }
}

TEST(RateTableState, EachCalculationNamesItsKindsTableAndItsLastDay)
{
    const RegionalSettings regional = RegionalSettings::polish();
    // Each table's newest row differs (tax 2026-03-05, statutory 2025-12-04, commercial
    // 2026-01-01), so newestRow shows which table a calculation read.
    RateTable tax = Table({{"2026-03-05", "10,5"}, {"2025-12-04", "11"}, {"2016-01-01", "8"}});
    RateTable statutory = Table({{"2025-12-04", "9,5"}, {"2016-01-01", "7"}});
    RateTable commercial = Table({{"2026-01-01", "14"}, {"2025-07-01", "15,25"}});
    const RateTables tables = calc_fixture::Tables(&tax, &statutory, &commercial);

    SingleAmountRequest single;
    single.kind = kReducedTaxInterest;
    single.dueDate = Day("2026-01-10");
    single.paymentDate = Day("2026-06-30");
    single.amount = 1000;
    // Reduced tax interest reads the tax table, and its last interest day is the payment date.
    const std::optional<RateTableState> reduced = CalculateSingleAmount(single, tables, {}, regional).totals.rateTable;
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced->newestRow, Day("2026-03-05"));
    EXPECT_EQ(reduced->lastInterestDay, Day("2026-06-30"));
    EXPECT_FALSE(reduced->lastUpdate) << "the calculation does not read the settings file";

    single.kind = kCommercialInterest;
    const std::optional<RateTableState> commercialState =
        CalculateSingleAmount(single, tables, {}, regional).totals.rateTable;
    ASSERT_TRUE(commercialState);
    EXPECT_EQ(commercialState->newestRow, Day("2026-01-01"));

    single.kind = kContractualInterest;
    single.contractualRate = 12;
    // A contractual rate is typed, not read from a table, so no state is given.
    EXPECT_FALSE(CalculateSingleAmount(single, tables, {}, regional).totals.rateTable);

    // Rows are out of date order; the last interest day comes from the 2026-05-31 passed in, not
    // from the rows.
    const ListEntries installments = ListEntries::fromRows(List({{"2026-02-10", "500"}, {"2026-01-10", "300"}}), regional);
    const CalculationResult listed =
        InstallmentInterest(kStatutoryInterest, Day("2026-05-31"), installments, tables, {}, regional);
    ASSERT_FALSE(listed.refusal);
    ASSERT_TRUE(listed.totals.rateTable);
    EXPECT_EQ(listed.totals.rateTable->newestRow, Day("2025-12-04"));
    EXPECT_EQ(listed.totals.rateTable->lastInterestDay, Day("2026-05-31"));

    const ListEntries advances = ListEntries::fromRows(List({{"2026-04-30", "600"}, {"2026-02-28", "400"}}), regional);
    // Here the last interest day is the latest advance, 2026-04-30, not the 2026-01-31 passed in.
    const CalculationResult repaid = AdvanceInterest(kTaxInterest, Day("2026-01-31"), 1000, advances, tables, {}, regional);
    // The streamed message is built only when the assertion fails, that is when refusal holds a
    // value, so dereferencing it there is sound.
    ASSERT_FALSE(repaid.refusal) << repaid.refusal->toStdString();
    ASSERT_TRUE(repaid.totals.rateTable);
    EXPECT_EQ(repaid.totals.rateTable->newestRow, Day("2026-03-05"));
    EXPECT_EQ(repaid.totals.rateTable->lastInterestDay, Day("2026-04-30"));
}
