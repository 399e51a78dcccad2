#pragma once
#include <QString>
#include <vector>

// A grid of text cells, rows × columns, with the header in row 0: the cells of
// a file as it is read or written (a rate table's, a list's) and of the results.
// Cells outside the grid read as empty; growing the grid keeps existing cells.
// Widgets show it through a table model; this class knows nothing of them.
class TextGrid {
public:
    TextGrid(int rows = 1, int columns = 1);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int columnCount() const { return m_columns; }
    void setRowCount(int rows);          // at least 0
    void setColumnCount(int columns);    // at least 0

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);   // ignored outside the grid

    void insertRow(int row);     // an empty row before `row` (row == rowCount() appends)
    void appendRow();
    void removeRow(int row);     // ignored outside the grid
    // Keeps rows [0, rows): the usual "cut to its header" is truncate(1).
    void truncate(int rows) { if (rows < rowCount()) setRowCount(rows); }

    // Display widths in pixels, carried by the rate table files.
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);

    std::vector<QString>& rowCells(int row) { return m_rows[static_cast<size_t>(row)]; }
    const std::vector<QString>& rowCells(int row) const { return m_rows[static_cast<size_t>(row)]; }
    std::vector<std::vector<QString>>& rows() { return m_rows; }

    bool operator==(const TextGrid& other) const
    {
        return m_columns == other.m_columns && m_rows == other.m_rows;
    }

private:
    int m_columns;
    std::vector<std::vector<QString>> m_rows;
    std::vector<int> m_widths;
};
