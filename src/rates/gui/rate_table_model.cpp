#include "rates/gui/rate_table_model.h"

#include "widgets/text_grid_model.h"

RateTableModel::RateTableModel(const RateTable* table, const RegionalSettings& regional, QObject* parent)
    : QAbstractTableModel(parent), m_table(table), m_regional(regional)
{
    m_rows = qMax(0, m_table->rowCount() - 1);
    m_columns = m_table->columnCount();
}

void RateTableModel::refresh()
{
    beginResetModel();
    m_rows = qMax(0, m_table->rowCount() - 1);
    m_columns = m_table->columnCount();
    endResetModel();
}

void RateTableModel::rowsInsertedAt(int tableRow, int count)
{
    const int first = tableRow - 1;
    if (count <= 0 || first < 0 || first > m_rows) {
        refresh();
        return;
    }
    beginInsertRows(QModelIndex(), first, first + count - 1);
    m_rows += count;
    endInsertRows();
}

void RateTableModel::rowsRemovedAt(int tableRow, int count)
{
    const int first = tableRow - 1;
    if (count <= 0 || first < 0 || first + count > m_rows) {
        refresh();
        return;
    }
    beginRemoveRows(QModelIndex(), first, first + count - 1);
    m_rows -= count;
    endRemoveRows();
}

QString RateTableModel::shown(int tableRow, int column) const
{
    if (tableRow >= 1 && column == 0) {
        const RateRow& row = m_table->row(tableRow);
        if (const std::optional<DayNumber> day = row.plainDate())
            return FormatShortDate(*day, m_regional);
    }
    return m_table->cell(tableRow, column);
}

int RateTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int RateTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant RateTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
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
    default:
        return QVariant();
    }
}

Qt::ItemFlags RateTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
