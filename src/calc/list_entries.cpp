#include "calc/list_entries.h"

#include <QDate>
#include <algorithm>

#include "base/date_ordered_rows.h"
#include "base/errors.h"
#include "base/number_format.h"
#include "base/text_grid.h"

namespace {

const QString& CellOrEmpty(const std::vector<QString>& cells, size_t column)
{
    static const QString kEmpty;
    return column < cells.size() ? cells[column] : kEmpty;
}

// Whether the program writes these texts for the entry they read as: every
// row of a list the program saved. Decided by the texts' form where that is
// certain (a date "yyyy-mm-dd" from the year 100 on; an amount of at most
// fifteen digits, two of them after the regional point, without a leading
// zero or a minus zero), else by making the texts.
bool AsWritten(const std::vector<QString>& cells, const EntryRecord& record, const RegionalSettings& regional)
{
    if (cells.size() != 2)
        return false;
    const QString& date = cells[0];
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    bool plainDate = date.size() == 10 && date.at(4) == QLatin1Char('-') && date.at(7) == QLatin1Char('-')
                     && (date.at(0) != QLatin1Char('0') || date.at(1) != QLatin1Char('0'));
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        plainDate = plainDate && digit(date.at(i));
    if (!plainDate && date != FormatTableDate(record.date))
        return false;

    const QString& amount = cells[1];
    const qsizetype start = amount.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype point = amount.size() - 3;
    bool plainAmount = point > start && point - start + 2 <= 15 && amount.at(point) == regional.decimalSeparator
                       && (amount.at(start) != QLatin1Char('0') || point == start + 1);
    bool nonZero = false;
    for (qsizetype i = start; plainAmount && i < amount.size(); ++i) {
        if (i == point)
            continue;
        plainAmount = digit(amount.at(i));
        nonZero = nonZero || amount.at(i) != QLatin1Char('0');
    }
    if (plainAmount && (start == 0 || nonZero))
        return true;
    return amount == FormatFixed(record.amount, 2, regional);
}

template <class Kept>
void ShiftFrom(std::vector<Kept>& kept, size_t at, int by)
{
    for (Kept& item : kept)
        if (item.entry >= at)
            item.entry = static_cast<size_t>(static_cast<std::ptrdiff_t>(item.entry) + by);
}

template <class Kept>
typename std::vector<Kept>::const_iterator FirstOf(const std::vector<Kept>& kept, size_t entry)
{
    return std::lower_bound(kept.begin(), kept.end(), entry,
                            [](const Kept& item, size_t wanted) { return item.entry < wanted; });
}

// Whether a list's date reader, ParseTableDate(text, currentYear), makes the
// text another day from one year to the next: TableDateTakesCurrentYear's
// texts, and a four-digit year below 100 ("0025-07-01"), which the list reader
// puts in the current century as well.
bool ListDateTakesCurrentYear(const QString& text)
{
    return TableDateTakesCurrentYear(text) || (text.startsWith(QLatin1String("00")) && ReadIsoDate(text));
}

// Any year: a list date that does not take the current year reads alike in
// all of them, and asking the clock costs a system call per date.
constexpr int kAnyYear = 2000;

int ClockYear()
{
    return QDate::currentDate().year();
}

}  // namespace

ListEntries ListEntries::fromRows(const std::vector<std::vector<QString>>& rows, const RegionalSettings& regional)
{
    ListEntries entries;
    for (const std::vector<QString>& row : rows)
        entries.insertRow(entries.size(), row, regional);
    return entries;
}

void ListEntries::insertRow(size_t at, std::vector<QString> cells, const RegionalSettings& regional)
{
    at = std::min(at, m_records.size());
    if (at < m_records.size()) {   // a list file's rows are appended, and move nothing
        ShiftFrom(m_problems, at, +1);
        ShiftFrom(m_loaded, at, +1);
    }
    const auto problemsAt = static_cast<std::ptrdiff_t>(FirstOf(m_problems, at) - m_problems.cbegin());
    std::vector<Problem> problems;
    EntryRecord record{0, 0};
    const bool dateTakesCurrentYear = ListDateTakesCurrentYear(CellOrEmpty(cells, 0));
    if (!dateTakesCurrentYear) {
        try {
            record.date = ParseTableDate(CellOrEmpty(cells, 0), kAnyYear);
        } catch (const TamblorError& error) {
            problems.push_back({at, Cell::Date, error.message()});
        }
    }
    try {
        record.amount = ReadStoredNumber(CellOrEmpty(cells, 1), regional);
    } catch (const TamblorError& error) {
        problems.push_back({at, Cell::Amount, error.message()});
    }
    m_records.insert(m_records.begin() + static_cast<std::ptrdiff_t>(at), record);
    m_problems.insert(m_problems.begin() + problemsAt, problems.begin(), problems.end());

    // Held as the record alone only where the program writes exactly these texts
    // for it; the program never writes a date without its year.
    if (dateTakesCurrentYear || !problems.empty() || !AsWritten(cells, record, regional))
        m_loaded.insert(FirstOf(m_loaded, at), LoadedRow{at, std::move(cells), dateTakesCurrentYear});
    if (dateTakesCurrentYear)
        ++m_datesReadWhenAsked;
}

void ListEntries::insert(size_t at, DayNumber date, double amount, const RegionalSettings& regional)
{
    insertRow(at, {FormatTableDate(date), FormatFixed(amount, 2, regional)}, regional);
}

void ListEntries::erase(size_t at)
{
    if (at >= m_records.size())
        return;
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(at));
    m_problems.erase(std::remove_if(m_problems.begin(), m_problems.end(),
                                    [at](const Problem& problem) { return problem.entry == at; }),
                     m_problems.end());
    if (const LoadedRow* row = loadedRow(at); row && row->dateTakesCurrentYear)
        --m_datesReadWhenAsked;
    m_loaded.erase(std::remove_if(m_loaded.begin(), m_loaded.end(),
                                  [at](const LoadedRow& row) { return row.entry == at; }),
                   m_loaded.end());
    ShiftFrom(m_problems, at + 1, -1);
    ShiftFrom(m_loaded, at + 1, -1);
}

void ListEntries::clear()
{
    m_records.clear();
    m_problems.clear();
    m_loaded.clear();
    m_datesReadWhenAsked = 0;
}

void ListEntries::move(const std::vector<size_t>& movedTo)
{
    std::vector<EntryRecord> records(m_records.size());
    for (size_t from = 0; from < movedTo.size(); ++from)
        records[movedTo[from]] = m_records[from];
    m_records.swap(records);
    for (Problem& problem : m_problems)
        problem.entry = movedTo[problem.entry];
    std::stable_sort(m_problems.begin(), m_problems.end(), [](const Problem& a, const Problem& b) {
        return a.entry != b.entry ? a.entry < b.entry : a.cell < b.cell;
    });
    for (LoadedRow& row : m_loaded)
        row.entry = movedTo[row.entry];
    std::sort(m_loaded.begin(), m_loaded.end(),
              [](const LoadedRow& a, const LoadedRow& b) { return a.entry < b.entry; });
}

void ListEntries::sortNewestFirst(const RegionalSettings& regional)
{
    // Entries held as their records alone have texts that order as their
    // dates and amounts do ("yyyy-mm-dd" with four-digit years, amounts that
    // read back as they are held), so they need no texts to be sorted.
    if (m_loaded.empty()) {
        SortEntryRecords(m_records);
        return;
    }
    TextGrid rows(static_cast<int>(size()) + 1, 2);
    for (size_t i = 0; i < size(); ++i)
        rows.rowCells(static_cast<int>(i) + 1) = {text(i, 0, regional), text(i, 1, regional)};
    std::vector<int> origins;
    SortRowsNewestFirst(rows, &origins);
    std::vector<size_t> movedTo(size());
    for (size_t i = 0; i < origins.size(); ++i)
        movedTo[static_cast<size_t>(origins[i] - 1)] = i;
    move(movedTo);
}

const ListEntries::LoadedRow* ListEntries::loadedRow(size_t entry) const
{
    const auto at = FirstOf(m_loaded, entry);
    return at != m_loaded.end() && at->entry == entry ? &*at : nullptr;
}

QString ListEntries::text(size_t i, int column, const RegionalSettings& regional) const
{
    if (const LoadedRow* row = loadedRow(i))
        return CellOrEmpty(row->cells, static_cast<size_t>(column));
    switch (column) {
    case 0:
        return FormatTableDate(m_records[i].date);
    case 1:
        return FormatFixed(m_records[i].amount, 2, regional);
    default:
        return QString();
    }
}

int ListEntries::cellCount(size_t i) const
{
    const LoadedRow* row = loadedRow(i);
    return row ? static_cast<int>(row->cells.size()) : 2;
}

DayNumber ListEntries::dateAsAsked(size_t entry) const
{
    if (m_datesReadWhenAsked != 0)
        if (const LoadedRow* row = loadedRow(entry); row && row->dateTakesCurrentYear)
            return ParseTableDate(row->cells[0], ClockYear());
    throwProblem(entry, Cell::Date);
    return m_records[entry].date;
}

DayNumber ListEntries::date(size_t i, int currentYear) const
{
    if (const LoadedRow* row = loadedRow(i); row && row->dateTakesCurrentYear)
        return ParseTableDate(row->cells[0], currentYear);
    return date(i);
}

void ListEntries::throwProblem(size_t entry, Cell cell) const
{
    for (auto at = FirstOf(m_problems, entry); at != m_problems.end() && at->entry == entry; ++at)
        if (at->cell == cell)
            throw TamblorError(at->message);
}

std::optional<std::vector<size_t>> ListEntries::oldestFirst() const
{
    std::vector<size_t> order(size());
    std::vector<DayNumber> days(size());
    for (size_t k = 0; k < order.size(); ++k) {
        order[k] = size() - 1 - k;
        try {
            days[order[k]] = date(order[k]);
        } catch (const TamblorError&) {
            return std::nullopt;
        }
    }
    const auto byDay = [&days](size_t a, size_t b) { return days[a] < days[b]; };
    if (!std::is_sorted(order.begin(), order.end(), byDay))
        std::stable_sort(order.begin(), order.end(), byDay);
    return order;
}

std::optional<DayNumber> ListEntries::oldestDate() const
{
    if (empty())
        return std::nullopt;
    if (const std::optional<std::vector<size_t>> order = oldestFirst())
        return date(order->front());
    try {
        return date(size() - 1);
    } catch (const TamblorError&) {
        return std::nullopt;
    }
}

double ListEntries::sum() const
{
    double total = 0;
    for (size_t i = 0; i < size(); ++i)
        total += amount(i);
    return total;
}
