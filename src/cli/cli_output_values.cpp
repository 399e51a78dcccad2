/*
 * Writes the "values" object of the json result: each period, the totals, the compensation, the
 * maximum-interest stretches, the tax rounding and the rate table's newest day. Amounts and rates
 * are quoted plain decimal strings and dates are yyyy-mm-dd, not display text. A missing optional
 * part becomes null, so the object always has the same keys.
 */
#include "cli/cli_output_values.h"

#include <QStringList>

#include "base/day_number.h"
#include "base/plain_values.h"

namespace {

QString Quoted(const QString& plain)
{
    return QLatin1Char('"') + plain + QLatin1Char('"');
}

QString QuotedDate(DayNumber day)
{
    return Quoted(FormatTableDate(day));
}

QString CompensationValues(const std::optional<RecoveryCompensation>& compensation)
{
    if (!compensation)
        return QStringLiteral("null");
    // The euro rate is typed to at most four decimals, as a rate is.
    return QStringLiteral("{\"eur\": %1, \"eur_rate\": %2, \"rate_day\": %3, \"amount\": %4}")
        .arg(Quoted(PlainAmount(qint64(compensation->euro) * 100)), Quoted(PlainRate(compensation->euroRate)),
             QuotedDate(compensation->rateDay), Quoted(PlainAmount(GroszeAsShown(compensation->zloty))));
}

QString MaximumValues(const std::vector<MaximumExcess>& stretches)
{
    QStringList items;
    for (const MaximumExcess& stretch : stretches)
        items << QStringLiteral("{\"from\": %1, \"to\": %2, \"rate\": %3}")
                     .arg(QuotedDate(stretch.from), QuotedDate(stretch.to), Quoted(PlainRate(stretch.maximum)));
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString RoundingValue(const std::optional<TaxRounding>& rule)
{
    if (!rule)
        return QStringLiteral("null");
    // Full-złoty rounding is written as an amount of 100 grosze, the other rule as 10 grosze.
    return Quoted(PlainAmount(*rule == TaxRounding::FullZloty ? 100 : 10));
}

}  // namespace

void WriteResultValuesJson(const CalculationResult& result, Utf8Writer& out)
{
    const ResultTotals& totals = result.totals;
    out.writeAscii("{\"periods\": [");
    for (size_t i = 0; i < result.periods.size(); ++i) {
        const RatePeriod& period = result.periods[i];
        if (i > 0)
            out.writeAscii(", ");
        // The rate is held as a fraction; the percent it came from has at most four decimals.
        out.write(QStringLiteral("{\"from\": %1, \"to\": %2, \"amount\": %3, \"days\": %4, \"rate\": %5, "
                                 "\"interest\": %6}")
                      .arg(QuotedDate(period.from), QuotedDate(period.to),
                           Quoted(PlainAmount(GroszeAsShown(period.amount))), QString::number(period.days()),
                           Quoted(PlainRate(period.rate * 100)), Quoted(PlainAmount(result.interest[i]))));
    }
    // The day count is a bare JSON number, unlike the quoted amounts beside it.
    out.write(QStringLiteral("], \"totals\": {\"interest\": %1, \"days\": %2, \"to_pay\": %3}")
                  .arg(Quoted(PlainAmount(totals.interestGrosze)), QString::number(totals.dayCount),
                       Quoted(PlainAmount(totals.toPayGrosze))));
    out.write(QStringLiteral(", \"compensation\": %1, \"maximum\": %2, \"rounding\": %3, \"rates_table_day\": %4}")
                  .arg(CompensationValues(totals.compensationFigures), MaximumValues(totals.maximumStretches),
                       RoundingValue(totals.taxRounding),
                       totals.rateTable ? QuotedDate(totals.rateTable->newestRow) : QStringLiteral("null")));
}
