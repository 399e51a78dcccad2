#include "calc/list_entries.h"

#include <QDate>
#include <algorithm>

#include "base/errors.h"
#include "base/number_format.h"

ListEntries ListEntries::fromGrid(const TextGrid& list, const RegionalSettings& regional)
{
    ListEntries entries;
    const int currentYear = QDate::currentDate().year();
    entries.m_records.reserve(static_cast<size_t>(std::max(0, list.rowCount() - 1)));
    for (int row = 1; row < list.rowCount(); ++row) {
        const size_t entry = static_cast<size_t>(row - 1);
        EntryRecord record{0, 0};
        try {
            record.date = ParseTableDate(list.cell(row, 0), currentYear);
        } catch (const TamblorError& error) {
            entries.m_problems.push_back({entry, Cell::Date, error.message()});
        }
        try {
            record.amount = ReadStoredNumber(list.cell(row, 1), regional);
        } catch (const TamblorError& error) {
            entries.m_problems.push_back({entry, Cell::Amount, error.message()});
        }
        entries.m_records.push_back(record);
    }
    return entries;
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
