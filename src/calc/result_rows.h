#pragma once
// The rows and totals of a calculation's results: the six texts of a rate
// period's row, the totals under the pages, the results grid.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/app_settings.h"
#include "base/day_number.h"
#include "base/extended_precision.h"
#include "base/regional_settings.h"
#include "base/text_grid.h"
#include "calc/interest_kinds.h"
#include "calc/maximum_interest.h"
#include "calc/rate_table_state.h"
#include "calc/recovery_compensation.h"
#include "calc/tax_rounding.h"
#include "calc/rate_periods.h"

// The six cell texts of a results row: "Od dnia", "Do dnia", "Kwota",
// "Ilość dni", "Stawka", "Odsetki".
using ResultRow = std::array<QString, 6>;

// The three texts under the pages: "Kwota odsetek:", "Ilość dni:", "DO ZAPŁATY:".
// With them, the rule that rounded a tax interest total (none for other kinds),
// which the results page and the report name, the state of the rate table
// used (none at a typed rate), which the report and tamblor-calc name, and
// what else the results page and the report say of the calculation.
struct ResultTotals {
    QString interest = QStringLiteral("0,00");
    QString days = QStringLiteral("0");
    QString toPay = QStringLiteral("0,00");
    std::optional<TaxRounding> taxRounding;
    std::optional<RateTableState> rateTable;   // lastUpdate is filled by whoever shows the totals
    QStringList maximumNotes;   // contractual rate above the maximum interest, one per stretch
    QString compensation;       // the recovery compensation's line; empty without one
    QString partialPayment;     // a partial payment's parts and the debt left; empty for a payment in full

    // The same figures as numbers, for the output other programs read: the
    // three totals as shown (in grosze and days), the compensation and the
    // stretches above the maximum interest behind the texts above.
    qint64 interestGrosze = 0;
    qint64 dayCount = 0;
    qint64 toPayGrosze = 0;
    std::optional<RecoveryCompensation> compensationFigures;
    std::vector<MaximumExcess> maximumStretches;
};

// A złoty figure in whole grosze, rounded as its text on screen is ("#,##0.00",
// "%.2f"), so the number and the text never disagree by a grosz.
qint64 GroszeAsShown(double zloty);

// The interest format of a calculation's rows.
enum class InterestFormat { Grouped /* "#,##0.00" */, Fixed /* "%.2f" */ };

// Tax interest rounded by the rule (RoundGroszeBy): x is taken to whole grosze
// first (it is a sum of whole grosze), so to 10 groszy 0,15 gives 0,20 and
// -1,04 gives -1,00, to full złoty 32,49 gives 32,00. 0 when minimum > 0 and x
// does not exceed it.
double RoundTaxInterest(double x, double minimum, TaxRounding rule = TaxRounding::TenGrosze);

// "   ###0." + decimals × "0" + " %"; no decimals below 0, at most 20.
QString RateDisplayFormat(int decimals);

// The decimals a rate in percent is shown with: at least `leastDecimals` (the
// setting PoPrzecinku), and never fewer than the rate has, up to four: with 1,
// 11,25 shows as "11,25 %", 16,875 as "16,875 %", 13 as "13,0 %".
int RateDecimalsShown(double percent, int leastDecimals);

// The six texts of a period's row: dates in the short date format, amount in
// "%.2f", the day count, rate × 100 in RateDisplayFormat of RateDecimalsShown, and
// PeriodInterest × 0.01 in the calculation's interest format.
ResultRow MakeResultRow(const RatePeriod& period, int decimals, InterestFormat format,
                        const RegionalSettings& regional);

// MakeResultRow for many periods of one calculation, made cheaply: the texts of
// a row are written over the previous row's, dates are kept per day (a long
// list's rows run through the same days again and again), and the rate and
// interest texts are kept while they repeat.
class ResultRowMaker {
public:
    ResultRowMaker(int decimals, InterestFormat format, const RegionalSettings& regional);
    ResultRow operator()(const RatePeriod& period);

    // Makes the six texts of the period's row, whose interest in grosze is
    // known; text(column) reads them until the next call.
    void make(const RatePeriod& period, std::int64_t interest);
    const QString& text(int column) const { return *m_cells[static_cast<size_t>(column)]; }

private:
    template <typename Value>
    struct LastText {
        bool have = false;
        Value value{};
        QString text;
        template <typename Write>
        const QString& get(Value v, Write write)
        {
            if (!have || v != value) {
                value = v;
                write(text, v);
                have = true;
            }
            return text;
        }
    };
    struct DayText {
        DayNumber day = 0;
        bool have = false;
        QString text;
    };
    const QString& dateText(DayNumber day);

    int m_leastRateDecimals;
    InterestFormat m_format;
    const RegionalSettings& m_regional;
    std::vector<DayText> m_dates;   // by day modulo its size, made on first use
    size_t m_dateLookups = 0;
    LastText<double> m_rate;
    LastText<int> m_days;
    LastText<std::int64_t> m_interest;
    QString m_from;
    QString m_amount;
    std::array<const QString*, 6> m_cells{};
};

// The rule that rounds the kind's total interest when its last day of interest
// is `lastInterestDay`: none for a kind whose total is not rounded.
std::optional<TaxRounding> TotalRoundingRule(InterestKind kind, DayNumber lastInterestDay,
                                             const AppSettings& settings);
// The kind's total interest as its entry rounds it (RoundTaxInterest with
// Polecony and the rule of TotalRoundingRule for tax kinds), x itself for the others.
double RoundTotalInterest(InterestKind kind, double x, DayNumber lastInterestDay, const AppSettings& settings);

// The totals under the pages from the sums of the rows' interest (each row's
// whole grosze in złoty, as its text reads back) and of their day counts: the
// interest rounded by RoundTotalInterest, the days, and the amount to pay
// (interest plus principal when DoZaplaty is on, plus `addedToPay` always: the
// recovery compensation).
ResultTotals TotalsFromSums(double interestSum, double daysSum, InterestKind kind, double principal,
                            DayNumber lastInterestDay, const AppSettings& settings,
                            const RegionalSettings& regional, double addedToPay = 0);

// The six column titles of the results grid.
const std::array<QString, 6>& ResultHeaders();

// An empty results grid: the header row with the six column titles.
TextGrid MakeResultsGrid();
void AppendResultRow(TextGrid& results, const ResultRow& row);
// The results grid of periods, each with its interest in grosze beside it: the
// header, then each period's row as ResultRowMaker makes it.
TextGrid PeriodsResultsGrid(const std::vector<RatePeriod>& periods, const std::vector<qint64>& interest,
                            InterestFormat format, int leastRateDecimals, const RegionalSettings& regional);
