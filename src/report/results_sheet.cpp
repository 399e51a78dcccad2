/*
 * Holds the rows and totals on display and passes each change to the attached views. Row 0 is the
 * header made by MakeResultsGrid; clear keeps it, and both writes replace only the rows below it
 * before the rows view is refreshed. showTotals stores the totals and then calls the totals
 * callback, which can read them back through totals().
 */
#include "report/results_sheet.h"

#include "calc/rate_table_state.h"
#include "calc/tax_rounding.h"
#include "report/results_clipboard.h"

ResultsSheet::ResultsSheet() : m_rows(MakeResultsGrid())
{
    // An empty row under the header, as before any calculation.
    m_rows.appendRow();
}

QString ResultsSheet::roundingNote() const
{
    return TaxRoundingNote(m_totals.taxRounding);
}

QString ResultsSheet::maximumNote() const
{
    return m_totals.maximumNotes.join(QLatin1Char('\n'));
}

QString ResultsSheet::ratesNote() const
{
    return StaleRatesNote(m_totals.rateTable);
}

void ResultsSheet::rowsChanged()
{
    if (m_rowsView)
        m_rowsView->refresh();
}

void ResultsSheet::clear()
{
    // Keeps only the header; the totals are untouched.
    m_rows.truncate(1);
    rowsChanged();
}

void ResultsSheet::write(const TextGrid& rows)
{
    clear();
    for (int row = 1; row < rows.rowCount(); ++row) {
        m_rows.appendRow();
        m_rows.rowCells(m_rows.rowCount() - 1) = rows.rowCells(row);
    }
    rowsChanged();
}

void ResultsSheet::write(TextGrid&& rows)
{
    // Falls back to the copying write when either grid lacks a header row or the column counts
    // differ, so the sheet never gets rows of another width.
    if (rows.rowCount() == 0 || m_rows.rowCount() == 0 || rows.columnCount() != m_rows.columnCount()) {
        write(static_cast<const TextGrid&>(rows));
        return;
    }
    std::vector<std::vector<QString>>& target = m_rows.rows();
    // The whole row vector is taken over and the sheet's own header put back into row 0, so e.g. a
    // 100001-row grid moves without copying a cell.
    std::vector<QString> header = std::move(target.front());
    target = std::move(rows.rows());
    target.front() = std::move(header);
    rowsChanged();
}

void ResultsSheet::showTotals(ResultTotals totals)
{
    m_totals = std::move(totals);
    // Without a totals view the totals are only stored.
    if (m_totalsView)
        m_totalsView();
}

QString ResultsSheet::clipboardText(int firstRow, int lastRow) const
{
    return ResultRowsClipboardText(m_rows, firstRow, lastRow);
}
