#include "cli/cli_output.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

const int kColumns = 6;

// Captions of the three totals, in the order they stand under the pages.
QStringList TotalCaptions()
{
    return {QStringLiteral("Kwota odsetek:"), QStringLiteral("Ilość dni:"), QString::fromUtf8("DO ZAPŁATY:")};
}

QStringList TotalValues(const ResultTotals& totals)
{
    return {totals.interest, totals.days, totals.toPay};
}

QString Padded(const QString& text, int width, bool right)
{
    return right ? text.rightJustified(width, QLatin1Char(' ')) : text.leftJustified(width, QLatin1Char(' '));
}

QString CsvField(const QString& text)
{
    static const QString needsQuotes = QStringLiteral(",\"\r\n");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return needsQuotes.contains(c); }))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

QString FormatResultText(const CalculationResult& result)
{
    const TextGrid& grid = result.rows;
    int widths[kColumns] = {};
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < kColumns; ++column)
            widths[column] = std::max(widths[column], static_cast<int>(grid.cell(row, column).size()));

    // Every row line has the same length, so the text is sized once.
    qsizetype lineLength = 1 + 2 * (kColumns - 1);
    for (int width : widths)
        lineLength += width;
    static const QString kNone;
    const QString spaces(*std::max_element(widths, widths + kColumns), QLatin1Char(' '));
    QString out;
    out.reserve(lineLength * grid.rowCount() + 256);
    for (int row = 0; row < grid.rowCount(); ++row) {
        // Dates to the left, figures to the right.
        for (int column = 0; column < kColumns; ++column) {
            if (column > 0)
                out += QLatin1String("  ");
            const QString& text = column < grid.columnCount() ? grid.rowCells(row)[static_cast<size_t>(column)] : kNone;
            const qsizetype padding = std::max<qsizetype>(0, widths[column] - text.size());
            const bool right = column >= 2;
            if (right)
                out.append(spaces.constData(), padding);
            out += text;
            if (!right)
                out.append(spaces.constData(), padding);
        }
        out += QLatin1Char('\n');
    }

    const QStringList captions = TotalCaptions();
    const QStringList values = TotalValues(result.totals);
    int captionWidth = 0;
    int valueWidth = 0;
    for (int i = 0; i < captions.size(); ++i) {
        captionWidth = std::max(captionWidth, static_cast<int>(captions.at(i).size()));
        valueWidth = std::max(valueWidth, static_cast<int>(values.at(i).size()));
    }
    out += QLatin1Char('\n');
    for (int i = 0; i < captions.size(); ++i)
        out += Padded(captions.at(i), captionWidth, false) + QLatin1Char(' ')
            + Padded(values.at(i), valueWidth, true) + QLatin1Char('\n');
    return out;
}

QString FormatResultCsv(const CalculationResult& result)
{
    const TextGrid& grid = result.rows;
    QString out;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < kColumns; ++column)
            cells << CsvField(grid.cell(row, column));
        out += cells.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    const QStringList captions = TotalCaptions();
    const QStringList values = TotalValues(result.totals);
    for (int i = 0; i < captions.size(); ++i)
        out += CsvField(captions.at(i)) + QLatin1Char(',') + CsvField(values.at(i)) + QLatin1Char('\n');
    return out;
}

QString JsonString(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (c == QLatin1Char('"'))
            out += QLatin1String("\\\"");
        else if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (code == '\n')
            out += QLatin1String("\\n");
        else if (code == '\r')
            out += QLatin1String("\\r");
        else if (code == '\t')
            out += QLatin1String("\\t");
        else if (code < 0x20 || code > 0x7e)
            out += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

QString JsonNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("null");
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QLatin1String(".0");
    return text;
}

QString FormatResultJson(const CalculationResult& result, const RegionalSettings& regional)
{
    const TextGrid& grid = result.rows;
    QStringList rows;
    for (int row = 1; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < kColumns; ++column)
            cells << JsonString(grid.cell(row, column));
        rows << QLatin1Char('[') + cells.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    const ResultTotals& totals = result.totals;
    return QStringLiteral("{\"regional\": {\"decimal\": %1, \"thousands\": %2, \"short_date\": %3}, "
                          "\"principal\": %4, \"rows\": [%5], "
                          "\"totals\": {\"interest\": %6, \"days\": %7, \"to_pay\": %8}}\n")
        .arg(JsonString(regional.decimalSeparator), JsonString(regional.thousandsSeparator),
             JsonString(regional.shortDateFormat), JsonNumber(result.principal), rows.join(QLatin1String(", ")),
             JsonString(totals.interest), JsonString(totals.days), JsonString(totals.toPay));
}

QString FormatRefusalJson(const QString& refusal)
{
    return QStringLiteral("{\"refusal\": %1}\n").arg(JsonString(refusal));
}
