#pragma once
#include <QString>

#include "base/text_grid.h"

// The data rows of a grid (the header left out) as CSV: every cell text of
// each row as it stands (the results grid has six), separated by ';' so that
// decimal commas need no quoting, quoted only where a text holds ';', '"' or a
// line break; CR LF after every row.
QString ResultRowsCsv(const TextGrid& results);
