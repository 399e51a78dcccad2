/*
 * Keeps a page's list as header texts plus entries held newest first in ListEntries. Each change
 * reports to the rows view first and then recomputes the sum for the sum view. A load leaves the
 * entries in file order and marks them unsorted. sort() shows the sum and then orders them. If
 * that sum throws, the mark stays set and the next add() sorts first, so the binary search in
 * placeOf always runs on an ordered list.
 */
#include "calc/entry_list.h"

#include <algorithm>

#include "base/date_ordered_rows.h"
#include "base/number_format.h"
#include "calc/list_file.h"

EntryList::EntryList(ListKind kind, const RegionalSettings& regional)
    : m_kind(kind), m_regional(regional),
      m_header{kind == ListKind::Installments ? QString::fromUtf8("Termin płatnosci") : QString::fromUtf8("Data wpłaty"),
               QStringLiteral("Kwota")}
{
}

QString EntryList::header(int column) const
{
    // Out-of-range columns give an empty text rather than failing.
    return column >= 0 && column < columnCount() ? m_header[static_cast<size_t>(column)] : QString();
}

QString EntryList::cell(int entry, int column) const
{
    // Returning an empty text here is what lets keepCellsOfShortLines probe columns a shorter row
    // never had.
    if (entry < 0 || entry >= count() || column < 0 || column >= columnCount())
        return QString();
    return m_entries.text(static_cast<size_t>(entry), column, m_regional);
}

void EntryList::rowsReset()
{
    if (m_rowsView)
        m_rowsView->refresh();
}

void EntryList::showSum()
{
    // The sum is formed even with no view attached, so an amount that does not read throws either
    // way.
    const QString sum = FormatMoney(m_entries.sum(), m_regional);
    if (m_sumView)
        m_sumView(sum);
}

void EntryList::sortEntries()
{
    m_entries.sortNewestFirst(m_regional);
    m_unsorted = false;
}

size_t EntryList::placeOf(DayNumber date, double amount) const
{
    // Compared as the texts stand, as sorting the list with the entry on top
    // would; an entry held as its record alone compares as its record does.
    const std::vector<QString> entry{FormatTableDate(date), FormatFixed(amount, 2, m_regional)};
    // The new entry's amount is compared as its two-decimal text reads back, which is how the list
    // will hold it.
    const double amountAsRead = ReadStoredNumber(entry[1], m_regional);
    const auto belongsAbove = [&](size_t i) {
        if (!m_entries.keepsLoadedTexts(i)) {
            const EntryRecord& row = m_entries.record(i);
            // An entry equal in date and amount does not belong above, so a new entry goes above
            // its equals.
            return row.date != date ? row.date > date : row.amount > amountAsRead;
        }
        return RowBelongsAbove({cell(static_cast<int>(i), 0), cell(static_cast<int>(i), 1)}, entry);
    };
    // This is a lower-bound search, valid only because belongsAbove is true for a leading run of
    // the sorted list. For dates 10, 8, 8, 5 and a new equal 8, index 0 is above and index 1 is
    // not, so the result is 1.
    size_t low = 0, high = m_entries.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (belongsAbove(middle))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void EntryList::add(DayNumber date, double amount)
{
    // The entry's place is only found in a sorted list.
    if (m_unsorted) {
        sortEntries();
        rowsReset();
    }
    const size_t at = placeOf(date, amount);
    m_entries.insert(at, date, amount, m_regional);
    if (m_rowsView)
        m_rowsView->rowsInsertedAt(static_cast<int>(at) + 1);
    showSum();
}

void EntryList::remove(int entry)
{
    // An index outside the list is ignored with no view or sum update.
    if (entry < 0 || entry >= count())
        return;
    m_entries.erase(static_cast<size_t>(entry));
    if (m_rowsView)
        m_rowsView->rowsRemovedAt(entry + 1);
    showSum();
}

void EntryList::clear()
{
    m_entries.clear();
    m_unsorted = false;
    rowsReset();
    showSum();
}

// A line of fewer fields than the list has columns takes the rest of its
// row's cells from the row that stood in its place.
void EntryList::keepCellsOfShortLines(ListEntries& loaded) const
{
    // Only rows present both before and after the load can inherit cells.
    const size_t rows = std::min(loaded.size(), m_entries.size());
    for (size_t i = 0; i < rows; ++i) {
        const int fields = loaded.cellCount(i);
        bool kept = false;
        // A row is rebuilt only if some column past its loaded fields held a non-empty text.
        for (int column = fields; column < columnCount() && !kept; ++column)
            kept = !cell(static_cast<int>(i), column).isEmpty();
        if (!kept)
            continue;
        std::vector<QString> cells;
        for (int column = 0; column < columnCount(); ++column)
            cells.push_back(column < fields ? loaded.text(i, column, m_regional) : cell(static_cast<int>(i), column));
        loaded.erase(i);
        loaded.insertRow(i, std::move(cells), m_regional);
    }
}

bool EntryList::read(const QString& fileName, const TaskProgress& progress)
{
    std::optional<ListFileContents> file;
    try {
        file = ReadListFile(fileName, m_regional, columnCount(), progress);
    } catch (...) {
        rowsReset();
        throw;
    }
    if (!file)
        return false;
    // This must run before m_entries is replaced, since it reads the old rows through cell().
    keepCellsOfShortLines(file->entries);
    // resize keeps the existing header cells past the file's own, and the move overwrites only the
    // file's count.
    m_header.resize(static_cast<size_t>(file->columnCount));
    std::move(file->header.begin(), file->header.end(), m_header.begin());
    m_entries = std::move(file->entries);
    m_unsorted = true;
    rowsReset();
    return true;
}

void EntryList::sort()
{
    // The sum is of the entries in file order.
    showSum();
    // If showSum throws, this line is not reached and m_unsorted stays true.
    sortEntries();
    rowsReset();
}

bool EntryList::write(const QString& fileName, const TaskProgress& progress) const
{
    return WriteListFile(*this, fileName, progress);
}
