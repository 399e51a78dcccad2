// The rate pages' model over a table of values shows what the grid of the
// table's text showed: the same captions, texts, alignment and widths.
#include <QHeaderView>
#include <gtest/gtest.h>

#include "rates/gui/rate_table_model.h"
#include "rates/rate_table.h"
#include "widgets/grid_view.h"
#include "widgets/text_grid_model.h"

namespace {

// Rows of every kind a file can hold: plain dates, a date in another form, a
// date and a rate that do not read, rates with a point, trailing zeros or none.
RateTable OddTable()
{
    // Row 0 holds the captions, so the six rows under it are the rates the model shows as its rows
    // 0 to 5.
    TextGrid cells(7, 2);
    const char* texts[7][2] = {{"Data", "Stawka"},   {"2026-03-05", "10,5"}, {"2025-1-9", "11.50"},
                               {"2024-13-01", "1-6"}, {"2003-01-01", ""},     {"", "13"},
                               {"1999-12-31", "1 000,5"}};
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 2; ++column)
            cells.setCell(row, column, QString::fromUtf8(texts[row][column]));
    // The widths are stored with the cells, so the second test can check that a view given the
    // model picks up 95 and 51.
    cells.setColumnWidth(0, 95);
    cells.setColumnWidth(1, 51);
    return RateTable::fromGrid(cells);
}

TEST(RateTableModel, ShowsWhatTheGridOfTheTablesTextShowed)
{
    const RateTable table = OddTable();
    // Both models read text that came through the table: this grid is rebuilt from the table, not
    // taken from the literal above.
    const TextGrid cells = table.toGrid();
    for (const RegionalSettings& regional : {RegionalSettings::polish(), RegionalSettings::english()}) {
        SCOPED_TRACE(regional.shortDateFormat.toStdString());
        RateTableModel values(&table, regional);
        TextGridModel texts(&cells);
        // Without this rule the text model would show the stored yyyy-mm-dd dates; with it, both
        // models must turn 2026-03-05 into the regional form in the same way.
        texts.setDisplayRule(RegionalDatesIn(0, regional));
        ASSERT_EQ(values.rowCount(), texts.rowCount());
        ASSERT_EQ(values.columnCount(), texts.columnCount());
        for (int column = 0; column < texts.columnCount(); ++column) {
            // The column width travels through the view's own role, so the header must carry it as
            // well as the caption and the alignment.
            for (int role : {int(Qt::DisplayRole), int(Qt::TextAlignmentRole), GridView::kColumnWidthRole})
                EXPECT_EQ(values.headerData(column, Qt::Horizontal, role), texts.headerData(column, Qt::Horizontal, role));
            for (int row = 0; row < texts.rowCount(); ++row)
                for (int role : {int(Qt::DisplayRole), int(Qt::TextAlignmentRole), int(Qt::EditRole)})
                    EXPECT_EQ(values.data(values.index(row, column), role), texts.data(texts.index(row, column), role))
                        << row << "," << column << " role " << role;
            EXPECT_EQ(values.flags(values.index(0, column)), texts.flags(texts.index(0, column)));
        }
    }
    RateTableModel polish(&table, RegionalSettings::polish());
    // Model row 0 is the first rate under the caption row, and its date comes out in the Polish
    // form.
    EXPECT_EQ(polish.data(polish.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("05.03.2026"));
    // A date not in the stored form, and a rate written with a point under comma settings, come
    // out unchanged.
    EXPECT_EQ(polish.data(polish.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("2025-1-9"));
    EXPECT_EQ(polish.data(polish.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("11.50"));
}

TEST(RateTableModel, TheGridTakesTheFilesWidthsAndFollowsTheTable)
{
    RateTable table = OddTable();
    RateTableModel model(&table, RegionalSettings::polish());
    GridView view;
    view.setGridModel(&model);
    // The view reads both widths from the model as soon as it is given one, by either way of
    // asking.
    EXPECT_EQ(view.columnWidth(0), 95);
    EXPECT_EQ(view.horizontalHeader()->sectionSize(1), 51);
    view.setCurrentGridRow(2);

    // The table changes first and the model is told afterwards; with the captions at row 0,
    // removing row 1 drops 2026-03-05, so 11.50 moves up to model row 0.
    table.removeRow(1);
    model.rowsRemovedAt(1);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("11.50"));
    // Row 1 sits right under the captions, so the 2027 rate becomes model row 0; refresh resets
    // the model rather than announcing the single row.
    table.insertRow(1, RateRow::added(DayFromYmd(2027, 1, 1), QStringLiteral("9")));
    model.refresh();
    EXPECT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("01.01.2027"));
    EXPECT_EQ(view.columnWidth(0), 95) << "a reset lays the widths out again";
}

}  // namespace
