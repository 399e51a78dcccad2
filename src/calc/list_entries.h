#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "base/regional_settings.h"
#include "calc/entry_records.h"

// The entries of a list, newest first, as the list calculations take them:
// each date and amount read once, when the entry was added or loaded. A row
// of a list file is read cell by cell with the list's own readers (a date by
// ParseTableDate, an amount by ReadStoredNumber); a cell that does not read is
// kept with its reader's error, which is thrown when a calculation asks for
// that cell: so a calculation stops at the same entry, with the same text, as
// a walk over the file's cells would. A date without a year of its own
// ("07-01", or "03-1-2" of the current century) is the exception: it is read
// each time it is asked for, in the year of asking, so that a list loaded in
// December gives a calculation made in January that year's day.
//
// Where a loaded row is not what the program writes for its entry ("7.5" for
// "7.50", a third field, a cell that does not read), the row's texts are kept
// as they were loaded, so that the list is saved with the bytes it came with.
// Every other entry is held as its record alone.
class ListEntries {
public:
    ListEntries() = default;
    explicit ListEntries(std::vector<EntryRecord> records) : m_records(std::move(records)) {}

    // Entries read from rows of cells (date, amount, any further cells), newest first.
    static ListEntries fromRows(const std::vector<std::vector<QString>>& rows, const RegionalSettings& regional);

    // Puts a row in as entry `at`, its cells read as a loaded row's are.
    void insertRow(size_t at, std::vector<QString> cells, const RegionalSettings& regional);
    // Puts an entry in as entry `at` with the texts the program writes for it,
    // read back from them, so it holds what a load of the saved list would.
    void insert(size_t at, DayNumber date, double amount, const RegionalSettings& regional);
    void erase(size_t at);
    void clear();
    // Puts the entries in the order of the list, newest first (date_ordered_rows.h).
    void sortNewestFirst(const RegionalSettings& regional);

    size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }

    // Entry i (0 the newest). Throw the reader's TamblorError for a cell that did not read.
    DayNumber date(size_t i) const   // a date without its year takes the clock's
    {
        if (m_datesReadWhenAsked != 0 || !m_problems.empty())
            return dateAsAsked(i);
        return m_records[i].date;
    }
    DayNumber date(size_t i, int currentYear) const;
    double amount(size_t i) const
    {
        if (!m_problems.empty())
            throwProblem(i, Cell::Amount);
        return m_records[i].amount;
    }

    // The text of cell `column` of entry i as the list holds it: as loaded, or
    // as the program writes the entry ("2003-05-15", "7,50"); empty beyond the cells.
    QString text(size_t i, int column, const RegionalSettings& regional) const;
    // The cells entry i was loaded with: 2 for an entry held as its record alone.
    int cellCount(size_t i) const;
    // Whether entry i keeps the texts it was loaded with; if not, its texts
    // are the program's for its record and order as the record does.
    bool keepsLoadedTexts(size_t i) const { return loadedRow(i) != nullptr; }
    // Entry i's record as read (0 in a cell that did not read, and for a date
    // read when asked for).
    const EntryRecord& record(size_t i) const { return m_records[i]; }

    // The entries oldest first by the days their dates read as; entries of one
    // day in the order a walk from the last row up meets them. The list sorts
    // by its date texts, which puts "yyyy-mm-dd" dates in the days' order, so
    // for them this is the rows from the last up; a date written otherwise
    // ("2025-1-5", "12-20") may sort elsewhere than its day. Nullopt when a
    // date does not read: a walk then goes by the rows and stops at that cell.
    std::optional<std::vector<size_t>> oldestFirst() const;
    // The oldest entry's date; nullopt when there is none or a date does not
    // read (when the last row's reads, its date).
    std::optional<DayNumber> oldestDate() const;
    // The amounts added newest first; throws at the first that does not read.
    double sum() const;

private:
    enum class Cell { Date, Amount };
    struct Problem {
        size_t entry;
        Cell cell;
        QString message;
    };
    struct LoadedRow {
        size_t entry;
        std::vector<QString> cells;
        bool dateTakesCurrentYear;   // cells[0] is read when asked for (ListDateTakesCurrentYear)
    };
    DayNumber dateAsAsked(size_t entry) const;
    void throwProblem(size_t entry, Cell cell) const;
    const LoadedRow* loadedRow(size_t entry) const;
    // Moves entry i to place movedTo[i], with what is kept of it.
    void move(const std::vector<size_t>& movedTo);

    std::vector<EntryRecord> m_records;
    std::vector<Problem> m_problems;   // by entry, the date before the amount
    std::vector<LoadedRow> m_loaded;   // by entry
    size_t m_datesReadWhenAsked = 0;   // the loaded rows whose date takes the current year
};
