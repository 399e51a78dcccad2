#pragma once
#include <QAbstractTableModel>
#include <functional>

#include "base/text_grid.h"

// Shows a TextGrid in a QTableView: grid row 0 is the horizontal header, grid
// rows 1..N are the view's rows 0..N-1. Owners change the grid directly and then
// call refresh() (or the narrower notifications) so views follow.
class TextGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TextGridModel(TextGrid* grid, QObject* parent = nullptr);

    TextGrid* grid() const { return m_grid; }
    void refresh();                                   // after any change of the grid
    void rowsInsertedAt(int gridRow, int count = 1);  // cheaper than refresh for one insert
    void rowsRemovedAt(int gridRow, int count = 1);

    // Alignment of a data cell: by default numbers right, other texts left; a
    // window may override per cell (the results grid right-aligns its day counts).
    using AlignmentRule = std::function<Qt::Alignment(int gridRow, int column, const QString& text)>;
    void setAlignmentRule(AlignmentRule rule);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TextGrid* m_grid;
    AlignmentRule m_alignment;
};
