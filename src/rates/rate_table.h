#pragma once
#include <QString>
#include <vector>

#include "base/day_number.h"
#include "base/text_grid.h"
#include "rates/rate_row.h"

// A table of annual interest rates: rows of the day from which a rate applies
// and the rate in percent per year (RateRow), each read once when the row is
// loaded or added. Kept newest first, so the last row holds the oldest date
// from which the table can be used.
//
// The rows are numbered as the grid that shows the table and the file that
// keeps it number them: row 0 is the header ("Data", "Stawka"), rows
// 1..rowCount()-1 the rates. The header's cells, the column count and the
// column widths are kept as the file gave them, so that a table read and
// written unchanged gives the same bytes.
class RateTable {
public:
    // The design state: the header "Data", "Stawka" (82 and 43 pixels wide)
    // and one empty row.
    RateTable();

    // A table of a grid's cells (the file's, a test's), every row read once.
    static RateTable fromGrid(const TextGrid& grid);
    // The header "Data", "Stawka" and these rows, as given (newest first is the caller's).
    static RateTable ofRows(std::vector<RateRow> rows);
    // The cells and widths as the file keeps them.
    TextGrid toGrid() const;

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int columnCount() const { return m_columns; }
    int columnWidth(int column) const;

    // Row 0 is the header read as a row: its date reads as none ("„Data” nie
    // jest poprawną datą"), which a table without rates answers for its dates.
    const RateRow& row(int row) const { return m_rows[static_cast<size_t>(row)]; }
    // A cell's text as the file keeps it; empty outside the table.
    QString cell(int row, int column) const;

    // A row put in before `row` (1 to rowCount()); the order is left to sortNewestFirst.
    void insertRow(int row, RateRow rateRow);
    void removeRow(int row);   // a rate row; others are ignored

    // Orders the rate rows newest first, by their cells as SortRowsNewestFirst
    // orders a grid (equal dates by rate, descending; the sort is stable).
    void sortNewestFirst();

    // Tables are equal when their cells are (not their widths), as grids are.
    bool operator==(const RateTable& other) const { return m_columns == other.m_columns && m_rows == other.m_rows; }

private:
    // True when every date is plain and each is older than the one above, so
    // that sortNewestFirst has nothing to move.
    bool plainlyNewestFirst() const;

    int m_columns = 0;
    std::vector<int> m_widths;
    std::vector<RateRow> m_rows;   // [0] the header
};

// The design state, as RateTable() makes it.
RateTable MakeEmptyRateTable();

// The date of the last row; throws the date error when it does not read as one
// (an empty table reads its header "Data").
DayNumber OldestRateDate(const RateTable& table);
// The date of the first row, the newest; throws like OldestRateDate.
DayNumber NewestRateDate(const RateTable& table);
