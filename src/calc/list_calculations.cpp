#include "calc/list_calculations.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <functional>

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

// A running sum or balance compared with 0 as the user sees it, in whole grosze:
// a binary remainder below half a grosz left by adding amounts counts as 0.
bool AboveZero(double amount)
{
    return std::round(amount * 100) > 0;
}

double EntrySum(const TextGrid& entries, const RegionalSettings& regional)
{
    double sum = 0;
    for (int row = 1; row < entries.rowCount(); ++row)
        sum += ReadStoredNumber(entries.cell(row, 1), regional);
    return sum;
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

// The rate changes of a table kept newest first, oldest first.
class TableRates {
public:
    TableRates(const RateTable& table, const RegionalSettings& regional, int currentYear)
        : m_table(table), m_regional(regional), m_currentYear(currentYear), m_row(table.rowCount() - 1)
    {
        arrive();
    }
    bool more() const { return m_row >= 1; }
    DayNumber day() const { return m_day; }
    double value() const { return RateFraction(ReadStoredNumber(m_table.cell(m_row, 1), m_regional)); }
    void next()
    {
        --m_row;
        arrive();
    }

private:
    void arrive()
    {
        if (more())
            m_day = ParseTableDate(m_table.cell(m_row, 0), m_currentYear);
    }
    const RateTable& m_table;
    const RegionalSettings& m_regional;
    int m_currentYear;
    int m_row;
    DayNumber m_day = 0;
};

// The entries of a list grid kept newest first, oldest first: each starts on the
// day after its date and changes the running sum by sign × its amount.
class GridEntries {
public:
    GridEntries(const TextGrid& entries, int sign, const RegionalSettings& regional, int currentYear)
        : m_entries(entries), m_sign(sign), m_regional(regional), m_currentYear(currentYear),
          m_row(entries.rowCount() - 1)
    {
        arrive();
    }
    bool more() const { return m_row >= 1; }
    DayNumber day() const { return m_day; }
    double value() const { return m_sign * ReadStoredNumber(m_entries.cell(m_row, 1), m_regional); }
    void next()
    {
        --m_row;
        arrive();
    }

private:
    void arrive()
    {
        if (more())
            m_day = ParseTableDate(m_entries.cell(m_row, 0), m_currentYear) + 1;
    }
    const TextGrid& m_entries;
    int m_sign;
    const RegionalSettings& m_regional;
    int m_currentYear;
    int m_row;
    DayNumber m_day = 0;
};

// Compact installments kept newest first, oldest first.
class RecordEntries {
public:
    explicit RecordEntries(const std::vector<EntryRecord>& entries) : m_entries(entries), m_left(entries.size()) {}
    bool more() const { return m_left > 0; }
    DayNumber day() const { return m_entries[m_left - 1].date + 1; }
    double value() const { return m_entries[m_left - 1].amount; }
    void next() { --m_left; }

private:
    const std::vector<EntryRecord>& m_entries;
    size_t m_left;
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

std::optional<QString> CheckInstallmentInputs(InterestKind kind, DayNumber paymentDate, RateTables tables,
                                              const std::function<std::optional<DayNumber>()>& oldestEntry)
{
    if (auto refusal = CheckListKind(kind))
        return refusal;
    const RateTable& table = ListTable(kind, tables);
    const DayNumber oldestRate = OldestRateDate(table);
    if (paymentDate < oldestRate)
        return QString::fromUtf8("Data zapłaty nie może być mniejszy niż termin płatności");
    // An installment older than the table would bear interest at no rate.
    const std::optional<DayNumber> oldest = oldestEntry();
    if (oldest && *oldest < oldestRate)
        return QString::fromUtf8(
            "Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek odsetkowych");
    return std::nullopt;
}

}  // namespace

std::vector<RatePeriod> MergeListPeriods(const RateTable& table, const TextGrid& entries, int sign,
                                         std::optional<OpeningChange> opening,
                                         const RegionalSettings& regional)
{
    const int currentYear = QDate::currentDate().year();
    TableRates rates(table, regional, currentYear);
    GridEntries walk(entries, sign, regional, currentYear);
    return MergeChanges(rates, walk, opening,
                        ExpectedRecords(table, static_cast<size_t>(std::max(0, entries.rowCount() - 1))));
}

std::optional<QString> CheckInstallmentInterest(InterestKind kind, DayNumber paymentDate,
                                                const TextGrid& entries, RateTables tables,
                                                const RegionalSettings&)
{
    // A date that does not read is left to the calculation, which stops on it.
    return CheckInstallmentInputs(kind, paymentDate, tables, [&]() -> std::optional<DayNumber> {
        if (entries.rowCount() <= 1)
            return std::nullopt;
        try {
            return ParseTableDate(entries.cell(entries.rowCount() - 1, 0));
        } catch (const TamblorError&) {
            return std::nullopt;
        }
    });
}

CalculationResult InstallmentInterest(InterestKind kind, DayNumber paymentDate, const TextGrid& entries,
                                      RateTables tables, const AppSettings& settings,
                                      const RegionalSettings& regional)
{
    CalculationResult result;
    result.refusal = CheckInstallmentInterest(kind, paymentDate, entries, tables, regional);
    if (result.refusal)
        return result;

    std::vector<RatePeriod> records =
        MergeListPeriods(ListTable(kind, tables), entries, +1, std::nullopt, regional);
    KeepInstallmentPeriods(records, paymentDate);

    ResultRowMaker makeRow(settings.PoPrzecinku, InterestFormat::Fixed, regional);
    result.rows.rows().reserve(records.size() + 1);
    for (const RatePeriod& record : records)
        AppendResultRow(result.rows, makeRow(record));
    result.principal = EntrySum(entries, regional);
    result.totals = ComputeResultTotals(result.rows, kind,
                                        result.principal, settings, regional);
    return result;
}

InstallmentPeriods InstallmentInterest(InterestKind kind, DayNumber paymentDate, const std::vector<EntryRecord>& entries,
                                       RateTables tables, const AppSettings& settings,
                                       const RegionalSettings& regional)
{
    InstallmentPeriods result;
    result.refusal = CheckInstallmentInputs(kind, paymentDate, tables, [&]() -> std::optional<DayNumber> {
        if (entries.empty())
            return std::nullopt;
        return entries.back().date;
    });
    if (result.refusal)
        return result;

    const int currentYear = QDate::currentDate().year();
    const RateTable& table = ListTable(kind, tables);
    TableRates rates(table, regional, currentYear);
    RecordEntries walk(entries);
    result.periods = MergeChanges(rates, walk, std::nullopt, ExpectedRecords(table, entries.size()));
    KeepInstallmentPeriods(result.periods, paymentDate);

    // The totals read each row's texts back: the interest text "%.2f" of g grosze
    // reads back as g / 100, the day count as itself.
    double interestSum = 0;
    double daysSum = 0;
    result.interest.reserve(result.periods.size());
    for (const RatePeriod& period : result.periods) {
        const std::int64_t grosze = PeriodInterest(period);
        result.interest.push_back(grosze);
        interestSum += grosze / 100.0;
        daysSum += period.days();
    }
    for (const EntryRecord& entry : entries)
        result.principal += entry.amount;
    result.totals = TotalsFromSums(interestSum, daysSum, kind, result.principal,
                                   settings, regional);
    return result;
}

std::optional<QString> CheckAdvanceDebt(double debt, const TextGrid& entries,
                                        const RegionalSettings& regional)
{
    if (!(debt > 0))
        return QString::fromUtf8("Kwota zaległości musi być większa od zera");
    const double sum = EntrySum(entries, regional);
    if (std::fabs(sum - debt) > 0.009)
        return QString::fromUtf8("Suma zaliczek różna od zaległości ") +
               FormatFloat(QStringLiteral("(#,##0.0000) !"), debt - sum, regional);
    return std::nullopt;
}

std::optional<QString> CheckAdvanceInterest(InterestKind kind, DayNumber dueDate, double debt,
                                            const TextGrid& entries, RateTables tables,
                                            const RegionalSettings& regional)
{
    if (auto refusal = CheckAdvanceDebt(debt, entries, regional))
        return refusal;
    if (auto refusal = CheckListKind(kind))
        return refusal;
    if (dueDate < OldestRateDate(ListTable(kind, tables)))
        return QStringLiteral("Zbyt wczesny termin płatności");
    return std::nullopt;
}

CalculationResult AdvanceInterest(InterestKind kind, DayNumber dueDate, double debt, const TextGrid& entries,
                                  RateTables tables, const AppSettings& settings,
                                  const RegionalSettings& regional)
{
    CalculationResult result;
    result.refusal = CheckAdvanceInterest(kind, dueDate, debt, entries, tables, regional);
    if (result.refusal)
        return result;

    // The debt enters on the day after the due date; each advance lowers the
    // balance from the day after its payment.
    std::vector<RatePeriod> records = MergeListPeriods(ListTable(kind, tables), entries, -1,
                                                       OpeningChange{dueDate + 1, debt}, regional);
    const size_t first = FirstAboveZero(records);
    SetEnds(records, first, dueDate);

    ResultRowMaker makeRow(settings.PoPrzecinku, InterestFormat::Fixed, regional);
    result.rows.rows().reserve(records.size() - first + 1);
    for (size_t i = first; i < records.size(); ++i) {
        const RatePeriod& record = records[i];
        if (!AboveZero(record.amount))
            break;
        // Only the last record can end before it begins, as it is closed on the
        // due date. It is still above 0 only when the debt has parts of a grosz
        // that the advances leave over; with no end day of its own it gets no row.
        if (record.days() < 0)
            continue;
        AppendResultRow(result.rows, makeRow(record));
    }
    result.principal = EntrySum(entries, regional);
    result.totals = ComputeResultTotals(result.rows, kind,
                                        result.principal, settings, regional);
    return result;
}
