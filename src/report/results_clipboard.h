#pragma once
#include <QString>

#include "base/text_grid.h"

// The clipboard text of a block of result rows [firstRow, lastRow] (grid rows, the
// header being row 0): each row's cells joined by TABs; a block of more than one
// row ends every line with CR LF, a single row gets no line end. Cells are copied
// as stored.
QString ResultRowsClipboardText(const TextGrid& results, int firstRow, int lastRow);
