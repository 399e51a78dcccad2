#include "calc/engine.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/number_format.h"

namespace {

// One link of the chain of rate changes that BuildRatePeriods walks.
struct RateChange {
    DayNumber start;
    double rate;
};

constexpr int kResultColumnWidths[6] = {81, 85, 107, 88, 80, 104};

}  // namespace

double RateFraction(double percent)
{
    return static_cast<double>(static_cast<long double>(percent) * 0.01L);
}

double ScaledRateFraction(double percent, double factor)
{
    return RateFraction(percent * factor);
}

std::vector<RatePeriod> BuildRatePeriods(const RateTable& table, double amount, DayNumber due,
                                         DayNumber payment, const RegionalSettings& regional, double rateFactor)
{
    const int currentYear = QDate::currentDate().year();

    // The table's changes oldest first, then a closing change on the day after payment.
    std::vector<RateChange> chain;
    chain.reserve(static_cast<size_t>(std::max(0, table.rowCount() - 1)) + 1);
    for (int row = table.rowCount() - 1; row >= 1; --row)
        chain.push_back({ParseTableDate(table.cell(row, 0), currentYear),
                         ScaledRateFraction(ReadStoredNumber(table.cell(row, 1), regional), rateFactor)});
    chain.push_back({payment + 1, 0});

    // The first change in force on due + 1 starts the calculation on that day.
    size_t first = 0;
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        if (chain[i + 1].start > due + 1) {
            chain[i].start = due + 1;
            first = i;
            break;
        }
    }

    // The first change after the payment date closes the calculation on that day.
    size_t last = chain.size() - 1;
    for (size_t i = first + 1; i < chain.size(); ++i) {
        if (chain[i].start > payment) {
            chain[i].start = payment;
            last = i;
            break;
        }
    }

    std::vector<RatePeriod> periods;
    periods.reserve(last - first);
    for (size_t i = first; i < last; ++i) {
        RatePeriod period;
        period.from = chain[i].start;
        period.to = i + 1 == last ? chain[i + 1].start : chain[i + 1].start - 1;
        period.amount = amount;
        period.rate = chain[i].rate;
        periods.push_back(period);
    }
    return periods;
}

std::int64_t PeriodInterest(const RatePeriod& period)
{
    const long double x = static_cast<long double>(period.days()) * period.amount * period.rate *
                              (1.0L / 365) * 100 +
                          0.5;
    // Truncation toward zero; a figure beyond the bound is refused instead of
    // shown wrong. Up to 10^15 grosze (10^13 zł) a figure has at most 15
    // digits, which the double of its złoty and every number text of the
    // program (they round to 15 significant digits) hold exactly.
    constexpr long double kBound = 1e15L + 1;
    if (!(x > -kBound && x < kBound))
        throw TamblorError(QStringLiteral("Odsetki za okres przekraczają zakres obliczeń"));
    return static_cast<std::int64_t>(x);
}

double InterestOverRange(double amount, const RateTable& table, DayNumber from, DayNumber to,
                         const RegionalSettings& regional, double rateFactor)
{
    const DayNumber oldest = OldestRateDate(table);
    if (!(amount > 0))
        return -3;
    if (from < oldest)
        return -1;
    if (to <= from)
        return -2;
    double sum = 0;
    for (const RatePeriod& period : BuildRatePeriods(table, amount, from, to, regional, rateFactor))
        sum += PeriodInterest(period) * 0.01;
    return sum;
}

double RoundTaxInterest(double x, double minimum, TaxRounding rule)
{
    const long double grosze = std::round(static_cast<long double>(x) * 100);
    const double rounded = static_cast<double>(RoundGroszeBy(grosze, rule) / 10) / 10.0;
    if (minimum > 0 && x <= minimum)
        return 0;
    return rounded;
}

QString RateDisplayFormat(int decimals)
{
    // A value read from the settings file is used unchanged, up to more digits
    // than a double holds; a huge one must not build a pattern of its size.
    constexpr int kMostDecimals = 20;
    return QStringLiteral("   ###0.") + QString(std::clamp(decimals, 0, kMostDecimals), QLatin1Char('0')) +
           QStringLiteral(" %");
}

ResultRow MakeResultRow(const RatePeriod& period, int decimals, InterestFormat format,
                        const RegionalSettings& regional)
{
    return ResultRowMaker(decimals, format, regional)(period);
}

ResultRowMaker::ResultRowMaker(int decimals, InterestFormat format, const RegionalSettings& regional)
    : m_ratePattern(RateDisplayFormat(decimals)), m_format(format), m_regional(regional)
{
}

const QString& ResultRowMaker::dateText(DayNumber day)
{
    // A few slots for a short result; once it turns out long, enough for every
    // day of 44 years, so a long list formats each day once.
    constexpr size_t kFewSlots = 1 << 6;
    constexpr size_t kManySlots = 1 << 14;
    if (m_dates.empty())
        m_dates.resize(kFewSlots);
    else if (m_dates.size() < kManySlots && ++m_dateLookups > kManySlots)
        m_dates.assign(kManySlots, DayText{});   // make() holds no text of a slot meanwhile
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
    m_cells[3] = &m_days.get(period.days(), [](QString& text, int days) { text.setNum(days); });
    m_cells[4] = &m_rate.get(period.rate, [&](QString& text, double rate) {
        text = FormatFloat(m_ratePattern, rate * 100, regional);
    });
    m_cells[5] = &m_interest.get(interest, [&](QString& text, std::int64_t grosze) {
        const double inZloty = grosze * 0.01;
        if (m_format == InterestFormat::Grouped)
            text = FormatMoney(inZloty, regional);
        else
            FormatFixedInto(text, inZloty, 2, regional);
    });
}

ResultRow ResultRowMaker::operator()(const RatePeriod& period)
{
    make(period, PeriodInterest(period));
    return ResultRow{text(0), text(1), text(2), text(3), text(4), text(5)};
}

std::optional<TaxRounding> TotalRoundingRule(InterestKind kind, DayNumber lastInterestDay,
                                             const AppSettings& settings)
{
    if (!RoundsAsTaxInterest(kind))
        return std::nullopt;
    return TaxRoundingOn(lastInterestDay, settings.ZaokraglanieOdsetek);
}

double RoundTotalInterest(InterestKind kind, double x, DayNumber lastInterestDay, const AppSettings& settings)
{
    const std::optional<TaxRounding> rule = TotalRoundingRule(kind, lastInterestDay, settings);
    return rule ? RoundTaxInterest(x, settings.Polecony, *rule) : x;
}

ResultTotals ComputeResultTotals(const TextGrid& results, InterestKind kind, double principal,
                                 DayNumber lastInterestDay, const AppSettings& settings,
                                 const RegionalSettings& regional, double addedToPay)
{
    double interest = 0;
    double days = 0;
    for (int row = 1; row < results.rowCount(); ++row) {
        interest += ReadCellNumber(results.cell(row, 5), regional);
        days += ReadCellNumber(results.cell(row, 3), regional);
    }
    return TotalsFromSums(interest, days, kind, principal, lastInterestDay, settings, regional, addedToPay);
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
    totals.toPay = FormatMoney((settings.DoZaplaty ? interest + principal : interest) + addedToPay, regional);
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
