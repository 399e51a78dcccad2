#include "report/results_clipboard.h"

#include <algorithm>

QString ResultRowsClipboardText(const TextGrid& results, int firstRow, int lastRow)
{
    const bool lineEnds = lastRow > firstRow;
    const int columns = results.columnCount();
    // Measured first, then written straight into one text with no list of
    // cells per row: a copy may hold a hundred thousand rows.
    qsizetype size = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < columns; ++column)
            size += results.cell(row, column).size() + 1;
        size += lineEnds ? 1 : -1;   // CR LF in place of the last TAB, or no TAB
    }
    QString text;
    text.reserve(std::max<qsizetype>(0, size));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += QLatin1Char('\t');
            text += results.cell(row, column);
        }
        if (lineEnds)
            text += QLatin1String("\r\n");
    }
    return text;
}
