#pragma once
#include <QString>

#include "base/text_grid.h"

// The data rows of the results grid (the header left out) as CSV: the six cell
// texts of each row as they stand, separated by ';' so that decimal commas need
// no quoting, quoted only where a text holds ';', '"' or a line break; CR LF
// after every row.
QString ResultRowsCsv(const TextGrid& results);
