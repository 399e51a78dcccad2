/*
 * Caches a list's parsed amounts in row order, kept in step by the owner's change notices so the
 * sum need not reparse every cell. A notice that finds the cache out of line with the grid marks
 * it unknown instead of guessing, and sum() then rereads all rows; grid row 0 is the header.
 */
#include "calc/list_amounts.h"

#include "base/number_format.h"
#include "calc/entry_list.h"

void ListAmounts::readAll(const TextGrid& list, const RegionalSettings& regional)
{
    // Marked unknown first so a throw from ListAmount leaves it unknown; the swap comes only after
    // every row has read.
    m_known = false;
    std::vector<double> amounts;
    amounts.reserve(static_cast<size_t>(EntryCount(list)));
    for (int row = 1; row < list.rowCount(); ++row)
        amounts.push_back(ListAmount(list, row, regional));
    m_amounts.swap(amounts);
    m_known = true;
}

void ListAmounts::cleared()
{
    m_amounts.clear();
    m_known = true;
}

void ListAmounts::inserted(const TextGrid& list, int row, const RegionalSettings& regional)
{
    if (!m_known)
        return;
    const auto at = static_cast<size_t>(row - 1);
    // The grid already holds the new row, so it must have the kept amounts plus the new one plus
    // the header: with 3 kept, rowCount must be 5.
    if (row < 1 || at > m_amounts.size() || list.rowCount() != static_cast<int>(m_amounts.size()) + 2) {
        m_known = false;
        return;
    }
    m_known = false;   // until the new amount has read
    m_amounts.insert(m_amounts.begin() + static_cast<std::ptrdiff_t>(at), ListAmount(list, row, regional));
    m_known = true;
}

double* ListAmounts::amountOfRow(int row)
{
    if (!m_known)
        return nullptr;
    const auto at = static_cast<size_t>(row - 1);
    if (row < 1 || at >= m_amounts.size()) {
        m_known = false;   // a row the amounts do not have: they no longer follow the list
        return nullptr;
    }
    return &m_amounts[at];
}

void ListAmounts::removed(int row)
{
    if (double* amount = amountOfRow(row))
        m_amounts.erase(m_amounts.begin() + (amount - m_amounts.data()));
}

void ListAmounts::reordered(const std::vector<int>& origins)
{
    if (!m_known)
        return;
    if (origins.size() != m_amounts.size()) {
        m_known = false;
        return;
    }
    std::vector<double> amounts(origins.size());
    for (size_t i = 0; i < origins.size(); ++i) {
        const auto from = static_cast<size_t>(origins[i] - 1);
        if (origins[i] < 1 || from >= m_amounts.size()) {
            m_known = false;
            return;
        }
        amounts[i] = m_amounts[from];
    }
    m_amounts.swap(amounts);
}

double ListAmounts::sum(const TextGrid& list, const RegionalSettings& regional)
{
    // A row count that does not match the kept amounts plus the header means a change went
    // unreported, so the list is read again.
    if (!m_known || list.rowCount() != static_cast<int>(m_amounts.size()) + 1)
        readAll(list, regional);
    // The same additions in the same order as ListSum.
    double total = 0;
    for (double amount : m_amounts)
        total += amount;
    return total;
}

QString ListAmounts::sumText(const TextGrid& list, const RegionalSettings& regional)
{
    return FormatMoney(sum(list, regional), regional);
}
