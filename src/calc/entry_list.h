#pragma once
#include <QString>
#include <functional>

#include "base/day_number.h"
#include "base/grid_observer.h"
#include "base/regional_settings.h"
#include "base/task_progress.h"
#include "base/text_grid.h"
#include "calc/list_entries.h"

// An installment or advance list: a two-column grid, row 0 the header, one
// entry per row, kept newest first (date text descending, then amount
// descending). Dates are "yyyy-mm-dd", amounts "%.2f" text.
enum class ListKind { Installments, Advances };

TextGrid MakeEmptyList(ListKind kind);   // header "Termin płatnosci"/"Data wpłaty", "Kwota"
int EntryCount(const TextGrid& list);    // rows below the header

// Puts a new entry into its place in the sorted list (no full re-sort) and
// returns the row it took, so views can be told of one inserted row.
int AddEntry(TextGrid& list, DayNumber date, double amount, const RegionalSettings& regional);
void SortList(TextGrid& list, const RegionalSettings& regional);
// The same sort; origins[i] receives the row that grid row i + 1 came from.
void SortList(TextGrid& list, const RegionalSettings& regional, std::vector<int>* origins);
// The amount of data row `row` as the sum reads it (an empty cell reads as 0);
// throws "Komórka nie zawiera liczby".
double ListAmount(const TextGrid& list, int row, const RegionalSettings& regional);
// The sum of the amounts in row order; throws "Komórka nie zawiera liczby".
double ListSum(const TextGrid& list, const RegionalSettings& regional);
// The sum label text, "#,##0.00".
QString ListSumText(const TextGrid& list, const RegionalSettings& regional);


// An entry list as a page holds it: its rows as they are shown and saved, their
// entries (each date and amount read once, when the row is added or loaded, and
// moved along with their rows), their order, and the sum. The calculations and
// the sum take the entries; no row is read again. Every change tells the views
// attached to it, the rows' first and then the sum's, so they follow by themselves.
//
// The sum is formed after each change that can move it and throws "Komórka nie
// zawiera liczby" when an amount of the list does not read (a list
// file can hold such a text); the change itself has been made by then.
class EntryList {
public:
    EntryList(ListKind kind, const RegionalSettings& regional);
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;

    const TextGrid& grid() const { return m_grid; }   // the rows, header in row 0
    // The entries newest first, as the rows stand; a cell that did not read is
    // kept with its reader's error (ListEntries).
    const ListEntries& entries() const { return m_entries; }
    const RegionalSettings& regional() const { return m_regional; }
    int count() const { return EntryCount(m_grid); }

    // What follows the list: a view of its rows, and the shown sum ("#,##0.00").
    void setRowsView(GridObserver* view) { m_rowsView = view; }
    void setSumView(std::function<void(const QString& sum)> show) { m_sumView = std::move(show); }

    // Puts the entry into its sorted place. A list left in file order by a
    // load whose sum failed is sorted first.
    void add(DayNumber date, double amount);
    // Removes data row `gridRow` (1 for the newest entry); nothing outside the list.
    void remove(int gridRow);
    void clear();

    // Replaces the entries by a list file's, in file order; false when the
    // progress asked to stop (the list then stays as it was). Throws the
    // reader's errors. Then sort() shows the new sum and puts them in order.
    bool read(const QString& fileName, const TaskProgress& progress = {});
    // Shows the sum of the entries as they stand, then sorts them. When the
    // sum cannot be formed the entries stay in file order until the next add.
    void sort();
    bool write(const QString& fileName, const TaskProgress& progress = {}) const;

private:
    void sortRows();
    void showSum();
    void rowsReset();
    void readEntries();

    TextGrid m_grid;
    RegionalSettings m_regional;
    ListEntries m_entries;   // entry i is grid row i + 1
    bool m_unsorted = false;   // a load stopped before sorting
    GridObserver* m_rowsView = nullptr;
    std::function<void(const QString&)> m_sumView;
};
