#pragma once
#include "base/text_grid.h"
#include "report/template_expander.h"

// The band events of a data set whose cursor is a grid row: the records are
// the rows below the header, `row` the one under the cursor.
UserDatasetEvents GridDataset(const TextGrid& grid, int& row);
