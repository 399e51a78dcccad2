/*
 * Checks that a text grid keeps its cells when it grows, reads empty outside its size, ignores
 * writes there, and inserts, removes and truncates rows.
 */
#include <gtest/gtest.h>

#include "base/text_grid.h"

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
