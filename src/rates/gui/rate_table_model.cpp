/*
 * Adapts a RateTable for the grid view. The table's row 0 serves as the header, and its rows from
 * 1 become the view's rows from 0. Display text reformats readable dates in the first column and
 * passes every other cell through unchanged, while the alignment is judged from the raw cell text.
 */
#include "rates/gui/rate_table_model.h"

#include "widgets/grid_view.h"
#include "widgets/text_grid_model.h"

RateTableModel::RateTableModel(const RateTable* table, const RegionalSettings& regional, QObject* parent)
    : FollowedGridModel(parent), m_table(table), m_regional(regional)
{
    takeStoreCounts();
}

QString RateTableModel::shown(int tableRow, int column) const
{
    // Only body rows of column 0 are reformatted. A date that plainDate cannot read, such as a
    // typed word, falls through to the raw cell text.
    if (tableRow >= 1 && column == 0) {
        const RateRow& row = m_table->row(tableRow);
        if (const std::optional<DayNumber> day = row.plainDate())
            return FormatShortDate(*day, m_regional);
    }
    return m_table->cell(tableRow, column);
}

QVariant RateTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // The view's row index is one less than the table's. For example, the grid's third row (index
    // 2) shows table row 3.
    const int tableRow = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return shown(tableRow, index.column());
    case Qt::TextAlignmentRole: {
        // Rates right, dates and words left, as the file's text reads.
        const Qt::Alignment horizontal = TextGridModel::defaultAlignment(m_table->cell(tableRow, index.column()));
        return QVariant::fromValue(Qt::Alignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop));
    }
    default:
        return QVariant();
    }
}

QVariant RateTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return m_table->cell(0, section);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
    case GridView::kColumnWidthRole:
        return m_table->columnWidth(section);
    default:
        return QVariant();
    }
}
