/*
 * Settles a debt against dated payments. After the request is checked, the payments are taken in
 * date order. For each one, interest is reckoned from the last day already reckoned up to the
 * payment day, the payment is split by the rule, and the principal and unpaid interest left are
 * carried on. A last stretch runs to the settlement day. StretchInterest gives each stretch's
 * interest and adds its periods to the result. PaymentSettler keeps one StretchInterest for each
 * table-based kind and builds a new one for a typed rate on each settle.
 */
#include "calc/payment_settlement.h"

#include <algorithm>
#include <cmath>

#include "calc/maximum_interest.h"
#include "calc/result_rows.h"
#include "calc/single_amount.h"

// The interest of the single-amount calculation for one stretch: the kind's
// rate periods for the principal left, each period's interest in grosze, the
// sum rounded as the kind rounds a total. The table is read once for all
// stretches; each stretch's periods join the result's.
class StretchInterest {
public:
    // The settings are held by reference, so they must outlive this object.
    StretchInterest(InterestKind kind, RateChain rates, const AppSettings& settings)
        : m_kind(kind), m_chain(std::move(rates)), m_settings(settings)
    {
    }

    // Interest on `principal` from after + 1 to lastDay inclusive; none on nothing or on no day.
    qint64 operator()(qint64 principal, DayNumber after, DayNumber lastDay, SettlementResult& result) const
    {
        // For two payments on one day, the second stretch has lastDay equal to after and gives 0.
        if (principal <= 0 || lastDay <= after)
            return 0;
        qint64 sum = 0;
        // The principal is passed in złoty; the periods cover after + 1 to lastDay.
        for (const RatePeriod& period : m_chain.periods(principal / 100.0, after, lastDay)) {
            const qint64 grosze = PeriodInterest(period);
            result.periods.push_back(period);
            result.periodInterest.push_back(grosze);
            sum += grosze;
        }
        // The kind's rounding is applied to the stretch's sum, while each period keeps its own
        // unrounded grosze in the result.
        const double rounded = RoundTotalInterest(m_kind, sum / 100.0, lastDay, m_settings);
        return std::llround(rounded * 100);
    }

private:
    InterestKind m_kind;
    RateChain m_chain;
    const AppSettings& m_settings;
};

namespace {

// The payments by date; payments of one day keep their list order.
std::vector<SettlementPayment> ByDate(std::vector<SettlementPayment> payments)
{
    // stable_sort keeps the list order of payments made on the same date, so they are split in
    // that order.
    std::stable_sort(payments.begin(), payments.end(),
                     [](const SettlementPayment& a, const SettlementPayment& b) { return a.date < b.date; });
    return payments;
}

}  // namespace

SettlementRule SettlementRuleOf(InterestKind kind, SettlementOrder order)
{
    const InterestKindEntry* entry = FindInterestKind(kind);
    // A kind with proportional allocation ignores the chosen order; a kind that is not found falls
    // back to the order.
    if (entry && entry->allocation == PaymentAllocation::Proportional)
        return SettlementRule::TaxProportional;
    return order == SettlementOrder::PrincipalFirst ? SettlementRule::PrincipalFirst : SettlementRule::InterestFirst;
}

QString SettlementRuleText(SettlementRule rule)
{
    switch (rule) {
    case SettlementRule::TaxProportional:
        return QString::fromUtf8("Wpłata dzielona proporcjonalnie między zaległość i odsetki za zwłokę "
                                 "(art. 55 § 2 Ordynacji podatkowej)");
    case SettlementRule::InterestFirst:
        return QString::fromUtf8("Wpłata zaliczana najpierw na odsetki, potem na należność główną "
                                 "(art. 451 § 1 KC)");
    case SettlementRule::PrincipalFirst:
        return QString::fromUtf8("Wpłata zaliczana najpierw na należność główną, potem na odsetki "
                                 "(kolejność ustalona przez strony)");
    }
    // Reached only for a value outside the enumeration.
    return QString();
}

std::vector<SettlementPayment> PaymentsFromEntries(const ListEntries& entries)
{
    std::vector<SettlementPayment> payments;
    payments.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        payments.push_back({entries.date(i), std::llround(entries.amount(i) * 100)});
    return payments;
}

std::optional<QString> CheckSettlement(const SettlementRequest& request, RateTables tables,
                                       const RegionalSettings& regional)
{
    // The checks run in order, and only the first failing message is returned.
    if (request.kind == kNoKind)
        return QStringLiteral("Wybierz rodzaj odsetek");
    if (request.debt <= 0)
        return QString::fromUtf8("Kwota zaległości musi być większa od zera");
    if (request.settlementDay <= request.dueDate)
        return QString::fromUtf8("Dzień rozliczenia musi być późniejszy niż termin płatności");
    for (const SettlementPayment& payment : request.payments) {
        const QString day = FormatShortDate(payment.date, regional);
        if (payment.date > request.settlementDay)
            return QString::fromUtf8("Wpłata z dnia %1 jest późniejsza niż dzień rozliczenia %2")
                .arg(day, FormatShortDate(request.settlementDay, regional));
        if (payment.amount <= 0)
            return QString::fromUtf8("Wpłata z dnia %1 musi być większa od zera").arg(day);
    }
    // The kind and its table as the single-amount calculation checks them over
    // the whole settlement.
    SingleAmountRequest whole;
    whole.kind = request.kind;
    whole.contractualRate = request.contractualRate;
    whole.dueDate = request.dueDate;
    whole.paymentDate = request.settlementDay;
    // The debt is held in grosze, but the single-amount request takes złoty.
    whole.amount = request.debt / 100.0;
    return CheckSingleAmount(whole, tables, regional);
}

SettlementResult SettlePayments(const SettlementRequest& request, RateTables tables, const AppSettings& settings,
                                const RegionalSettings& regional)
{
    // A new settler is made for each call, so its cache of stretch calculators lasts only for this
    // one settlement.
    PaymentSettler settler(tables, settings, regional);
    return settler.settle(request);
}

PaymentSettler::PaymentSettler(RateTables tables, const AppSettings& settings, const RegionalSettings& regional)
    : m_tables(tables), m_settings(settings), m_regional(regional)
{
}

PaymentSettler::~PaymentSettler() = default;

const StretchInterest& PaymentSettler::stretchInterest(const InterestKindEntry& kind,
                                                       const SettlementRequest& request,
                                                       std::vector<MaximumExcess>* excess)
{
    // Each call replaces the previous typed-rate calculator and passes back the stretches above
    // the maximum.
    if (kind.rateSource == RateSource::TypedRate) {
        // A typed rate's rates are made for each debt: its rate, its due date, its maximum.
        KindRates rates = RatesOfCalculation(kind, request.contractualRate, request.dueDate, request.settlementDay,
                                             m_tables, m_settings);
        *excess = std::move(rates.excess);
        m_typed = std::make_unique<StretchInterest>(kind.kind, std::move(rates.chain), m_settings);
        return *m_typed;
    }
    // For other kinds, the calculator built from the kind's table is reused on later settles with
    // the same kind.
    for (const auto& [settled, interest] : m_byKind)
        if (settled == kind.kind)
            return *interest;
    m_byKind.emplace_back(kind.kind, std::make_unique<StretchInterest>(
                                         kind.kind, RateChain(KindRateTable(kind, m_tables), kind.rateFactor),
                                         m_settings));
    return *m_byKind.back().second;
}

SettlementResult PaymentSettler::settle(const SettlementRequest& request)
{
    const RateTables tables = m_tables;
    const RegionalSettings& regional = m_regional;
    SettlementResult result;
    result.refusal = CheckSettlement(request, tables, regional);
    if (result.refusal)
        return result;
    const InterestKindEntry& kind = *FindInterestKind(request.kind);
    result.rule = SettlementRuleOf(request.kind, request.order);
    std::vector<MaximumExcess> excess;
    // The excess is filled only for a typed rate; for any other kind it stays empty, and no notes
    // are made.
    const StretchInterest& stretchInterest = this->stretchInterest(kind, request, &excess);
    result.maximumNotes = MaximumExcessNotes(excess, regional);

    qint64 principal = request.debt;
    qint64 interestLeft = 0;
    // Interest has been reckoned up to and including this day.
    DayNumber reckonedTo = request.dueDate;
    result.events.reserve(request.payments.size());
    // At least one period per stretch; more where a rate changes inside one.
    result.periods.reserve(request.payments.size() + 1);
    result.periodInterest.reserve(request.payments.size() + 1);
    for (const SettlementPayment& payment : ByDate(request.payments)) {
        SettlementEvent event;
        event.date = payment.date;
        event.payment = payment.amount;
        // Interest accrues on the principal left after the earlier payments.
        event.interestAccrued = stretchInterest(principal, reckonedTo, payment.date, result);
        // A payment dated on or before the due date gives no interest and leaves reckonedTo at the
        // due date.
        reckonedTo = std::max(reckonedTo, payment.date);
        // Interest left unpaid by earlier payments is added to the interest that has just accrued.
        event.interestDue = interestLeft + event.interestAccrued;
        const PaymentSplit split = SplitPayment(result.rule, payment.amount, principal, event.interestDue);
        event.toInterest = split.toInterest;
        event.toPrincipal = split.toPrincipal;
        event.overpayment = split.overpayment;
        principal -= split.toPrincipal;
        interestLeft = event.interestDue - split.toInterest;
        event.principalLeft = principal;
        event.interestLeft = interestLeft;
        // The parts of payments beyond what was owed are summed here and do not reduce the
        // principal.
        result.overpaid += split.overpayment;
        result.events.push_back(event);
    }

    // If the last payment falls on the settlement day, this stretch gives 0.
    result.lastStretchInterest = stretchInterest(principal, reckonedTo, request.settlementDay, result);
    result.principalLeft = principal;
    result.interestLeft = interestLeft + result.lastStretchInterest;
    // The amount to pay is the principal still owed plus all unpaid interest, including that of
    // the last stretch.
    result.toPay = result.principalLeft + result.interestLeft;
    result.rateTable = KindRateTableState(kind, tables, request.settlementDay);
    return result;
}
