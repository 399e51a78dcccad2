#include "calc/list_calculations.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/number_format.h"

namespace {

std::optional<QString> CheckListKind(int kind)
{
    if (kind == kNoKind)
        return QStringLiteral("Wybierz rodzaj odsetek");
    if (kind != kTaxInterest && kind != kStatutoryInterest)
        return QStringLiteral("Niespodziewany rodzaj odsetek");
    return std::nullopt;
}

// The table of a checked kind: tax or statutory.
const RateTable& ListTable(int kind, RateTables tables)
{
    const RateTable* table = kind == kTaxInterest ? tables.tax : tables.statutory;
    if (!table)
        throw TamblorError(QStringLiteral("Brak tabeli stawek dla wybranego rodzaju odsetek"));
    return *table;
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

// Walks a grid kept newest first from its last row up to row 1, oldest first.
class OldestFirst {
public:
    explicit OldestFirst(const TextGrid& grid) : m_row(grid.rowCount() - 1) {}
    bool more() const { return m_row >= 1; }
    int row() const { return m_row; }
    void next() { --m_row; }

private:
    int m_row;
};

}  // namespace

std::vector<RatePeriod> MergeListPeriods(const RateTable& table, const TextGrid& entries, int sign,
                                         std::optional<OpeningChange> opening,
                                         const RegionalSettings& regional)
{
    const int currentYear = QDate::currentDate().year();
    auto rateDate = [&](int row) { return ParseTableDate(table.cell(row, 0), currentYear); };
    auto rate = [&](int row) { return RateFraction(ReadStoredNumber(table.cell(row, 1), regional)); };
    auto entryStart = [&](int row) { return ParseTableDate(entries.cell(row, 0), currentYear) + 1; };
    auto entryChange = [&](int row) { return sign * ReadStoredNumber(entries.cell(row, 1), regional); };
    auto rateRecord = [](DayNumber from, double rate, double change) {
        RatePeriod record;
        record.from = from;
        record.rate = rate;
        record.amount = change;
        return record;
    };
    auto entryRecord = [](DayNumber from, double change) {
        RatePeriod record;
        record.from = from;
        record.amount = change;
        record.rateSet = false;
        return record;
    };

    std::vector<RatePeriod> records;
    records.reserve(static_cast<size_t>(std::max(0, table.rowCount() - 1)) +
                    static_cast<size_t>(std::max(0, entries.rowCount() - 1)) + 1);

    OldestFirst t(table), e(entries);
    DayNumber d = t.more() ? rateDate(t.row()) : 0;
    DayNumber s = e.more() ? entryStart(e.row()) : 0;
    auto nextRate = [&] {
        t.next();
        if (t.more())
            d = rateDate(t.row());
    };
    auto nextEntry = [&] {
        e.next();
        if (e.more())
            s = entryStart(e.row());
    };
    while (t.more() && e.more()) {
        if (d == s) {
            records.push_back(rateRecord(d, rate(t.row()), entryChange(e.row())));
            nextRate();
            nextEntry();
        } else if (d < s) {
            records.push_back(rateRecord(d, rate(t.row()), 0));
            nextRate();
        } else {
            records.push_back(entryRecord(s, entryChange(e.row())));
            nextEntry();
        }
    }
    for (; t.more(); nextRate())
        records.push_back(rateRecord(d, rate(t.row()), 0));
    for (; e.more(); nextEntry())
        records.push_back(entryRecord(s, entryChange(e.row())));

    if (opening) {
        auto at = std::find_if(records.begin(), records.end(),
                               [&](const RatePeriod& r) { return r.from >= opening->day; });
        if (at != records.end()) {
            if (at->from == opening->day)
                at->amount += opening->amount;
            else
                records.insert(at, entryRecord(opening->day, opening->amount));
        }
    }

    for (size_t i = 1; i < records.size(); ++i) {
        const RatePeriod& before = records[i - 1];
        RatePeriod& record = records[i];
        if (!record.rateSet) {
            record.rate = before.rate;
            record.rateSet = before.rateSet;
        }
        record.amount += before.amount;
    }
    return records;
}

std::optional<QString> CheckInstallmentInterest(int kind, DayNumber paymentDate,
                                                const TextGrid& entries, RateTables tables,
                                                const RegionalSettings&)
{
    if (auto refusal = CheckListKind(kind))
        return refusal;
    const RateTable& table = ListTable(kind, tables);
    const DayNumber oldestRate = OldestRateDate(table);
    if (paymentDate < oldestRate)
        return QString::fromUtf8("Data zapłaty nie może być mniejszy niż termin płatności");
    // An installment older than the table would bear interest at no rate. A date
    // that does not read is left to the calculation, which stops on it.
    if (entries.rowCount() > 1) {
        try {
            if (ParseTableDate(entries.cell(entries.rowCount() - 1, 0)) < oldestRate)
                return QString::fromUtf8(
                    "Termin płatności nie może być mniejszy niż najmniejsza data w tabeli stawek "
                    "odsetkowych");
        } catch (const TamblorError&) {
        }
    }
    return std::nullopt;
}

CalculationResult InstallmentInterest(int kind, DayNumber paymentDate, const TextGrid& entries,
                                      RateTables tables, const AppSettings& settings,
                                      const RegionalSettings& regional)
{
    CalculationResult result;
    result.refusal = CheckInstallmentInterest(kind, paymentDate, entries, tables, regional);
    if (result.refusal)
        return result;

    std::vector<RatePeriod> records =
        MergeListPeriods(ListTable(kind, tables), entries, +1, std::nullopt, regional);
    // Leading records with nothing due yet go; so do records after the payment date.
    size_t kept = 0;
    for (size_t i = FirstAboveZero(records); i < records.size(); ++i)
        if (records[i].from <= paymentDate)
            records[kept++] = records[i];
    records.resize(kept);
    SetEnds(records, 0, paymentDate);

    ResultRowMaker makeRow(settings.PoPrzecinku, InterestFormat::Fixed, regional);
    result.rows.rows().reserve(records.size() + 1);
    for (const RatePeriod& record : records)
        AppendResultRow(result.rows, makeRow(record));
    result.principal = EntrySum(entries, regional);
    result.totals = ComputeResultTotals(result.rows, static_cast<InterestKind>(kind),
                                        result.principal, settings, regional);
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

std::optional<QString> CheckAdvanceInterest(int kind, DayNumber dueDate, double debt,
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

CalculationResult AdvanceInterest(int kind, DayNumber dueDate, double debt, const TextGrid& entries,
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
    result.totals = ComputeResultTotals(result.rows, static_cast<InterestKind>(kind),
                                        result.principal, settings, regional);
    return result;
}
