/*
 * Turns NBP reference and lombard rate changes into proposed rows for the rate tables that follow
 * them by law. NbpRuleOfFile maps a table file to its formula. ProposeRates reads the table's
 * readable rows and asks a Formula for the days, on or after the newest row, where the result may
 * change. It evaluates the formula on each of those days and keeps a row only where it is new or
 * disagrees with the table. Rates are rounded and compared in whole hundredths throughout, so
 * binary noise never makes two equal rates differ.
 */
#include "rates/nbp_derivation.h"

#include <QtMath>
#include <algorithm>
#include <optional>
#include <set>

#include "base/edit_number.h"
#include "base/errors.h"
#include "base/number_format.h"

const NbpTableRule* NbpRuleOfFile(const QString& fileName)
{
    // File names match regardless of case, so "ST_POD.TXT" finds the tax rule.
    for (const NbpTableRule& rule : kNbpTableRules)
        if (fileName.compare(QString::fromUtf8(rule.fileName), Qt::CaseInsensitive) == 0)
            return &rule;
    return nullptr;
}

namespace {

// Where each formula begins to hold: the law that sets it took effect then.
const DayNumber kTaxPlainFrom = DayFromYmd(1998, 1, 1);
const DayNumber kTaxPlusTwoFrom = DayFromYmd(2010, 11, 9);
const DayNumber kReferenceRatesFrom = DayFromYmd(2016, 1, 1);
const DayNumber kCommercialPlusTenFrom = DayFromYmd(2020, 1, 1);

constexpr double kTaxFloor = 8;
constexpr double kStatutoryMargin = 5.5;

double ToHundredths(double percent)
{
    return qRound64(percent * 100) / 100.0;
}

// Compares whole hundredths, so 9.75 and 9.7500000001 count as the same rate.
bool SameRate(double a, double b)
{
    return qRound64(a * 100) == qRound64(b * 100);
}

// The rate one formula gives on one day, with the formula written out.
struct Derived {
    double percent;
    QString formula;
    // The day the NBP input rate took effect, not the day asked for.
    DayNumber nbpDate;
};

class Formula {
public:
    Formula(NbpFormula kind, const NbpRates& nbp, const RegionalSettings& regional)
        : m_kind(kind), m_nbp(nbp), m_regional(regional) {}

    // The days on which the formula's result may change, from `from` up to `today`
    // for the half-years.
    std::set<DayNumber> changeDays(DayNumber from, DayNumber today) const
    {
        std::set<DayNumber> days;
        auto addChanges = [&](NbpRate rate, DayNumber startsAt) {
            // The law's start day is itself a change day, because the formula begins to hold there
            // even when the NBP rate in force is older.
            days.insert(startsAt);
            for (const auto& change : m_nbp.changes(rate))
                if (change.first >= startsAt)
                    days.insert(change.first);
        };
        switch (m_kind) {
        case NbpFormula::TaxArrears:
            addChanges(NbpRate::Lombard, kTaxPlainFrom);
            // On this day the tax formula gains its +2 and its floor without any lombard change,
            // so the day is added by hand.
            days.insert(kTaxPlusTwoFrom);
            break;
        case NbpFormula::StatutoryDelay:
            addChanges(NbpRate::Reference, kReferenceRatesFrom);
            break;
        case NbpFormula::CommercialHalfYear: {
            // The loop starts at the half-year that holds the later of `from` and the first
            // reference-rate day. A `from` in mid-September starts at 1 July of that year, which
            // the erase below then drops as lying before `from`.
            const QDate first = ToQDate(std::max(from, kReferenceRatesFrom));
            for (QDate half(first.year(), first.month() <= 6 ? 1 : 7, 1); FromQDate(half) <= today;
                 half = half.addMonths(6))
                days.insert(FromQDate(half));
            break;
        }
        }
        // Drops every day before `from`. A change on `from` itself stays, so the table's newest
        // day is checked again.
        days.erase(days.begin(), days.lower_bound(from));
        return days;
    }

    std::optional<Derived> on(DayNumber day) const
    {
        switch (m_kind) {
        case NbpFormula::TaxArrears: {
            const auto lombard = m_nbp.inForce(NbpRate::Lombard, day);
            // With no lombard rate in force on the day, or on a day before the law, the formula
            // gives nothing.
            if (!lombard || day < kTaxPlainFrom)
                return std::nullopt;
            const QString input = number(lombard->percent) + QStringLiteral(" (lombardowa)");
            if (day < kTaxPlusTwoFrom) {
                // Before kTaxPlusTwoFrom the rate is just doubled: a lombard rate of 4,25 gives
                // 8,5.
                const double percent = ToHundredths(2 * lombard->percent);
                return Derived{percent, QStringLiteral("2 × %1 = %2").arg(input, number(percent)), lombard->since};
            }
            const double plain = ToHundredths(2 * lombard->percent + 2);
            QString formula = QStringLiteral("2 × %1 + 2 = %2").arg(input, number(plain));
            // From then on a lombard rate of 2,5 gives 2 × 2,5 + 2 = 7, which is raised to the
            // floor of 8, and the formula text says so.
            if (plain < kTaxFloor)
                formula += QStringLiteral(", nie mniej niż %1").arg(number(kTaxFloor));
            return Derived{std::max(plain, kTaxFloor), formula, lombard->since};
        }
        case NbpFormula::StatutoryDelay: {
            const auto reference = m_nbp.inForce(NbpRate::Reference, day);
            if (!reference || day < kReferenceRatesFrom)
                return std::nullopt;
            return plus(*reference, kStatutoryMargin);
        }
        case NbpFormula::CommercialHalfYear: {
            const auto reference = m_nbp.inForce(NbpRate::Reference, day);
            if (!reference || day < kReferenceRatesFrom)
                return std::nullopt;
            // The margin is 8 before kCommercialPlusTenFrom and 10 from then on. Because this is
            // called on the half-year's first day, that day's reference rate holds for the whole
            // half-year: 3,75 gives 13,75.
            return plus(*reference, day < kCommercialPlusTenFrom ? 8 : 10);
        }
        }
        return std::nullopt;
    }

private:
    Derived plus(const NbpRates::InForce& reference, double margin) const
    {
        const double percent = ToHundredths(reference.percent + margin);
        return {percent,
                QStringLiteral("%1 (referencyjna) + %2 = %3")
                    .arg(number(reference.percent), number(margin), number(percent)),
                reference.since};
    }

    QString number(double value) const
    {
        // An empty text from EditNumberText shows as "0", so a formula never has a gap.
        const QString text = EditNumberText(value, 2, m_regional);
        return text.isEmpty() ? QStringLiteral("0") : text;
    }

    NbpFormula m_kind;
    // Held by reference: the NbpRates and RegionalSettings must outlive the Formula, which in
    // ProposeRates lives only for the call.
    const NbpRates& m_nbp;
    const RegionalSettings& m_regional;
};

struct TableRow {
    DayNumber day;
    double percent;
    QString text;
};

// The table's rows that read, oldest first; a damaged row takes no part.
std::vector<TableRow> ReadableRows(const RateTable& table)
{
    std::vector<TableRow> rows;
    // Reading starts at row 1, so row 0 never takes part.
    for (int row = 1; row < table.rowCount(); ++row) {
        const RateRow& rate = table.row(row);
        if (rate.dateReads() && rate.rateReads())
            rows.push_back({rate.validFrom(), rate.percent(), rate.rateText()});
    }
    // stable_sort keeps rows of one day in table order, so sameDay.front() in ProposeRates is that
    // day's first row in the table.
    std::stable_sort(rows.begin(), rows.end(), [](const TableRow& a, const TableRow& b) { return a.day < b.day; });
    return rows;
}

}  // namespace

std::vector<ProposedRate> ProposeRates(NbpFormula kind, const QString& tableFile, const RateTable& table,
                                       const NbpRates& nbp, DayNumber today, const RegionalSettings& regional)
{
    const std::vector<TableRow> rows = ReadableRows(table);
    // The newest readable row sets the start. An empty or wholly unreadable table starts from
    // kZeroDate.
    const DayNumber from = rows.empty() ? kZeroDate : rows.back().day;
    const Formula formula(kind, nbp, regional);

    std::vector<ProposedRate> proposals;
    std::optional<double> proposedInForce;   // the newest proposal that is not a conflict
    for (DayNumber day : formula.changeDays(from, today)) {
        const auto derived = formula.on(day);
        if (!derived)
            continue;
        ProposedRate row;
        row.tableFile = tableFile;
        row.validFrom = day;
        row.percent = derived->percent;
        row.rateText = EditNumberText(derived->percent, 2, regional);
        row.formula = derived->formula;
        row.nbpDate = derived->nbpDate;

        std::vector<const TableRow*> sameDay;
        const TableRow* before = nullptr;
        // Rows are sorted, so the last row earlier than the day is the table's rate in force on
        // the day before.
        for (const TableRow& existing : rows) {
            if (existing.day == day)
                sameDay.push_back(&existing);
            else if (existing.day < day)
                before = &existing;
        }
        // A day the table already has is never proposed as new. If any row of that day has the
        // same rate the day is skipped; otherwise it is shown as a conflict with the first row's
        // text. A conflict does not change proposedInForce.
        if (!sameDay.empty()) {
            const bool agrees = std::any_of(sameDay.begin(), sameDay.end(),
                                            [&](const TableRow* r) { return SameRate(r->percent, row.percent); });
            if (!agrees) {
                row.conflict = true;
                row.existingRate = sameDay.front()->text;
                proposals.push_back(row);
            }
            continue;
        }
        // The rate in force the day before is the newest accepted proposal, else the table's. When
        // the reference rate stays the same across two half-years, the second half-year gives the
        // same rate and is skipped.
        const std::optional<double> dayBefore =
            proposedInForce ? proposedInForce : (before ? std::optional<double>(before->percent) : std::nullopt);
        if (dayBefore && SameRate(*dayBefore, row.percent))
            continue;
        proposedInForce = row.percent;
        proposals.push_back(row);
    }
    return proposals;
}
