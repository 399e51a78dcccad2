#pragma once
#include "widgets/followed_grid_model.h"

class EntryList;

// Shows an EntryList in a GridView: the list's header cells as the column
// captions, one row per entry, newest first. Dates that read as "yyyy-mm-dd"
// show in the regional short date format, amounts as the list holds them
// ("7,50"); numbers stand right, other texts left. The installment list's
// header, kept in its files as "Termin płatnosci", shows spelt right. The
// list tells the model of every change, and the model tells its views
// (FollowedGridModel).
class EntryListModel : public FollowedGridModel {
    Q_OBJECT
public:
    explicit EntryListModel(const EntryList& list, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    int storeRowCount() const override;      // the entries and the header
    int storeColumnCount() const override;

private:
    const EntryList& m_list;
};
