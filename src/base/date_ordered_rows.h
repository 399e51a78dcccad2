#pragma once
#include <QString>
#include <vector>

#include "base/text_grid.h"

// The order of the program's date-keyed grids, rate tables and entry lists
// alike: rows 1..N-1 newest first, by the column 0 text compared character by
// character (code units), descending, so an empty date goes last. Equal dates
// go by column 1, descending: as numbers when the upper candidate's reads as
// one (either decimal point, blanks grouping digits, an empty cell as 0; it
// then goes above only a smaller number), else by the texts' characters. Row 0,
// the header, stays. The sort is stable: rows that compare equal keep their order.
//
// Stored cells read alike under every regional setting, so the order needs none.

// True when row `a` belongs above row `b`.
bool RowBelongsAbove(const std::vector<QString>& a, const std::vector<QString>& b);

// Sorts the data rows; `origins`, when given, receives for each data row of the
// sorted grid from row 1 on the row it stood in before (origins[i] for row i + 1),
// for keeping data that follows the rows.
void SortRowsNewestFirst(TextGrid& grid, std::vector<int>* origins = nullptr);
