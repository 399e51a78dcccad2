/*
 * Settles each claim of a case on its own and adds up the claims that settle. SettleCaseClaim
 * first runs CheckCaseClaim, then passes the claim to the shared PaymentSettler as a
 * SettlementRequest. Only then does it add the recovery compensation, when the claim asks for it
 * and was paid late. A refusal at either stage leaves the claim's amounts at zero.
 */
#include "calc/debt_case.h"

#include <cmath>

#include "calc/single_amount.h"

void CaseTotals::add(const SettledClaim& claim)
{
    principalLeft += claim.principalLeft;
    interest += claim.interest;
    compensation += claim.compensationGrosze;
    toPay += claim.toPay;
}

std::optional<QString> CheckCaseClaim(const CaseClaim& claim, DayNumber asOf)
{
    const InterestKindEntry* kind = FindInterestKind(claim.kind);
    // The checks run in this order and the first failure is returned, so a claim that lacks both
    // its kind and its rate reports only the kind.
    if (!kind)
        return QStringLiteral("Wybierz rodzaj odsetek");
    if (kind->rateSource == RateSource::TypedRate && !claim.rate)
        return QString::fromUtf8("Odsetki umowne wymagają stawki");
    if (claim.compensation && !kind->recoveryCompensation)
        return QString::fromUtf8("Rekompensata za koszty odzyskiwania należności należy się tylko przy odsetkach "
                                 "handlowych");
    if (claim.compensation && !claim.euroRate)
        return QString::fromUtf8("Brak kursu średniego EUR (NBP) z dnia %1 do przeliczenia rekompensaty")
            .arg(FormatTableDate(EuroRateDay(claim.due)));
    if (claim.compensation && (*claim.euroRate < kMinEuroRate || *claim.euroRate > kMaxEuroRate))
        return QString::fromUtf8("Kurs średni EUR musi leżeć między 0,0001 a 1000 zł");
    // The case's day is checked last, so a claim's own faults are reported before a missing
    // settlement day.
    if (asOf == kZeroDate)
        return QString::fromUtf8("Brak dnia rozliczenia sprawy");
    return std::nullopt;
}

bool PaidLate(const CaseClaim& claim)
{
    // Only payments dated on or before the due day count. A 1000.00 zł claim paid 600.00 on the
    // due day and 400.00 a day later sums 60000 grosze, which is under 100000, so it was paid
    // late.
    qint64 paidByTheDueDate = 0;
    for (const CasePayment& payment : claim.payments)
        if (payment.date <= claim.due)
            paidByTheDueDate += payment.amount;
    return paidByTheDueDate < claim.amount;
}

SettlementRequest ClaimSettlementRequest(const CaseClaim& claim, DayNumber asOf, SettlementOrder order)
{
    SettlementRequest request;
    request.kind = claim.kind;
    // A kind without a typed rate passes 0; CheckCaseClaim has already refused a typed-rate kind
    // that has no rate.
    request.contractualRate = claim.rate.value_or(0);
    request.debt = claim.amount;
    request.dueDate = claim.due;
    request.settlementDay = asOf;
    request.order = order;
    request.payments.reserve(claim.payments.size());
    for (const CasePayment& payment : claim.payments)
        request.payments.push_back({payment.date, payment.amount});
    return request;
}

SettledClaim SettleCaseClaim(const CaseClaim& claim, DayNumber asOf, SettlementOrder order, PaymentSettler& settler)
{
    SettledClaim settled;
    settled.refusal = CheckCaseClaim(claim, asOf);
    if (settled.refusal)
        return settled;

    settled.settlement = settler.settle(ClaimSettlementRequest(claim, asOf, order));
    if (settled.settlement.refusal) {
        settled.refusal = settled.settlement.refusal;
        return settled;
    }
    settled.principalLeft = settled.settlement.principalLeft;
    settled.interest = settled.settlement.interestLeft;
    // euroRate is present here because CheckCaseClaim refuses a claimed compensation without it.
    // The amount goes in as złoty (grosze divided by 100), and the result is rounded back to whole
    // grosze: 169.38 zł gives 16938.
    if (claim.compensation && PaidLate(claim)) {
        settled.compensation = ComputeRecoveryCompensation(static_cast<double>(claim.amount) / 100.0, claim.due,
                                                           *claim.euroRate);
        settled.compensationGrosze = std::llround(settled.compensation->zloty * 100);
    }
    settled.toPay = settled.principalLeft + settled.interest + settled.compensationGrosze;
    return settled;
}

QString ClaimRefusal(const CaseClaim& claim, const QString& refusal)
{
    return QString::fromUtf8("Dokument „%1”: %2").arg(claim.document, refusal);
}

SettledCase SettleCase(const DebtCase& debtCase, RateTables tables, const AppSettings& settings,
                       const RegionalSettings& regional)
{
    SettledCase settled;
    settled.claims.reserve(debtCase.claims.size());
    // One settler serves every claim of the case.
    PaymentSettler settler(tables, settings, regional);
    for (const CaseClaim& claim : debtCase.claims) {
        settled.claims.push_back(SettleCaseClaim(claim, debtCase.asOf, debtCase.order, settler));
        // A refused claim stays in the list with its refusal, so the case's order is kept, but it
        // is left out of the totals.
        if (!settled.claims.back().refusal)
            settled.totals.add(settled.claims.back());
    }
    return settled;
}
