// The list file: one line per row of the list, header first, cells joined by ",", CR LF
// after every line, code page 1250. Read back, LF and a lone CR end a line too
// (list_lines.h). A cell holding "," or a line break is put in
// double quotes (inner quotes are not doubled), an empty cell is written as "":
//
//   Termin płatnosci,Kwota
//   2003-05-15,"7,50"
//   2003-04-15,""
#include "calc/list_file.h"

#include <algorithm>

#include "base/bounded_file.h"
#include "base/code_page.h"
#include "base/errors.h"
#include "base/safe_save.h"
#include "calc/entry_list.h"
#include "calc/list_lines.h"

namespace {

// A list line can name any number of fields, and every field adds a column to
// every row, so reading stops at sizes no real list comes near (lists hold two
// columns and at most a few hundred thousand entries): 1000 columns, 2000000
// lines, and 4000000 cells in all (two million two-column entries). The cells are
// counted as the lines arrive, so a file of empty lines or one wide line over
// many lines is refused before it has taken the memory of the list it would make.
constexpr size_t kMaxColumns = 1000;
constexpr size_t kMaxLines = kMaxListFileLines;
constexpr size_t kMaxCells = kMaxListFileCells;

constexpr QChar kSeparator = QLatin1Char(',');
constexpr QChar kQuote = QLatin1Char('"');

QString CellForFile(QString text)
{
    if (text.isEmpty())
        return QStringLiteral("\"\"");
    if (text.contains(kSeparator) || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return kQuote + text + kQuote;
    }
    return text;
}

// The first double quote that is not one of a pair of adjacent ones, or -1.
qsizetype ClosingQuote(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != kQuote)
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == kQuote)
            ++i;
        else
            return i;
    }
    return -1;
}

// The list's text of a field: with `undouble`, each pair of adjacent double
// quotes stands for one; a line break read as a lone LF is held as CR LF. One
// pass over the text, so that a field as long as the file (a line of millions
// of quotes) costs time in proportion to its length.
QString FieldText(QStringView text, bool undouble)
{
    const bool pairs = undouble && text.contains(QLatin1String("\"\""));
    const qsizetype lineFeeds = text.count(QLatin1Char('\n'));
    if (!pairs && lineFeeds == 0)
        return text.toString();
    QString field;
    field.reserve(text.size() + lineFeeds);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n'))
            field += QLatin1Char('\r');
        field += c;
        if (pairs && c == kQuote && i + 1 < text.size() && text.at(i + 1) == kQuote)
            ++i;
    }
    return field;
}

// Splits one line into its fields; false when it holds more than kMaxColumns.
bool SplitFields(QStringView rest, std::vector<QString>* fields)
{
    auto add = [fields](QString field) {
        if (fields->size() >= kMaxColumns)
            return false;
        fields->push_back(std::move(field));
        return true;
    };
    while (rest.contains(kSeparator)) {
        QString field;
        if (rest.startsWith(kQuote)) {
            rest = rest.mid(1);
            const qsizetype close = ClosingQuote(rest);
            if (close >= 0) {
                field = FieldText(rest.left(close), true);
                rest = rest.mid(close + 1);
            }
            const qsizetype separator = rest.indexOf(kSeparator);
            if (separator >= 0)
                rest = rest.mid(separator + 1);
        } else {
            const qsizetype separator = rest.indexOf(kSeparator);
            field = FieldText(rest.left(separator), false);
            rest = rest.mid(separator + 1);
        }
        if (!add(std::move(field)))
            return false;
    }
    if (rest.isEmpty())
        return true;
    if (rest.startsWith(kQuote))
        rest = rest.mid(1);
    if (rest.endsWith(kQuote))
        rest.chop(1);
    return add(FieldText(rest, true));
}

}  // namespace

bool WriteListFile(const EntryList& list, const QString& fileName, const TaskProgress& progress)
{
    const int rows = list.count() + 1;
    QString text;
    auto addLine = [&](auto cellText) {
        for (int column = 0; column < list.columnCount(); ++column) {
            if (column > 0)
                text += kSeparator;
            text += CellForFile(cellText(column));
        }
        text += QStringLiteral("\r\n");
    };
    for (int row = 0; row < rows; ++row) {
        if (row % kProgressStride == 0 && !GoOn(progress, row, rows))
            return false;
        if (row == 0)
            addLine([&](int column) { return list.header(column); });
        else
            addLine([&](int column) { return list.cell(row - 1, column); });
    }
    if (!ReplaceFileContents(fileName, EncodeCp1250(text)))
        throw TamblorError(CannotCreateFileMessage(fileName));
    return true;
}

std::optional<ListFileContents> ReadListFile(const QString& fileName, const RegionalSettings& regional,
                                             int columnCount, const TaskProgress& progress)
{
    const QByteArray bytes = ReadBoundedFile(fileName);
    // Counted on the bytes first: a file of more lines than any list is refused
    // before its text and its fields take memory.
    if (CountListLines(bytes, kMaxLines) > kMaxLines)
        ThrowCorruptFile(fileName);
    const QString text = DecodeCp1250(bytes);

    ListFileContents file;
    file.columnCount = std::max(columnCount, 0);
    ListFileLines reader(bytes);
    qsizetype start = 0, length = 0;
    size_t lines = 0;
    while (reader.next(&start, &length)) {
        if (lines % kProgressStride == 0 && !GoOn(progress, reader.position(), text.size()))
            return std::nullopt;
        std::vector<QString> fields;
        if (!SplitFields(QStringView(text).mid(start, length), &fields))
            ThrowCorruptFile(fileName);
        file.columnCount = std::max(file.columnCount, static_cast<int>(fields.size()));
        if (lines == 0)
            file.header = std::move(fields);
        else
            file.entries.insertRow(file.entries.size(), std::move(fields), regional);
        ++lines;
        if (lines * static_cast<size_t>(file.columnCount) > kMaxCells)
            ThrowCorruptFile(fileName);
    }
    // A header and nothing else, where the file has more lines, is a file read
    // wrongly (its quotes or line ends are not a list's), not an empty list.
    if (lines <= 1 && HasSeveralLines(bytes))
        ThrowCorruptFile(fileName);
    return file;
}
