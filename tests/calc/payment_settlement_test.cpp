#include <gtest/gtest.h>

#include "calc/payment_settlement.h"
#include "support/calc_fixture.h"
#include "support/case_fixture.h"
#include "support/regional_texts.h"

using calc_fixture::Day;
using case_fixture::TenPercentTables;
using calc_fixture::Table;

namespace {


SettlementRequest Request(InterestKind kind, qint64 debt, const char* due, const char* settlementDay,
                          std::vector<std::pair<const char*, qint64>> payments)
{
    SettlementRequest request;
    request.kind = kind;
    request.debt = debt;
    request.dueDate = Day(due);
    request.settlementDay = Day(settlementDay);
    for (const auto& [date, amount] : payments)
        request.payments.push_back({Day(date), amount});
    return request;
}

SettlementResult Settle(const SettlementRequest& request, AppSettings settings = AppSettings{})
{
    TenPercentTables tables;
    return SettlePayments(request, tables.pointers(), settings, kComma);
}

// An event's figures as "date|payment|accrued|due|to interest|to principal|over|principal left|interest left".
QString EventText(const SettlementEvent& e)
{
    return QStringList{FormatTableDate(e.date),        QString::number(e.payment),
                       QString::number(e.interestAccrued), QString::number(e.interestDue),
                       QString::number(e.toInterest),  QString::number(e.toPrincipal),
                       QString::number(e.overpayment), QString::number(e.principalLeft),
                       QString::number(e.interestLeft)}
        .join(QLatin1Char('|'));
}

std::vector<QString> EventTexts(const SettlementResult& result)
{
    std::vector<QString> texts;
    for (const SettlementEvent& event : result.events)
        texts.push_back(EventText(event));
    return texts;
}

TEST(SplitPayment, ByEachRule)
{
    const struct Case {
        const char* name;
        SettlementRule rule;
        qint64 payment, principal, interest;
        qint64 toInterest, toPrincipal, overpayment;
    } cases[] = {
        // NSA, II FSK 1458/11: 436 × 883 / 953 = 403,97 to the arrear.
        {"tax short", SettlementRule::TaxProportional, 43600, 88300, 7000, 3203, 40397, 0},
        {"tax half a grosz up", SettlementRule::TaxProportional, 1, 1, 1, 0, 1, 0},
        {"tax exact cover", SettlementRule::TaxProportional, 95300, 88300, 7000, 7000, 88300, 0},
        {"tax over", SettlementRule::TaxProportional, 100000, 88300, 7000, 7000, 88300, 4700},
        {"tax no interest", SettlementRule::TaxProportional, 500, 88300, 0, 0, 500, 0},
        {"tax only interest", SettlementRule::TaxProportional, 500, 0, 7000, 500, 0, 0},
        {"interest first short", SettlementRule::InterestFirst, 6000, 100000, 10000, 6000, 0, 0},
        {"interest first", SettlementRule::InterestFirst, 43600, 88300, 7000, 7000, 36600, 0},
        {"interest first over", SettlementRule::InterestFirst, 120000, 100000, 10000, 10000, 100000, 10000},
        {"principal first", SettlementRule::PrincipalFirst, 43600, 88300, 7000, 0, 43600, 0},
        {"principal first then interest", SettlementRule::PrincipalFirst, 90000, 88300, 7000, 1700, 88300, 0},
        {"principal first over", SettlementRule::PrincipalFirst, 100000, 88300, 7000, 7000, 88300, 4700},
    };
    for (const Case& c : cases) {
        const PaymentSplit split = SplitPayment(c.rule, c.payment, c.principal, c.interest);
        EXPECT_EQ(split.toInterest, c.toInterest) << c.name;
        EXPECT_EQ(split.toPrincipal, c.toPrincipal) << c.name;
        EXPECT_EQ(split.overpayment, c.overpayment) << c.name;
    }
}

// Amounts near 10^12 zł: the proportional product needs more than 64 bits.
TEST(SplitPayment, TaxSplitOfHugeAmountsStaysExact)
{
    const qint64 principal = 100000000000000;   // 10^12 zł
    const PaymentSplit split = SplitPayment(SettlementRule::TaxProportional, principal / 2, principal, principal / 10);
    // 5 × 10^13 × 10 / 11 grosze = 45 454 545 454 545,45… → 45 454 545 454 545.
    EXPECT_EQ(split.toPrincipal, 45454545454545);
    EXPECT_EQ(split.toInterest, 50000000000000 - 45454545454545);
}

// The NSA case on a 10 % table: 883 zł due 2011-01-01; on 2011-10-17 (289
// days) the interest is 69,91 zł, 70 zł rounded; 436 zł paid then goes 403,97
// to the arrear and 32,03 to interest. The second payment, 200 zł after 100
// more days, meets the 37,97 zł left plus 13 zł (13,12 on 479,03 zł) and splits
// 200 × 479,03 / 530,00 = 180,77 to the arrear, 19,23 to interest.
TEST(SettlePayments, TaxPaymentsSplitProportionallyAndInterestLeftCarriesOver)
{
    const SettlementResult result =
        Settle(Request(kTaxInterest, 88300, "2011-01-01", "2012-03-05", {{"2011-10-17", 43600}, {"2012-01-25", 20000}}));
    ASSERT_EQ(result.refusal, std::nullopt);
    EXPECT_EQ(result.rule, SettlementRule::TaxProportional);
    EXPECT_EQ(EventTexts(result), (std::vector<QString>{"2011-10-17|43600|7000|7000|3203|40397|0|47903|3797",
                                                        "2012-01-25|20000|1300|5097|1923|18077|0|29826|3174"}));
    // 40 days on 298,26 zł: 3,27 zł, 3 zł rounded; no interest on the 31,74 left.
    EXPECT_EQ(result.lastStretchInterest, 300);
    EXPECT_EQ(result.principalLeft, 29826);
    EXPECT_EQ(result.interestLeft, 3474);
    EXPECT_EQ(result.toPay, 33300);
    // The periods of the three stretches, each on the principal left.
    ASSERT_EQ(result.periods.size(), 3u);
    EXPECT_EQ(result.periods[1].amount, 479.03);
    EXPECT_EQ(FormatTableDate(result.periods[1].from), "2011-10-18");
    EXPECT_EQ(result.periodInterest, (std::vector<qint64>{6991, 1312, 327}));
}

// A payment on 2005-12-31 meets interest rounded to 10 groszy (24,93 → 24,90),
// one on 2006-01-01 interest rounded to full złoty (25,21 → 25,00).
TEST(SettlePayments, TaxRoundingByThePaymentDay)
{
    const struct Case {
        const char* paid;
        const char* event;
    } cases[] = {
        {"2005-12-31", "2005-12-31|10000|2490|2490|243|9757|0|90243|2247"},
        {"2006-01-01", "2006-01-01|10000|2500|2500|244|9756|0|90244|2256"},
    };
    for (const Case& c : cases) {
        const SettlementResult result =
            Settle(Request(kTaxInterest, 100000, "2005-10-01", "2006-01-01", {{c.paid, 10000}}));
        ASSERT_EQ(result.refusal, std::nullopt) << c.paid;
        EXPECT_EQ(EventTexts(result), std::vector<QString>{c.event}) << c.paid;
    }
}

// A stretch's tax interest not above the minimum is not charged, as in the single-amount calculation.
TEST(SettlePayments, TaxStretchNotAboveTheMinimumIsNotCharged)
{
    AppSettings settings;
    settings.Polecony = 8.70;
    // 1000 zł for 30 days: 8,22 zł, rounded 8 zł, not above 8,70.
    const SettlementResult result =
        Settle(Request(kTaxInterest, 100000, "2011-01-01", "2011-03-02", {{"2011-01-31", 50000}}), settings);
    ASSERT_EQ(result.refusal, std::nullopt);
    EXPECT_EQ(EventTexts(result), std::vector<QString>{"2011-01-31|50000|0|0|0|50000|0|50000|0"});
    EXPECT_EQ(result.lastStretchInterest, 0);   // 500 zł for 30 days: 4,11 zł
    EXPECT_EQ(result.toPay, 50000);
}

// Civil debts on 1000 zł due 2011-01-01, 100,00 zł of interest due on 2012-01-01.
TEST(SettlePayments, CivilOrders)
{
    const struct Case {
        const char* name;
        InterestKind kind;
        SettlementOrder order;
        std::vector<std::pair<const char*, qint64>> payments;
        QString event;
        qint64 principalLeft, interestLeft, toPay;
    } cases[] = {
        // 60 zł all to interest; 30 more days on the whole 1000 zł: 8,22.
        {"payment below the interest", kStatutoryInterest, SettlementOrder::InterestFirst, {{"2012-01-01", 6000}},
         "2012-01-01|6000|10000|10000|6000|0|0|100000|4000", 100000, 4822, 104822},
        // 60 zł to the principal; 30 days on 940 zł: 7,73; the 100 zł of interest bear none.
        {"principal first", kCommercialInterest, SettlementOrder::PrincipalFirst, {{"2012-01-01", 6000}},
         "2012-01-01|6000|10000|10000|0|6000|0|94000|10000", 94000, 10773, 104773},
        {"overpayment", kStatutoryInterest, SettlementOrder::InterestFirst, {{"2012-01-01", 120000}},
         "2012-01-01|120000|10000|10000|10000|100000|10000|0|0", 0, 0, 0},
        // A payment before the due date lowers the principal: 700 zł bear 75,75 zł in 395 days.
        {"before the due date", kStatutoryInterest, SettlementOrder::InterestFirst, {{"2010-12-20", 30000}},
         "2010-12-20|30000|0|0|0|30000|0|70000|0", 70000, 7575, 77575},
    };
    for (const Case& c : cases) {
        const SettlementResult result = [&] {
            SettlementRequest request = Request(c.kind, 100000, "2011-01-01", "2012-01-31", c.payments);
            request.order = c.order;
            return Settle(request);
        }();
        ASSERT_EQ(result.refusal, std::nullopt) << c.name;
        EXPECT_EQ(EventTexts(result), std::vector<QString>{c.event}) << c.name;
        EXPECT_EQ(result.principalLeft, c.principalLeft) << c.name;
        EXPECT_EQ(result.interestLeft, c.interestLeft) << c.name;
        EXPECT_EQ(result.toPay, c.toPay) << c.name;
    }
}

// Payments are taken by date whatever the list's order; a second payment on
// the same day meets no new interest.
TEST(SettlePayments, PaymentsTakenByDateSameDayInListOrder)
{
    const SettlementResult result = Settle(Request(kStatutoryInterest, 100000, "2011-01-01", "2012-01-01",
                                                   {{"2012-01-01", 2000}, {"2011-07-02", 3000}, {"2012-01-01", 1000}}));
    ASSERT_EQ(result.refusal, std::nullopt);
    // 182 days on 1000 zł: 49,86, all paid to interest; then 183 days on the same 1000 zł: 50,14.
    EXPECT_EQ(EventTexts(result), (std::vector<QString>{"2011-07-02|3000|4986|4986|3000|0|0|100000|1986",
                                                        "2012-01-01|2000|5014|7000|2000|0|0|100000|5000",
                                                        "2012-01-01|1000|0|5000|1000|0|0|100000|4000"}));
    EXPECT_EQ(result.lastStretchInterest, 0);
    EXPECT_EQ(result.toPay, 104000);
}

TEST(SettlePayments, ContractualRateSettlesByTheCreditorsOrder)
{
    SettlementRequest request = Request(kContractualInterest, 100000, "2011-01-01", "2012-01-01", {{"2011-07-02", 3000}});
    request.contractualRate = 20;
    const SettlementResult result = Settle(request);
    ASSERT_EQ(result.refusal, std::nullopt);
    EXPECT_EQ(result.rule, SettlementRule::InterestFirst);
    // 182 days at 20 % on 1000 zł: 99,73; then 183 days on the same principal: 100,27.
    EXPECT_EQ(EventTexts(result), std::vector<QString>{"2011-07-02|3000|9973|9973|3000|0|0|100000|6973"});
    EXPECT_EQ(result.interestLeft, 6973 + 10027);
}

// 10^12 zł at 10 % for a year is 10^11 zł of interest, held to the grosz.
TEST(SettlePayments, HugeAmountsInWholeGrosze)
{
    const qint64 debt = 100000000000000;
    const SettlementResult result =
        Settle(Request(kStatutoryInterest, debt, "2011-01-01", "2012-01-01", {{"2012-01-01", debt / 2}}));
    ASSERT_EQ(result.refusal, std::nullopt);
    ASSERT_EQ(result.events.size(), 1u);
    EXPECT_EQ(result.events[0].interestDue, debt / 10);
    EXPECT_EQ(result.principalLeft, debt - (debt / 2 - debt / 10));
    EXPECT_EQ(result.toPay, debt + debt / 10 - debt / 2);
}

TEST(SettlePayments, Refusals)
{
    const struct Case {
        const char* name;
        SettlementRequest request;
        QString refusal;
    } cases[] = {
        {"payment after the settlement day",
         Request(kTaxInterest, 100000, "2011-01-01", "2012-01-31", {{"2011-05-05", 100}, {"2012-02-10", 100}}),
         "Wpłata z dnia 10.02.2012 jest późniejsza niż dzień rozliczenia 31.01.2012"},
        {"no kind", Request(kNoKind, 100000, "2011-01-01", "2012-01-31", {}), "Wybierz rodzaj odsetek"},
        {"no debt", Request(kTaxInterest, 0, "2011-01-01", "2012-01-31", {}),
         QString::fromUtf8("Kwota zaległości musi być większa od zera")},
        {"settlement day on the due date", Request(kTaxInterest, 100, "2011-01-01", "2011-01-01", {}),
         QString::fromUtf8("Dzień rozliczenia musi być późniejszy niż termin płatności")},
        {"empty payment", Request(kTaxInterest, 100, "2011-01-01", "2011-05-01", {{"2011-02-02", 0}}),
         QString::fromUtf8("Wpłata z dnia 02.02.2011 musi być większa od zera")},
        {"due before the table", Request(kTaxInterest, 100, "2004-01-01", "2011-05-01", {}),
         QString::fromUtf8("Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek "
                           "odsetkowych")},
    };
    for (const Case& c : cases) {
        const SettlementResult result = Settle(c.request);
        EXPECT_EQ(result.refusal, std::optional<QString>(c.refusal)) << c.name;
        EXPECT_TRUE(result.events.empty()) << c.name;
        EXPECT_TRUE(result.periods.empty()) << c.name;
    }
}

TEST(PaymentsFromEntries, ListOrderInWholeGrosze)
{
    const ListEntries entries = ListEntries::fromRows(
        calc_fixture::List({{"2012-01-01", "403,97"}, {"2011-06-01", "0,1"}}), kComma);
    const std::vector<SettlementPayment> payments = PaymentsFromEntries(entries);
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0].date, Day("2012-01-01"));
    EXPECT_EQ(payments[0].amount, 40397);
    EXPECT_EQ(payments[1].amount, 10);
}

}  // namespace
