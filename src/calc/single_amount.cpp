#include "calc/single_amount.h"

#include "base/errors.h"
#include "base/number_format.h"
#include "calc/maximum_interest.h"
#include "calc/recovery_compensation.h"

namespace {

template <typename Table>
Table& Required(Table* table)
{
    if (!table)
        throw TamblorError(QStringLiteral("Brak tabeli stawek dla wybranego rodzaju odsetek"));
    return *table;
}

// The contractual table holds one row: the due date and the typed rate in "%.2f",
// so the rate takes part rounded to two decimals.
void RefillContractualTable(RateTable& table, DayNumber due, double rate,
                            const RegionalSettings& regional)
{
    if (table.columnCount() < 2)
        table.setColumnCount(2);
    table.setRowCount(2);
    table.setCell(1, 0, FormatTableDate(due));
    table.setCell(1, 1, FormatFixed(rate, 2, regional));
}

}  // namespace

const RateTable& KindRateTable(const InterestKindEntry& kind, RateTables tables)
{
    if (kind.rateSource == RateSource::TypedRate)
        return Required(tables.typed);
    return Required(tables.file(kind.table));
}

std::optional<RateTableState> KindRateTableState(const InterestKindEntry& kind, RateTables tables,
                                                 DayNumber lastInterestDay)
{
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
    if (request.kind == kNoKind)
        return QStringLiteral("Wybierz rodzaj odsetek");
    const InterestKindEntry* kind = FindInterestKind(request.kind);
    if (!kind)
        return QStringLiteral("Niespodziewany rodzaj odsetek");
    if (kind->rateSource == RateSource::TypedRate)
        RefillContractualTable(Required(tables.typed), request.dueDate, request.contractualRate, regional);
    const RateTable& table = KindRateTable(*kind, tables);
    if (request.dueDate < OldestRateDate(table))
        return QString::fromUtf8(
            "Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek "
            "odsetkowych");
    if (auto refusal = RefuseInterestBeginning(*kind, request.dueDate + 1))
        return refusal;
    if (request.paymentDate <= request.dueDate)
        return QString::fromUtf8("Data zapłaty musi być większa od terminu płatności");
    if (!(request.amount > 0))
        return QString::fromUtf8("Kwota musi być większa od zera !");
    if (kind->recoveryCompensation && request.compensation && !(request.euroRate > 0))
        return QString::fromUtf8("Kurs średni EUR musi być większy od zera");
    return std::nullopt;
}

double SingleAmountPrincipal(const SingleAmountRequest& request, RateTables tables,
                             const AppSettings& settings, const RegionalSettings& regional)
{
    if (!request.partial)
        return request.amount;
    const InterestKindEntry& kind = *FindInterestKind(request.kind);
    double interest = InterestOverRange(request.amount, KindRateTable(kind, tables), request.dueDate,
                                        request.paymentDate, regional, kind.rateFactor);
    interest = RoundTotalInterest(request.kind, interest, request.paymentDate, settings);
    // The payment splits in proportion into principal and the interest on it.
    return static_cast<double>(static_cast<long double>(request.paid) * request.amount /
                               (static_cast<long double>(request.amount) + interest));
}

CalculationResult CalculateSingleAmount(const SingleAmountRequest& request, RateTables tables,
                                        const AppSettings& settings,
                                        const RegionalSettings& regional)
{
    CalculationResult result;
    result.refusal = CheckSingleAmount(request, tables, regional);
    if (result.refusal)
        return result;
    const InterestKindEntry& kind = *FindInterestKind(request.kind);
    std::vector<MaximumExcess> excess;
    if (kind.boundedByMaximum && tables.file(kind.table)) {
        RateTable& typed = Required(tables.typed);
        excess = ExcessOverMaximum(RatePercent(typed, 1, regional), *tables.file(kind.table), request.dueDate + 1,
                                   request.paymentDate, regional);
        if (settings.OgraniczUmowne)
            CapContractualTable(typed, excess, regional);
    }
    std::optional<RecoveryCompensation> compensation;
    if (kind.recoveryCompensation && request.compensation)
        compensation = ComputeRecoveryCompensation(request.amount, request.dueDate, request.euroRate);

    result.principal = SingleAmountPrincipal(request, tables, settings, regional);
    ResultRowMaker makeRow(settings.PoPrzecinku, InterestFormat::Grouped, regional);
    result.periods = BuildRatePeriods(KindRateTable(kind, tables), result.principal, request.dueDate,
                                      request.paymentDate, regional, kind.rateFactor);
    for (const RatePeriod& period : result.periods) {
        AppendResultRow(result.rows, makeRow(period));
        result.periodInterest.push_back(PeriodInterest(period));
    }
    result.totals = ComputeResultTotals(result.rows, request.kind, result.principal, request.paymentDate, settings,
                                        regional, compensation ? compensation->zloty : 0);
    result.totals.maximumNotes = MaximumExcessNotes(excess, regional);
    result.totals.maximumStretches = excess;
    result.totals.compensationFigures = compensation;
    if (compensation)
        result.totals.compensation = RecoveryCompensationLine(*compensation, regional);
    result.totals.rateTable = KindRateTableState(kind, tables, request.paymentDate);
    return result;
}
