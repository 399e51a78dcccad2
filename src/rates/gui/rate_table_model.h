#pragma once
#include "base/regional_settings.h"
#include "rates/rate_table.h"
#include "widgets/followed_grid_model.h"

// Shows a rate table in a GridView: the header's cells are the column
// captions, the table's rows 1..N the view's rows 0..N-1. A date the file holds
// as "yyyy-mm-dd" shows in the regional short date format ("30.06.2002"), every
// other cell as the file keeps it ("11,5"); the header gives the column widths
// the file keeps (GridView::kColumnWidthRole). The program's tables tell the model
// of each change, so the view follows (FollowedGridModel).
class RateTableModel : public FollowedGridModel {
    Q_OBJECT
public:
    RateTableModel(const RateTable* table, const RegionalSettings& regional, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    int storeRowCount() const override { return m_table->rowCount(); }
    int storeColumnCount() const override { return m_table->columnCount(); }

private:
    QString shown(int tableRow, int column) const;

    const RateTable* m_table;
    RegionalSettings m_regional;
};
