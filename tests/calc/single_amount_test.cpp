/*
 * Tests CalculateSingleAmount, CheckSingleAmount and SplitPartialPayment against figures worked
 * out by hand, comparing the rows and totals as text. A request built by Request goes into
 * CalculateSingleAmount together with the rate tables, AppSettings and a decimal style (kComma or
 * kPoint). The result holds either a refusal or period rows plus formatted totals. Rows and
 * RowTexts turn those rows into pipe-joined strings of start, end, amount, days, rate and
 * interest. CheckSingleAmount gives the same refusal text without calculating, so the refusal
 * tests call both and expect them to agree. Default Tables hold the fixture's three rates, and
 * tests swap a table for calc_fixture::Table rows or a shipped rate file.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "rates/rate_file.h"
#include "support/calc_fixture.h"
#include "calc/single_amount.h"
#include "support/regional_texts.h"

using calc_fixture::Day;
using calc_fixture::RowTexts;
using calc_fixture::Rows;
using calc_fixture::ThreeRates;

namespace {

using Tables = calc_fixture::ThreeRateTables;

// Parses both dates with Day and leaves every other field as SingleAmountRequest initialises it;
// tests set partial, paid, contractualRate, compensation and euroRate on the returned copy
// afterwards.
SingleAmountRequest Request(InterestKind kind, const char* due, const char* paid, double amount)
{
    SingleAmountRequest r;
    r.kind = kind;
    r.dueDate = Day(due);
    r.paymentDate = Day(paid);
    r.amount = amount;
    return r;
}

// 50 000 000 zł of tax arrears over three years at 14,5 %: one period of more
// interest than 32 bits of grosze hold, computed and shown to the grosz.
TEST(CalculateSingleAmount, InterestBeyond32BitsOfGrosze)
{
    // A single tax row at 14,5 % covers the whole span, so there is one period: 50 000 000 × 0,145
    // × 1095 / 365 = 21 750 000,00, which is 2 175 000 000 grosze, above 2 147 483 647.
    Tables tables;
    tables.tax = calc_fixture::Table({{"2020-01-01", "14,5"}});
    const CalculationResult result = CalculateSingleAmount(Request(kTaxInterest, "2021-01-01", "2024-01-01", 50000000),
                                                           tables.pointers(), AppSettings{}, kComma);
    ASSERT_EQ(result.refusal, std::nullopt);
    const QString interest = "21" + kNbsp + "750" + kNbsp + "000,00";
    // The row starts on the day after the due date, and 1095 counts 2021-01-02 to 2024-01-01
    // inclusive: 364 + 365 + 365 + 1.
    EXPECT_EQ(RowTexts(Rows(result, kComma)),
              std::vector<QString>{"02.01.2021|01.01.2024|50000000,00|1095|   14,5 %|" + interest});
    EXPECT_EQ(result.totals.interest, interest);
    // Principal plus interest: 50 000 000 + 21 750 000.
    EXPECT_EQ(result.totals.toPay, "71" + kNbsp + "750" + kNbsp + "000,00");
}

TEST(CalculateSingleAmount, WorkedExamples)
{
    // Each case carries its own settings, because the rounding, the minimum and whether the
    // principal enters toPay all come from AppSettings.
    const struct Case {
        const char* name;
        SingleAmountRequest request;
        AppSettings settings;
        std::vector<QString> rows;
        QString interest, days, toPay;
    } cases[] = {
        {"tax in full", Request(kTaxInterest, "2002-05-14", "2003-02-03", 2500), AppSettings{},
         {"15.05.2002|24.07.2002|2500,00|71|   20,0 %|97,26",
          "25.07.2002|31.12.2002|2500,00|160|   16,0 %|175,34",
          "01.01.2003|03.02.2003|2500,00|34|   13,0 %|30,27"},
         "302,90", "265", "2" + kNbsp + "802,90"},
        {"statutory in full", Request(kStatutoryInterest, "2002-05-14", "2003-02-03", 2500), AppSettings{},
         {"15.05.2002|24.07.2002|2500,00|71|   20,0 %|97,26",
          "25.07.2002|31.12.2002|2500,00|160|   16,0 %|175,34",
          "01.01.2003|03.02.2003|2500,00|34|   13,0 %|30,27"},
         "302,87", "265", "2" + kNbsp + "802,87"},
        {"tax without principal", Request(kTaxInterest, "2002-05-14", "2003-02-03", 2500),
         AppSettings{QStringLiteral("http://"), QStringLiteral("http://"), 0, false, 1},
         {"15.05.2002|24.07.2002|2500,00|71|   20,0 %|97,26",
          "25.07.2002|31.12.2002|2500,00|160|   16,0 %|175,34",
          "01.01.2003|03.02.2003|2500,00|34|   13,0 %|30,27"},
         "302,90", "265", "302,90"},
        {"tax below the minimum", Request(kTaxInterest, "2002-12-31", "2003-02-03", 2500),
         AppSettings{QStringLiteral("http://"), QStringLiteral("http://"), 50, true, 1},
         {"01.01.2003|03.02.2003|2500,00|34|   13,0 %|30,27"}, "0,00", "34", "2" + kNbsp + "500,00"},
        {"due on the oldest date", Request(kTaxInterest, "2002-01-01", "2002-01-11", 1000), AppSettings{},
         {"02.01.2002|11.01.2002|1000,00|10|   20,0 %|5,48"}, "5,50", "10", "1" + kNbsp + "005,50"},
    };
    // The default rates give 2500 × 0,20 × 71 / 365 = 97,26, 2500 × 0,16 × 160 / 365 = 175,34 and
    // 2500 × 0,13 × 34 / 365 = 30,27. Their sum, 302,87, is the statutory total, while the tax
    // total shows 302,90, and the case due on 2002-01-01 turns 5,48 into 5,50. With the third
    // settings value at 50, the 30,27 of interest counts as 0,00 in the totals although the row
    // still shows it, and toPay is the bare principal.
    for (const Case& c : cases) {
        // Tables are rebuilt for each case, so no case sees a table that another case changed.
        Tables tables;
        const CalculationResult result = CalculateSingleAmount(c.request, tables.pointers(), c.settings, kComma);
        EXPECT_FALSE(result.refusal) << c.name;
        EXPECT_EQ(RowTexts(Rows(result, kComma)), c.rows) << c.name;
        EXPECT_EQ(result.totals.interest, c.interest) << c.name;
        EXPECT_EQ(result.totals.days, c.days) << c.name;
        EXPECT_EQ(result.totals.toPay, c.toPay) << c.name;
    }
}

// The parts of a payment add up to it to the grosz, and the debt left is the
// debt less the principal part: the published split of 436 zł against 883 zł
// of arrears with 70 zł of interest, and the cases where rounding each part
// on its own would give a grosz too many.
TEST(SplitPartialPayment, PartsAddUpToThePayment)
{
    // Inputs are in złoty as doubles; the expected parts are whole grosze.
    const struct {
        double amount, interest, paid;
        qint64 principal, interestPart, stillOwed;
    } cases[] = {
        {883, 70, 436, 40397, 3203, 47903},
        {1000, 120.85, 500, 44609, 5391, 55391},   // 446,09 + 53,91, not 53,92
        {2500, 302.9, 1000, 89193, 10807, 160807},
        {1000, 0, 400, 40000, 0, 60000},
        {1000, 50, 1050, 100000, 5000, 0},
        {0.03, 0.01, 0.01, 1, 0, 2},
    };
    // The expected principal is the payment scaled by amount / (amount + interest) to the grosz:
    // 436 × 883 / 953 = 403,974… gives 40 397 grosze, so the interest part is 436,00 − 403,97 =
    // 32,03 and 883,00 − 403,97 = 479,03 stays owed. A payment of 1050 against 1000 + 50 clears
    // everything, and 0,01 against 0,03 + 0,01 gives 0,0075, which is 1 grosz of principal.
    for (const auto& c : cases) {
        const PartialPayment split = SplitPartialPayment(c.amount, c.interest, c.paid);
        EXPECT_EQ(split.principal, c.principal) << c.amount << " " << c.paid;
        EXPECT_EQ(split.interest, c.interestPart) << c.amount << " " << c.paid;
        // The two parts must add up exactly to split.paid in every case; rounding each part on its
        // own gives 53,92 in the second case and would fail here.
        EXPECT_EQ(split.principal + split.interest, split.paid);
        EXPECT_EQ(split.stillOwed, c.stillOwed) << c.amount << " " << c.paid;
    }
}

TEST(CalculateSingleAmount, PartialPaymentSplitsPaidIntoPrincipalAndInterest)
{
    // Default tables, so the full interest on the whole amount is the 302,90 of the tax case in
    // WorkedExamples.
    Tables tables;
    SingleAmountRequest request = Request(kTaxInterest, "2002-05-14", "2003-02-03", 2500);
    request.partial = true;
    request.paid = 1000;
    const CalculationResult result = CalculateSingleAmount(request, tables.pointers(), AppSettings{}, kComma);
    // 1000 × 2500 / (2500 + 302,90) = 891,9305… to the grosz; the interest is
    // the rest of the payment, so the two add up to it exactly.
    EXPECT_DOUBLE_EQ(result.principal, 891.93);
    // Each period is recomputed on the principal part alone, e.g. 891,93 × 0,20 × 71 / 365 =
    // 34,70. The rows sum to 108,06, yet the total checked below is 108,07, the interest part of
    // the split.
    EXPECT_EQ(RowTexts(Rows(result, kComma)),
              (std::vector<QString>{"15.05.2002|24.07.2002|891,93|71|   20,0 %|34,70",
                                    "25.07.2002|31.12.2002|891,93|160|   16,0 %|62,56",
                                    "01.01.2003|03.02.2003|891,93|34|   13,0 %|10,80"}));
    EXPECT_EQ(result.totals.interest, "108,07");
    // toPay is the whole payment, and the partial-payment line reports 2500 − 891,93 = 1608,07 of
    // principal still owed.
    EXPECT_EQ(result.totals.toPay, "1" + kNbsp + "000,00");
    EXPECT_EQ(result.totals.partialPayment,
              QString::fromUtf8("Wpłata 1\u00a0000,00 zł: 891,93 zł na należność główną, 108,07 zł na odsetki; "
                                "pozostaje należność główna 1\u00a0608,07 zł"));

    // Without the principal in "DO ZAPŁATY" the interest part is to pay.
    AppSettings interestOnly;
    interestOnly.DoZaplaty = false;
    EXPECT_EQ(CalculateSingleAmount(request, tables.pointers(), interestOnly, kComma).totals.toPay, "108,07");

    // Statutory interest splits by the unrounded 302,87.
    request.kind = kStatutoryInterest;
    // 1000 × 2500 / 2802,87 = 891,9357… gives 891,94, one grosz more than with the tax total of
    // 302,90.
    EXPECT_DOUBLE_EQ(CalculateSingleAmount(request, tables.pointers(), AppSettings{}, kComma).principal, 891.94);

    request.kind = kTaxInterest;
    request.paid = 0;
    // A zero payment is not refused; it yields the periods with nothing in them.
    const CalculationResult nothing = CalculateSingleAmount(request, tables.pointers(), AppSettings{}, kComma);
    // Rows holds one row besides the periods, so three periods give a count of 4 and period cells
    // are read from row 1; column 2 is the amount and column 5 the interest.
    ASSERT_EQ(Rows(nothing, kComma).rowCount(), 4);
    for (int r = 1; r < 4; ++r) {
        EXPECT_EQ(Rows(nothing, kComma).cell(r, 2), "0,00");
        EXPECT_EQ(Rows(nothing, kComma).cell(r, 5), "0,00");
    }
    EXPECT_EQ(nothing.totals.toPay, "0,00");
}

// 1000 zł at 12 % from 2005-10-01: 92 days to 2005-12-31 give 30,25, 93 days to
// 2006-01-01 give 30,58. The first total goes to 10 groszy, the second to full
// złoty, and a partial payment splits by the interest so rounded.
TEST(CalculateSingleAmount, TaxTotalRoundedByTheRuleOfThePaymentDate)
{
    Tables tables;
    // One 12 % row from 2004 covers both payment dates, so only the day count and the rounding
    // rule differ between the cases.
    tables.tax = calc_fixture::Table({{"2004-01-01", "12"}});
    AppSettings settings;
    const struct {
        const char* paid;
        TaxRoundingChoice choice;
        const char* interest;
        TaxRounding rule;
        double roundedWhole;   // the interest on the whole amount, as the split takes it
    } cases[] = {
        {"2005-12-31", TaxRoundingChoice::ByLaw, "30,30", TaxRounding::TenGrosze, 30.3},
        {"2006-01-01", TaxRoundingChoice::ByLaw, "31,00", TaxRounding::FullZloty, 31},
        {"2006-01-01", TaxRoundingChoice::AlwaysTenGrosze, "30,60", TaxRounding::TenGrosze, 30.6},
    };
    // settings is shared across iterations and only ZaokraglanieOdsetek is reassigned each time.
    // 1000 × 0,12 × 92 / 365 = 30,246 shows as 30,30 under TenGrosze. With one more day, 30,58
    // becomes 31,00 under ByLaw for a payment on 2006-01-01, or 30,60 when AlwaysTenGrosze is
    // chosen.
    for (const auto& c : cases) {
        settings.ZaokraglanieOdsetek = c.choice;
        SingleAmountRequest request = Request(kTaxInterest, "2005-09-30", c.paid, 1000);
        const CalculationResult full = CalculateSingleAmount(request, tables.pointers(), settings, kComma);
        ASSERT_FALSE(full.refusal) << c.paid;
        EXPECT_EQ(full.totals.interest, c.interest) << c.paid;
        EXPECT_EQ(full.totals.taxRounding, c.rule) << c.paid;

        // The same request is turned into a partial one after the full check. The split therefore
        // uses the rounded whole interest: for the first case, 500 × 1000 / 1030,30 = 485,29.
        request.partial = true;
        request.paid = 500;
        EXPECT_NEAR(CalculateSingleAmount(request, tables.pointers(), settings, kComma).principal,
                    500.0 * 1000 / (1000 + c.roundedWhole), 0.005)
            << c.paid;
    }
}

// 10 000 zł due 2022-09-07, paid 2022-12-31: 115 days at the tax rate 16,5 %.
// Reduced: 8,25 % gives 10 000 × 0,0825 × 115 / 365 = 259,93, rounded to 260,00;
// increased: 24,75 % gives 779,79, rounded to 780,00.
TEST(CalculateSingleAmount, ReducedAndIncreasedRatesAreHalfAndOneAndAHalfOfTheTaxRate)
{
    Tables tables;
    // The rows are listed latest first. The 16,5 % row from 2022-09-08 covers all 115 days to
    // 2022-12-31: 23 + 31 + 30 + 31.
    tables.tax = calc_fixture::Table({{"2023-09-07", "15"}, {"2022-09-08", "16,5"}, {"2022-07-08", "15,5"}});
    AppSettings settings;
    // Rates in this test show two decimals under PoPrzecinku = 2.
    settings.PoPrzecinku = 2;
    const struct {
        InterestKind kind;
        const char* row;
        const char* interest;
        const char* toPay;
    } cases[] = {
        {kReducedTaxInterest, "08.09.2022|31.12.2022|10000,00|115|   8,25 %|259,93", "260,00", "10\u00a0260,00"},
        {kIncreasedTaxInterest, "08.09.2022|31.12.2022|10000,00|115|   24,75 %|779,79", "780,00", "10\u00a0780,00"},
        {kTaxInterest, "08.09.2022|31.12.2022|10000,00|115|   16,50 %|519,86", "520,00", "10\u00a0520,00"},
    };
    for (const auto& c : cases) {
        const CalculationResult result = CalculateSingleAmount(Request(c.kind, "2022-09-07", "2022-12-31", 10000),
                                                               tables.pointers(), settings, kComma);
        ASSERT_FALSE(result.refusal) << c.kind;
        EXPECT_EQ(RowTexts(Rows(result, kComma)), std::vector<QString>{QString::fromUtf8(c.row)}) << c.kind;
        EXPECT_EQ(result.totals.interest, c.interest) << c.kind;
        EXPECT_EQ(result.totals.toPay, QString::fromUtf8(c.toPay)) << c.kind;
        // A 2022 payment falls under full-złoty rounding: 259,93 becomes 260,00, 779,79 becomes
        // 780,00 and 519,86 becomes 520,00.
        EXPECT_EQ(result.totals.taxRounding, TaxRounding::FullZloty) << c.kind;
    }

    // Across a change of the tax rate each period takes its share exactly: 15 % gives 7,5 % and 22,5 %.
    SingleAmountRequest across = Request(kIncreasedTaxInterest, "2023-09-05", "2023-09-08", 10000);
    // 2023-09-06 still takes 16,5 % × 1,5 = 24,75 %, so 10 000 × 0,2475 / 365 = 6,78. From
    // 2023-09-07 the 15 % row gives 22,50 %, so 10 000 × 0,225 × 2 / 365 = 12,33.
    EXPECT_EQ(RowTexts(Rows(CalculateSingleAmount(across, tables.pointers(), settings, kComma), kComma)),
              (std::vector<QString>{"06.09.2023|06.09.2023|10000,00|1|   24,75 %|6,78",
                                    "07.09.2023|08.09.2023|10000,00|2|   22,50 %|12,33"}));

    // The minimum compares the unrounded total as for tax interest.
    settings.Polecony = 8.70;
    // Seven days of reduced interest come to 7,91, below the 8,70 set in Polecony, so the total is
    // 0,00.
    EXPECT_EQ(CalculateSingleAmount(Request(kReducedTaxInterest, "2022-09-07", "2022-09-14", 5000), tables.pointers(),
                                    settings, kComma)
                  .totals.interest,
              "0,00");   // 5000 × 0,0825 × 7 / 365 = 7,91
}

// The shipped commercial table over two half-years: 10 000 zł due 2025-06-20,
// paid 2025-07-20. 10 days at 15,75 % (to 2025-06-30): 10 000 × 0,1575 × 10 / 365
// = 43,15; 20 days at 15,25 %: 10 000 × 0,1525 × 20 / 365 = 83,56; 126,71 in all,
// not rounded further, whatever the tax settings say.
TEST(CalculateSingleAmount, CommercialInterestOverTwoHalfYearsOfTheShippedTable)
{
    Tables tables;
    // Replaces the fixture's commercial table with an empty one filled from the shipped file, so
    // the figures follow that file's rows.
    tables.commercial = MakeEmptyRateTable();
    LoadRateTable(tables.commercial, QStringLiteral(TAMBLOR_SHIPPED_DATA "/St_han.txt"));
    AppSettings settings;
    settings.PoPrzecinku = 2;
    settings.Polecony = 500;   // the tax minimum does not touch commercial interest
    const CalculationResult result = CalculateSingleAmount(Request(kCommercialInterest, "2025-06-20", "2025-07-20", 10000),
                                                           tables.pointers(), settings, kComma);
    // 10 days plus 20 days, split where the file's half-years meet on 2025-07-01.
    ASSERT_EQ(result.refusal, std::nullopt);
    EXPECT_EQ(RowTexts(Rows(result, kComma)), (std::vector<QString>{"21.06.2025|30.06.2025|10000,00|10|   15,75 %|43,15",
                                                           "01.07.2025|20.07.2025|10000,00|20|   15,25 %|83,56"}));
    EXPECT_EQ(result.totals.interest, "126,71");
    EXPECT_EQ(result.totals.days, "30");
    EXPECT_EQ(result.totals.toPay, "10" + kNbsp + "126,71");
    // No tax rounding rule applies to commercial interest, so 126,71 stays as summed.
    EXPECT_EQ(result.totals.taxRounding, std::nullopt);

    // The table begins with the act on 2013-04-28: an earlier due date is refused
    // as before the first row of any table; that day itself is taken.
    EXPECT_EQ(CheckSingleAmount(Request(kCommercialInterest, "2013-04-27", "2013-06-01", 100), tables.pointers(), kComma),
              QString::fromUtf8("Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek "
                                "odsetkowych"));
    // The table's first day is accepted, while the day before it gets the refusal above.
    EXPECT_EQ(CheckSingleAmount(Request(kCommercialInterest, "2013-04-28", "2013-06-01", 100), tables.pointers(), kComma),
              std::nullopt);
}

// 20 % contractual on 10 000 zł due 2025-12-04, paid 2026-03-31, against the
// shipped statutory table: above the maximum of 19 % to 2026-03-04 and of 18,5 %
// from 2026-03-05. Capped: 90 days at 19 % = 468,49 and 27 days at 18,5 % =
// 136,85; not capped: 117 days at 20 % = 641,10, and the same two notes.
TEST(CalculateSingleAmount, ContractualRateAboveTheMaximumIsNamedAndCapped)
{
    Tables tables;
    tables.statutory = MakeEmptyRateTable();
    // The statutory table supplies the maximum for each period; the contractual rate itself comes
    // from the request.
    LoadRateTable(tables.statutory, QStringLiteral(TAMBLOR_SHIPPED_DATA "/St_ust.txt"));
    SingleAmountRequest request = Request(kContractualInterest, "2025-12-04", "2026-03-31", 10000);
    request.contractualRate = 20;
    AppSettings settings;
    settings.PoPrzecinku = 2;
    const QStringList notes = {
        QString::fromUtf8("Stawka umowna przekracza odsetki maksymalne za opóźnienie (19 %) w okresie 05.12.2025 – "
                          "04.03.2026; nadwyżka nie należy się (art. 481 § 2¹ KC)"),
        QString::fromUtf8("Stawka umowna przekracza odsetki maksymalne za opóźnienie (18,5 %) w okresie "
                          "05.03.2026 – 31.03.2026; nadwyżka nie należy się (art. 481 § 2¹ KC)")};

    // The first calculation is capped only because OgraniczUmowne defaults to true.
    ASSERT_TRUE(settings.OgraniczUmowne) << "on by default";
    CalculationResult capped = CalculateSingleAmount(request, tables.pointers(), settings, kComma);
    ASSERT_EQ(capped.refusal, std::nullopt);
    // The typed 20 % is replaced by 19 % up to 2026-03-04 and by 18,5 % from 2026-03-05, giving
    // two periods: 468,49 + 136,85 = 605,34.
    EXPECT_EQ(RowTexts(Rows(capped, kComma)), (std::vector<QString>{"05.12.2025|04.03.2026|10000,00|90|   19,00 %|468,49",
                                                           "05.03.2026|31.03.2026|10000,00|27|   18,50 %|136,85"}));
    EXPECT_EQ(capped.totals.interest, "605,34");
    EXPECT_EQ(capped.totals.maximumNotes, notes);

    settings.OgraniczUmowne = false;
    // Uncapped, the typed rate spans all 117 days in one row, yet the same two notes are still
    // reported.
    CalculationResult typed = CalculateSingleAmount(request, tables.pointers(), settings, kComma);
    EXPECT_EQ(RowTexts(Rows(typed, kComma)), std::vector<QString>{"05.12.2025|31.03.2026|10000,00|117|   20,00 %|641,10"});
    EXPECT_EQ(typed.totals.maximumNotes, notes);

    // A partial payment splits by the capped interest too: 5 000 × 10 000 / 10 605,34.
    settings.OgraniczUmowne = true;
    request.partial = true;
    request.paid = 5000;
    // 5000 × 10 000 / 10 605,34 = 4714,60.
    EXPECT_NEAR(CalculateSingleAmount(request, tables.pointers(), settings, kComma).principal, 4714.6, 0.01);

    // Before 2016 a rate above the then maximum is computed as typed, with no note.
    SingleAmountRequest old = Request(kContractualInterest, "2015-03-01", "2015-12-31", 10000);
    old.contractualRate = 40;
    const CalculationResult before2016 = CalculateSingleAmount(old, tables.pointers(), settings, kComma);
    // A count of 2 is one period plus the extra row, so the 40 % stays one uncapped period.
    EXPECT_EQ(Rows(before2016, kComma).rowCount(), 2);
    EXPECT_TRUE(before2016.totals.maximumNotes.isEmpty());
}

// 12 000 zł of commercial interest due 2026-03-16: 70 EUR at 4,2345 zł is
// 296,42 zł, added to "DO ZAPŁATY" and named on a line of its own, also when
// the principal is not.
TEST(CalculateSingleAmount, RecoveryCompensationIsAddedToTheAmountToPay)
{
    Tables tables;
    // One 14 % row covers the 30 days from 2026-03-17 to 2026-04-15.
    tables.commercial = calc_fixture::Table({{"2026-01-01", "14"}});
    SingleAmountRequest request = Request(kCommercialInterest, "2026-03-16", "2026-04-15", 12000);
    request.compensation = true;
    request.euroRate = 4.2345;
    AppSettings settings;
    CalculationResult result = CalculateSingleAmount(request, tables.pointers(), settings, kComma);
    ASSERT_EQ(result.refusal, std::nullopt);
    EXPECT_EQ(result.totals.interest, "138,08");   // 12 000 × 0,14 × 30 / 365
    // 70 × 4,2345 = 296,415 shows as 296,42, and 12 000 + 138,08 + 296,42 = 12 434,50. Without the
    // principal, 138,08 + 296,42 = 434,50.
    EXPECT_EQ(result.totals.toPay, "12" + kNbsp + "434,50");
    EXPECT_EQ(result.totals.compensation,
              QString::fromUtf8("Rekompensata: 70 EUR × 4,2345 zł (kurs z 27.02.2026) = 296,42 zł"));
    settings.DoZaplaty = false;
    EXPECT_EQ(CalculateSingleAmount(request, tables.pointers(), settings, kComma).totals.toPay, "434,50");

    // With compensation on, the euro rate is checked on each calculation. Zero gets one refusal,
    // and values outside 0,0001 to 1000 get another.
    request.euroRate = 0;
    EXPECT_EQ(CalculateSingleAmount(request, tables.pointers(), settings, kComma).refusal,
              QString::fromUtf8("Kurs średni EUR musi być większy od zera"));
    // Below a ten-thousandth the rate shows as 0,0000 and gives nothing; above
    // 1000 zł it is no rate (10^14 overflowed the product).
    for (const double beyond : {0.00009, 1000.0001, 1e14}) {
        request.euroRate = beyond;
        EXPECT_EQ(CalculateSingleAmount(request, tables.pointers(), settings, kComma).refusal,
                  QString::fromUtf8("Kurs średni EUR musi leżeć między 0,0001 a 1000 zł"))
            << beyond;
    }

    // Only a kind that offers it takes the compensation.
    SingleAmountRequest statutory = Request(kStatutoryInterest, "2002-05-14", "2003-02-03", 2500);
    statutory.compensation = true;
    // Statutory interest is calculated as if compensation were off: there is no compensation line,
    // and toPay is the 2802,87 of WorkedExamples.
    const CalculationResult plain = CalculateSingleAmount(statutory, tables.pointers(), AppSettings{}, kComma);
    EXPECT_EQ(plain.refusal, std::nullopt);
    EXPECT_TRUE(plain.totals.compensation.isEmpty());
    EXPECT_EQ(plain.totals.toPay, "2" + kNbsp + "802,87");
}

TEST(CheckSingleAmount, ReducedAndIncreasedRatesRefuseInterestBeginningBefore2016)
{
    Tables tables;
    // Both rows precede 2016, yet plain tax interest with the same dates passes below, so the
    // refusal comes from the kind and the day interest begins.
    tables.tax = calc_fixture::Table({{"2015-03-05", "8"}, {"2014-10-09", "8"}});
    const QString refusal = QString::fromUtf8("Stawka obniżona i podwyższona obowiązują od 1 stycznia 2016 r.");
    for (InterestKind kind : {kReducedTaxInterest, kIncreasedTaxInterest}) {
        // Due on 2015-12-30 means interest begins on 2015-12-31, one day too early.
        EXPECT_EQ(CheckSingleAmount(Request(kind, "2015-12-30", "2016-02-01", 100), tables.pointers(), kComma), refusal)
            << kind;
        const CalculationResult refused = CalculateSingleAmount(Request(kind, "2015-06-30", "2016-02-01", 100),
                                                                tables.pointers(), AppSettings{}, kComma);
        EXPECT_EQ(refused.refusal, refusal);
        // A refused result still has its one extra row and no periods.
        EXPECT_EQ(Rows(refused, kComma).rowCount(), 1);
        // Due on 2015-12-31, interest begins on 2016-01-01.
        EXPECT_EQ(CheckSingleAmount(Request(kind, "2015-12-31", "2016-02-01", 100), tables.pointers(), kComma),
                  std::nullopt)
            << kind;
    }
    EXPECT_EQ(CheckSingleAmount(Request(kTaxInterest, "2015-06-30", "2016-02-01", 100), tables.pointers(), kComma),
              std::nullopt);
}

TEST(CalculateSingleAmount, ContractualRateTakesPartInTwoDecimals)
{
    Tables tables;
    SingleAmountRequest request = Request(kContractualInterest, "2002-09-01", "2002-12-15", 800);
    request.contractualRate = 12.5;
    // 105 days from 2002-09-02 to 2002-12-15: 800 × 0,125 × 105 / 365 = 28,767, shown as 28,77.
    const CalculationResult result = CalculateSingleAmount(request, tables.pointers(), AppSettings{}, kComma);
    EXPECT_EQ(RowTexts(Rows(result, kComma)),
              (std::vector<QString>{"02.09.2002|15.12.2002|800,00|105|   12,5 %|28,77"}));
    EXPECT_EQ(result.totals.interest, "28,77");

    // 12,345 % is taken as 12,35 %, as the field shows it.
    request.contractualRate = 12.345;
    // kPoint changes both the numbers and the dates, to point decimals and month/day/year. The
    // rate taken as 12,35 % gives 800 × 0,1235 × 105 / 365 = 28,42.
    const CalculationResult rounded = CalculateSingleAmount(request, tables.pointers(), AppSettings{}, kPoint);
    EXPECT_EQ(RowTexts(Rows(rounded, kPoint)),
              (std::vector<QString>{"9/2/2002|12/15/2002|800.00|105|   12.35 %|28.42"}));
    EXPECT_EQ(rounded.totals.toPay, "828.42");
}

TEST(CheckSingleAmount, RefusalsInOrder)
{
    const QString noKind = QStringLiteral("Wybierz rodzaj odsetek");
    const QString badKind = QStringLiteral("Niespodziewany rodzaj odsetek");
    const QString early = QString::fromUtf8(
        "Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek odsetkowych");
    const QString notAfter = QString::fromUtf8("Data zapłaty musi być większa od terminu płatności");
    const QString noAmount = QString::fromUtf8("Kwota musi być większa od zera !");
    const struct {
        SingleAmountRequest request;
        QString refusal;
    } cases[] = {
        {Request(kNoKind, "2001-01-01", "2000-01-01", 0), noKind},
        {Request(InterestKind(99), "2001-01-01", "2000-01-01", 0), badKind},
        {Request(kTaxInterest, "2001-12-31", "2000-01-01", 0), early},
        {Request(kStatutoryInterest, "2001-12-31", "2003-01-01", 100), early},
        {Request(kTaxInterest, "2002-05-14", "2002-05-14", 0), notAfter},
        {Request(kTaxInterest, "2002-05-14", "2002-05-13", 100), notAfter},
        {Request(kTaxInterest, "2002-05-14", "2002-05-15", 0), noAmount},
        {Request(kTaxInterest, "2002-05-14", "2002-05-15", -5), noAmount},
        // Empty dates with contractual interest: the table's date is the due date itself.
        {Request(kContractualInterest, "1899-12-30", "1899-12-30", 100), notAfter},
    };
    // Each case breaks several rules, so the expected refusal is the first check that fails, in
    // this order: kind chosen, kind known, due date within the tables, payment after due, amount
    // positive. For example, the first case has no kind, a payment before the due date and a zero
    // amount, and only the kind is named. 2001-12-31 is too early because 2002-01-01 is the
    // earliest due date the default tables accept.
    for (const auto& c : cases) {
        Tables tables;
        EXPECT_EQ(CheckSingleAmount(c.request, tables.pointers(), kComma), c.refusal)
            << c.request.kind << " " << c.request.dueDate;
        AppSettings settings;
        const CalculationResult result = CalculateSingleAmount(c.request, tables.pointers(), settings, kComma);
        EXPECT_EQ(result.refusal, c.refusal);
        // A refused calculation returns the extra row only.
        EXPECT_EQ(Rows(result, kComma).rowCount(), 1);
    }
    Tables tables;
    // 0,01 is accepted as an amount.
    EXPECT_EQ(CheckSingleAmount(Request(kTaxInterest, "2002-05-14", "2002-05-15", 0.01), tables.pointers(), kComma),
              std::nullopt);
    // Up to 10^13 zł every figure shows exactly.
    EXPECT_EQ(CheckSingleAmount(Request(kTaxInterest, "2002-05-14", "2002-05-15", 1e13), tables.pointers(), kComma),
              std::nullopt);
    // Just above 10^13 the amount is refused, and the limit is shown grouped by no-break spaces.
    EXPECT_EQ(CheckSingleAmount(Request(kTaxInterest, "2002-05-14", "2002-05-15", 1.0000001e13), tables.pointers(),
                                kComma),
              QString::fromUtf8("Kwota nie może przekraczać 10") + kNbsp + "000" + kNbsp + "000" + kNbsp + "000" +
                  kNbsp + "000,00 zł");
}

TEST(CalculateSingleAmount, UnreadableTableStopsWithItsError)
{
    Tables tables;
    // The table's single data row has no date, so the calculation throws TamblorError rather than
    // returning a refusal; ADD_FAILURE fires if nothing is thrown.
    tables.tax = MakeEmptyRateTable();   // the design state: one empty data row
    try {
        CalculateSingleAmount(Request(kTaxInterest, "2002-05-14", "2003-02-03", 2500), tables.pointers(),
                              AppSettings{}, kComma);
        ADD_FAILURE();
    } catch (const TamblorError& e) {
        EXPECT_EQ(e.message(), "„” nie jest poprawną datą");
    }
}

}  // namespace
