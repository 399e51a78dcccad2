/*
 * Caches the store's row and column counts. Single inserts and removals announce only the rows
 * that changed, and anything out of range falls back to a full reset.
 */
#include "widgets/followed_grid_model.h"

void FollowedGridModel::takeStoreCounts()
{
    // Store row 0 is the header; qMax keeps an empty store at 0 rows rather than -1.
    m_rows = qMax(0, storeRowCount() - 1);
    m_columns = storeColumnCount();
}

void FollowedGridModel::refresh()
{
    beginResetModel();
    takeStoreCounts();
    endResetModel();
}

void FollowedGridModel::rowsInsertedAt(int gridRow, int count)
{
    const int first = gridRow - 1;
    // Grid row 1 is view row 0, so inserting 2 rows at grid row 3 announces view rows 2..3; a
    // start past the end or a count of 0 or less resets instead.
    if (count <= 0 || first < 0 || first > m_rows) {
        refresh();
        return;
    }
    beginInsertRows(QModelIndex(), first, first + count - 1);
    m_rows += count;
    endInsertRows();
}

void FollowedGridModel::rowsRemovedAt(int gridRow, int count)
{
    const int first = gridRow - 1;
    // The removal must lie within the known rows: with 5 rows, removing 2 at grid row 5 (view rows
    // 4..5) overruns, so the model resets.
    if (count <= 0 || first < 0 || first + count > m_rows) {
        refresh();
        return;
    }
    beginRemoveRows(QModelIndex(), first, first + count - 1);
    m_rows -= count;
    endRemoveRows();
}

int FollowedGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int FollowedGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

Qt::ItemFlags FollowedGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
