#pragma once
#include <QString>
#include <functional>

#include "base/grid_observer.h"
#include "base/text_grid.h"
#include "calc/result_rows.h"

// The results on display: the rows of the last calculation under the results
// header, and the totals and notes shown under them. The report and the
// clipboard read them from here. Every change tells the views attached to it,
// so they follow by themselves.
class ResultsSheet {
public:
    ResultsSheet();   // the header and one empty row, as before any calculation
    ResultsSheet(const ResultsSheet&) = delete;
    ResultsSheet& operator=(const ResultsSheet&) = delete;

    const TextGrid& rows() const { return m_rows; }   // the header in row 0
    bool hasRows() const { return m_rows.rowCount() > 1; }
    const ResultTotals& totals() const { return m_totals; }
    // The notes under the totals as shown: the rule that rounded tax interest,
    // the contractual rate above the maximum (one line a stretch), and that the
    // rates may have changed since the table's newest row.
    QString roundingNote() const;
    QString maximumNote() const;
    QString ratesNote() const;

    void setRowsView(GridObserver* view) { m_rowsView = view; }
    void setTotalsView(std::function<void()> show) { m_totalsView = std::move(show); }
    void setColumnWidth(int column, int width) { m_rows.setColumnWidth(column, width); }

    void clear();   // every row under the header; the totals stay
    // Replaces the rows by the data rows of `rows` (a grid with the results header).
    void write(const TextGrid& rows);
    // The same, taking the rows over instead of copying them: a list calculation
    // may give a hundred thousand rows. The sheet's own header stays.
    void write(TextGrid&& rows);
    void showTotals(ResultTotals totals);

    // Rows [firstRow, lastRow] as the clipboard takes them (ResultRowsClipboardText).
    QString clipboardText(int firstRow, int lastRow) const;

private:
    void rowsChanged();

    TextGrid m_rows;
    ResultTotals m_totals;
    GridObserver* m_rowsView = nullptr;
    std::function<void()> m_totalsView;
};
