/*
 * Adapts an EntryList to a grid model. Row and column counts come from the list, with one row more
 * than its entries. Each cell's text is read from the list on demand. data only reformats ISO
 * dates in the first column and sets alignment. headerData gives each column its caption, a left
 * and top alignment, and an opening width that depends on the list's kind.
 */
#include "calc/gui/entry_list_model.h"

#include "base/day_number.h"
#include "calc/entry_list.h"
#include "widgets/grid_view.h"
#include "widgets/text_grid_model.h"

namespace {

// The widths the list's columns open with; a column a file added has the grid's usual 64.
int ColumnWidth(ListKind kind, int column)
{
    // For example, the first column opens 131 wide in the installment list and 109 wide in any
    // other.
    const bool installments = kind == ListKind::Installments;
    switch (column) {
    case 0:
        return installments ? 131 : 109;
    case 1:
        return installments ? 37 : 75;
    default:
        return 64;
    }
}

}  // namespace

EntryListModel::EntryListModel(const EntryList& list, QObject* parent)
    : FollowedGridModel(parent), m_list(list)
{
    takeStoreCounts();
}

int EntryListModel::storeRowCount() const
{
    return m_list.count() + 1;
}

int EntryListModel::storeColumnCount() const
{
    return m_list.columnCount();
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const
{
    // Every other role gets an empty value, so the view uses its own defaults.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return QVariant();
    const QString text = m_list.cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        // A first-column text that does not read as a date shows exactly as stored.
        if (index.column() == 0)
            if (const std::optional<DayNumber> day = ReadIsoDate(text))
                return FormatShortDate(*day, m_list.regional());
        return text;
    case Qt::TextAlignmentRole:
        // The horizontal part comes from the grid's usual rule (numbers right, other text left);
        // vertically, cells always sit at the top.
        return QVariant::fromValue(
            Qt::Alignment((TextGridModel::defaultAlignment(text) & Qt::AlignHorizontal_Mask) | Qt::AlignTop));
    default:
        return QVariant();
    }
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole: {
        const QString text = m_list.header(section);
        // Only this exact misspelt caption is replaced; every other header shows unchanged.
        return text == QString::fromUtf8("Termin płatnosci") ? QString::fromUtf8("Termin płatności") : text;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
    case GridView::kColumnWidthRole:
        return ColumnWidth(m_list.kind(), section);
    default:
        return QVariant();
    }
}
