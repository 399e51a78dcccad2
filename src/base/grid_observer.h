#pragma once

// What a view of a TextGrid or a rate table is told by its owner after each
// change, so that it follows by itself. Rows are grid rows (1 for the first
// row under the header).
class GridObserver {
public:
    virtual ~GridObserver() = default;
    virtual void refresh() = 0;                                   // anything may have changed
    virtual void rowsInsertedAt(int gridRow, int count = 1) = 0;
    virtual void rowsRemovedAt(int gridRow, int count = 1) = 0;
};
