#pragma once
#include "base/text_grid.h"

// The report's user data set `frUserDataset1`: no fields of its own, only a
// cursor over the rows of the results grid. The cursor is the grid row of the
// current record; it is shared by every report and stays where the last walk
// left it (0 before the first one).
class ResultsDataset {
public:
    explicit ResultsDataset(const TextGrid* results = nullptr) : m_results(results) {}

    const TextGrid* results() const { return m_results; }

    int cursor() const { return m_cursor; }

    // The first record is the first row below the header.
    void frUserDataset1First() { m_cursor = 1; }
    void frUserDataset1Next() { ++m_cursor; }
    // An end flag that comes in true stays true; otherwise the walk ends at the
    // grid's row count.
    void frUserDataset1CheckEOF(bool& eof) const;

    // The records (the grid's rows below the header), and a move to one of
    // them by its number from 0, as First and that many Nexts would leave it.
    int recordCount() const { return m_results ? qMax(0, m_results->rowCount() - 1) : 0; }
    void moveTo(qint64 record) { m_cursor = int(qMin<qint64>(record, recordCount()) + 1); }

private:
    const TextGrid* m_results;
    int m_cursor = 0;
};
