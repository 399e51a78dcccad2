/*
 * Formats calculation results into a six-column grid of from day, to day, amount, days, rate and
 * interest, and rounds the tax-interest totals. ResultRowMaker holds reusable cell texts and a
 * date cache, so a long list of periods formats repeated values once. PeriodsResultsGrid drives
 * one maker over periods whose interest is already computed, while operator() computes
 * PeriodInterest itself. TotalsFromSums rounds by the rule of the last interest day, then formats
 * the interest and the sum to pay.
 */
#include "calc/result_rows.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/number_format.h"
#include "base/plain_values.h"

namespace {

constexpr int kResultColumnWidths[6] = {81, 85, 107, 88, 80, 104};

}  // namespace

qint64 GroszeAsShown(double zloty)
{
    RegionalSettings plain;
    plain.decimalSeparator = QLatin1Char('.');
    // Formats to two decimals with a '.' separator and reads that text back, so the grosze match
    // the figure as displayed; a text that does not read gives 0.
    return ReadPlainAmount(FormatFixed(zloty, 2, plain)).value_or(0);
}

double RoundTaxInterest(double x, double minimum, TaxRounding rule)
{
    const long double grosze = std::round(static_cast<long double>(x) * 100);
    const double rounded = static_cast<double>(RoundGroszeBy(grosze, rule) / 10) / 10.0;
    // The minimum is tested on the unrounded x: interest up to the minimum is not charged at all,
    // so 0 is returned instead of the rounded figure.
    if (minimum > 0 && x <= minimum)
        return 0;
    return rounded;
}

QString RateDisplayFormat(int decimals)
{
    // A value read from the settings file is used unchanged, up to more digits
    // than a double holds; a huge one must not build a pattern of its size.
    constexpr int kMostDecimals = 20;
    // The clamp keeps the pattern at 0 to 20 zeros: 2 decimals gives "   ###0.00 %".
    return QStringLiteral("   ###0.") + QString(std::clamp(decimals, 0, kMostDecimals), QLatin1Char('0')) +
           QStringLiteral(" %");
}

int RateDecimalsShown(double percent, int leastDecimals)
{
    constexpr int kMostOwnDecimals = 4;
    // A negative leastDecimals counts as 0, and one above 4 comes back unchanged. Otherwise
    // decimals grow until the scaled percent lies within 1e-6 of a whole number, at most 4: for
    // 16,875 the values 16.875, 168.75 and 1687.5 fail, and 16875 stops it at 3.
    int decimals = std::max(leastDecimals, 0);
    // A rate is read from a text of a few decimals and may be scaled (150 % of
    // 11,25 is 16,875); what is left below 1e-6 is the binary fraction's error.
    while (decimals < kMostOwnDecimals) {
        const long double scaled = static_cast<long double>(percent) * std::pow(10.0L, decimals);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6L * std::pow(10.0L, decimals))
            break;
        ++decimals;
    }
    return decimals;
}

ResultRow MakeResultRow(const RatePeriod& period, int decimals, InterestFormat format,
                        const RegionalSettings& regional)
{
    return ResultRowMaker(decimals, format, regional)(period);
}

ResultRowMaker::ResultRowMaker(int decimals, InterestFormat format, const RegionalSettings& regional)
    : m_leastRateDecimals(decimals), m_format(format), m_regional(regional)
{
}

const QString& ResultRowMaker::dateText(DayNumber day)
{
    // A few slots for a short result; once it turns out long, enough for every
    // day of 44 years, so a long list formats each day once.
    constexpr size_t kFewSlots = 1 << 6;
    constexpr size_t kManySlots = 1 << 14;
    // The cache is a power-of-two table indexed by the day's low bits. It starts at 64 slots and,
    // after more than 16384 lookups, becomes 16384 empty slots, dropping every held text; once
    // grown, the counter no longer moves.
    if (m_dates.empty())
        m_dates.resize(kFewSlots);
    else if (m_dates.size() < kManySlots && ++m_dateLookups > kManySlots)
        m_dates.assign(kManySlots, DayText{});   // make() holds no text of a slot meanwhile
    // A slot holds one day, and another day with the same low bits overwrites it, so a returned
    // reference is good only until the next call.
    DayText& slot = m_dates[static_cast<size_t>(day) & (m_dates.size() - 1)];
    if (!slot.have || slot.day != day) {
        slot.day = day;
        slot.text = FormatShortDate(day, m_regional);
        slot.have = true;
    }
    return slot.text;
}

void ResultRowMaker::make(const RatePeriod& period, std::int64_t interest)
{
    const RegionalSettings& regional = m_regional;
    // The from text is held by a copy of its own: the to date may take its slot.
    m_from = dateText(period.from);
    m_cells[0] = &m_from;
    m_cells[1] = &dateText(period.to);
    FormatFixedInto(m_amount, period.amount, 2, regional);
    m_cells[2] = &m_amount;
    // Each cell points at a text the maker itself holds, so a caller must read them through text()
    // before the next make, as PeriodsResultsGrid does.
    m_cells[3] = &m_days.get(period.days(), [](QString& text, int days) { text.setNum(days); });
    m_cells[4] = &m_rate.get(period.rate, [&](QString& text, double rate) {
        // The period keeps the rate as a fraction; times 100 gives the percent shown, with at
        // least m_leastRateDecimals decimals.
        const double percent = rate * 100;
        text = FormatFloat(RateDisplayFormat(RateDecimalsShown(percent, m_leastRateDecimals)), percent, regional);
    });
    m_cells[5] = &m_interest.get(interest, [&](QString& text, std::int64_t grosze) {
        // The interest arrives in grosze; Grouped formats it with FormatMoney, and any other
        // format uses FormatFixedInto with two decimals.
        const double inZloty = grosze * 0.01;
        if (m_format == InterestFormat::Grouped)
            text = FormatMoney(inZloty, regional);
        else
            FormatFixedInto(text, inZloty, 2, regional);
    });
}

ResultRow ResultRowMaker::operator()(const RatePeriod& period)
{
    // May throw CalculationRangeError from PeriodInterest; the texts are copied into the row, so
    // later calls do not change it.
    make(period, PeriodInterest(period));
    return ResultRow{text(0), text(1), text(2), text(3), text(4), text(5)};
}

std::optional<TaxRounding> TotalRoundingRule(InterestKind kind, DayNumber lastInterestDay,
                                             const AppSettings& settings)
{
    // Only kinds that round as tax interest get a rule, chosen by the last interest day and the
    // ZaokraglanieOdsetek setting.
    if (!RoundsAsTaxInterest(kind))
        return std::nullopt;
    return TaxRoundingOn(lastInterestDay, settings.ZaokraglanieOdsetek);
}

double RoundTotalInterest(InterestKind kind, double x, DayNumber lastInterestDay, const AppSettings& settings)
{
    const std::optional<TaxRounding> rule = TotalRoundingRule(kind, lastInterestDay, settings);
    // Without a rule the sum passes unchanged; with one, settings.Polecony is the minimum up to
    // which RoundTaxInterest gives 0.
    return rule ? RoundTaxInterest(x, settings.Polecony, *rule) : x;
}

ResultTotals TotalsFromSums(double interest, double days, InterestKind kind, double principal,
                            DayNumber lastInterestDay, const AppSettings& settings,
                            const RegionalSettings& regional, double addedToPay)
{
    interest = RoundTotalInterest(kind, interest, lastInterestDay, settings);
    ResultTotals totals;
    totals.taxRounding = TotalRoundingRule(kind, lastInterestDay, settings);
    totals.interest = FormatMoney(interest, regional);
    totals.days = FormatGeneral(days, regional);
    // DoZaplaty adds the principal to the sum to pay, and addedToPay is added in either case; both
    // grosze figures are read back from the rounded values.
    const double toPay = (settings.DoZaplaty ? interest + principal : interest) + addedToPay;
    totals.toPay = FormatMoney(toPay, regional);
    totals.interestGrosze = GroszeAsShown(interest);
    totals.dayCount = static_cast<qint64>(days);
    totals.toPayGrosze = GroszeAsShown(toPay);
    return totals;
}

const std::array<QString, 6>& ResultHeaders()
{
    static const std::array<QString, 6> headers = {
        QStringLiteral("Od dnia"), QStringLiteral("Do dnia"), QStringLiteral("Kwota"),
        QString::fromUtf8("Ilość dni"), QStringLiteral("Stawka"), QStringLiteral("Odsetki"),
    };
    return headers;
}

TextGrid MakeResultsGrid()
{
    // Row 0 holds the headers, and every data row is appended below it.
    TextGrid grid(1, 6);
    const std::array<QString, 6>& headers = ResultHeaders();
    for (int column = 0; column < 6; ++column) {
        grid.setCell(0, column, headers[column]);
        grid.setColumnWidth(column, kResultColumnWidths[column]);
    }
    return grid;
}

void AppendResultRow(TextGrid& results, const ResultRow& row)
{
    results.appendRow();
    const int at = results.rowCount() - 1;
    for (int column = 0; column < static_cast<int>(row.size()); ++column)
        results.setCell(at, column, row[static_cast<size_t>(column)]);
}

TextGrid PeriodsResultsGrid(const std::vector<RatePeriod>& periods, const std::vector<qint64>& interest,
                            InterestFormat format, int leastRateDecimals, const RegionalSettings& regional)
{
    TextGrid grid = MakeResultsGrid();
    std::vector<std::vector<QString>>& rows = grid.rows();
    rows.reserve(periods.size() + 1);
    ResultRowMaker makeRow(leastRateDecimals, format, regional);
    for (size_t i = 0; i < periods.size(); ++i) {
        // interest[i] must hold the grosze of periods[i]; the vector is indexed without a size
        // check.
        makeRow.make(periods[i], interest[i]);
        grid.appendRow();
        const int at = grid.rowCount() - 1;
        for (int column = 0; column < 6; ++column)
            grid.setCell(at, column, makeRow.text(column));
    }
    return grid;
}
