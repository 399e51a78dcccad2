#include "report/results_dataset.h"

// Ends the report's walk once the cursor reaches the grid's row count.
void ResultsDataset::frUserDataset1CheckEOF(bool& eof) const
{
    if (eof)
        return;
    const int rows = m_results ? m_results->rowCount() : 0;
    // Without a grid, rows is 0, so any cursor ends the walk at once.
    eof = m_cursor >= rows;
}
