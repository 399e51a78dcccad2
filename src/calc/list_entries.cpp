#include "calc/list_entries.h"

#include <QDate>
#include <algorithm>

#include "base/errors.h"
#include "base/number_format.h"

void ListEntries::read(size_t entry, const QString& dateText, const QString& amountText,
                       const RegionalSettings& regional, int currentYear, EntryRecord* record)
{
    try {
        record->date = ParseTableDate(dateText, currentYear);
    } catch (const TamblorError& error) {
        m_problems.push_back({entry, Cell::Date, error.message()});
    }
    try {
        record->amount = ReadStoredNumber(amountText, regional);
    } catch (const TamblorError& error) {
        m_problems.push_back({entry, Cell::Amount, error.message()});
    }
}

ListEntries ListEntries::fromGrid(const TextGrid& list, const RegionalSettings& regional)
{
    ListEntries entries;
    const int currentYear = QDate::currentDate().year();
    entries.m_records.reserve(static_cast<size_t>(std::max(0, list.rowCount() - 1)));
    for (int row = 1; row < list.rowCount(); ++row) {
        EntryRecord record{0, 0};
        entries.read(static_cast<size_t>(row - 1), list.cell(row, 0), list.cell(row, 1), regional, currentYear,
                     &record);
        entries.m_records.push_back(record);
    }
    return entries;
}

void ListEntries::sortProblems()
{
    std::stable_sort(m_problems.begin(), m_problems.end(), [](const Problem& a, const Problem& b) {
        return a.entry != b.entry ? a.entry < b.entry : a.cell < b.cell;
    });
}

void ListEntries::insert(size_t at, const QString& dateText, const QString& amountText,
                         const RegionalSettings& regional)
{
    at = std::min(at, m_records.size());
    for (Problem& problem : m_problems)
        if (problem.entry >= at)
            ++problem.entry;
    EntryRecord record{0, 0};
    const size_t known = m_problems.size();
    read(at, dateText, amountText, regional, QDate::currentDate().year(), &record);
    m_records.insert(m_records.begin() + static_cast<std::ptrdiff_t>(at), record);
    if (m_problems.size() != known)
        sortProblems();
}

void ListEntries::erase(size_t at)
{
    if (at >= m_records.size())
        return;
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(at));
    m_problems.erase(std::remove_if(m_problems.begin(), m_problems.end(),
                                    [at](const Problem& problem) { return problem.entry == at; }),
                     m_problems.end());
    for (Problem& problem : m_problems)
        if (problem.entry > at)
            --problem.entry;
}

void ListEntries::clear()
{
    m_records.clear();
    m_problems.clear();
}

void ListEntries::reorder(const std::vector<int>& origins)
{
    std::vector<EntryRecord> records(origins.size());
    std::vector<size_t> movedTo(m_records.size(), 0);
    for (size_t i = 0; i < origins.size(); ++i) {
        const auto from = static_cast<size_t>(origins[i] - 1);
        records[i] = m_records.at(from);
        movedTo[from] = i;
    }
    m_records.swap(records);
    if (m_problems.empty())
        return;
    for (Problem& problem : m_problems)
        problem.entry = movedTo[problem.entry];
    sortProblems();
}

void ListEntries::throwProblem(size_t entry, Cell cell) const
{
    auto at = std::lower_bound(m_problems.begin(), m_problems.end(), entry,
                               [](const Problem& problem, size_t wanted) { return problem.entry < wanted; });
    for (; at != m_problems.end() && at->entry == entry; ++at)
        if (at->cell == cell)
            throw TamblorError(at->message);
}

std::optional<DayNumber> ListEntries::oldestDate() const
{
    if (empty())
        return std::nullopt;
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
