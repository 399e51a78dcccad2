/*
 * Checks TextGridModel, which shows a TextGrid with grid row 0 as the horizontal header and grid
 * row r as model row r − 1. It also checks GridView, which shows that model read-only with
 * whole-row selection counted in grid rows. The model follows changes to the grid only when told
 * through rowsInsertedAt, rowsRemovedAt or refresh. The view tests cover column widths taken from
 * the grid, a selection kept as one block, and a current row kept selected through removals and
 * reloads. They also cover Tab leaving the grid, columns fitted to the width, and the time spent
 * over a hundred thousand rows.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "widgets/grid_view.h"
#include "widgets/text_grid_model.h"

namespace {

const QChar kNbsp(0x00A0);

// A results-like grid: header plus `rows` data rows of six columns.
TextGrid ResultsGrid(int rows)
{
    // The grid has one row more than `rows`, for the header. Column widths are set on the grid so
    // the tests can check that the view takes them.
    TextGrid grid(rows + 1, 6);
    const char* headers[] = {"Od dnia", "Do dnia", "Kwota", "Ilość dni", "Stawka", "Odsetki"};
    const int widths[] = {81, 85, 107, 88, 80, 104};
    for (int c = 0; c < 6; ++c) {
        grid.setCell(0, c, QString::fromUtf8(headers[c]));
        grid.setColumnWidth(c, widths[c]);
    }
    for (int r = 1; r <= rows; ++r) {
        grid.setCell(r, 0, QStringLiteral("01.01.2024"));
        grid.setCell(r, 1, QStringLiteral("31.01.2024"));
        grid.setCell(r, 2, QStringLiteral("2500,00"));
        grid.setCell(r, 3, QString::number(r));
        // Leading blanks and the percent sign make this column text rather than a number, so it is
        // left aligned.
        grid.setCell(r, 4, QStringLiteral("   13,00 %"));
        grid.setCell(r, 5, QStringLiteral("27,60"));
    }
    return grid;
}

Qt::Alignment AlignmentOf(const TextGridModel& model, int row, int column)
{
    // Takes model coordinates, so row 0 here is grid row 1.
    return model.data(model.index(row, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
}

// A shown view over a grid, for clicking.
struct Shown {
    // Members are built in their declared order (grid, model, view), so the grid exists before the
    // model takes its address. They are destroyed the other way round, view first.
    explicit Shown(int rows) : grid(ResultsGrid(rows)), model(&grid)
    {
        view.setGridModel(&model);
        view.resize(600, 300);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    QPoint rowPoint(int gridRow) const
    {
        // Takes the centre of column 1 in model row gridRow − 1, a point inside that row for the
        // mouse to click.
        return view.visualRect(model.index(gridRow - 1, 1)).center();
    }
    void click(int gridRow, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, rowPoint(gridRow));
    }

    TextGrid grid;
    TextGridModel model;
    GridView view;
};

}   // namespace

TEST(TextGridModel, HeaderIsGridRowZeroAndDataRowsFollow)
{
    TextGrid grid = ResultsGrid(3);
    grid.setCell(2, 5, QStringLiteral("99,99"));
    TextGridModel model(&grid);
    // Three data rows give three model rows, since the header row is not counted. Model row 1 is
    // grid row 2, where 99,99 was set, and model row 0 shows the day count 1 of grid row 1.
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 6);
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QString::fromUtf8("Ilość dni"));
    EXPECT_EQ(model.data(model.index(1, 5), Qt::DisplayRole).toString(), QStringLiteral("99,99"));
    EXPECT_EQ(model.data(model.index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("1"));
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);

    TextGrid headerOnly(1, 6);
    // A grid holding only its header row gives no model rows.
    EXPECT_EQ(TextGridModel(&headerOnly).rowCount(), 0);
}

TEST(TextGridModel, NumbersAreRightAlignedOtherTextsLeftAllTopAligned)
{
    // Plain, negative and grouped numbers, with comma or point, are right aligned. Dates, the
    // padded percent, words, the empty text and a number followed by a unit are left aligned.
    struct Case { const char* text; Qt::Alignment horizontal; } cases[] = {
        {"2500,00", Qt::AlignRight}, {"-0,50", Qt::AlignRight}, {"31", Qt::AlignRight},
        {"1\u00a0234,56", Qt::AlignRight}, {"1,234.56", Qt::AlignRight},
        {"01.01.2024", Qt::AlignLeft}, {"2024-01-01", Qt::AlignLeft}, {"   13,00 %", Qt::AlignLeft},
        {"podatkowe", Qt::AlignLeft}, {"", Qt::AlignLeft}, {"12 zł", Qt::AlignLeft},
    };
    TextGrid grid(2, 1);
    TextGridModel model(&grid);
    for (const Case& c : cases) {
        grid.setCell(1, 0, QString::fromUtf8(c.text));
        EXPECT_EQ(AlignmentOf(model, 0, 0), c.horizontal | Qt::AlignTop) << c.text;
    }
    // A header text that is a number still stays left aligned.
    grid.setCell(0, 0, QStringLiteral("123"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
}

TEST(TextGridModel, AlignmentRuleOverridesPerCell)
{
    TextGrid grid = ResultsGrid(2);
    grid.setCell(2, 3, QStringLiteral("n/a"));
    TextGridModel model(&grid);
    model.setAlignmentRule([](int gridRow, int column, const QString& text) {
        // The rule receives grid rows. Model row 1 is grid row 2, whose column 3 holds n/a and is
        // forced right, while other cells keep the default alignment.
        return gridRow > 0 && column == 3 ? Qt::AlignRight : TextGridModel::defaultAlignment(text);
    });
    EXPECT_EQ(AlignmentOf(model, 1, 3), Qt::AlignRight | Qt::AlignTop);   // not a number, still right
    EXPECT_EQ(AlignmentOf(model, 1, 0), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(AlignmentOf(model, 1, 5), Qt::AlignRight | Qt::AlignTop);
}

TEST(TextGridModel, ViewsFollowTheGridOnlyWhenNotified)
{
    TextGrid grid = ResultsGrid(2);
    TextGridModel model(&grid);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // The grid changes at once, but the model keeps its announced count until rowsInsertedAt. The
    // signal then reports model row 0 for grid row 1.
    grid.insertRow(1);
    EXPECT_EQ(model.rowCount(), 2);   // the announced count until the notification
    model.rowsInsertedAt(1);
    EXPECT_EQ(model.rowCount(), 3);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);

    // Rows are removed bottom up, so grid row 2 still means the same row when it goes. The signal
    // then reports model rows 1 to 2, which are grid rows 2 and 3.
    grid.removeRow(3);
    grid.removeRow(2);
    model.rowsRemovedAt(2, 2);
    EXPECT_EQ(model.rowCount(), 1);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 1);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 2);

    // Truncating to the header alone needs a refresh before the model shows zero rows.
    grid.truncate(1);
    model.refresh();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(GridView, ReadOnlyWholeRowsFixedRowHeightAndTheGridsColumnWidths)
{
    Shown shown(5);
    GridView& view = shown.view;
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_FALSE(view.isSortingEnabled());
    EXPECT_FALSE(view.verticalHeader()->isVisible());
    // Every row has the fixed height 21, and the first and last columns take the grid's widths 81
    // and 104.
    EXPECT_EQ(view.rowHeight(0), 21);
    EXPECT_EQ(view.columnWidth(0), 81);
    EXPECT_EQ(view.columnWidth(5), 104);
    EXPECT_EQ(view.horizontalHeader()->sectionResizeMode(2), QHeaderView::Interactive);

    // A view that was never clicked has its first row current, and selected.
    GridView unfocused;
    unfocused.setGridModel(&shown.model);
    // A second view that was never shown or clicked still has grid row 1 current and selected.
    EXPECT_EQ(unfocused.currentGridRow(), 1);
    EXPECT_EQ(unfocused.selectedGridRows(), QList<int>({1}));

    // Widths are taken again when the model is reset after a reload.
    shown.grid.setColumnWidth(2, 150);
    // A refresh reads the column widths from the grid again.
    shown.model.refresh();
    EXPECT_EQ(view.columnWidth(2), 150);
}

TEST(GridView, ClickAndShiftClickSelectAContiguousBlockInGridRows)
{
    Shown shown(6);
    GridView& view = shown.view;
    shown.click(2);
    EXPECT_EQ(view.currentGridRow(), 2);
    EXPECT_EQ(view.selectedGridRows(), QList<int>({2}));

    shown.click(5, Qt::ShiftModifier);
    EXPECT_EQ(view.selectedGridRows(), QList<int>({2, 3, 4, 5}));

    // Ctrl adds no second block: the selection stays one contiguous range.
    shown.click(1, Qt::ControlModifier);
    const QList<int> rows = view.selectedGridRows();
    ASSERT_FALSE(rows.isEmpty());
    // The block counts as contiguous when last − first + 1 equals the number of rows.
    EXPECT_EQ(rows.last() - rows.first() + 1, rows.size());

    // The two ends may come in either order: 6 and 3 select rows 3 to 6.
    view.selectGridRows(6, 3);
    EXPECT_EQ(view.selectedGridRows(), QList<int>({3, 4, 5, 6}));
    // Setting the current row collapses the selection to that row alone.
    view.setCurrentGridRow(4);
    EXPECT_EQ(view.currentGridRow(), 4);
    EXPECT_EQ(view.selectedGridRows(), QList<int>({4}));
}

// What "remove" acts on is always drawn selected: the first row from the start
// and after a reload, a neighbour after a removal, a new first row in an empty grid.
TEST(GridView, TheCurrentRowIsAlwaysDrawnSelected)
{
    Shown shown(4);
    GridView& view = shown.view;
    EXPECT_EQ(view.selectedGridRows(), QList<int>({1}));
    EXPECT_TRUE(view.selectionModel()->isRowSelected(0, QModelIndex()));

    shown.click(3);
    // The current grid row 3 is removed and the model told. A neighbouring row must then be
    // current and be the only row selected.
    shown.grid.removeRow(3);
    shown.model.rowsRemovedAt(3);
    ASSERT_GT(view.currentGridRow(), 0);   // a neighbour of the removed row
    EXPECT_EQ(view.selectedGridRows(), QList<int>({view.currentGridRow()}));

    // A reload makes the first row current and selected again.
    shown.model.refresh();
    EXPECT_EQ(view.selectedGridRows(), QList<int>({1}));

    shown.grid.truncate(1);
    shown.model.refresh();
    // With only the header left there is no current row, which reads as 0. The first row appended
    // afterwards becomes the selected one.
    EXPECT_EQ(view.currentGridRow(), 0);
    shown.grid.appendRow();
    shown.model.rowsInsertedAt(1);
    EXPECT_EQ(view.selectedGridRows(), QList<int>({1}));
}

// Tab and Backtab leave the grid; the arrows move inside it.
TEST(GridView, TabLeavesTheGridAndArrowsMoveInside)
{
    QWidget form;
    auto* before = new QLineEdit(&form);
    auto* view = new GridView(&form);
    auto* after = new QLineEdit(&form);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(before);
    layout->addWidget(view);
    layout->addWidget(after);
    // With 2000 rows the grid scrolls. Two Down presses from row 1 reach row 3.
    TextGrid grid = ResultsGrid(2000);
    TextGridModel model(&grid);
    view->setGridModel(&model);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->currentGridRow(), 3);
    // Tab moves on to the next field instead of between cells. Backtab comes back to the grid,
    // then goes past it to the field before.
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), view);
    QTest::keyClick(view, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

// A grid that fits its columns to its width shows all of them at any width,
// the slack column taking what is left over, also once the scroll bar shows.
TEST(GridView, FittedColumnsFillTheWidthExactly)
{
    for (int rows : {3, 200}) {
        for (int width : {300, 520, 900}) {
            SCOPED_TRACE(testing::Message() << rows << " rows, " << width << " px");
            TextGrid grid = ResultsGrid(rows);
            TextGridModel model(&grid);
            GridView view;
            view.setGridModel(&model);
            // Column 2 is the one passed to fitColumnsToWidth, the slack column in this test's
            // words. With 200 rows the vertical scroll bar narrows the viewport, and the six
            // widths must still add up to it exactly.
            view.fitColumnsToWidth(2);
            view.resize(width, 300);
            view.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
            // Handling pending events lets the resize and the fitting finish before any width is
            // read.
            QCoreApplication::processEvents();

            int total = 0;
            for (int column = 0; column < 6; ++column)
                total += view.columnWidth(column);
            EXPECT_EQ(total, view.viewport()->width());
            EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
            // The carried widths add up to 545. Of the tested widths only 900 passes this check,
            // and there column 0 keeps its 81.
            if (width >= 600) {
                EXPECT_EQ(view.columnWidth(0), 81) << "the carried widths where they fit";
            }
            EXPECT_GE(view.columnWidth(2), view.columnWidth(4));
        }
    }
}

TEST(GridView, AHundredThousandRowsStayQuick)
{
    constexpr int kRows = 100000;
    TextGrid grid = ResultsGrid(kRows);
    TextGridModel model(&grid);
    GridView view;
    view.setGridModel(&model);
    view.resize(600, 400);

    QElapsedTimer timer;
    timer.start();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    model.refresh();
    // Selecting every row and reading them back falls inside the timed span, together with
    // showing, refreshing and scrolling. A cost paid per row would therefore show up in the
    // elapsed time.
    view.selectGridRows(1, kRows);
    const QList<int> rows = view.selectedGridRows();
    view.scrollToBottom();
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.elapsed();

    ASSERT_EQ(rows.size(), kRows);
    EXPECT_EQ(rows.first(), 1);
    EXPECT_EQ(rows.last(), kRows);
    // Generous on a shared machine; a per-row cost shows up as seconds.
    EXPECT_LT(elapsed, 3000);
    // Prints the elapsed time so it can be seen in the test output, whether or not the limit was
    // met.
    std::printf("show, reset, select all and scroll over %d rows: %lld ms\n", kRows, elapsed);
}
