// The rate table file. A size line "columns,rows", one "cw <column>,<width>" line
// per column, then "<column>,<row>,<text>" for every non-empty cell; CR LF after
// every line, code page 1250:
//
//   2,4
//   cw 0,82
//   cw 1,43
//   0,0,Data
//   1,0,Stawka
//   0,1,2003-01-01
//   1,1,13
//   ...
//   1,3,11,5          <- the cell text is the whole rest of the line
#include <QDir>
#include <climits>

#include "base/bounded_file.h"
#include "base/code_page.h"
#include "base/errors.h"
#include "base/file_lines.h"
#include "base/safe_save.h"
#include "rates/rate_file.h"

namespace {

// A size line can ask for any size, so it is checked before the table grows.
// A real rate table has two columns and a few hundred rows; these bounds lie far
// above that and keep a damaged file from claiming gigabytes.
constexpr qint64 kMaxColumns = 1000;
constexpr qint64 kMaxRows = 1000000;
constexpr qint64 kMaxCells = 2000000;

constexpr char16_t kCellCr = 0x09;   // a CR inside a cell text, as written
constexpr char16_t kCellLf = 0x08;   // an LF inside a cell text, as written

const QString kCrLf = QStringLiteral("\r\n");

bool ReadInteger(QStringView text, qint64* value)
{
    bool ok = false;
    *value = text.trimmed().toLongLong(&ok);
    return ok;
}

// The size line resizes the table; cells inside the new size keep their text.
void ApplySizeLine(TextGrid& table, QStringView line, const QString& path)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    qint64 columns = 0, rows = 0;
    if (comma < 0 || !ReadInteger(line.left(comma), &columns) || !ReadInteger(line.mid(comma + 1), &rows))
        ThrowCorruptFile(path);
    if (columns <= 0 || rows <= 0 || columns > kMaxColumns || rows > kMaxRows || columns * rows > kMaxCells)
        ThrowCorruptFile(path);
    table.setColumnCount(static_cast<int>(columns));
    table.setRowCount(static_cast<int>(rows));
}

// "cw <column>,<width>": the column number starts at the fourth character.
void ApplyWidthLine(TextGrid& table, QStringView line)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    qint64 column = 0, width = 0;
    if (comma < 3 || !ReadInteger(line.mid(3, comma - 3), &column) || !ReadInteger(line.mid(comma + 1), &width))
        return;
    if (column >= 0 && column < table.columnCount() && width >= INT_MIN && width <= INT_MAX)
        table.setColumnWidth(static_cast<int>(column), static_cast<int>(width));
}

// "<column>,<row>,<text>". Lines without two commas, with numbers that do not
// read, or naming a cell outside the table are skipped.
void ApplyCellLine(TextGrid& table, QStringView line)
{
    const qsizetype first = line.indexOf(QLatin1Char(','));
    const qsizetype second = first < 0 ? -1 : line.indexOf(QLatin1Char(','), first + 1);
    qint64 column = 0, row = 0;
    if (second < 0 || !ReadInteger(line.left(first), &column)
        || !ReadInteger(line.mid(first + 1, second - first - 1), &row))
        return;
    if (column < 0 || column >= table.columnCount() || row < 0 || row >= table.rowCount())
        return;
    QString text = line.mid(second + 1).toString();
    if (text.contains(QChar(kCellLf))) {
        text.replace(QChar(kCellCr), QLatin1Char('\r'));
        text.replace(QChar(kCellLf), QLatin1Char('\n'));
        const qsizetype cr = text.indexOf(QLatin1Char('\r'));
        if (cr >= 0)
            text.truncate(cr);   // a table cell holds one line
    }
    table.setCell(static_cast<int>(row), static_cast<int>(column), text);
}

}  // namespace

void LoadRateTable(RateTable& table, const QString& path)
{
    const QString text = ReadCp1250File(path);

    // The file's lines apply to the table's cells as they stand (a file that
    // names no header keeps the table's), then every row is read once.
    TextGrid cells = table.toGrid();
    FileLines lines(text);
    QStringView line;
    if (lines.next(&line) && !line.isEmpty())
        ApplySizeLine(cells, line, path);
    if (cells.columnCount() == 0 || cells.rowCount() == 0)
        ThrowCorruptFile(path);
    while (lines.next(&line)) {
        if (line.startsWith(QLatin1String("cw")))
            ApplyWidthLine(cells, line);
        else
            ApplyCellLine(cells, line);
    }
    table = RateTable::fromGrid(cells);
    table.sortNewestFirst();
}

RateTable LoadCalculableRateTable(const QString& path)
{
    RateTable table = MakeEmptyRateTable();
    LoadRateTable(table, path);
    // What a calculation takes of every row.
    for (int row = 1; row < table.rowCount(); ++row) {
        try {
            table.row(row).validFrom();
            table.row(row).percent();
        } catch (const TamblorError& error) {
            throw TamblorError(QStringLiteral("Tabela „%1” nie nadaje się do obliczeń: %2.")
                                   .arg(QDir::toNativeSeparators(path), error.message()));
        }
    }
    return table;
}

void SaveRateTable(const RateTable& table, const QString& path)
{
    if (!ReplaceFileContents(path, RateTableFileBytes(table)))
        throw TamblorError(CannotCreateFileMessage(path));
}

QByteArray RateTableFileBytes(const RateTable& table)
{
    QString out;
    out += QString::number(table.columnCount()) + QLatin1Char(',') + QString::number(table.rowCount()) + kCrLf;
    for (int column = 0; column < table.columnCount(); ++column)
        out += QStringLiteral("cw %1,%2").arg(column).arg(table.columnWidth(column)) + kCrLf;
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            QString text = table.cell(row, column);
            if (text.isEmpty())
                continue;
            if (text.contains(QLatin1Char('\r'))) {
                text.replace(QLatin1Char('\r'), QChar(kCellCr));
                text.replace(QLatin1Char('\n'), QChar(kCellLf));
            }
            out += QString::number(column) + QLatin1Char(',') + QString::number(row) + QLatin1Char(',') + text + kCrLf;
        }
    }
    return EncodeCp1250(out);
}
