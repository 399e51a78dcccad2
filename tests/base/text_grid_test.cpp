#include <gtest/gtest.h>

#include "base/text_grid.h"
#include "rates/rate_table.h"

TEST(TextGrid, GrowKeepsCellsAndOutsideReadsEmpty)
{
    TextGrid g(2, 2);
    g.setCell(0, 0, "Data");
    g.setCell(1, 1, "13");
    g.setRowCount(4);
    g.setColumnCount(3);
    EXPECT_EQ(g.cell(0, 0), "Data");
    EXPECT_EQ(g.cell(1, 1), "13");
    EXPECT_EQ(g.cell(3, 2), "");
    EXPECT_EQ(g.cell(9, 9), "");
    g.setCell(9, 9, "x");   // ignored
    g.insertRow(1);
    EXPECT_EQ(g.cell(2, 1), "13");
    g.removeRow(1);
    g.truncate(1);
    EXPECT_EQ(g.rowCount(), 1);
}

TEST(SortRateTable, NewestFirstTiesByRateEmptyDateLast)
{
    const RegionalSettings regional = RegionalSettings::polish();
    TextGrid t = MakeEmptyRateTable();
    const char* rows[][2] = {{"2002-01-01", "11,5"}, {"", "5"}, {"2003-01-01", "13"},
                             {"2002-07-25", "9"}, {"2002-07-25", "16"}, {"2002-07-25", ""}};
    t.setRowCount(7);
    for (int i = 0; i < 6; ++i) {
        t.setCell(i + 1, 0, rows[i][0]);
        t.setCell(i + 1, 1, rows[i][1]);
    }
    SortRateTable(t, regional);
    const char* expected[][2] = {{"Data", "Stawka"}, {"2003-01-01", "13"}, {"2002-07-25", "16"},
                                 {"2002-07-25", "9"}, {"2002-07-25", ""}, {"2002-01-01", "11,5"}, {"", "5"}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(t.cell(i, 0), expected[i][0]) << i;
        EXPECT_EQ(t.cell(i, 1), expected[i][1]) << i;
    }
}
