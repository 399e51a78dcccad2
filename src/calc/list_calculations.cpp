#include "calc/list_calculations.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/number_format.h"

namespace {

std::optional<QString> CheckListKind(InterestKind kind)
{
    if (kind == kNoKind)
        return QStringLiteral("Wybierz rodzaj odsetek");
    const InterestKindEntry* entry = FindInterestKind(kind);
    if (!entry || !entry->onListPages)
        return QStringLiteral("Niespodziewany rodzaj odsetek");
    return std::nullopt;
}

// The table of a checked kind.
const RateTable& ListTable(InterestKind kind, RateTables tables)
{
    return KindRateTable(*FindInterestKind(kind), tables);
}

double ListRateFactor(InterestKind kind)
{
    return FindInterestKind(kind)->rateFactor;
}

// A running sum or balance compared with 0 as the user sees it, in whole grosze:
// a binary remainder below half a grosz left by adding amounts counts as 0.
bool AboveZero(double amount)
{
    return std::round(amount * 100) > 0;
}

// Each record ends the day before the next one begins; the last one on `lastDay`.
void SetEnds(std::vector<RatePeriod>& records, size_t first, DayNumber lastDay)
{
    if (first >= records.size())
        return;
    for (size_t i = first; i + 1 < records.size(); ++i)
        records[i].to = records[i + 1].from - 1;
    records.back().to = lastDay;
}

// The index of the first record whose running sum lies above 0.
size_t FirstAboveZero(const std::vector<RatePeriod>& records)
{
    size_t first = 0;
    while (first < records.size() && !AboveZero(records[first].amount))
        ++first;
    return first;
}

// The rate changes of a table kept newest first, oldest first, each rate the
// table's percent times the kind's factor.
class TableRates {
public:
    TableRates(const RateTable& table, double factor)
        : m_table(table), m_factor(factor), m_row(table.rowCount() - 1)
    {
        arrive();
    }
    bool more() const { return m_row >= 1; }
    DayNumber day() const { return m_day; }
    double value() const
    {
        return ScaledRateFraction(m_table.row(m_row).percent(), m_factor);
    }
    void next()
    {
        --m_row;
        arrive();
    }

private:
    void arrive()
    {
        if (more())
            m_day = m_table.row(m_row).validFrom();
    }
    const RateTable& m_table;
    double m_factor;
    int m_row;
    DayNumber m_day = 0;
};

// The entries of a list, oldest first: each starts on the day after its date
// and changes the running sum by sign × its amount. A date is asked for when
// the merge arrives at its entry, an amount when the merge takes it.
class EntryWalk {
public:
    EntryWalk(const ListEntries& entries, int sign) : m_entries(entries), m_sign(sign), m_order(WalkOrder(entries)) {}
    bool more() const { return m_next < m_order.size(); }
    DayNumber day() const { return m_entries.date(m_order[m_next]) + 1; }
    double value() const { return m_sign * m_entries.amount(m_order[m_next]); }
    void next() { ++m_next; }

private:
    // Oldest first by day, whatever order the date texts sorted the rows in;
    // with a date that does not read, the rows from the last up, so that the
    // walk stops at that cell.
    static std::vector<size_t> WalkOrder(const ListEntries& entries)
    {
        if (std::optional<std::vector<size_t>> order = entries.oldestFirst())
            return std::move(*order);
        std::vector<size_t> rows(entries.size());
        for (size_t k = 0; k < rows.size(); ++k)
            rows[k] = rows.size() - 1 - k;
        return rows;
    }

    const ListEntries& m_entries;
    int m_sign;
    std::vector<size_t> m_order;
    size_t m_next = 0;
};

size_t ExpectedRecords(const RateTable& table, size_t entries)
{
    return static_cast<size_t>(std::max(0, table.rowCount() - 1)) + entries + 1;
}

// The installment calculation's records: leading records with nothing due yet
// go, and so do records after the payment date; the rest end the day before the
// next begins, the last on the payment date.
void KeepInstallmentPeriods(std::vector<RatePeriod>& records, DayNumber paymentDate)
{
    size_t kept = 0;
    for (size_t i = FirstAboveZero(records); i < records.size(); ++i)
        if (records[i].from <= paymentDate)
            records[kept++] = records[i];
    records.resize(kept);
    SetEnds(records, 0, paymentDate);
}

// The interest of each kept period and the totals over them. A tax total is
// rounded by the rule of `lastInterestDay`; the totals name the state of the
// kind's table. `stillOwed` is the principal that "DO ZAPŁATY" adds to the
// interest (with DoZaplaty on).
void FinishListPeriods(CalculationResult& result, InterestKind kind, DayNumber lastInterestDay, double stillOwed,
                       RateTables tables, const AppSettings& settings, const RegionalSettings& regional)
{
    SetResultPeriods(result, std::move(result.periods), InterestFormat::Fixed, settings);
    result.totals = TotalsOverPeriods(result, kind, stillOwed, lastInterestDay, settings, regional);
    result.totals.rateTable = KindRateTableState(*FindInterestKind(kind), tables, lastInterestDay);
}

}  // namespace

std::vector<RatePeriod> MergeListPeriods(const RateTable& table, const ListEntries& entries, int sign,
                                         std::optional<OpeningChange> opening, double rateFactor)
{
    TableRates rates(table, rateFactor);
    EntryWalk walk(entries, sign);
    return MergeChanges(rates, walk, opening, ExpectedRecords(table, entries.size()));
}

std::optional<QString> CheckInstallmentInterest(InterestKind kind, DayNumber paymentDate,
                                                const ListEntries& entries, RateTables tables)
{
    if (entries.size() == 0)
        return QStringLiteral("Lista rat jest pusta");
    if (auto refusal = CheckListKind(kind))
        return refusal;
    const DayNumber oldestRate = OldestRateDate(ListTable(kind, tables));
    if (paymentDate < oldestRate)
        return QString::fromUtf8("Data zapłaty nie może być mniejszy niż termin płatności");
    // An installment older than the table would bear interest at no rate. A
    // date that does not read is left to the calculation, which stops on it.
    const std::optional<DayNumber> oldest = entries.oldestDate();
    if (oldest && *oldest < oldestRate)
        return QString::fromUtf8(
            "Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek odsetkowych");
    // Interest begins on the day after the oldest installment.
    if (oldest)
        return RefuseInterestBeginning(*FindInterestKind(kind), *oldest + 1);
    return std::nullopt;
}

CalculationResult InstallmentInterest(InterestKind kind, DayNumber paymentDate, const ListEntries& entries,
                                      RateTables tables, const AppSettings& settings,
                                      const RegionalSettings& regional)
{
    CalculationResult result;
    result.refusal = CheckInstallmentInterest(kind, paymentDate, entries, tables);
    if (result.refusal)
        return result;

    result.periods =
        MergeListPeriods(ListTable(kind, tables), entries, +1, std::nullopt, ListRateFactor(kind));
    KeepInstallmentPeriods(result.periods, paymentDate);

    result.principal = entries.sum();
    FinishListPeriods(result, kind, paymentDate, result.principal, tables, settings, regional);
    return result;
}

std::optional<QString> CheckAdvanceDebt(double debt, const ListEntries& entries, const RegionalSettings& regional)
{
    if (entries.size() == 0)
        return QStringLiteral("Lista zaliczek jest pusta");
    if (!(debt > 0))
        return QString::fromUtf8("Kwota zaległości musi być większa od zera");
    const double sum = entries.sum();
    if (std::fabs(sum - debt) > 0.009)
        return QString::fromUtf8("Suma zaliczek różna od zaległości ") +
               FormatFloat(QStringLiteral("(#,##0.0000) !"), debt - sum, regional);
    return std::nullopt;
}

std::optional<QString> CheckAdvanceInterest(InterestKind kind, DayNumber dueDate, double debt,
                                            const ListEntries& entries, RateTables tables,
                                            const RegionalSettings& regional)
{
    if (auto refusal = CheckAdvanceDebt(debt, entries, regional))
        return refusal;
    if (auto refusal = CheckListKind(kind))
        return refusal;
    if (dueDate < OldestRateDate(ListTable(kind, tables)))
        return QStringLiteral("Zbyt wczesny termin płatności");
    return RefuseInterestBeginning(*FindInterestKind(kind), dueDate + 1);
}

CalculationResult AdvanceInterest(InterestKind kind, DayNumber dueDate, double debt, const ListEntries& entries,
                                  RateTables tables, const AppSettings& settings, const RegionalSettings& regional)
{
    CalculationResult result;
    result.refusal = CheckAdvanceInterest(kind, dueDate, debt, entries, tables, regional);
    if (result.refusal)
        return result;

    // The debt enters on the day after the due date; each advance lowers the
    // balance from the day after its payment.
    // The records are kept in place: a long list's periods are not copied.
    std::vector<RatePeriod>& records = result.periods;
    records = MergeListPeriods(ListTable(kind, tables), entries, -1, OpeningChange{dueDate + 1, debt},
                               ListRateFactor(kind));
    const size_t first = FirstAboveZero(records);
    SetEnds(records, first, dueDate);

    size_t kept = 0;
    for (size_t i = first; i < records.size(); ++i) {
        if (!AboveZero(records[i].amount))
            break;
        // Only the last record can end before it begins, as it is closed on the
        // due date. It is still above 0 only when the debt has parts of a grosz
        // that the advances leave over; with no end day of its own it gets no row.
        if (records[i].days() < 0)
            continue;
        records[kept++] = records[i];
    }
    records.resize(kept);
    result.principal = entries.sum();
    // Interest ends with the last row, on the day of the last advance; with no
    // row, nothing bears interest after the due date.
    const DayNumber lastInterestDay = result.periods.empty() ? dueDate : result.periods.back().to;
    // The advances add up to the debt (CheckAdvanceDebt), so the debt is paid:
    // what is left to pay is the interest alone.
    FinishListPeriods(result, kind, lastInterestDay, 0, tables, settings, regional);
    return result;
}
