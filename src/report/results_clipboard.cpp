#include "report/results_clipboard.h"

#include <QStringList>

QString ResultRowsClipboardText(const TextGrid& results, int firstRow, int lastRow)
{
    QString text;
    const bool lineEnds = lastRow > firstRow;
    for (int row = firstRow; row <= lastRow; ++row) {
        QStringList cells;
        for (int column = 0; column < results.columnCount(); ++column)
            cells << results.cell(row, column);
        text += cells.join(QLatin1Char('\t'));
        if (lineEnds)
            text += QLatin1String("\r\n");
    }
    return text;
}
