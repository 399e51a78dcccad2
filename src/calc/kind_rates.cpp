/*
 * Resolves the rates a kind's calculation runs on. A kind read from a file table gets that table,
 * scaled by the kind's factor; otherwise the typed rate, rounded to two decimals, is compared with
 * the maximum-interest table when the kind needs one and that table is loaded.
 */
#include "calc/kind_rates.h"

#include "base/errors.h"
#include "base/number_format.h"

const RateTable& KindRateTable(const InterestKindEntry& kind, RateTables tables)
{
    const std::optional<RateTableId> id = KindRatesTable(kind.kind);
    const RateTable* table = id ? tables.file(*id) : nullptr;
    if (!table)
        throw TamblorError(QStringLiteral("Brak tabeli stawek dla wybranego rodzaju odsetek"));
    return *table;
}

KindRates RatesOfCalculation(const InterestKindEntry& kind, double typedRate, DayNumber dueDate,
                             DayNumber lastInterestDay, RateTables tables, const AppSettings& settings)
{
    if (kind.rateSource == RateSource::TableFile)
        return {RateChain(KindRateTable(kind, tables), kind.rateFactor), {}};
    // The rate field shows two decimals, and the rate takes part as shown.
    const double rate = RoundedToDecimals(typedRate, 2);
    std::vector<MaximumExcess> excess;
    const std::optional<TableNeed> maximumTable = TableNeeded(kind.kind, lastInterestDay);
    if (maximumTable && tables.file(maximumTable->table))
        excess = ExcessOverMaximum(rate, *tables.file(maximumTable->table), dueDate + 1, lastInterestDay);
    // The excess is returned either way; only with OgraniczUmowne does it cap the typed rate.
    const std::vector<MaximumExcess> capped = settings.OgraniczUmowne ? excess : std::vector<MaximumExcess>{};
    return {RateChain(CappedTypedRate(dueDate, rate, capped), kind.rateFactor), excess};
}
