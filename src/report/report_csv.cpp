/*
 * Turns the data rows of a text grid into semicolon-separated CSV with minimal quoting.
 */
#include "report/report_csv.h"

namespace {
QString CsvField(const QString& text)
{
    // Plain text passes unchanged, e.g. "1 234,56" needs no quotes.
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled, so a"b becomes "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
}  // namespace

QString ResultRowsCsv(const TextGrid& results)
{
    QString csv;
    // Row 0 is the header and is skipped; an empty or header-only grid gives an empty string.
    for (int row = 1; row < results.rowCount(); ++row) {
        for (int column = 0; column < results.columnCount(); ++column) {
            if (column > 0)
                csv += QLatin1Char(';');
            csv += CsvField(results.cell(row, column));
        }
        csv += QLatin1String("\r\n");
    }
    return csv;
}
