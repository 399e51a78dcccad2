#pragma once
#include <QAbstractTableModel>

#include "base/grid_observer.h"

class EntryList;

// Shows an EntryList in a GridView: the list's header cells as the column
// captions, one row per entry, newest first. Dates that read as "yyyy-mm-dd"
// show in the regional short date format, amounts as the list holds them
// ("7,50"); numbers stand right, other texts left. The installment list's
// header, kept in its files as "Termin płatnosci", shows spelt right. The
// list tells the model of every change (GridObserver), and the model tells
// its views; it keeps the row and column counts it last announced, so views
// never see the list change under them between a change and its notice.
class EntryListModel : public QAbstractTableModel, public GridObserver {
    Q_OBJECT
public:
    explicit EntryListModel(const EntryList& list, QObject* parent = nullptr);

    void refresh() override;
    void rowsInsertedAt(int gridRow, int count = 1) override;
    void rowsRemovedAt(int gridRow, int count = 1) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const EntryList& m_list;
    int m_rows = 0;
    int m_columns = 0;
};
