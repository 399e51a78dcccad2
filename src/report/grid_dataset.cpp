/*
 * Band events over a grid: first sets row 1, next steps it, and eof starts at rowCount.
 */
#include "report/grid_dataset.h"

UserDatasetEvents GridDataset(const TextGrid& grid, int& row)
{
    return UserDatasetEvents{
        [&row] { row = 1; },
        [&row] { ++row; },
        [&grid, &row](bool& eof) { eof = eof || row >= grid.rowCount(); },
    };
}
