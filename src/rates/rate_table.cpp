/*
 * Keeps a rate table as a header row and rate rows, each a RateRow read once from its cells, with
 * the column count and widths its file gives. fromGrid and toGrid carry the same cells both ways,
 * and insertRow, removeRow and sortNewestFirst all leave row 0, the header, in place.
 */
#include "rates/rate_table.h"

#include <algorithm>

#include "base/date_ordered_rows.h"

namespace {

// Cells right of the rate column become the row's extra cells in column order, and RateRow::read
// drops the trailing empty ones.
RateRow RowOfGrid(const TextGrid& grid, int row)
{
    std::vector<QString> moreCells;
    for (int column = 2; column < grid.columnCount(); ++column)
        moreCells.push_back(grid.cell(row, column));
    return RateRow::read(grid.cell(row, 0), grid.cell(row, 1), std::move(moreCells));
}

// The design state's two rows, read once for every table made.
const RateRow& DesignHeader()
{
    // Static, so each new table copies these rows instead of reading their cells again; the
    // header's date "Data" does not read as a date.
    static const RateRow header = RateRow::read(QStringLiteral("Data"), QStringLiteral("Stawka"));
    return header;
}

const RateRow& EmptyRow()
{
    static const RateRow empty = RateRow::read(QString(), QString());
    return empty;
}

}  // namespace

RateTable::RateTable() : m_columns(2), m_widths{82, 43}, m_rows{DesignHeader(), EmptyRow()} {}

RateTable RateTable::fromGrid(const TextGrid& grid)
{
    RateTable table;
    table.m_columns = grid.columnCount();
    // The constructor's widths and rows are dropped so that the grid alone decides them, and its
    // row 0 becomes the header.
    table.m_widths.clear();
    for (int column = 0; column < grid.columnCount(); ++column)
        table.m_widths.push_back(grid.columnWidth(column));
    table.m_rows.clear();
    table.m_rows.reserve(static_cast<size_t>(grid.rowCount()));
    for (int row = 0; row < grid.rowCount(); ++row)
        table.m_rows.push_back(RowOfGrid(grid, row));
    return table;
}

RateTable RateTable::ofRows(std::vector<RateRow> rows)
{
    RateTable table;
    // Drops the design state's empty row, while the column count and widths stay those of the
    // design state.
    table.m_rows.pop_back();   // the header stays
    table.m_rows.insert(table.m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    return table;
}

TextGrid RateTable::toGrid() const
{
    TextGrid grid(rowCount(), m_columns);
    for (int column = 0; column < m_columns; ++column)
        grid.setColumnWidth(column, columnWidth(column));
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < m_columns; ++column)
            grid.setCell(row, column, this->row(row).cell(column));
    return grid;
}

int RateTable::columnWidth(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_widths.size()))
        return 0;
    return m_widths[static_cast<size_t>(column)];
}

QString RateTable::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns)
        return QString();
    return this->row(row).cell(column);
}

void RateTable::insertRow(int row, RateRow rateRow)
{
    // Row 0 is kept for the header: 0 becomes 1, and 9 in a 3-row table becomes 3, which appends.
    row = std::clamp(row, 1, rowCount());
    // A table narrower than a rate row keeps what its columns hold, as its file would.
    if (m_columns < 2)
        rateRow = m_columns > 0 ? RateRow::read(rateRow.dateText(), QString()) : EmptyRow();
    m_rows.insert(m_rows.begin() + row, std::move(rateRow));
}

void RateTable::removeRow(int row)
{
    if (row >= 1 && row < rowCount())
        m_rows.erase(m_rows.begin() + row);
}

bool RateTable::plainlyNewestFirst() const
{
    for (int row = 2; row < rowCount(); ++row) {
        const std::optional<DayNumber> above = this->row(row - 1).plainDate();
        const std::optional<DayNumber> below = this->row(row).plainDate();
        // The date above must be strictly newer, so equal dates or any date that is not plain go
        // to the full sort; fewer than three rows pass.
        if (!above || !below || *above <= *below)
            return false;
    }
    return true;
}

void RateTable::sortNewestFirst()
{
    // A table as the program writes it is in order already; plain dates order
    // as their texts do.
    if (plainlyNewestFirst())
        return;
    // The order of the texts, whatever they read as: the grid of the two key
    // cells is sorted, and the rows follow it.
    TextGrid keys(rowCount(), 2);
    // Row 0 of the key grid stays empty, and each origin is then taken as the index of the next
    // rate row.
    for (int row = 1; row < rowCount(); ++row) {
        keys.setCell(row, 0, this->row(row).dateText());
        keys.setCell(row, 1, this->row(row).rateText());
    }
    std::vector<int> origins;
    SortRowsNewestFirst(keys, &origins);
    std::vector<RateRow> sorted;
    sorted.reserve(m_rows.size());
    // The header goes first, so it stays row 0 whatever the sort does.
    sorted.push_back(std::move(m_rows[0]));
    for (int origin : origins)
        sorted.push_back(std::move(m_rows[static_cast<size_t>(origin)]));
    m_rows.swap(sorted);
}

RateTable MakeEmptyRateTable()
{
    return RateTable();
}

DayNumber OldestRateDate(const RateTable& table)
{
    if (table.rowCount() == 0)
        return EmptyRow().validFrom();   // throws: no date
    return table.row(table.rowCount() - 1).validFrom();
}

DayNumber NewestRateDate(const RateTable& table)
{
    if (table.rowCount() == 0)
        return EmptyRow().validFrom();
    // With only the header, row 0 is read and its "Data" date throws; otherwise row 1 is read, the
    // newest when sorted.
    return table.row(std::min(1, table.rowCount() - 1)).validFrom();
}
