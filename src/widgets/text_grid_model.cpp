/*
 * Serves a TextGrid's cells to Qt views: view row r reads grid row r + 1, and grid row 0 feeds the
 * horizontal header. Display text passes through the optional DisplayRule in shown(), and
 * alignment through the optional AlignmentRule or, without one, through the number test. Setting
 * either rule emits change signals over the whole table, so attached views fetch again. Row and
 * column counts come from the grid through storeRowCount and storeColumnCount, which give 0 while
 * there is no grid.
 */
#include "widgets/text_grid_model.h"

#include <QRegularExpression>

#include "base/day_number.h"
#include "widgets/grid_view.h"

// The pattern is anchored at both ends and is matched against the trimmed text, so a number with
// other text around it fails. "1 234,56" matches as 1, the group " 234", then the decimal ",56".
// "12,345" also matches, read as 12 with the group ",345". "2025-06-30" fails because a sign is
// allowed only at the start.
bool TextIsNumber(const QString& text)
{
    // Grouping by blanks (ordinary, no-break, narrow no-break) or by a comma or
    // dot between digits; the point is a comma or a dot.
    static const QRegularExpression number(QStringLiteral(
        "^[+-]?(\\d{1,3}([ \\x{00A0}\\x{202F},.]\\d{3})+|\\d+)([,.]\\d+)?$"));
    // The static expression is compiled once and reused on every call, which matters because
    // data() calls this for each cell it aligns.
    return number.match(text.trimmed()).hasMatch();
}

Qt::Alignment TextGridModel::defaultAlignment(const QString& text)
{
    return TextIsNumber(text) ? Qt::AlignRight : Qt::AlignLeft;
}

TextGridModel::TextGridModel(const TextGrid* grid, QObject* parent)
    : FollowedGridModel(parent), m_grid(grid)
{
    takeStoreCounts();
}

void TextGridModel::setAlignmentRule(AlignmentRule rule)
{
    // The guard is needed because index(rowCount() - 1, …) on an empty grid would give an invalid
    // index, so nothing is emitted then.
    m_alignment = std::move(rule);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::TextAlignmentRole});
}

void TextGridModel::setDisplayRule(DisplayRule rule)
{
    m_display = std::move(rule);
    // The header is signalled as well, because the display rule also receives grid row 0, which is
    // what headerData shows.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

QString TextGridModel::shown(int gridRow, int column) const
{
    // The rule always receives the stored text, so a rule never sees the output of another rule.
    const QString& text = m_grid->cell(gridRow, column);
    return m_display ? m_display(gridRow, column, text) : text;
}

TextGridModel::DisplayRule RegionalDatesIn(int column, const RegionalSettings& regional)
{
    // The lambda copies column and regional, so the returned rule does not depend on the settings
    // object it was made from still being alive.
    return [column, regional](int gridRow, int at, const QString& text) {
        // Grid row 0 is the header, so a column caption is never read as a date.
        if (gridRow < 1 || at != column)
            return text;
        const std::optional<DayNumber> day = ReadIsoDate(text);
        // A text that does not read as an ISO date is shown unchanged rather than emptied.
        return day ? FormatShortDate(*day, regional) : text;
    };
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_grid)
        return QVariant();
    // The view has no row for the header, so view row 0 is grid row 1.
    const int gridRow = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return shown(gridRow, index.column());
    case Qt::TextAlignmentRole: {
        // Alignment is judged on the stored text, not the shown one. A date rewritten by
        // RegionalDatesIn is therefore still judged as "2002-06-30", which is not a number, and so
        // aligns left.
        const QString text = m_grid->cell(gridRow, index.column());
        const Qt::Alignment horizontal = m_alignment ? m_alignment(gridRow, index.column(), text)
                                                     : defaultAlignment(text);
        // Only the horizontal bits of the rule's answer are kept; the vertical part is always top,
        // whatever the rule returns.
        return QVariant::fromValue(Qt::Alignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop));
    }
    default:
        return QVariant();
    }
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and a model without a grid fall back to the base class.
    if (orientation != Qt::Horizontal || !m_grid)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return shown(0, section);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
    // This is the view's own role for column widths, answered from the grid for each header
    // section.
    case GridView::kColumnWidthRole:
        return m_grid->columnWidth(section);
    default:
        return QVariant();
    }
}
