#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "base/regional_settings.h"
#include "base/text_grid.h"
#include "calc/entry_records.h"

// The entries of a list as the list calculations take them: newest first, as
// the list grid keeps them, each date and amount read once. A list file in the
// form the program writes is read straight into records (ReadEntryRecords); a
// list grid is read cell by cell with the grid's own readers. A cell that does
// not read is kept with its reader's error, which is thrown when a calculation
// asks for that cell: so a calculation stops at the same entry, with the same
// text, as a walk over the grid's cells would.
class ListEntries {
public:
    ListEntries() = default;
    explicit ListEntries(std::vector<EntryRecord> records) : m_records(std::move(records)) {}

    // The data rows of a list grid kept newest first. Does not throw.
    static ListEntries fromGrid(const TextGrid& list, const RegionalSettings& regional);

    // Following the rows of a list grid as they change, so that no row is read
    // twice: a row put in as entry `at` (its cells read as fromGrid reads
    // them), entry `at` taken out, every entry gone, and the entries put in the
    // order of a sort, origins[i] naming the grid row (1 for entry 0) that entry
    // i came from (as SortList gives them).
    void insert(size_t at, const QString& dateText, const QString& amountText, const RegionalSettings& regional);
    void erase(size_t at);
    void clear();
    void reorder(const std::vector<int>& origins);

    size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }

    // Entry i (0 the newest). Throw the reader's TamblorError for a cell that did not read.
    DayNumber date(size_t i) const
    {
        if (!m_problems.empty())
            throwProblem(i, Cell::Date);
        return m_records[i].date;
    }
    double amount(size_t i) const
    {
        if (!m_problems.empty())
            throwProblem(i, Cell::Amount);
        return m_records[i].amount;
    }

    // The oldest entry's date; nullopt when there is none or it does not read.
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
    void throwProblem(size_t entry, Cell cell) const;
    // Reads one row's cells into `record`, noting the problems of entry `entry`.
    void read(size_t entry, const QString& dateText, const QString& amountText, const RegionalSettings& regional,
              int currentYear, EntryRecord* record);
    void sortProblems();

    std::vector<EntryRecord> m_records;
    std::vector<Problem> m_problems;   // by entry, the date before the amount
};
