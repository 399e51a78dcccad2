#include "calc/entry_list.h"

#include <algorithm>

#include "base/date_ordered_rows.h"
#include "base/number_format.h"
#include "calc/list_file.h"

TextGrid MakeEmptyList(ListKind kind)
{
    TextGrid list(1, 2);
    if (kind == ListKind::Installments) {
        list.setCell(0, 0, QString::fromUtf8("Termin płatnosci"));
        list.setColumnWidth(0, 131);
        list.setColumnWidth(1, 37);
    } else {
        list.setCell(0, 0, QString::fromUtf8("Data wpłaty"));
        list.setColumnWidth(0, 109);
        list.setColumnWidth(1, 75);
    }
    list.setCell(0, 1, QStringLiteral("Kwota"));
    return list;
}

int EntryCount(const TextGrid& list)
{
    return std::max(0, list.rowCount() - 1);
}

int AddEntry(TextGrid& list, DayNumber date, double amount, const RegionalSettings& regional)
{
    if (list.rowCount() == 0)
        list.setRowCount(1);
    std::vector<QString> entry(static_cast<size_t>(std::max(2, list.columnCount())));
    entry[0] = FormatTableDate(date);
    entry[1] = FormatFixed(amount, 2, regional);
    entry.resize(static_cast<size_t>(list.columnCount()));
    // The list is kept sorted, so the entry's place is found by halving: it goes
    // above every row it belongs above and below the rest, which is where
    // putting it on top and sorting again would leave it.
    auto& rows = list.rows();
    const auto place = std::partition_point(rows.begin() + 1, rows.end(), [&](const std::vector<QString>& row) {
        return RowBelongsAbove(row, entry);
    });
    const auto inserted = rows.insert(place, std::move(entry));
    return static_cast<int>(inserted - rows.begin());
}

void SortList(TextGrid& list, const RegionalSettings& /*regional: stored cells read alike everywhere*/)
{
    SortRowsNewestFirst(list);
}

void SortList(TextGrid& list, const RegionalSettings& /*regional*/, std::vector<int>* origins)
{
    SortRowsNewestFirst(list, origins);
}

double ListAmount(const TextGrid& list, int row, const RegionalSettings& regional)
{
    return ReadStoredNumber(list.cell(row, 1), regional);
}

double ListSum(const TextGrid& list, const RegionalSettings& regional)
{
    double sum = 0;
    for (int row = 1; row < list.rowCount(); ++row)
        sum += ListAmount(list, row, regional);
    return sum;
}

QString ListSumText(const TextGrid& list, const RegionalSettings& regional)
{
    return FormatMoney(ListSum(list, regional), regional);
}

EntryList::EntryList(ListKind kind, const RegionalSettings& regional)
    : m_grid(MakeEmptyList(kind)), m_regional(regional)
{
}

void EntryList::rowsReset()
{
    if (m_rowsView)
        m_rowsView->refresh();
}

void EntryList::readEntries()
{
    m_entries = ListEntries::fromGrid(m_grid, m_regional);
}

void EntryList::showSum()
{
    const QString sum = FormatMoney(m_entries.sum(), m_regional);
    if (m_sumView)
        m_sumView(sum);
}

void EntryList::sortRows()
{
    std::vector<int> origins;
    SortList(m_grid, m_regional, &origins);
    m_entries.reorder(origins);
    m_unsorted = false;
    rowsReset();
}

void EntryList::add(DayNumber date, double amount)
{
    // The entry's place is only found in a sorted list.
    if (m_unsorted)
        sortRows();
    const int row = AddEntry(m_grid, date, amount, m_regional);
    // The entry is read from its row's texts, so it holds what a load of the saved list would.
    m_entries.insert(static_cast<size_t>(row - 1), m_grid.cell(row, 0), m_grid.cell(row, 1), m_regional);
    if (m_rowsView)
        m_rowsView->rowsInsertedAt(row);
    showSum();
}

void EntryList::remove(int gridRow)
{
    if (gridRow < 1 || gridRow >= m_grid.rowCount())
        return;
    m_grid.removeRow(gridRow);
    m_entries.erase(static_cast<size_t>(gridRow - 1));
    if (m_rowsView)
        m_rowsView->rowsRemovedAt(gridRow);
    showSum();
}

void EntryList::clear()
{
    m_grid.truncate(1);
    m_entries.clear();
    m_unsorted = false;
    rowsReset();
    showSum();
}

bool EntryList::read(const QString& fileName, const TaskProgress& progress)
{
    bool read = false;
    try {
        read = ReadListFile(m_grid, fileName, progress);
    } catch (...) {
        readEntries();
        rowsReset();
        throw;
    }
    if (!read)
        return false;
    readEntries();
    m_unsorted = true;
    rowsReset();
    return true;
}

void EntryList::sort()
{
    // The sum is of the rows in file order; their amounts then move with them.
    showSum();
    sortRows();
}

bool EntryList::write(const QString& fileName, const TaskProgress& progress) const
{
    return WriteListFile(m_grid, fileName, progress);
}
