/*
 * Checks how an amount owed from a due date to a payment date is split into periods at the dates
 * of a rate table, how each period's interest in grosze is computed and rounded, and how periods
 * become result rows and totals. BuildRatePeriods produces the periods and PeriodInterest prices
 * each one. Their grosze are summed in row order by the Sums helper and handed to TotalsFromSums,
 * which rounds tax interest by the rule that TaxRoundingOn picks. MakeResultRow and ResultRowMaker
 * turn one period into the six texts of the grid that MakeResultsGrid heads. The expected texts
 * follow the kComma and kPoint regional settings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/errors.h"
#include "support/calc_fixture.h"
#include "calc/result_rows.h"
#include "support/regional_texts.h"

using calc_fixture::Day;
using calc_fixture::Table;
using calc_fixture::ThreeRates;

namespace {

// One expected period as the table shows it: both dates in year-month-day form, the rate as a
// fraction, and the inclusive day count.
struct ExpectedPeriod {
    const char* from;
    const char* to;
    double rate;
    int days;
};

void ExpectPeriods(const std::vector<RatePeriod>& periods, std::vector<ExpectedPeriod> expected)
{
    // Sizes are compared with ASSERT so that a wrong count stops before the loop indexes past the
    // shorter vector; each mismatch is tagged with its period index.
    ASSERT_EQ(periods.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(FormatTableDate(periods[i].from), expected[i].from) << i;
        EXPECT_EQ(FormatTableDate(periods[i].to), expected[i].to) << i;
        EXPECT_DOUBLE_EQ(periods[i].rate, expected[i].rate) << i;
        EXPECT_EQ(periods[i].days(), expected[i].days) << i;
    }
}

// The worked example: 2500 from 2002-05-14 to 2003-02-03 crosses two table dates, giving 71 days
// at 20 %, 160 at 16 % and 34 at 13 %. For the first period, 2500 × 0.20 × 71 / 365 = 97.26 zł,
// which is 9726 grosze.
TEST(BuildRatePeriods, SplitsAtEveryTableDateBetweenDueAndPayment)
{
    const auto periods =
        BuildRatePeriods(ThreeRates(), 2500, Day("2002-05-14"), Day("2003-02-03"));
    ExpectPeriods(periods, {{"2002-05-15", "2002-07-24", 0.20, 71},
                            {"2002-07-25", "2002-12-31", 0.16, 160},
                            {"2003-01-01", "2003-02-03", 0.13, 34}});
    std::vector<int> grosze;
    for (const auto& period : periods) {
        EXPECT_EQ(period.amount, 2500);
        grosze.push_back(PeriodInterest(period));
    }
    EXPECT_EQ(grosze, (std::vector<int>{9726, 17534, 3027}));
}

// Interest starts on the day after the due date and includes the payment date; a table date counts
// only where it falls inside that span.
TEST(BuildRatePeriods, EdgesOfTheRange)
{
    // One day at the rate that starts on the payment date.
    ExpectPeriods(BuildRatePeriods(ThreeRates(), 2500, Day("2002-07-24"), Day("2002-07-25")),
                  {{"2002-07-25", "2002-07-25", 0.16, 1}});
    // One day at 16 % on 2500 is 2500 × 0.16 / 365 = 1.0959 zł, which rounds to 110 grosze.
    EXPECT_EQ(PeriodInterest(BuildRatePeriods(ThreeRates(), 2500, Day("2002-07-24"),
                                              Day("2002-07-25"))[0]),
              110);
    // A table date on the payment date gives a last period of one day.
    ExpectPeriods(BuildRatePeriods(ThreeRates(), 100, Day("2002-07-01"), Day("2002-07-25")),
                  {{"2002-07-02", "2002-07-24", 0.20, 23}, {"2002-07-25", "2002-07-25", 0.16, 1}});
    // A table date on the day after payment takes no part.
    ExpectPeriods(BuildRatePeriods(ThreeRates(), 100, Day("2002-07-01"), Day("2002-07-24")),
                  {{"2002-07-02", "2002-07-24", 0.20, 23}});
    // A due date on the oldest table date starts on the next day.
    ExpectPeriods(BuildRatePeriods(ThreeRates(), 100, Day("2002-01-01"), Day("2002-01-10")),
                  {{"2002-01-02", "2002-01-10", 0.20, 9}});
    // A table date on due + 1 opens the first period at its own rate.
    ExpectPeriods(BuildRatePeriods(ThreeRates(), 100, Day("2002-07-24"), Day("2002-08-10")),
                  {{"2002-07-25", "2002-08-10", 0.16, 17}});
}

// Of the two rows dated 2002-07-25, the one listed later (16 %) opens a period that ends the day
// before it starts. That period has 0 days and yields no interest, so the row listed first (18 %)
// rules from that date on.
TEST(BuildRatePeriods, EqualTableDatesGiveAZeroDayPeriodThenTheSecondRate)
{
    const RateTable table = Table({{"2002-07-25", "18"}, {"2002-07-25", "16"}, {"2002-01-01", "20"}});
    const auto periods = BuildRatePeriods(table, 1000, Day("2002-07-01"), Day("2002-07-31"));
    ExpectPeriods(periods, {{"2002-07-02", "2002-07-24", 0.20, 23},
                            {"2002-07-25", "2002-07-24", 0.16, 0},
                            {"2002-07-25", "2002-07-31", 0.18, 7}});
    EXPECT_EQ(PeriodInterest(periods[1]), 0);
}

TEST(BuildRatePeriods, UnreadableTableStopsWithItsError)
{
    // A date that does not read stops the build with a message naming that date; ADD_FAILURE is
    // reached only if nothing was thrown.
    try {
        BuildRatePeriods(Table({{"2003-01-01", "13"}, {"2002-13-01", "16"}}), 100, Day("2003-01-05"),
                         Day("2003-01-10"));
        ADD_FAILURE();
    } catch (const TamblorError& e) {
        EXPECT_EQ(e.message(), "„2002-13-01” nie jest poprawną datą");
    }
    // A rate that does not read stops the build with a TamblorError as well.
    EXPECT_THROW(BuildRatePeriods(Table({{"2002-01-01", "1.2.3"}}), 100, Day("2003-01-05"),
                                  Day("2003-01-10")),
                 TamblorError);
}

TEST(RateFraction, PercentTimesExtendedHundredth)
{
    // The third check pins the result to the long double product 11.5L × 0.01L narrowed to double.
    EXPECT_EQ(RateFraction(13), 0.13);
    EXPECT_EQ(RateFraction(12.5), 0.125);
    EXPECT_EQ(RateFraction(11.5), static_cast<double>(11.5L * 0.01L));
}

// `days` days from day 1000 on.
RatePeriod Period(int days, double amount, double rate)
{
    // Only the length of a period matters here, so each one starts at day 1000 and ends at 1000 +
    // days − 1. days() then gives back the count, and a count of 0 makes the end fall before the
    // start.
    RatePeriod p;
    p.from = 1000;
    p.to = 1000 + days - 1;
    p.amount = amount;
    p.rate = rate;
    return p;
}

TEST(PeriodInterest, RoundsHalfUpAndTruncatesNegativesTowardZero)
{
    // 800 × 0.125 × 105 / 365 = 28.767 zł, or 2876.7 grosze, which rounds to 2877. A negative
    // result gains 0.5 and is cut toward zero, so -0.6 grosze becomes 0.
    EXPECT_EQ(PeriodInterest(Period(105, 800, 0.125)), 2877);
    EXPECT_EQ(PeriodInterest(Period(365, -1.234, 1.0)), -122);   // -123.4 + 0.5 toward zero
    EXPECT_EQ(PeriodInterest(Period(365, -0.006, 1.0)), 0);
    EXPECT_EQ(PeriodInterest(Period(0, 5000, 0.2)), 0);
    EXPECT_EQ(PeriodInterest(Period(365, 0.005, 1.0)), 1);        // half a grosz goes up
}

// A period's interest is exact beyond 32 bits of grosze, up to 10^13 zł, which
// still shows exactly; beyond that it is refused, never wrapped or cut.
TEST(PeriodInterest, ExactUpToTenToTheThirteenZlotyRefusedBeyond)
{
    // 50 000 000 zł of tax arrears over three years at 14,5 %: 21 750 000,00 zł.
    EXPECT_EQ(PeriodInterest(Period(1095, 50000000, 0.145)), 2175000000);
    // A year at 30 % on 1e9 zł is 3e10 grosze, well past 32 bits, and it comes back exact; the
    // negative amount gives -29999999999.
    EXPECT_EQ(PeriodInterest(Period(365, 1e9, 0.3)), 30000000000);
    EXPECT_EQ(PeriodInterest(Period(365, -1e9, 0.3)), -29999999999);   // -3e10 + 0.5 toward zero
    // 1e14 × 0.1 for 365 days is exactly 10^13 zł, the largest accepted. One more day, or a huge
    // amount of either sign, goes beyond that and is refused.
    EXPECT_EQ(PeriodInterest(Period(365, 1e14, 0.1)), 1000000000000000);
    EXPECT_EQ(PeriodInterest(Period(365, -1e14, 0.1)), -999999999999999);
    // Every refusal must be a TamblorError carrying this one message.
    const QString beyond = QString::fromUtf8("Odsetki za okres przekraczają zakres obliczeń");
    for (const RatePeriod& p : {Period(366, 1e14, 0.1), Period(366, -1e14, 0.1), Period(365, 1e300, 2.0),
                                Period(365, -1e300, 2.0)}) {
        try {
            PeriodInterest(p);
            ADD_FAILURE() << p.amount << " for " << p.days() << " days";
        } catch (const TamblorError& e) {
            EXPECT_EQ(e.message(), beyond);
        }
    }
}

TEST(InterestOverRange, SumsThePeriodsOrRefusesInOrder)
{
    const RateTable table = ThreeRates();
    // 302.87 is the sum 97.26 + 175.34 + 30.27 of the periods in the first test.
    EXPECT_NEAR(InterestOverRange(2500, table, Day("2002-05-14"), Day("2003-02-03")), 302.87,
                1e-9);
    // amount first, even when the dates are wrong too
    EXPECT_EQ(InterestOverRange(0, table, Day("2001-01-01"), Day("2000-01-01")), -3);
    // A due date before the oldest table date gives -1, and equal due and payment dates give -2.
    EXPECT_EQ(InterestOverRange(100, table, Day("2001-12-31"), Day("2002-05-01")), -1);
    EXPECT_EQ(InterestOverRange(100, table, Day("2002-05-01"), Day("2002-05-01")), -2);
    // An empty rate table throws rather than returning a code.
    EXPECT_THROW(InterestOverRange(100, MakeEmptyRateTable(), 10, 20), TamblorError);
}

TEST(RoundTaxInterest, TensOfGroszeHalfUpFromWholeGrosze)
{
    // Each case holds an interest total, the minimum at or below which the result becomes 0, and
    // the rounded total.
    const struct {
        double x;
        double minimum;
        double expected;
    } cases[] = {
        {15.04, 15, 15.0},   {15.00, 15, 0},     {14.96, 0, 15.0},   {302.87, 0, 302.9},
        {0.15, 0, 0.2},      {1.45, 0, 1.5},     {0.07 + 0.08, 0, 0.2},
        {-1.04, 0, -1.0},    {-1.05, 0, -1.0},   {-1.06, 0, -1.1},   {0, 0, 0},
        {30.27, 50, 0},      {50.01, 50, 50.0},  {-3, 5, 0},
        {214748364.75, 0, 214748364.8},   // beyond the 32-bit tenth of grosze
        {21750000000.04, 0, 21750000000.0},   {1234567890123.45, 0, 1234567890123.5},
        {9999999999999.95, 0, 10000000000000.0}, {-9999999999999.96, 0, -10000000000000.0},
    };
    // Rounding goes to tenths of a złoty from whole grosze, half up. So 0.07 + 0.08 is first taken
    // as 15 grosze and becomes 0.2, and -1.05 goes up to -1.0. A total not above its minimum, such
    // as 15.00 with a minimum of 15, becomes 0.
    for (const auto& c : cases)
        EXPECT_EQ(RoundTaxInterest(c.x, c.minimum), c.expected) << c.x << " min " << c.minimum;
}

// Since 2006 the total goes to full złoty, from whole grosze: below 50 groszy
// down, 50 and more up, a negative total the same away from zero.
TEST(RoundTaxInterest, FullZlotyHalfAwayFromZeroFromWholeGrosze)
{
    const struct {
        double x;
        double minimum;
        double expected;
    } cases[] = {
        {32.18, 0, 32},   {32.49, 0, 32},    {32.50, 0, 33},    {32.494999, 0, 32},
        {0.49, 0, 0},     {0.5, 0, 1},       {0.25 + 0.25, 0, 1},
        {-32.49, 0, -32}, {-32.50, 0, -33},  {-0.3, 0, 0},      {0, 0, 0},
        {8.70, 8.70, 0},  {8.71, 8.70, 9},   {8.50, 0, 9},      {302.87, 0, 303},
    };
    for (const auto& c : cases) {
        const double rounded = RoundTaxInterest(c.x, c.minimum, TaxRounding::FullZloty);
        EXPECT_EQ(rounded, c.expected) << c.x << " min " << c.minimum;
        // A total that rounds to nothing, such as -0.3, must give a positive zero.
        EXPECT_FALSE(std::signbit(rounded) && rounded == 0) << c.x << " gives a negative zero";
    }
}

TEST(TaxRoundingOn, TheRuleInForceOnTheLastDayOfInterestUnlessTheSettingKeepsTenGrosze)
{
    // The rule follows the last day of interest and switches on 2006-01-01; kZeroDate falls under
    // the ten-grosze rule.
    EXPECT_EQ(TaxRoundingOn(Day("2005-12-31"), TaxRoundingChoice::ByLaw), TaxRounding::TenGrosze);
    EXPECT_EQ(TaxRoundingOn(Day("2006-01-01"), TaxRoundingChoice::ByLaw), TaxRounding::FullZloty);
    EXPECT_EQ(TaxRoundingOn(kZeroDate, TaxRoundingChoice::ByLaw), TaxRounding::TenGrosze);
    // AlwaysTenGrosze keeps ten grosze whatever the date.
    EXPECT_EQ(TaxRoundingOn(Day("2024-03-31"), TaxRoundingChoice::AlwaysTenGrosze), TaxRounding::TenGrosze);
}

TEST(TaxRoundingNote, NamesTheRuleWithEitherInitial)
{
    // The note depends only on the rule and the requested initial; no rule gives an empty text.
    EXPECT_EQ(TaxRoundingNote(TaxRounding::TenGrosze), QString::fromUtf8("Kwota odsetek zaokrąglona do 10 gr"));
    EXPECT_EQ(TaxRoundingNote(TaxRounding::TenGrosze, SentenceStart::Small),
              QString::fromUtf8("kwota odsetek zaokrąglona do 10 gr"));
    EXPECT_EQ(TaxRoundingNote(TaxRounding::FullZloty),
              QString::fromUtf8("Kwota odsetek zaokrąglona do pełnych złotych (art. 63 § 1 Ordynacji podatkowej)"));
    EXPECT_EQ(TaxRoundingNote(TaxRounding::FullZloty, SentenceStart::Small),
              QString::fromUtf8("kwota odsetek zaokrąglona do pełnych złotych (art. 63 § 1 Ordynacji podatkowej)"));
    EXPECT_EQ(TaxRoundingNote(std::nullopt), QString());
}

TEST(RateDisplayFormat, BlanksHashesAndDecimals)
{
    // The format starts with three blanks and takes as many decimals as asked, clamped to 0 below
    // and 20 above.
    EXPECT_EQ(RateDisplayFormat(1), "   ###0.0 %");
    EXPECT_EQ(RateDisplayFormat(3), "   ###0.000 %");
    EXPECT_EQ(RateDisplayFormat(0), "   ###0. %");
    EXPECT_EQ(RateDisplayFormat(-5), "   ###0. %");
    // A huge PoPrzecinku from the file shows 20 decimals, more than a double holds.
    const QString twenty = "   ###0." + QString(20, QLatin1Char('0')) + " %";
    EXPECT_EQ(RateDisplayFormat(20), twenty);
    EXPECT_EQ(RateDisplayFormat(21), twenty);
    EXPECT_EQ(RateDisplayFormat(2147483647), twenty);
    RatePeriod p{Day("2002-05-15"), Day("2002-07-24"), 2500, RateFraction(13.5)};
    // 13.5 shown with the clamped 20 decimals is 13,5 followed by 19 zeros, so the clamp reaches
    // the result row too.
    EXPECT_EQ(MakeResultRow(p, 2147483647, InterestFormat::Fixed, kComma)[4],
              "   13,5" + QString(19, QLatin1Char('0')) + " %");
}

TEST(MakeResultRow, TextsUnderCommaAndPoint)
{
    RatePeriod p{Day("2002-05-15"), Day("2002-07-24"), 2500, 0.20};
    // Dates use each setting's short form. Amount and days are never grouped, and only the
    // interest column follows Grouped or Fixed.
    EXPECT_EQ(MakeResultRow(p, 1, InterestFormat::Grouped, kComma),
              (ResultRow{"15.05.2002", "24.07.2002", "2500,00", "71", "   20,0 %", "97,26"}));
    EXPECT_EQ(MakeResultRow(p, 1, InterestFormat::Fixed, kPoint),
              (ResultRow{"5/15/2002", "7/24/2002", "2500.00", "71", "   20.0 %", "97.26"}));

    // 1000000 at 9.25 % for 71 days is 92500 × 71 / 365 = 17993.15 zł.
    RatePeriod big{Day("2002-05-15"), Day("2002-07-24"), 1000000, RateFraction(9.25)};
    const ResultRow grouped = MakeResultRow(big, 1, InterestFormat::Grouped, kComma);
    const ResultRow fixed = MakeResultRow(big, 3, InterestFormat::Fixed, kComma);
    EXPECT_EQ(grouped[2], "1000000,00");
    EXPECT_EQ(grouped[4], "   9,25 %") << "never fewer decimals than the rate has";
    EXPECT_EQ(grouped[5], "17" + kNbsp + "993,15");
    EXPECT_EQ(fixed[4], "   9,250 %");
    EXPECT_EQ(fixed[5], "17993,15");
    EXPECT_EQ(MakeResultRow(big, 1, InterestFormat::Grouped, kPoint)[5], "17,993.15");
}

// PoPrzecinku is the least number of decimals: a rate shows all of its own,
// up to four, so the row names the rate the interest was computed at.
TEST(MakeResultRow, RateShowsAllItsDecimalsUpToFour)
{
    const struct {
        double percent;
        int least;
        const char* shown;
    } cases[] = {
        {11.25, 1, "   11,25 %"},  {10.75, 1, "   10,75 %"},  {15.75, 1, "   15,75 %"},
        {13, 1, "   13,0 %"},      {13, 3, "   13,000 %"},   {11.25, 3, "   11,250 %"},
        {16.875, 1, "   16,875 %"}, {5.6250, 0, "   5,625 %"}, {7.12345, 1, "   7,1235 %"},
        {8, 0, "   8 %"},
    };
    // The least count is a floor: the decimals grow to show the whole rate, up to four, so 7.12345
    // shows as 7,1235. A rate of 8 with no decimals shows no separator at all.
    for (const auto& c : cases) {
        const RatePeriod p{Day("2025-06-21"), Day("2025-06-30"), 10000, RateFraction(c.percent)};
        EXPECT_EQ(MakeResultRow(p, c.least, InterestFormat::Fixed, kComma)[4], QString::fromUtf8(c.shown))
            << c.percent << " least " << c.least;
    }
    // 150 % of 11,25 as the list calculations scale it.
    const RatePeriod scaled{Day("2025-06-21"), Day("2025-06-30"), 10000, RateFraction(11.25) * 1.5};
    // 11.25 × 1.5 = 16.875 keeps its three decimals after the scaling.
    EXPECT_EQ(MakeResultRow(scaled, 1, InterestFormat::Fixed, kComma)[4], "   16,875 %");
}

// The maker keeps date texts by day; a row whose two dates share a place in
// that store, and a run long enough to make the store grow, must still show
// each row's own dates.
TEST(ResultRowMaker, EveryRowShowsItsOwnDates)
{
    ResultRowMaker maker(1, InterestFormat::Fixed, kComma);
    const DayNumber first = Day("1990-01-01");
    for (int i = 0; i < 40000; ++i) {
        // i × 7 mod 20000 visits the days in a scattered order.
        const DayNumber from = first + i * 7 % 20000;
        // End dates lie 64, 16384 or 0 days after the start, in turn; with 0 both dates are the
        // same day.
        const DayNumber to = from + (i % 3 == 0 ? 64 : (i % 3 == 1 ? 1 << 14 : 0));
        const RatePeriod period{from, to, 100, 0.1};
        maker.make(period, 17);
        // text reads the row just made, so each row is checked straight after make.
        ASSERT_EQ(maker.text(0), FormatShortDate(from, kComma)) << i;
        ASSERT_EQ(maker.text(1), FormatShortDate(to, kComma)) << i;
    }
}

// The sums of rows given as {days, interest in grosze}, added up in row order
// as the calculations add them.
struct Sums {
    double interest = 0;
    double days = 0;
};
Sums Rows(std::initializer_list<std::pair<int, std::int64_t>> daysAndInterest)
{
    Sums sums;
    for (const auto& [days, grosze] : daysAndInterest) {
        // Each row's grosze are divided by 100 before being added, so 7 and 8 grosze give 0.07 +
        // 0.08 and not 0.15.
        sums.interest += grosze / 100.0;
        sums.days += days;
    }
    return sums;
}

TEST(TotalsFromSums, InterestDaysAndAmountToPay)
{
    const Sums example = Rows({{71, 9726}, {160, 17534}, {34, 3027}});
    AppSettings settings;
    auto totals = [&](const Sums& sums, InterestKind kind, double principal) {
        const ResultTotals t =
            TotalsFromSums(sums.interest, sums.days, kind, principal, Day("2003-02-03"), settings, kComma);
        return std::array<QString, 3>{t.interest, t.days, t.toPay};
    };
    using T = std::array<QString, 3>;
    // Tax interest is rounded to tenths (302.87 becomes 302,90), while statutory and contractual
    // interest keep their grosze. The amount to pay adds the principal and groups thousands with a
    // no-break space.
    EXPECT_EQ(totals(example, kTaxInterest, 2500), (T{"302,90", "265", "2" + kNbsp + "802,90"}));
    EXPECT_EQ(totals(example, kStatutoryInterest, 2500), (T{"302,87", "265", "2" + kNbsp + "802,87"}));
    EXPECT_EQ(totals(example, kContractualInterest, 2500), (T{"302,87", "265", "2" + kNbsp + "802,87"}));
    EXPECT_EQ(totals(Rows({}), kTaxInterest, 1400), (T{"0,00", "0", "1" + kNbsp + "400,00"}));
    // totals ending in 5 grosze go up; negative totals round toward the larger tenth
    EXPECT_EQ(totals(Rows({{3, 7}, {4, 8}}), kTaxInterest, 0), (T{"0,20", "7", "0,20"}));
    // -1.04 rounds to -1.00, and the day sum may go negative: -5 + 3 = -2.
    EXPECT_EQ(totals(Rows({{10, -104}}), kTaxInterest, 0), (T{"-1,00", "10", "-1,00"}));
    EXPECT_EQ(totals(Rows({{-5, 0}, {3, 100}}), kTaxInterest, 0), (T{"1,00", "-2", "1,00"}));

    // With DoZaplaty off, the amount to pay shows the interest alone.
    settings.DoZaplaty = false;
    EXPECT_EQ(totals(example, kTaxInterest, 2500), (T{"302,90", "265", "302,90"}));
    settings.DoZaplaty = true;
    // Polecony acts as the tax minimum: 30.27 is below 50, so the tax interest is 0 and the amount
    // to pay is the bare principal. Statutory interest is not affected by it.
    settings.Polecony = 50;
    EXPECT_EQ(totals(Rows({{34, 3027}}), kTaxInterest, 2500), (T{"0,00", "34", "2" + kNbsp + "500,00"}));
    EXPECT_EQ(totals(Rows({{34, 3027}}), kStatutoryInterest, 2500)[0], "30,27");
}

TEST(TotalsFromSums, TaxTotalRoundedByTheRuleOfItsLastDayOfInterest)
{
    const Sums example = Rows({{71, 9726}, {160, 17534}, {34, 3027}});
    AppSettings settings;
    const struct {
        const char* lastDay;
        InterestKind kind;
        TaxRoundingChoice choice;
        const char* interest;
        const char* toPayAfterThousands;
        std::optional<TaxRounding> rule;
    } cases[] = {
        {"2005-12-31", kTaxInterest, TaxRoundingChoice::ByLaw, "302,90", "802,90", TaxRounding::TenGrosze},
        {"2006-01-01", kTaxInterest, TaxRoundingChoice::ByLaw, "303,00", "803,00", TaxRounding::FullZloty},
        {"2006-01-01", kTaxInterest, TaxRoundingChoice::AlwaysTenGrosze, "302,90", "802,90", TaxRounding::TenGrosze},
        {"2006-01-01", kStatutoryInterest, TaxRoundingChoice::ByLaw, "302,87", "802,87", std::nullopt},
        {"2006-01-01", kContractualInterest, TaxRoundingChoice::ByLaw, "302,87", "802,87", std::nullopt},
    };
    for (const auto& c : cases) {
        // The last day picks the rule only for tax interest; the other kinds keep grosze and
        // report no rule.
        settings.ZaokraglanieOdsetek = c.choice;
        const ResultTotals t =
            TotalsFromSums(example.interest, example.days, c.kind, 2500, Day(c.lastDay), settings, kComma);
        EXPECT_EQ(t.interest, c.interest) << c.lastDay << " " << c.kind;
        EXPECT_EQ(t.toPay, "2" + kNbsp + c.toPayAfterThousands) << c.lastDay << " " << c.kind;
        EXPECT_EQ(t.taxRounding, c.rule) << c.lastDay << " " << c.kind;
    }
}

TEST(TotalsFromSums, GroupedUnderADecimalPoint)
{
    // 1234.56 + 0.05 is 1234.61, which tax rounding takes to 1,234.60; under the point setting
    // thousands are grouped with commas.
    const Sums sums = Rows({{71, 123456}, {1, 5}});
    const ResultTotals t =
        TotalsFromSums(sums.interest, sums.days, kTaxInterest, 1000000, Day("2003-02-03"), AppSettings{}, kPoint);
    EXPECT_EQ(t.interest, "1,234.60");
    EXPECT_EQ(t.days, "72");
    EXPECT_EQ(t.toPay, "1,001,234.60");
}

TEST(MakeResultsGrid, HeaderAndWidths)
{
    // A new grid holds only its header row.
    const TextGrid grid = MakeResultsGrid();
    ASSERT_EQ(grid.rowCount(), 1);
    ASSERT_EQ(grid.columnCount(), 6);
    const char* headers[] = {"Od dnia", "Do dnia", "Kwota", "Ilość dni", "Stawka", "Odsetki"};
    const int widths[] = {81, 85, 107, 88, 80, 104};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(grid.cell(0, c), QString::fromUtf8(headers[c]));
        EXPECT_EQ(grid.columnWidth(c), widths[c]);
    }
}

}  // namespace
