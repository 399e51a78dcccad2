/*
 * Checks sorting of a table's data rows newest date first, with the header row left in place and
 * the original row number of each sorted row reported.
 */
#include <gtest/gtest.h>

#include "base/date_ordered_rows.h"

namespace {

// Builds a grid with the header row Data, Stawka and the given rows below it, so data rows start
// at row 1.
TextGrid GridOf(const std::vector<std::vector<QString>>& dataRows)
{
    TextGrid grid(1, 2);
    grid.setCell(0, 0, QStringLiteral("Data"));
    grid.setCell(0, 1, QStringLiteral("Stawka"));
    for (const auto& row : dataRows) {
        grid.appendRow();
        grid.rowCells(grid.rowCount() - 1) = row;
    }
    return grid;
}

}  // namespace

// Newest first; one date by its number descending, a number above an empty
// cell's 0; an empty date last; the header stays; equal rows keep their order.
TEST(SortRowsNewestFirst, NewestFirstTiesByNumberEmptyDateLastStable)
{
    TextGrid grid = GridOf({{"2002-01-01", "11,5"},
                            {"", "5"},
                            {"2003-01-01", "13"},
                            {"2002-07-25", "9"},
                            {"2002-07-25", "16"},
                            {"2002-07-25", ""},
                            {"2002-07-25", "9.0"}});
    std::vector<int> origins;
    SortRowsNewestFirst(grid, &origins);
    const TextGrid expected = GridOf({{"2003-01-01", "13"},
                                      {"2002-07-25", "16"},
                                      {"2002-07-25", "9"},
                                      {"2002-07-25", "9.0"},
                                      {"2002-07-25", ""},
                                      {"2002-01-01", "11,5"},
                                      {"", "5"}});
    EXPECT_EQ(grid, expected);
    // Origins are grid row numbers before sorting: the first sorted row came from row 3, and the
    // equal rates 9 and 9.0 keep their order, 4 then 7.
    EXPECT_EQ(origins, (std::vector<int>{3, 5, 4, 7, 6, 1, 2}));
}

TEST(SortRowsNewestFirst, HeaderOnlyAndSingleRowStayWithOrigins)
{
    TextGrid header = GridOf({});
    // Origins start non-empty to show that the call replaces them; a header-only grid leaves them
    // empty.
    std::vector<int> origins{9};
    SortRowsNewestFirst(header, &origins);
    EXPECT_EQ(header, GridOf({}));
    EXPECT_TRUE(origins.empty());

    TextGrid one = GridOf({{"2001-01-01", "1"}});
    SortRowsNewestFirst(one, &origins);
    EXPECT_EQ(one, GridOf({{"2001-01-01", "1"}}));
    EXPECT_EQ(origins, std::vector<int>{1});
}
