#include <gtest/gtest.h>

#include "calc/debt_case.h"
#include "support/calc_fixture.h"
#include "support/case_fixture.h"
#include "support/regional_texts.h"

using calc_fixture::Day;
using case_fixture::TenPercentTables;
using case_fixture::Claim;
using calc_fixture::Table;

namespace {



SettledCase Settle(const DebtCase& debtCase)
{
    TenPercentTables tables;
    return SettleCase(debtCase, tables.pointers(), AppSettings{}, kComma);
}

}  // namespace

// Settled as of 2025-12-31, every rate 10 %:
//
// FV 1/2025, handlowe, 10 000,00 due 2025-03-10, 10 000,00 paid 2025-04-09 (30 days):
//   interest 10 000 × 10 % × 30/365 = 82,19; the payment goes to interest first
//   (art. 451 § 1 KC): 82,19 to interest, 9 917,81 to principal, 82,19 left,
//   which bears 82,19 × 10 % × 266/365 = 5,99 from 2025-04-10 to 2025-12-31.
//   Paid late, so the compensation: 10 000 zł lies above 5 000 zł, 70 EUR ×
//   4,1839 = 292,873 → 292,87 (the rate of 2025-02-28). To pay 381,05.
// FV 9/2025, handlowe, 60 000,00 due 2025-11-28, unpaid: 33 days,
//   60 000 × 10 % × 33/365 = 542,47; 100 EUR × 4,2 = 420,00. To pay 60 962,47.
// Umowa 3/2024, ustawowe, 1 000,00 due 2025-01-31, 300,00 paid 2025-07-01:
//   151 days, 1 000 × 10 % × 151/365 = 41,37; 41,37 to interest and 258,63 to
//   principal leave 741,37, which bears 741,37 × 10 % × 183/365 = 37,17. To pay 778,54.
// Totals: principal 82,19 + 60 000,00 + 741,37 = 60 823,56; interest 5,99 +
//   542,47 + 37,17 = 585,63; compensation 712,87; to pay 62 122,06.
TEST(DebtCase, ThreeClaimsAgainstFiguresWorkedByHand)
{
    DebtCase debtCase;
    debtCase.asOf = Day("2025-12-31");
    debtCase.claims.push_back(Claim("FV 1/2025", 1000000, "2025-03-10", kCommercialInterest, {{"2025-04-09", 1000000}}));
    debtCase.claims.back().compensation = true;
    debtCase.claims.back().euroRate = 4.1839;
    debtCase.claims.push_back(Claim("FV 9/2025", 6000000, "2025-11-28", kCommercialInterest));
    debtCase.claims.back().compensation = true;
    debtCase.claims.back().euroRate = 4.2;
    debtCase.claims.push_back(Claim("Umowa 3/2024", 100000, "2025-01-31", kStatutoryInterest, {{"2025-07-01", 30000}}));

    const SettledCase settled = Settle(debtCase);
    ASSERT_EQ(settled.claims.size(), 3u);
    const struct {
        qint64 principal, interest, compensation, toPay;
    } expected[] = {{8219, 599, 29287, 38105}, {6000000, 54247, 42000, 6096247}, {74137, 3717, 0, 77854}};
    for (size_t i = 0; i < 3; ++i) {
        const SettledClaim& claim = settled.claims[i];
        ASSERT_FALSE(claim.refusal) << claim.refusal->toStdString();
        EXPECT_EQ(claim.principalLeft, expected[i].principal) << i;
        EXPECT_EQ(claim.interest, expected[i].interest) << i;
        EXPECT_EQ(claim.compensationGrosze, expected[i].compensation) << i;
        EXPECT_EQ(claim.toPay, expected[i].toPay) << i;
    }
    EXPECT_EQ(settled.claims[0].compensation->euro, 70);
    EXPECT_EQ(settled.claims[0].compensation->rateDay, Day("2025-02-28"));
    EXPECT_EQ(settled.claims[1].compensation->euro, 100);
    EXPECT_EQ(settled.claims[0].settlement.events.at(0).toInterest, 8219);
    EXPECT_EQ(settled.totals.principalLeft, 6082356);
    EXPECT_EQ(settled.totals.interest, 58563);
    EXPECT_EQ(settled.totals.compensation, 71287);
    EXPECT_EQ(settled.totals.toPay, 6212206);
}

// The compensation is due only for delay: paid in full by the due date (in
// two payments), an invoice earns none; one grosz short of it, it does.
TEST(DebtCase, CompensationOnlyForAClaimPaidLate)
{
    for (const qint64 onTime : {qint64(600000), qint64(599999)}) {
        DebtCase debtCase;
        debtCase.asOf = Day("2025-12-31");
        debtCase.claims.push_back(Claim("FV 5/2025", 1000000, "2025-06-30", kCommercialInterest,
                                        {{"2025-06-10", 400000}, {"2025-06-30", onTime}}));
        debtCase.claims.back().compensation = true;
        debtCase.claims.back().euroRate = 4.25;
        const SettledCase settled = Settle(debtCase);
        const SettledClaim& claim = settled.claims.at(0);
        ASSERT_FALSE(claim.refusal);
        EXPECT_EQ(claim.compensationGrosze, onTime == 600000 ? 0 : 29750) << onTime;   // 70 × 4,25
    }
}

// A claim that cannot be settled is named and left out of the totals; the others still count.
TEST(DebtCase, RefusedClaimsAreNamedAndLeftOutOfTheTotals)
{
    DebtCase debtCase;
    debtCase.asOf = Day("2025-12-31");
    debtCase.claims.push_back(Claim("FV 1", 100000, "2025-06-30", kCommercialInterest));
    debtCase.claims.back().compensation = true;   // no euro rate
    debtCase.claims.push_back(Claim("FV 2", 100000, "2026-01-31", kStatutoryInterest));   // not yet due
    debtCase.claims.push_back(Claim("FV 3", 100000, "2025-12-30", kStatutoryInterest));
    const SettledCase settled = Settle(debtCase);
    ASSERT_TRUE(settled.claims[0].refusal);
    EXPECT_EQ(*settled.claims[0].refusal,
              QString::fromUtf8("Brak kursu średniego EUR (NBP) z dnia 2025-05-30 do przeliczenia rekompensaty"));
    ASSERT_TRUE(settled.claims[1].refusal);
    EXPECT_TRUE(settled.claims[1].refusal->contains(QString::fromUtf8("termin płatności")));
    EXPECT_EQ(ClaimRefusal(debtCase.claims[1], *settled.claims[1].refusal).left(16), QString::fromUtf8("Dokument „FV 2”:"));
    EXPECT_FALSE(settled.claims[2].refusal);
    EXPECT_EQ(settled.totals.principalLeft, 100000);
    EXPECT_EQ(settled.totals.interest, 27);   // 1000 × 10 % × 1/365
}
