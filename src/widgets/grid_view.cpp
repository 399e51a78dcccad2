/*
 * A QTableView set up as a read-only, row-selecting grid, with lines only under rows, a fixed row
 * height, and column widths the model can carry. setGridModel connects model resets to
 * applyColumnWidths, and resets, layout changes, row inserts and removals and current-cell moves
 * to keepCurrentRowSelected, so a row stays selected whenever there are cells. Once
 * fitColumnsToWidth names a slack column, each viewport resize and model reset recomputes the
 * widths to fill the viewport exactly. Row numbers in the public methods are grid rows, counted
 * from 1 (view row + 1).
 */
#include "widgets/grid_view.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Draws a cell as usual, then the silver line under it: the grid has lines
// between rows but none between the cells of a row.
class RowLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // Save and restore keep the silver pen from carrying over into the next cell's painting.
        painter->save();
        painter->setPen(QColor(192, 192, 192));
        // The line is drawn on the cell's last pixel row, so it stays inside the row height.
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

}   // namespace

GridView::GridView(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSortingEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setAlternatingRowColors(false);
    setItemDelegate(new RowLineDelegate(this));
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab moves the focus out of the grid instead of from cell to cell.
    setTabKeyNavigation(false);

    QFont cellFont(QStringLiteral("Tahoma"));
    cellFont.setPixelSize(12);
    setFont(cellFont);

    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    // The minimum of 1 lets rows keep kRowHeight even when it is below the header's usual minimum
    // section size.
    rows->setDefaultSectionSize(kRowHeight);

    QHeaderView* columns = horizontalHeader();
    QFont headerFont(QStringLiteral("Tahoma"));
    headerFont.setPixelSize(13);
    columns->setFont(headerFont);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setSectionsMovable(false);
    columns->setSectionsClickable(false);
    columns->setSortIndicatorShown(false);
    columns->setHighlightSections(false);
    columns->setStretchLastSection(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setFixedHeight(kRowHeight);

    // The selection keeps the highlight colours when the grid is not focused.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
}

void GridView::setGridModel(QAbstractItemModel* model)
{
    // The old model's resets no longer set this view's column widths.
    if (m_model)
        disconnect(m_model, &QAbstractItemModel::modelReset, this, &GridView::applyColumnWidths);
    m_model = model;
    // setModel gives the view a new selection model and does not delete the old one, so the old
    // one is scheduled for deletion here.
    QItemSelectionModel* oldSelection = selectionModel();
    setModel(model);
    if (oldSelection && oldSelection != selectionModel())
        oldSelection->deleteLater();
    if (m_model) {
        connect(m_model, &QAbstractItemModel::modelReset, this, &GridView::applyColumnWidths);
        // After the view's own handling of each change, so its current row stands.
        const auto keep = [this] { keepCurrentRowSelected(); };
        connect(m_model, &QAbstractItemModel::modelReset, this, keep);
        connect(m_model, &QAbstractItemModel::layoutChanged, this, keep);
        connect(m_model, &QAbstractItemModel::rowsInserted, this, keep);
        connect(m_model, &QAbstractItemModel::rowsRemoved, this, keep);
        // Moving the current cell while nothing is selected selects its row.
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this, keep);
    }
    // Applied at once, since the new model may never send a reset.
    applyColumnWidths();
    keepCurrentRowSelected();
}

void GridView::keepCurrentRowSelected()
{
    // An empty grid has nothing to select.
    if (!m_model || !selectionModel() || m_model->rowCount() == 0 || m_model->columnCount() == 0)
        return;
    QModelIndex current = currentIndex();
    // With no current cell, the first row becomes current and selected; a current cell with any
    // selection is left alone, so a multi-row selection survives.
    if (!current.isValid())
        current = m_model->index(0, 0);
    else if (selectionModel()->hasSelection())
        return;
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void GridView::fitColumnsToWidth(int slackColumn)
{
    m_slackColumn = slackColumn;
    // A stretching last section would override the widths that fitColumns sets.
    horizontalHeader()->setStretchLastSection(false);
    viewport()->installEventFilter(this);
    fitColumns();
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport narrows also when the vertical scroll bar comes up.
    if (watched == viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QTableView::eventFilter(watched, event);
}

void GridView::fitColumns()
{
    const int columns = m_model ? m_model->columnCount() : 0;
    const int available = viewport()->width();
    // No fitting is done until the slack column lies within the model's columns and the viewport
    // has a width.
    if (m_slackColumn < 0 || m_slackColumn >= columns || available <= 0)
        return;
    std::vector<int> widths(columns);
    int total = 0;
    for (int column = 0; column < columns; ++column) {
        const int carried = carriedWidth(column);
        // A carried width wins over the column's current width; a carried 0 keeps the current
        // width.
        widths[column] = carried > 0 ? carried : columnWidth(column);
        total += widths[column];
    }
    if (total <= 0)
        return;
    if (total > available) {
        // The slack column gives first, down to three quarters of its width;
        // what is still missing comes from all the columns alike.
        const int given = qMin(total - available, widths[m_slackColumn] / 4);
        widths[m_slackColumn] -= given;
        total -= given;
    }
    if (total > available) {
        int narrowed = 0;
        for (int& width : widths) {
            // Integer scaling rounds each width down: 100, 150, 100 at 300/350 gives 85, 128, 85,
            // which is 298.
            width = width * available / total;
            narrowed += width;
        }
        total = narrowed;
    }
    // The slack column takes up whatever is left, both the room in a wide viewport and the
    // rounding remainder: above, 128 + 2 = 130, and the columns fill exactly 300.
    widths[m_slackColumn] += available - total;
    for (int column = 0; column < columns; ++column)
        setColumnWidth(column, widths[column]);
}

int GridView::carriedWidth(int column) const
{
    // A model that gives nothing for kColumnWidthRole yields 0, so the column keeps its width.
    return m_model->headerData(column, Qt::Horizontal, kColumnWidthRole).toInt();
}

void GridView::applyColumnWidths()
{
    if (!m_model)
        return;
    // With a slack column set, the carried widths go through fitColumns so that the viewport is
    // still filled.
    if (m_slackColumn >= 0) {
        fitColumns();
        return;
    }
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const int width = carriedWidth(column);
        if (width > 0)
            setColumnWidth(column, width);
    }
}

int GridView::currentGridRow() const
{
    const QModelIndex current = currentIndex();
    // Grid rows count from 1; 0 means there is no current cell.
    return current.isValid() ? current.row() + 1 : 0;
}

void GridView::setCurrentGridRow(int gridRow)
{
    if (!m_model || gridRow < 1 || gridRow > m_model->rowCount())
        return;
    // With no current cell the column is -1, so qMax makes it 0; otherwise the current column is
    // kept.
    const int column = qMax(0, currentIndex().column());
    setCurrentIndex(m_model->index(gridRow - 1, column));
}

QList<int> GridView::selectedGridRows() const
{
    QList<int> rows;
    if (!m_model || !selectionModel())
        return rows;
    int top = -1, bottom = -1;
    // The ranges are merged into one span from the topmost to the bottommost selected row,
    // including any rows between the ranges.
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (!range.isValid())
            continue;
        top = top < 0 ? range.top() : qMin(top, range.top());
        bottom = qMax(bottom, range.bottom());
    }
    // With no selection, the result is the current row alone, or an empty list when there is no
    // current cell.
    if (top < 0) {
        const int current = currentGridRow();
        if (current > 0)
            rows << current;
        return rows;
    }
    rows.reserve(bottom - top + 1);
    for (int row = top; row <= bottom; ++row)
        rows << row + 1;
    return rows;
}

void GridView::selectGridRows(int firstGridRow, int lastGridRow)
{
    if (!m_model || m_model->rowCount() == 0 || m_model->columnCount() == 0)
        return;
    // The ends may come in either order and are clamped to the existing rows, so selectGridRows(0,
    // 99) on 10 rows selects all of them.
    if (firstGridRow > lastGridRow)
        std::swap(firstGridRow, lastGridRow);
    const int first = qBound(0, firstGridRow - 1, m_model->rowCount() - 1);
    const int last = qBound(0, lastGridRow - 1, m_model->rowCount() - 1);
    const QItemSelection block(m_model->index(first, 0), m_model->index(last, m_model->columnCount() - 1));
    // NoUpdate moves the current cell to the first row without touching the selection, which the
    // next call replaces.
    selectionModel()->setCurrentIndex(m_model->index(first, 0), QItemSelectionModel::NoUpdate);
    selectionModel()->select(block, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
