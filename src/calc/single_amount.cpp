/*
 * Checks and computes the single-amount calculation. CheckSingleAmount runs its checks in a fixed
 * order and gives the first refusal; the other public functions expect those checks to have
 * passed, since they dereference the kind FindInterestKind returns without testing it.
 * RequestRates builds the kind's rates from the due date to the payment date, and
 * InterestOnTheWholeAmount (F) gives the rounded interest on the full amount, which both
 * SingleAmountDebt and the split of a partial payment rest on. CalculateSingleAmount chains these:
 * checks, rates, the optional recovery compensation, the optional split, the periods over the
 * principal, the totals, and then the partial payment's figures, the maximum-interest notes, the
 * compensation line and the table state written over or into the totals.
 */
#include "calc/single_amount.h"

#include <cmath>

#include "base/errors.h"
#include "base/number_format.h"
#include "calc/maximum_interest.h"
#include "calc/partial_payment.h"
#include "calc/recovery_compensation.h"

namespace {

// The rates of a checked request, up to its payment date.
KindRates RequestRates(const SingleAmountRequest& request, RateTables tables, const AppSettings& settings)
{
    // Dereferences the kind's entry without a test, so the request must have passed
    // CheckSingleAmount.
    return RatesOfCalculation(*FindInterestKind(request.kind), request.contractualRate, request.dueDate,
                              request.paymentDate, tables, settings);
}

// F: the interest on the whole amount, rounded as the kind's total is.
double InterestOnTheWholeAmount(const SingleAmountRequest& request, const RateChain& rates,
                                const AppSettings& settings)
{
    // The payment date is the last day of interest, which TotalRoundingRule uses to choose ten
    // groszy or full złoty for a tax kind.
    const double interest = rates.interest(request.amount, request.dueDate, request.paymentDate);
    return RoundTotalInterest(request.kind, interest, request.paymentDate, settings);
}

std::optional<PartialPayment> PartialPaymentOver(const SingleAmountRequest& request, const RateChain& rates,
                                                 const AppSettings& settings)
{
    // A payment in full has no split; only a partial one is split against F.
    if (!request.partial)
        return std::nullopt;
    return SplitPartialPayment(request.amount, InterestOnTheWholeAmount(request, rates, settings), request.paid);
}

}  // namespace

std::optional<RateTableState> KindRateTableState(const InterestKindEntry& kind, RateTables tables,
                                                 DayNumber lastInterestDay)
{
    // A typed rate has no table, so there is no table state to report.
    if (kind.rateSource == RateSource::TypedRate)
        return std::nullopt;
    RateTableState state;
    state.newestRow = NewestRateDate(KindRateTable(kind, tables));
    state.lastInterestDay = lastInterestDay;
    return state;
}

std::optional<QString> CheckSingleAmount(const SingleAmountRequest& request, RateTables tables,
                                         const RegionalSettings& regional)
{
    // Tested before the lookup, so "no kind chosen" gets its own refusal rather than the
    // unexpected-kind one.
    if (request.kind == kNoKind)
        return QStringLiteral("Wybierz rodzaj odsetek");
    const InterestKindEntry* kind = FindInterestKind(request.kind);
    if (!kind)
        return QStringLiteral("Niespodziewany rodzaj odsetek");
    // A typed rate applies from the due date itself; a table from its oldest row.
    if (kind->rateSource == RateSource::TableFile && request.dueDate < OldestRateDate(KindRateTable(*kind, tables)))
        return QString::fromUtf8(
            "Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek "
            "odsetkowych");
    // Interest runs from the day after the due date, so that is the first day checked.
    if (auto refusal = RefuseInterestBeginning(*kind, request.dueDate + 1))
        return refusal;
    // A payment on the due date itself is refused: at least one day of interest is needed.
    if (request.paymentDate <= request.dueDate)
        return QString::fromUtf8("Data zapłaty musi być większa od terminu płatności");
    // Written as !(x > 0) so that a NaN amount is refused as well as zero and negatives.
    if (!(request.amount > 0))
        return QString::fromUtf8("Kwota musi być większa od zera !");
    if (request.amount > kMaxSingleAmount)
        return QStringLiteral("Kwota nie może przekraczać %1 zł").arg(FormatMoney(kMaxSingleAmount, regional));
    // The euro rate is checked only when the kind offers the compensation and the request asks for
    // it; otherwise its value is ignored.
    if (kind->recoveryCompensation && request.compensation) {
        if (!(request.euroRate > 0))
            return QString::fromUtf8("Kurs średni EUR musi być większy od zera");
        // Beyond these the złoty of the compensation are no real figure (and a
        // rate of 10^14 overflowed the product in ten-thousandths).
        if (request.euroRate < kMinEuroRate || request.euroRate > kMaxEuroRate)
            return QString::fromUtf8("Kurs średni EUR musi leżeć między 0,0001 a 1000 zł");
    }
    return std::nullopt;
}

double SingleAmountDebt(const SingleAmountRequest& request, RateTables tables, const AppSettings& settings)
{
    // The compensation is not part of this debt, only the amount and F.
    return request.amount
        + InterestOnTheWholeAmount(request, RequestRates(request, tables, settings).chain, settings);
}

std::optional<QString> RefusePaidAmount(const SingleAmountRequest& request, RateTables tables,
                                        const AppSettings& settings, const RegionalSettings& regional)
{
    if (!request.partial)
        return std::nullopt;
    if (!(request.paid > 0))
        return QString::fromUtf8("Kwota wpłaty musi być większa od zera");
    // Compared in grosze, as the figures are shown.
    const double debt = SingleAmountDebt(request, tables, settings);
    // Both figures are rounded to whole grosze before comparing: with a debt of 100,004 zł, a
    // payment of 100,00 gives 10000 against 10000 and passes, while 100,01 gives 10001 and is
    // refused.
    if (std::llround(request.paid * 100) > std::llround(debt * 100))
        return QString::fromUtf8("Kwota wpłaty nie może być większa niż zaległość z odsetkami (%1 zł)")
            .arg(FormatMoney(debt, regional));
    return std::nullopt;
}

std::optional<PartialPayment> SingleAmountPartialPayment(const SingleAmountRequest& request, RateTables tables,
                                                        const AppSettings& settings)
{
    return PartialPaymentOver(request, RequestRates(request, tables, settings).chain, settings);
}

CalculationResult CalculateSingleAmount(const SingleAmountRequest& request, RateTables tables,
                                        const AppSettings& settings,
                                        const RegionalSettings& regional)
{
    CalculationResult result;
    // On a refusal the result carries only that text; nothing else is computed.
    result.refusal = CheckSingleAmount(request, tables, regional);
    if (result.refusal)
        return result;
    // CheckSingleAmount has found the kind by now, so the lookup is not null here.
    const InterestKindEntry& kind = *FindInterestKind(request.kind);
    const KindRates rates = RequestRates(request, tables, settings);
    const std::vector<MaximumExcess>& excess = rates.excess;
    std::optional<RecoveryCompensation> compensation;
    // The compensation is worked out from the full amount and the due date, whether or not the
    // payment is split.
    if (kind.recoveryCompensation && request.compensation)
        compensation = ComputeRecoveryCompensation(request.amount, request.dueDate, request.euroRate);

    const std::optional<PartialPayment> split = PartialPaymentOver(request, rates.chain, settings);
    // With a split, its principal part (grosze to złoty) replaces the amount as the base the
    // periods and totals are computed on.
    result.principal = split ? static_cast<double>(split->principal) / 100.0 : request.amount;
    SetResultPeriods(result, rates.chain.periods(result.principal, request.dueDate, request.paymentDate),
                     InterestFormat::Grouped, settings);
    // The compensation's złoty go in as addedToPay, so the amount to pay includes them whatever
    // DoZaplaty says.
    result.totals = TotalsOverPeriods(result, request.kind, result.principal, request.paymentDate, settings, regional,
                                      compensation ? compensation->zloty : 0);
    if (split) {
        // The interest paid is the payment less its principal part, to the
        // grosz, not the rows' sum, which may differ by a grosz from it.
        const double interestPaid = static_cast<double>(split->interest) / 100.0;
        // With DoZaplaty on, the whole payment is to pay, otherwise only its interest part: a
        // payment of 1000,00 zł with 120,00 zł of interest shows 1000,00 or 120,00, before the
        // compensation is added.
        const double toPay = settings.DoZaplaty ? static_cast<double>(split->paid) / 100.0 : interestPaid;
        const double toPayAll = toPay + (compensation ? compensation->zloty : 0);
        result.totals.interest = FormatMoney(interestPaid, regional);
        result.totals.toPay = FormatMoney(toPayAll, regional);
        result.totals.interestGrosze = split->interest;
        // GroszeAsShown rounds the figure as its text is rounded, so the number and the text
        // agree.
        result.totals.toPayGrosze = GroszeAsShown(toPayAll);
        result.totals.partialPayment = PartialPaymentLine(*split, regional);
    }
    // The notes and stretches come from the rates whether or not the payment is split.
    result.totals.maximumNotes = MaximumExcessNotes(excess, regional);
    result.totals.maximumStretches = excess;
    result.totals.compensationFigures = compensation;
    if (compensation)
        result.totals.compensation = RecoveryCompensationLine(*compensation, regional);
    // The payment date is the last interest day the table state is given.
    result.totals.rateTable = KindRateTableState(kind, tables, request.paymentDate);
    return result;
}
