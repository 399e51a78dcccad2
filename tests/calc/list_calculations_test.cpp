/*
 * Tests the interest calculations over a list of dated amounts, installments and advances, by
 * reading grid rows into entries through thin wrappers and comparing the rows and totals with
 * worked figures under comma and point regional settings. MergeListPeriods is checked first, since
 * its records of running sums and rates are what the period rows are built from. The installment
 * and advance calculations are then checked with their Check functions on edge cases, refusals in
 * order, unreadable cells, compact entries against grid reading, and tax rounding. Each case
 * builds fresh ThreeRateTables, so a table changed in one case cannot reach the next.
 */
#include <gtest/gtest.h>

#include <random>

#include "base/errors.h"
#include "support/calc_fixture.h"
#include "base/number_format.h"
#include "calc/list_calculations.h"
#include "support/error_text.h"
#include "support/regional_texts.h"

using calc_fixture::Day;
using calc_fixture::RowTexts;
using calc_fixture::Rows;
using calc_fixture::List;
using calc_fixture::Table;
using calc_fixture::ThreeRates;

namespace {

using Tables = calc_fixture::ThreeRateTables;

using Totals = std::array<QString, 3>;
// Puts the three totals texts in display order so a whole set of totals compares in one EXPECT_EQ;
// principal and taxRounding are checked on their own where they matter.
Totals TotalsOf(const CalculationResult& result)
{
    return {result.totals.interest, result.totals.days, result.totals.toPay};
}

// The list calculations over a list grid's entries read as the window reads
// them.
CalculationResult GridInstallmentInterest(InterestKind kind, DayNumber payment, const calc_fixture::ListRows& list,
                                          RateTables tables, const AppSettings& settings,
                                          const RegionalSettings& regional)
{
    // The rows are read with the given regional settings before the calculation. A bad date or
    // amount is not refused by this reading: the check over the same rows returns no refusal, and
    // the error is thrown later by the calculation.
    return InstallmentInterest(kind, payment, ListEntries::fromRows(list, regional), tables, settings, regional);
}
std::optional<QString> CheckGridInstallmentInterest(InterestKind kind, DayNumber payment, const calc_fixture::ListRows& list,
                                                    RateTables tables, const RegionalSettings& regional)
{
    // Unlike the advance check, this check takes no regional settings, because none of its refusal
    // texts holds a formatted number.
    return CheckInstallmentInterest(kind, payment, ListEntries::fromRows(list, regional), tables);
}
CalculationResult GridAdvanceInterest(InterestKind kind, DayNumber due, double debt, const calc_fixture::ListRows& list,
                                      RateTables tables, const AppSettings& settings,
                                      const RegionalSettings& regional)
{
    // Same reading as the installment wrapper; debt is the amount due on the due date, which the
    // advances pay off.
    return AdvanceInterest(kind, due, debt, ListEntries::fromRows(list, regional), tables, settings, regional);
}
std::optional<QString> CheckGridAdvanceInterest(InterestKind kind, DayNumber due, double debt, const calc_fixture::ListRows& list,
                                                RateTables tables, const RegionalSettings& regional)
{
    // Takes regional settings because one refusal prints the difference between debt and advances
    // in the regional number format.
    return CheckAdvanceInterest(kind, due, debt, ListEntries::fromRows(list, regional), tables, regional);
}
std::optional<QString> CheckGridAdvanceDebt(double debt, const calc_fixture::ListRows& list, const RegionalSettings& regional)
{
    // Checks the debt against the list alone; the refusal cases show it also refuses an empty list
    // before comparing amounts.
    return CheckAdvanceDebt(debt, ListEntries::fromRows(list, regional), regional);
}

// Refusal given when an entry is dated before the oldest rate-table date, as 2001-12-31 against a
// table that opens on 2002-01-01.
const QString kEarlyEntry = QString::fromUtf8(
    "Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek odsetkowych");
// Refusal given when the payment date falls before the oldest table date: 2001-12-31 and the empty
// date 1899-12-30 are refused, while 2002-01-01 is accepted even with every entry after it.
const QString kEarlyPayment = QString::fromUtf8("Data zapłaty nie może być mniejszy niż termin płatności");

// ---- the merge ----

TEST(MergeListPeriods, RunningSumsRatesAndTheOpeningChange)
{
    // Table rows go newest first, rates as percent texts; the merge turns "16" into 0.16.
    const RateTable table = Table({{"2002-07-25", "16"}, {"2002-01-01", "20"}});
    // Each entry takes effect the day after its date: 2001-06-30 opens a record on 2001-07-01, and
    // 2002-07-24 lands on 2002-07-25, which is already a table date.
    const calc_fixture::ListRows entries = List({{"2002-08-10", "300,00"}, {"2002-07-24", "100,00"}, {"2001-06-30", "50,00"}});
    // rateSet is false only for a record that begins before the table's first date; its rate is
    // then 0.
    struct Expected {
        const char* from;
        double amount;
        double rate;
        bool rateSet;
    };
    // The ASSERT on the size returns from the lambda alone, so a wrong record count skips that
    // comparison while the later checks still run.
    auto check = [](const std::vector<RatePeriod>& records, std::vector<Expected> expected) {
        ASSERT_EQ(records.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(FormatTableDate(records[i].from), expected[i].from) << i;
            EXPECT_DOUBLE_EQ(records[i].amount, expected[i].amount) << i;
            EXPECT_DOUBLE_EQ(records[i].rate, expected[i].rate) << i;
            EXPECT_EQ(records[i].rateSet, expected[i].rateSet) << i;
        }
    };
    // An entry older than the table opens the list without a rate; an entry whose
    // first day is a table date shares that record.
    check(MergeListPeriods(table, ListEntries::fromRows(entries, kComma), +1, std::nullopt),
          {{"2001-07-01", 50, 0, false},
           {"2002-01-01", 50, 0.20, true},
           {"2002-07-25", 150, 0.16, true},
           {"2002-08-11", 450, 0.16, true}});
    // Advances count negative; the opening lands in a new record before the first later one ...
    check(MergeListPeriods(table, ListEntries::fromRows(entries, kComma), -1, OpeningChange{Day("2002-05-01"), 1000}),
          {{"2001-07-01", -50, 0, false},
           {"2002-01-01", -50, 0.20, true},
           {"2002-05-01", 950, 0.20, true},
           {"2002-07-25", 850, 0.16, true},
           {"2002-08-11", 550, 0.16, true}});
    // ... is added to a record that starts on its day ...
    check(MergeListPeriods(table, ListEntries::fromRows(entries, kComma), -1, OpeningChange{Day("2002-07-25"), 1000}),
          {{"2001-07-01", -50, 0, false},
           {"2002-01-01", -50, 0.20, true},
           {"2002-07-25", 850, 0.16, true},
           {"2002-08-11", 550, 0.16, true}});
    // ... and is left out when every record begins before it.
    EXPECT_EQ(MergeListPeriods(table, ListEntries::fromRows(entries, kComma), -1, OpeningChange{Day("2002-09-01"), 1000}).size(), 4u);
}

// ---- installments ----

calc_fixture::ListRows ExampleInstallments(const char* a, const char* b, const char* c, const char* d)
{
    // Dates are fixed and newest first; the amounts are texts so the same list can be written with
    // a decimal comma or a decimal point.
    return List({{"2003-01-20", a}, {"2002-12-20", b}, {"2002-09-15", c}, {"2002-06-30", d}});
}

// Worked example: 1000 from 2002-07-01, 1500 after the 500 of 2002-09-15, 1200 after the -300,
// 1400 after the last 200, each row's interest being amount times rate times days over 365.
TEST(InstallmentInterest, WorkedExampleUnderCommaAndPoint)
{
    Tables tables;
    const calc_fixture::ListRows list = ExampleInstallments("200,00", "-300,00", "500,00", "1000,00");
    // For the first row, 1000 × 0.20 × 24 / 365 = 13,15; the six rows add up to 124,31 over
    // 24+53+96+11+20+21 = 225 days.
    const CalculationResult tax =
        GridInstallmentInterest(kTaxInterest, Day("2003-02-10"), list, tables.pointers(), AppSettings{}, kComma);
    ASSERT_FALSE(tax.refusal);
    EXPECT_EQ(RowTexts(Rows(tax, kComma)), (std::vector<QString>{
                                      "01.07.2002|24.07.2002|1000,00|24|   20,0 %|13,15",
                                      "25.07.2002|15.09.2002|1000,00|53|   16,0 %|23,23",
                                      "16.09.2002|20.12.2002|1500,00|96|   16,0 %|63,12",
                                      "21.12.2002|31.12.2002|1200,00|11|   16,0 %|5,79",
                                      "01.01.2003|20.01.2003|1200,00|20|   13,0 %|8,55",
                                      "21.01.2003|10.02.2003|1400,00|21|   13,0 %|10,47",
                                  }));
    // Tax interest shows 124,31 rounded to 124,30; to pay is the principal 1400 plus that
    // interest, grouped with a no-break space.
    EXPECT_EQ(TotalsOf(tax), (Totals{"124,30", "225", "1" + kNbsp + "524,30"}));
    // The principal is the sum of every entry, negatives included: 1000 + 500 - 300 + 200.
    EXPECT_EQ(tax.principal, 1400);

    const CalculationResult statutory = GridInstallmentInterest(kStatutoryInterest, Day("2003-02-10"), list,
                                                            tables.pointers(), AppSettings{}, kComma);
    // Statutory interest keeps the unrounded 124,31 for the same rows.
    EXPECT_EQ(TotalsOf(statutory), (Totals{"124,31", "225", "1" + kNbsp + "524,31"}));

    // Under point settings the same figures come out with US-style dates and a comma as thousands
    // separator.
    const CalculationResult point =
        GridInstallmentInterest(kTaxInterest, Day("2003-02-10"), ExampleInstallments("200.00", "-300.00", "500.00", "1000.00"),
                            tables.pointers(), AppSettings{}, kPoint);
    EXPECT_EQ(RowTexts(Rows(point, kPoint))[0], "7/1/2002|7/24/2002|1000.00|24|   20.0 %|13.15");
    EXPECT_EQ(RowTexts(Rows(point, kPoint))[5], "1/21/2003|2/10/2003|1400.00|21|   13.0 %|10.47");
    EXPECT_EQ(TotalsOf(point), (Totals{"124.30", "225", "1,524.30"}));
}

// Each case gives the list, the payment date, the expected period rows and the tax totals, all
// under comma settings.
TEST(InstallmentInterest, EdgesOfTheList)
{
    const struct Case {
        const char* name;
        calc_fixture::ListRows list;
        const char* payment;
        std::vector<QString> rows;
        Totals tax;
    } cases[] = {
        {"due on the payment date: no row, but counted to pay",
         List({{"2002-07-10", "300,00"}, {"2002-06-30", "1000,00"}}), "2002-07-10",
         {"01.07.2002|10.07.2002|1000,00|10|   20,0 %|5,48"}, {"5,50", "10", "1" + kNbsp + "305,50"}},
        {"due the day before payment: a last row of one day",
         List({{"2002-07-09", "300,00"}, {"2002-06-30", "1000,00"}}), "2002-07-10",
         {"01.07.2002|09.07.2002|1000,00|9|   20,0 %|4,93", "10.07.2002|10.07.2002|1300,00|1|   20,0 %|0,71"},
         {"5,60", "10", "1" + kNbsp + "305,60"}},
        {"two due on one day: a row of 0 days with the smaller first",
         List({{"2002-07-15", "300,00"}, {"2002-07-15", "100,00"}, {"2002-06-30", "1000,00"}}), "2002-07-20",
         {"01.07.2002|15.07.2002|1000,00|15|   20,0 %|8,22", "16.07.2002|15.07.2002|1100,00|0|   20,0 %|0,00",
          "16.07.2002|20.07.2002|1400,00|5|   20,0 %|3,84"},
         {"12,10", "20", "1" + kNbsp + "412,10"}},
        {"due the day before a table date: shares its record",
         List({{"2002-07-24", "500,00"}, {"2002-06-30", "1000,00"}}), "2002-07-31",
         {"01.07.2002|24.07.2002|1000,00|24|   20,0 %|13,15", "25.07.2002|31.07.2002|1500,00|7|   16,0 %|4,60"},
         {"17,80", "31", "1" + kNbsp + "517,80"}},
        {"oldest entry negative: no row, later sums lowered",
         List({{"2002-08-31", "1000,00"}, {"2002-06-30", "-200,00"}}), "2002-09-30",
         {"01.09.2002|30.09.2002|800,00|30|   16,0 %|10,52"}, {"10,50", "30", "810,50"}},
        {"repaid to 0: rows go on with nothing until the sum rises",
         List({{"2002-07-31", "500,00"}, {"2002-07-10", "-1000,00"}, {"2002-06-30", "1000,00"}}), "2002-08-10",
         {"01.07.2002|10.07.2002|1000,00|10|   20,0 %|5,48", "11.07.2002|24.07.2002|0,00|14|   20,0 %|0,00",
          "25.07.2002|31.07.2002|0,00|7|   16,0 %|0,00", "01.08.2002|10.08.2002|500,00|10|   16,0 %|2,19"},
         {"7,70", "41", "507,70"}},
        {"sum below 0: negative interest toward zero",
         List({{"2002-07-10", "-1500,00"}, {"2002-06-30", "1000,00"}}), "2002-07-20",
         {"01.07.2002|10.07.2002|1000,00|10|   20,0 %|5,48", "11.07.2002|20.07.2002|-500,00|10|   20,0 %|-2,73"},
         {"2,80", "20", "-497,20"}},
        {"payment on the oldest table date", ExampleInstallments("200,00", "-300,00", "500,00", "1000,00"),
         "2002-01-01", {}, {"0,00", "0", "1" + kNbsp + "400,00"}},
        {"binary remainder of cancelling amounts counts as 0",
         List({{"2002-06-30", "1000,00"}, {"2002-05-01", "0,20"}, {"2002-04-01", "0,10"}, {"2002-03-01", "-0,30"}}),
         "2002-07-10", {"01.07.2002|10.07.2002|1000,00|10|   20,0 %|5,48"}, {"5,50", "10", "1" + kNbsp + "005,50"}},
    };
    // Fresh tables for each case, so nothing one case does to the tables reaches the next.
    for (const Case& c : cases) {
        Tables tables;
        const CalculationResult result =
            GridInstallmentInterest(kTaxInterest, Day(c.payment), c.list, tables.pointers(), AppSettings{}, kComma);
        // None of these edge cases may be refused; their oddities must come out as rows and
        // totals.
        EXPECT_FALSE(result.refusal) << c.name;
        EXPECT_EQ(RowTexts(Rows(result, kComma)), c.rows) << c.name;
        EXPECT_EQ(TotalsOf(result), c.tax) << c.name;
    }
    // An empty list is refused, not reported as 0,00.
    Tables tables;
    // An empty list is refused rather than given zero totals.
    const CalculationResult empty =
        GridInstallmentInterest(kTaxInterest, Day("2003-02-10"), List({}), tables.pointers(), AppSettings{}, kComma);
    EXPECT_EQ(empty.refusal, QStringLiteral("Lista rat jest pusta"));
    // A refused result leaves the grid at a single row, with no period rows under it.
    EXPECT_EQ(Rows(empty, kComma).rowCount(), 1);
}

// Each case passes every check above it, so the order shows which refusal wins: empty list, no
// kind, an unexpected kind, a payment date too early, then an entry too early.
TEST(InstallmentInterest, RefusalsInOrder)
{
    const calc_fixture::ListRows example = ExampleInstallments("200,00", "-300,00", "500,00", "1000,00");
    const calc_fixture::ListRows early = List({{"2002-06-30", "1000,00"}, {"2001-12-31", "10,00"}});
    const struct {
        InterestKind kind;
        const char* payment;
        const calc_fixture::ListRows& list;
        std::optional<QString> refusal;
    } cases[] = {
        {kNoKind, "2001-01-01", {}, QStringLiteral("Lista rat jest pusta")},
        {kNoKind, "2001-01-01", early, QStringLiteral("Wybierz rodzaj odsetek")},
        {kContractualInterest, "2001-01-01", early, QStringLiteral("Niespodziewany rodzaj odsetek")},
        {kTaxInterest, "2001-12-31", early, kEarlyPayment},
        {kStatutoryInterest, "1899-12-30", example, kEarlyPayment},   // an empty payment date
        {kTaxInterest, "2003-02-10", early, kEarlyEntry},
        {kTaxInterest, "2003-02-10", List({{"2002-01-01", "10,00"}}), std::nullopt},
    };
    // Fresh tables for each case; the check and the full calculation must give the same refusal.
    for (const auto& c : cases) {
        Tables tables;
        EXPECT_EQ(CheckGridInstallmentInterest(c.kind, Day(c.payment), c.list, tables.pointers(), kComma), c.refusal)
            << c.kind << " " << c.payment;
        const CalculationResult result =
            GridInstallmentInterest(c.kind, Day(c.payment), c.list, tables.pointers(), AppSettings{}, kComma);
        EXPECT_EQ(result.refusal, c.refusal);
        // Whatever the refusal, no period rows may be written.
        if (c.refusal) {
            EXPECT_EQ(Rows(result, kComma).rowCount(), 1);
        }
    }
}

// Cells that cannot be read get past the checks and stop the calculation itself with a
// TamblorError carrying the reader's message.
TEST(InstallmentInterest, UnreadableCellsStopTheCalculationAfterTheChecks)
{
    Tables tables;
    const calc_fixture::ListRows badDate = List({{"2002-07-10", "100,00"}, {"2002-02-30", "10,00"}});
    // 2002-02-30 is not a real date, yet the check returns no refusal because it does not read the
    // amounts and dates in that way.
    EXPECT_EQ(CheckGridInstallmentInterest(kTaxInterest, Day("2003-01-01"), badDate, tables.pointers(), kComma),
              std::nullopt);
    try {
        GridInstallmentInterest(kTaxInterest, Day("2003-01-01"), badDate, tables.pointers(), AppSettings{}, kComma);
        // Reached only if the calculation did not throw.
        ADD_FAILURE();
    } catch (const TamblorError& e) {
        EXPECT_EQ(e.message(), "„2002-02-30” nie jest poprawną datą");
    }
    try {
        GridInstallmentInterest(kTaxInterest, Day("2003-01-01"), List({{"2002-07-10", "1.2.3"}}), tables.pointers(),
                            AppSettings{}, kComma);
        ADD_FAILURE();
    } catch (const TamblorError& e) {
        EXPECT_EQ(e.message(), "Komórka nie zawiera liczby");
    }
    // The oldest table date is read by the checks, before anything changes.
    tables.tax = MakeEmptyRateTable();
    // With an empty tax table there is no oldest date to read, so the check throws instead of
    // returning a refusal.
    EXPECT_THROW(CheckGridInstallmentInterest(kTaxInterest, Day("2003-01-01"), badDate, tables.pointers(), kComma),
                 TamblorError);
}

// The compact calculation must give the grid's rows and totals to the grosz:
// a drawn list with equal dates, repayments that take the running sum to 0 and
// below, and payment dates inside and after it.
TEST(InstallmentInterest, CompactEntriesGiveTheGridsRowsAndTotals)
{
    // A fixed seed keeps the drawn list the same on each run, so a failure can be reproduced.
    std::mt19937 draw(5);
    std::vector<EntryRecord> entries;
    for (int i = 0; i < 3000; ++i) {
        // Dates fall within 500 days from 2002-01-01, so many entries share a day.
        const DayNumber day = Day("2002-01-01") + static_cast<int>(draw() % 500);
        // Grosze are drawn from -15000 to 25000, amounts from -150,00 to 250,00, so repayments can
        // bring the running sum to zero or below it.
        const int grosze = static_cast<int>(draw() % 40001) - 15000;
        entries.push_back({day, grosze / 100.0});
        // About one entry in eight is repeated, giving equal dates with equal amounts.
        if (draw() % 8 == 0)
            entries.push_back({day, grosze / 100.0});
    }
    // Sorted before being written as rows, so the grid list and the compact entries hold the same
    // order.
    SortEntryRecords(entries);
    calc_fixture::ListRows list;
    for (const EntryRecord& entry : entries)
        list.push_back({FormatTableDate(entry.date), FormatFixed(entry.amount, 2, kComma)});

    // The same non-default settings go to both calculations, so each must apply them alike.
    AppSettings settings;
    settings.PoPrzecinku = 2;
    settings.Polecony = 20;
    for (const RegionalSettings& regional : {kComma, kPoint}) {
        // 2002-01-01 is the oldest table date, 2002-08-31 falls inside the list, and the last two
        // come after its newest entry, which is at most 2003-05-15.
        for (const char* payment : {"2002-01-01", "2002-08-31", "2003-12-31", "2006-03-31"}) {
            for (InterestKind kind : {kTaxInterest, kStatutoryInterest}) {
                SCOPED_TRACE(std::string(payment) + " kind " + std::to_string(kind));
                Tables tables;
                const CalculationResult grid =
                    GridInstallmentInterest(kind, Day(payment), list, tables.pointers(), settings, regional);
                const CalculationResult compact =
                    InstallmentInterest(kind, Day(payment), ListEntries(entries), tables.pointers(), settings, regional);
                ASSERT_FALSE(grid.refusal);
                ASSERT_FALSE(compact.refusal);
                const TextGrid gridRows = Rows(grid, regional);
                // The grid holds one row more than there are periods, so period i is grid row i +
                // 1.
                ASSERT_EQ(compact.periods.size() + 1, static_cast<size_t>(gridRows.rowCount()));
                // Each compact period is formatted with the same decimals and regional settings,
                // and its six column texts must match the grid's cell for cell.
                ResultRowMaker maker(settings.PoPrzecinku, InterestFormat::Fixed, regional);
                for (size_t i = 0; i < compact.periods.size(); ++i) {
                    maker.make(compact.periods[i], compact.interest[i]);
                    for (int column = 0; column < 6; ++column)
                        ASSERT_EQ(maker.text(column), gridRows.cell(static_cast<int>(i) + 1, column))
                            << "row " << i + 1 << " column " << column;
                }
                EXPECT_EQ(compact.principal, grid.principal);
                EXPECT_EQ(compact.totals.interest, grid.totals.interest);
                EXPECT_EQ(compact.totals.days, grid.totals.days);
                EXPECT_EQ(compact.totals.toPay, grid.totals.toPay);
                // The rounding rule chosen for tax interest must also agree, not just the totals
                // texts.
                EXPECT_EQ(compact.totals.taxRounding, grid.totals.taxRounding);
            }
        }
    }
}

// The compact entries are refused with the same texts and in the same order as grid rows, and a
// refused result holds no periods.
TEST(InstallmentInterest, CompactEntriesAreRefusedAsTheGridIs)
{
    const std::vector<EntryRecord> early = {{Day("2002-06-30"), 1000}, {Day("2001-12-31"), 10}};
    const struct {
        InterestKind kind;
        const char* payment;
        std::vector<EntryRecord> entries;
        std::optional<QString> refusal;
    } cases[] = {
        {kNoKind, "2001-01-01", early, QStringLiteral("Wybierz rodzaj odsetek")},
        {kContractualInterest, "2001-01-01", early, QStringLiteral("Niespodziewany rodzaj odsetek")},
        {kTaxInterest, "2001-12-31", early, kEarlyPayment},
        {kTaxInterest, "2003-02-10", early, kEarlyEntry},
    };
    for (const auto& c : cases) {
        Tables tables;
        const CalculationResult result =
            InstallmentInterest(c.kind, Day(c.payment), ListEntries(c.entries), tables.pointers(), AppSettings{}, kComma);
        EXPECT_EQ(result.refusal, c.refusal) << c.kind << " " << c.payment;
        EXPECT_TRUE(result.periods.empty());
    }
}

// ---- advances ----

calc_fixture::ListRows ExampleAdvances()
{
    // Newest first; the advances add up to 1500, the debt of the worked example.
    return List({{"2003-01-15", "300,00"}, {"2002-12-05", "700,00"}, {"2002-08-10", "500,00"}});
}

// Interest runs from the day after the due date 2002-06-30 on 1500; 1500 × 0.20 × 24 / 365 =
// 19,73. Each advance lowers the amount from its next day, and the rows end on the last advance,
// 2003-01-15.
const std::vector<QString> kExampleAdvanceRows = {
    "01.07.2002|24.07.2002|1500,00|24|   20,0 %|19,73",  "25.07.2002|10.08.2002|1500,00|17|   16,0 %|11,18",
    "11.08.2002|05.12.2002|1000,00|117|   16,0 %|51,29", "06.12.2002|31.12.2002|300,00|26|   16,0 %|3,42",
    "01.01.2003|15.01.2003|300,00|15|   13,0 %|1,60",
};

// Rows sum to 87,22 over 24+17+117+26+15 = 199 days; tax rounds to 87,20.
TEST(AdvanceInterest, WorkedExample)
{
    Tables tables;
    const CalculationResult tax = GridAdvanceInterest(kTaxInterest, Day("2002-06-30"), 1500, ExampleAdvances(),
                                                  tables.pointers(), AppSettings{}, kComma);
    ASSERT_FALSE(tax.refusal);
    EXPECT_EQ(RowTexts(Rows(tax, kComma)), kExampleAdvanceRows);
    // To pay equals the interest, since the advances paid off the whole debt.
    EXPECT_EQ(TotalsOf(tax), (Totals{"87,20", "199", "87,20"})) << "the advances paid the debt: the interest is left to pay";
    EXPECT_EQ(tax.principal, 1500);

    // A rate change after the last advance writes nothing more.
    tables.statutory = Table({{"2003-03-01", "10"}, {"2003-01-01", "13"}, {"2002-07-25", "16"}, {"2002-01-01", "20"}});
    // Statutory interest keeps the unrounded 87,22, and its extra rate from 2003-03-01 comes after
    // the last advance, so the rows stay the same.
    const CalculationResult statutory = GridAdvanceInterest(kStatutoryInterest, Day("2002-06-30"), 1500, ExampleAdvances(),
                                                        tables.pointers(), AppSettings{}, kComma);
    EXPECT_EQ(RowTexts(Rows(statutory, kComma)), kExampleAdvanceRows);
    EXPECT_EQ(TotalsOf(statutory), (Totals{"87,22", "199", "87,22"}));

    const CalculationResult point =
        GridAdvanceInterest(kTaxInterest, Day("2002-06-30"), 1500,
                        List({{"2003-01-15", "300.00"}, {"2002-12-05", "700.00"}, {"2002-08-10", "500.00"}}),
                        tables.pointers(), AppSettings{}, kPoint);
    // Row three under point settings: 1000.00 for 117 days at 16 %, the same 51.29 as under comma.
    EXPECT_EQ(RowTexts(Rows(point, kPoint))[2], "8/11/2002|12/5/2002|1000.00|117|   16.0 %|51.29");
    EXPECT_EQ(TotalsOf(point), (Totals{"87.20", "199", "87.20"}));
}

// Due date 2002-06-30 and debt 1500 in each case; only the advance dates change.
TEST(AdvanceInterest, AdvancesAroundTheDueDate)
{
    const struct Case {
        const char* name;
        calc_fixture::ListRows list;
        std::vector<QString> rows;
        Totals tax;
    } cases[] = {
        {"before the due date: the debt less the advance from the next day",
         List({{"2002-08-10", "1000,00"}, {"2002-06-20", "500,00"}}),
         {"01.07.2002|24.07.2002|1000,00|24|   20,0 %|13,15", "25.07.2002|10.08.2002|1000,00|17|   16,0 %|7,45"},
         {"20,60", "41", "20,60"}},
        {"on the due date: the same",
         List({{"2002-08-10", "1000,00"}, {"2002-06-30", "500,00"}}),
         {"01.07.2002|24.07.2002|1000,00|24|   20,0 %|13,15", "25.07.2002|10.08.2002|1000,00|17|   16,0 %|7,45"},
         {"20,60", "41", "20,60"}},
        {"the day after: one day on the whole debt",
         List({{"2002-08-10", "1000,00"}, {"2002-07-01", "500,00"}}),
         {"01.07.2002|01.07.2002|1500,00|1|   20,0 %|0,82", "02.07.2002|24.07.2002|1000,00|23|   20,0 %|12,60",
          "25.07.2002|10.08.2002|1000,00|17|   16,0 %|7,45"},
         {"20,90", "41", "20,90"}},
        {"all before the due date: no rows", List({{"2002-06-20", "1000,00"}, {"2002-06-10", "500,00"}}), {},
         {"0,00", "0", "0,00"}},
        {"two on one day: a row of 0 days after the smaller",
         List({{"2002-07-10", "1000,00"}, {"2002-07-10", "500,00"}}),
         {"01.07.2002|10.07.2002|1500,00|10|   20,0 %|8,22", "11.07.2002|10.07.2002|1000,00|0|   20,0 %|0,00"},
         {"8,20", "10", "8,20"}},
    };
    for (const Case& c : cases) {
        Tables tables;
        // The second row of the first case: 1000 × 0.16 × 17 / 365 = 7,45, with 13,15 before it
        // giving 20,60.
        const CalculationResult result = GridAdvanceInterest(kTaxInterest, Day("2002-06-30"), 1500, c.list,
                                                         tables.pointers(), AppSettings{}, kComma);
        EXPECT_FALSE(result.refusal) << c.name;
        EXPECT_EQ(RowTexts(Rows(result, kComma)), c.rows) << c.name;
        EXPECT_EQ(TotalsOf(result), c.tax) << c.name;
    }
}

// Advances that settle the debt only up to a binary leftover must still end the rows with the last
// advance.
TEST(AdvanceInterest, RowsEndWithTheLastAdvanceDespiteLeftovers)
{
    Tables tables;
    // 485,43 - 416,07 - 40,10 - 29,26 leaves about 1e-14 in binary.
    const calc_fixture::ListRows list = List({{"2003-01-15", "29,26"}, {"2002-12-05", "40,10"}, {"2002-08-10", "416,07"}});
    const CalculationResult binary =
        GridAdvanceInterest(kTaxInterest, Day("2002-06-30"), 485.43, list, tables.pointers(), AppSettings{}, kComma);
    ASSERT_FALSE(binary.refusal);
    // Six grid rows are five periods, the last ending 15.01.2003, as in the worked example.
    ASSERT_EQ(Rows(binary, kComma).rowCount(), 6);
    EXPECT_EQ(Rows(binary, kComma).cell(5, 1), "15.01.2003");
    EXPECT_EQ(binary.totals.days, "199");

    // A debt with a part of a grosz above the advances passes the tolerance; what
    // is left after the last advance gets no row running back to the due date.
    const CalculationResult leftover = GridAdvanceInterest(kTaxInterest, Day("2002-06-30"), 1500.008, ExampleAdvances(),
                                                       tables.pointers(), AppSettings{}, kComma);
    ASSERT_FALSE(leftover.refusal);
    ASSERT_EQ(Rows(leftover, kComma).rowCount(), 6);
    EXPECT_EQ(Rows(leftover, kComma).cell(5, 1), "15.01.2003");
    EXPECT_EQ(leftover.totals.days, "199");
}

// A date written otherwise than "yyyy-mm-dd" ("2002-9-15") reads as its day but
// sorts elsewhere in the list, which orders its rows by their date texts. The
// calculations take the entries by their days: they give what the same list in
// "yyyy-mm-dd" gives, with no period running backwards, and the oldest entry is
// the oldest day.
TEST(ListCalculations, EntriesTakenByTheirDaysWhereverTheirTextsSortThem)
{
    // Both lists below hold the worked examples' amounts, with one date written without leading
    // zeros.
    Tables tables;
    // Newest text first, as the list sorts them: "2002-9-15" above "2002-12-20".
    const calc_fixture::ListRows installments =
        List({{"2003-01-20", "200,00"}, {"2002-9-15", "500,00"}, {"2002-12-20", "-300,00"}, {"2002-06-30", "1000,00"}});
    const CalculationResult byDays =
        GridInstallmentInterest(kTaxInterest, Day("2003-02-10"), installments, tables.pointers(), AppSettings{}, kComma);
    const CalculationResult plain =
        GridInstallmentInterest(kTaxInterest, Day("2003-02-10"), ExampleInstallments("200,00", "-300,00", "500,00", "1000,00"),
                                tables.pointers(), AppSettings{}, kComma);
    ASSERT_FALSE(byDays.refusal);
    // Read by days, the out-of-order text gives exactly the rows of the plain list.
    EXPECT_EQ(RowTexts(Rows(byDays, kComma)), RowTexts(Rows(plain, kComma)));
    EXPECT_EQ(TotalsOf(byDays), (Totals{"124,30", "225", "1" + kNbsp + "524,30"}));

    const calc_fixture::ListRows advances = List({{"2003-01-15", "300,00"}, {"2002-8-10", "500,00"}, {"2002-12-05", "700,00"}});
    const CalculationResult advanced =
        GridAdvanceInterest(kTaxInterest, Day("2002-06-30"), 1500, advances, tables.pointers(), AppSettings{}, kComma);
    ASSERT_FALSE(advanced.refusal);
    // The advances give the worked example's rows even though "2002-8-10" sorts below "2002-12-05"
    // as text.
    EXPECT_EQ(RowTexts(Rows(advanced, kComma)), kExampleAdvanceRows);
    EXPECT_EQ(TotalsOf(advanced), (Totals{"87,20", "199", "87,20"}));

    // As texts "2002-9-1" compares above "2002-10-01", yet the oldest day found is 2002-09-01.
    EXPECT_EQ(ListEntries::fromRows(List({{"2002-9-1", "100,00"}, {"2002-10-01", "100,00"}}), kComma).oldestDate(),
              Day("2002-09-01"));
}

// Tax interest on a list is rounded by the rule of its last day of interest:
// the payment date of the installments, the day of the last advance.
TEST(ListCalculations, TaxTotalRoundedByTheRuleOfTheLastDayOfInterest)
{
    // A single installment of 1000 due 2005-11-30, paid 2006-01-02: interest from 2005-12-01, 33
    // days.
    Tables tables;
    const calc_fixture::ListRows installment = List({{"2005-11-30", "1000,00"}});
    // 33 days at 13 % on 1000 zł: 11,75
    const CalculationResult paid2006 =
        GridInstallmentInterest(kTaxInterest, Day("2006-01-02"), installment, tables.pointers(), AppSettings{}, kComma);
    // 11,75 is rounded to whole złoty, 12,00, because the payment date falls in 2006.
    EXPECT_EQ(TotalsOf(paid2006), (Totals{"12,00", "33", "1" + kNbsp + "012,00"}));
    // The result records which rounding rule it used, not only the rounded text.
    EXPECT_EQ(paid2006.totals.taxRounding, TaxRounding::FullZloty);
    AppSettings tenGrosze;
    // This setting overrides the date rule: the same 11,75 becomes 11,80.
    tenGrosze.ZaokraglanieOdsetek = TaxRoundingChoice::AlwaysTenGrosze;
    EXPECT_EQ(GridInstallmentInterest(kTaxInterest, Day("2006-01-02"), installment, tables.pointers(), tenGrosze, kComma)
                  .totals.interest,
              "11,80");

    // 7,12 on 1000 zł for 20 days, then 4,49 on 600 zł for 21 days up to 2006-01-10: 11,61.
    const CalculationResult last2006 =
        GridAdvanceInterest(kTaxInterest, Day("2005-11-30"), 1000, List({{"2006-01-10", "600,00"}, {"2005-12-20", "400,00"}}),
                        tables.pointers(), AppSettings{}, kComma);
    // 20 + 21 = 41 days; the last advance is in 2006, so 11,61 rounds to 12,00.
    EXPECT_EQ(TotalsOf(last2006), (Totals{"12,00", "41", "12,00"}));
    EXPECT_EQ(last2006.totals.taxRounding, TaxRounding::FullZloty);
    // The last advance on 2005-12-31: 7,12 and 2,35 give 9,47, rounded to 10 groszy.
    const CalculationResult last2005 =
        GridAdvanceInterest(kTaxInterest, Day("2005-11-30"), 1000, List({{"2005-12-31", "600,00"}, {"2005-12-20", "400,00"}}),
                        tables.pointers(), AppSettings{}, kComma);
    // 20 + 11 = 31 days; ending in 2005 keeps rounding to ten grosze.
    EXPECT_EQ(TotalsOf(last2005), (Totals{"9,50", "31", "9,50"}));
    EXPECT_EQ(last2005.totals.taxRounding, TaxRounding::TenGrosze);
}

// Amounts grouped by a blank read whole in both calculations: "1 000,00" is a
// thousand złoty, not one. An amount of hundreds of digits stops the calculation
// with the reader's error instead of going on with infinity.
TEST(ListCalculations, GroupedAmountsReadWholeAndInfinityIsRefused)
{
    // Both amounts are grouped, one with a narrow no-break space and one with a plain space.
    Tables tables;
    const calc_fixture::ListRows grouped = List({{"2002-12-05", "1\u202F000,00"}, {"2002-08-10", "1 500,00"}});
    const calc_fixture::ListRows plain = List({{"2002-12-05", "1000,00"}, {"2002-08-10", "1500,00"}});
    const CalculationResult advances =
        GridAdvanceInterest(kTaxInterest, Day("2002-06-30"), 2500, grouped, tables.pointers(), AppSettings{}, kComma);
    // The advances must add up to 2500 to match the debt; reading "1 000,00" as 1 would make them
    // 1001,50 and bring a refusal.
    ASSERT_EQ(advances.refusal, std::nullopt);
    const CalculationResult plainAdvances =
        GridAdvanceInterest(kTaxInterest, Day("2002-06-30"), 2500, plain, tables.pointers(), AppSettings{}, kComma);
    EXPECT_EQ(RowTexts(Rows(advances, kComma)), RowTexts(Rows(plainAdvances, kComma)));
    EXPECT_EQ(RowTexts(Rows(advances, kComma))[2], "11.08.2002|05.12.2002|1000,00|117|   16,0 %|51,29");

    const CalculationResult installments =
        GridInstallmentInterest(kTaxInterest, Day("2003-01-15"), grouped, tables.pointers(), AppSettings{}, kComma);
    const CalculationResult plainInstallments =
        GridInstallmentInterest(kTaxInterest, Day("2003-01-15"), plain, tables.pointers(), AppSettings{}, kComma);
    EXPECT_EQ(RowTexts(Rows(installments, kComma)), RowTexts(Rows(plainInstallments, kComma)));
    EXPECT_EQ(TotalsOf(installments), TotalsOf(plainInstallments));
    // The principal 2500 shows both grouped amounts were read in full.
    EXPECT_EQ(installments.principal, 2500);

    // A one followed by 400 zeros is beyond the range of a double.
    const std::string tooLarge = "1" + std::string(400, '0');
    const calc_fixture::ListRows infinite = List({{"2002-08-10", tooLarge.c_str()}});
    const QString notAFloat = QStringLiteral("Komórka nie zawiera liczby");
    // Both calculations stop with the reader's error rather than going on with an infinite amount.
    EXPECT_EQ(ErrorOf([&] {
                  GridInstallmentInterest(kTaxInterest, Day("2003-01-15"), infinite, tables.pointers(), AppSettings{},
                                      kComma);
              }),
              notAFloat);
    EXPECT_EQ(ErrorOf([&] {
                  GridAdvanceInterest(kTaxInterest, Day("2002-06-30"), 1500, infinite, tables.pointers(), AppSettings{},
                                  kComma);
              }),
              notAFloat);
}

// The reduced and the increased rate on the list pages: the shares of the tax
// rate, and no interest beginning before 2016.
TEST(ListCalculations, ReducedAndIncreasedRates)
{
    // The tax rate is 16,5 % from 2022-09-08 and 8 % from 2015-03-05.
    Tables tables;
    tables.tax = Table({{"2022-09-08", "16,5"}, {"2015-03-05", "8"}});
    AppSettings settings;
    settings.PoPrzecinku = 2;
    const QString tooEarly = QString::fromUtf8("Stawka obniżona i podwyższona obowiązują od 1 stycznia 2016 r.");

    // 10 000 zł due 2022-09-07, paid 2022-12-31: 259,93 and 779,79 as on the single-amount page.
    const calc_fixture::ListRows installment = List({{"2022-09-07", "10000,00"}});
    // Reduced is half the tax rate, 8,25 %: 10000 × 0.0825 × 115 / 365 = 259,93 over the 115 days
    // from 2022-09-08 to 2022-12-31.
    const CalculationResult reduced = GridInstallmentInterest(kReducedTaxInterest, Day("2022-12-31"), installment,
                                                          tables.pointers(), settings, kComma);
    EXPECT_EQ(RowTexts(Rows(reduced, kComma)), std::vector<QString>{"08.09.2022|31.12.2022|10000,00|115|   8,25 %|259,93"});
    // Tax rounding by the 2022 rule gives 260,00; to pay adds the 10000 principal.
    EXPECT_EQ(TotalsOf(reduced), (Totals{"260,00", "115", "10" + kNbsp + "260,00"}));
    // Increased is one and a half times the tax rate, 24,75 %: 10000 × 0.2475 × 115 / 365 =
    // 779,79.
    const CalculationResult increased = GridAdvanceInterest(kIncreasedTaxInterest, Day("2022-09-07"), 10000,
                                                        List({{"2022-12-31", "10000,00"}}), tables.pointers(),
                                                        settings, kComma);
    EXPECT_EQ(RowTexts(Rows(increased, kComma)), std::vector<QString>{"08.09.2022|31.12.2022|10000,00|115|   24,75 %|779,79"});
    EXPECT_EQ(TotalsOf(increased), (Totals{"780,00", "115", "780,00"}));

    // Interest of the oldest installment, or after the due date of the advances, before 2016.
    const calc_fixture::ListRows from2015 = List({{"2016-03-01", "100,00"}, {"2015-12-30", "100,00"}});
    // Oldest installment due 2015-12-31, so interest starts 2016-01-01 and is accepted.
    const calc_fixture::ListRows from2016 = List({{"2016-03-01", "100,00"}, {"2015-12-31", "100,00"}});
    for (InterestKind kind : {kReducedTaxInterest, kIncreasedTaxInterest}) {
        EXPECT_EQ(CheckGridInstallmentInterest(kind, Day("2016-06-30"), from2015, tables.pointers(), kComma), tooEarly);
        EXPECT_EQ(GridInstallmentInterest(kind, Day("2016-06-30"), from2015, tables.pointers(), settings, kComma).refusal,
                  tooEarly);
        EXPECT_EQ(CheckGridInstallmentInterest(kind, Day("2016-06-30"), from2016, tables.pointers(), kComma),
                  std::nullopt);
        // The same limit for advances: due 2015-12-30 starts interest in 2015 and is refused,
        // while due 2015-12-31 passes.
        EXPECT_EQ(CheckGridAdvanceInterest(kind, Day("2015-12-30"), 200, from2016, tables.pointers(), kComma), tooEarly);
        EXPECT_EQ(GridAdvanceInterest(kind, Day("2015-12-30"), 200, from2016, tables.pointers(), settings, kComma).refusal,
                  tooEarly);
        EXPECT_EQ(CheckGridAdvanceInterest(kind, Day("2015-12-31"), 200, from2016, tables.pointers(), kComma),
                  std::nullopt);
    }
    // The plain tax kind has no 2016 limit for the same list.
    EXPECT_EQ(CheckGridInstallmentInterest(kTaxInterest, Day("2016-06-30"), from2015, tables.pointers(), kComma),
              std::nullopt);
}

// Order of the advance refusals: debt not above zero, then the debt differing from the sum of the
// advances, then no kind, an unexpected kind, and a due date too early.
TEST(AdvanceInterest, RefusalsInOrder)
{
    const calc_fixture::ListRows example = ExampleAdvances();
    const QString differs = QString::fromUtf8("Suma zaliczek różna od zaległości ");
    const struct {
        InterestKind kind;
        const char* due;
        double debt;
        std::optional<QString> refusal;
    } cases[] = {
        {kNoKind, "2001-01-01", 0, QString::fromUtf8("Kwota zaległości musi być większa od zera")},
        {kTaxInterest, "2002-06-30", -1500, QString::fromUtf8("Kwota zaległości musi być większa od zera")},
        {kNoKind, "2001-01-01", 1500.01, differs + "(0,0100) !"},
        {kTaxInterest, "2002-06-30", 1495, differs + "-(5,0000) !"},
        {kTaxInterest, "2002-06-30", 10000, differs + "(8" + kNbsp + "500,0000) !"},
        {kNoKind, "2001-01-01", 1500, QStringLiteral("Wybierz rodzaj odsetek")},
        {kContractualInterest, "2001-01-01", 1500, QStringLiteral("Niespodziewany rodzaj odsetek")},
        {kTaxInterest, "2001-12-31", 1500, QStringLiteral("Zbyt wczesny termin płatności")},
        {kStatutoryInterest, "1899-12-30", 1500, QStringLiteral("Zbyt wczesny termin płatności")},
        {kTaxInterest, "2002-01-01", 1500, std::nullopt},
        {kTaxInterest, "2002-06-30", 1500.005, std::nullopt},
    };
    for (const auto& c : cases) {
        Tables tables;
        // Check and calculation must agree on each refusal, and a refused result keeps the single
        // row.
        EXPECT_EQ(CheckGridAdvanceInterest(c.kind, Day(c.due), c.debt, example, tables.pointers(), kComma), c.refusal)
            << c.kind << " " << c.due << " " << c.debt;
        const CalculationResult result =
            GridAdvanceInterest(c.kind, Day(c.due), c.debt, example, tables.pointers(), AppSettings{}, kComma);
        EXPECT_EQ(result.refusal, c.refusal);
        if (c.refusal) {
            EXPECT_EQ(Rows(result, kComma).rowCount(), 1);
        }
    }
    const calc_fixture::ListRows pointList = List({{"2003-01-15", "300.00"}, {"2002-12-05", "700.00"}, {"2002-08-10", "500.00"}});
    // Under point settings the difference is printed with a decimal point.
    EXPECT_EQ(CheckGridAdvanceDebt(1495, pointList, kPoint), differs + "-(5.0000) !");
    EXPECT_EQ(CheckGridAdvanceDebt(1500.01, pointList, kPoint), differs + "(0.0100) !");
    // An empty list is refused first, whatever the debt.
    for (double debt : {0.0, 0.009, 1500.0})
        EXPECT_EQ(CheckGridAdvanceDebt(debt, List({}), kComma), QStringLiteral("Lista zaliczek jest pusta")) << debt;
}

}  // namespace
