#pragma once
#include <QAbstractTableModel>

#include "base/grid_observer.h"

// What every grid model over a store of rows shares (a TextGrid, a rate
// table): it follows the store as its owner tells it (GridObserver) and keeps
// the row and column counts it last announced, so views never see the store
// change under them between a change and its notification. Its cells are
// read-only and selectable. Store row 0 is the header; store rows 1..N are the
// view's rows 0..N-1. A model says how many store rows and columns there are
// now and what its cells show.
class FollowedGridModel : public QAbstractTableModel, public GridObserver {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void refresh() override;                                   // after any change of the store
    void rowsInsertedAt(int gridRow, int count = 1) override;  // cheaper than refresh for one insert
    void rowsRemovedAt(int gridRow, int count = 1) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    // The store's counts now: its rows with the header, its columns.
    virtual int storeRowCount() const = 0;
    virtual int storeColumnCount() const = 0;
    // Takes the store's counts without announcing them (from a constructor).
    void takeStoreCounts();

private:
    int m_rows = 0;
    int m_columns = 0;
};
