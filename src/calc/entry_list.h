#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "base/day_number.h"
#include "base/grid_observer.h"
#include "base/regional_settings.h"
#include "base/task_progress.h"
#include "calc/list_entries.h"

enum class ListKind { Installments, Advances };

// An installment or advance list as a page holds it: a header ("Termin
// płatnosci"/"Data wpłaty", "Kwota") and its entries newest first (date text
// descending, then amount descending), each date and amount read once, when
// the entry is added or loaded (ListEntries). A list file loaded and saved
// unchanged keeps its bytes: the list keeps the file's header cells, its
// further fields, and the texts of rows the program would write otherwise.
// The calculations and the sum take the entries; no text is read again. Every
// change tells the views attached to it, the rows' first and then the sum's,
// so they follow by themselves; the views speak of rows as a grid does (1 for
// the newest entry, 0 being the header).
//
// The sum is formed after each change that can move it and throws "Komórka nie
// zawiera liczby" when an amount of the list does not read (a list
// file can hold such a text); the change itself has been made by then.
class EntryList {
public:
    EntryList(ListKind kind, const RegionalSettings& regional);
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;

    ListKind kind() const { return m_kind; }
    // The entries newest first; a cell that did not read is kept with its
    // reader's error (ListEntries).
    const ListEntries& entries() const { return m_entries; }
    const RegionalSettings& regional() const { return m_regional; }
    int count() const { return static_cast<int>(m_entries.size()); }

    // The texts as the list file holds them: the header's cells, and cell
    // `column` of entry `entry` (0 the newest), "2003-05-15", "7,50".
    int columnCount() const { return static_cast<int>(m_header.size()); }
    QString header(int column) const;
    QString cell(int entry, int column) const;

    // What follows the list: a view of its rows, and the shown sum ("#,##0.00").
    void setRowsView(GridObserver* view) { m_rowsView = view; }
    void setSumView(std::function<void(const QString& sum)> show) { m_sumView = std::move(show); }

    // Puts the entry into its sorted place. A list left in file order by a
    // load whose sum failed is sorted first.
    void add(DayNumber date, double amount);
    // Removes entry `entry` (0 the newest); nothing outside the list.
    void remove(int entry);
    void clear();

    // Replaces the entries by a list file's, in file order; false when the
    // progress asked to stop (the list then stays as it was). Throws the
    // reader's errors. Then sort() shows the new sum and puts them in order.
    // As the list has always read a file over its rows, a line of fewer
    // fields leaves the rest of its row as it was (the header's too), and the
    // columns only grow.
    bool read(const QString& fileName, const TaskProgress& progress = {});
    // Shows the sum of the entries as they stand, then sorts them. When the
    // sum cannot be formed the entries stay in file order until the next add.
    void sort();
    // The same order, with no sum formed (what tamblor-calc needs).
    void sortEntries();
    bool write(const QString& fileName, const TaskProgress& progress = {}) const;

private:
    void showSum();
    void rowsReset();
    // The place of a new entry in the sorted list: above every entry it
    // belongs above, below the rest.
    size_t placeOf(DayNumber date, double amount) const;
    void keepCellsOfShortLines(ListEntries& loaded) const;

    ListKind m_kind;
    RegionalSettings m_regional;
    std::vector<QString> m_header;
    ListEntries m_entries;
    bool m_unsorted = false;   // a load stopped before sorting
    GridObserver* m_rowsView = nullptr;
    std::function<void(const QString&)> m_sumView;
};
