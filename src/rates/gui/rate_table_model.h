#pragma once
#include <QAbstractTableModel>

#include "base/grid_observer.h"
#include "base/regional_settings.h"
#include "rates/rate_table.h"
#include "widgets/carried_column_widths.h"

// Shows a rate table in a GridView: the header's cells are the column
// captions, the table's rows 1..N the view's rows 0..N-1. A date the file holds
// as "yyyy-mm-dd" shows in the regional short date format ("30.06.2002"), every
// other cell as the file keeps it ("11,5"). The program's tables tell the model
// of each change (GridObserver), so the view follows; the model keeps the
// counts it last announced, so the view never sees the table change under it
// between a change and its notification.
class RateTableModel : public QAbstractTableModel, public GridObserver, public CarriedColumnWidths {
    Q_OBJECT
public:
    RateTableModel(const RateTable* table, const RegionalSettings& regional, QObject* parent = nullptr);

    // The width the table's file gives a column.
    int carriedColumnWidth(int column) const override { return m_table->columnWidth(column); }

    void refresh() override;
    void rowsInsertedAt(int tableRow, int count = 1) override;
    void rowsRemovedAt(int tableRow, int count = 1) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString shown(int tableRow, int column) const;

    const RateTable* m_table;
    RegionalSettings m_regional;
    int m_rows = 0;
    int m_columns = 0;
};
