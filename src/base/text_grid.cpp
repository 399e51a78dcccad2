/*
 * Stores the grid as a vector of rows, each a vector of exactly m_columns texts, with the column
 * widths in a separate vector of the same length. Every resize keeps these lengths in step. cell,
 * setCell and the width accessors ignore positions outside the grid.
 */
#include "base/text_grid.h"

#include <algorithm>

namespace {
constexpr int kDefaultColumnWidth = 64;
}

TextGrid::TextGrid(int rows, int columns)
    : m_columns(std::max(0, columns))
{
    setRowCount(rows);
    m_widths.assign(static_cast<size_t>(m_columns), kDefaultColumnWidth);
}

void TextGrid::setRowCount(int rows)
{
    rows = std::max(0, rows);
    // New rows come with m_columns empty cells; shrinking drops the last rows.
    m_rows.resize(static_cast<size_t>(rows), std::vector<QString>(static_cast<size_t>(m_columns)));
}

void TextGrid::setColumnCount(int columns)
{
    m_columns = std::max(0, columns);
    for (auto& row : m_rows)
        row.resize(static_cast<size_t>(m_columns));
    // New columns get the default width of 64, and existing widths are kept.
    m_widths.resize(static_cast<size_t>(m_columns), kDefaultColumnWidth);
}

QString TextGrid::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns)
        return QString();
    return m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void TextGrid::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns)
        return;
    m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
}

void TextGrid::insertRow(int row)
{
    // Out-of-range positions are clamped: -3 inserts at the top, and anything past the end
    // appends.
    row = std::clamp(row, 0, rowCount());
    m_rows.insert(m_rows.begin() + row, std::vector<QString>(static_cast<size_t>(m_columns)));
}

void TextGrid::appendRow()
{
    insertRow(rowCount());
}

void TextGrid::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    m_rows.erase(m_rows.begin() + row);
}

int TextGrid::columnWidth(int column) const
{
    if (column < 0 || column >= m_columns)
        return 0;
    return m_widths[static_cast<size_t>(column)];
}

void TextGrid::setColumnWidth(int column, int width)
{
    if (column < 0 || column >= m_columns)
        return;
    m_widths[static_cast<size_t>(column)] = width;
}
