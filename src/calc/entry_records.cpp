#include "calc/entry_records.h"

#include <QByteArray>
#include <QDate>
#include <algorithm>
#include <charconv>
#include <cstring>

#include "base/bounded_file.h"
#include "calc/list_file.h"
#include "calc/list_lines.h"

namespace {

// Beyond this many entries (lines after the header, two cells each) the list
// list's reader refuses the file, so such a file is left to it.
constexpr size_t kMaxEntries = std::min(kMaxListFileLines, kMaxListFileCells / 2) - 1;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int Digits(const char* text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// "yyyy-mm-dd" with a year of at least 100 (a smaller one would be taken into
// the current century) that is a real day.
bool ReadDate(const char* text, size_t length, DayNumber* day)
{
    if (length != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!IsDigit(text[i]))
            return false;
    const int year = Digits(text, 4);
    if (year < 100)
        return false;
    const QDate date(year, Digits(text + 5, 2), Digits(text + 8, 2));
    if (!date.isValid())
        return false;
    *day = FromQDate(date);
    return true;
}

// [-]digits[(,|.)digits]
bool ReadAmount(const char* text, size_t length, double* amount)
{
    char plain[64];
    if (length == 0 || length >= sizeof plain)
        return false;
    size_t i = 0;
    if (text[0] == '-')
        plain[i++] = '-';
    bool point = false;
    size_t digitsSincePoint = 0;
    size_t digits = 0;
    for (; i < length; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++digits;
            ++digitsSincePoint;
            plain[i] = c;
        } else if ((c == ',' || c == '.') && !point && digitsSincePoint > 0) {
            point = true;
            digitsSincePoint = 0;
            plain[i] = '.';
        } else {
            return false;
        }
    }
    if (digits == 0 || digitsSincePoint == 0)
        return false;
    const auto parsed = std::from_chars(plain, plain + length, *amount);
    return parsed.ec == std::errc() && parsed.ptr == plain + length;
}

// One entry line: date "," amount, the amount possibly in double quotes.
bool ReadEntryLine(const char* line, size_t length, EntryRecord* entry)
{
    const char* comma = static_cast<const char*>(std::memchr(line, ',', length));
    if (!comma || !ReadDate(line, static_cast<size_t>(comma - line), &entry->date))
        return false;
    const char* amount = comma + 1;
    size_t amountLength = length - static_cast<size_t>(amount - line);
    if (amountLength >= 2 && amount[0] == '"' && amount[amountLength - 1] == '"') {
        ++amount;
        amountLength -= 2;
    } else if (std::memchr(amount, ',', amountLength)) {
        return false;   // a third field
    }
    return ReadAmount(amount, amountLength, &entry->amount);
}

// A header the list's reader reads as at most two plain cells.
bool PlainHeader(const char* line, size_t length)
{
    const char* comma = static_cast<const char*>(std::memchr(line, ',', length));
    if (comma && std::memchr(comma + 1, ',', length - static_cast<size_t>(comma + 1 - line)))
        return false;
    return !std::memchr(line, '"', length) && !std::memchr(line, '\n', length);
}

}  // namespace

std::optional<std::vector<EntryRecord>> ReadEntryRecords(const QString& fileName)
{
    QByteArray bytes;
    if (ReadWholeFile(fileName, &bytes) != FileRead::Read)
        return std::nullopt;
    std::vector<EntryRecord> entries;
    // Lines by the list's own rules, so that this reader and the list's agree.
    ListFileLines lines(bytes);
    qsizetype start = 0, length = 0;
    for (size_t lineNumber = 0; lines.next(&start, &length); ++lineNumber) {
        const char* line = bytes.constData() + start;
        const auto lineLength = static_cast<size_t>(length);
        if (lineNumber == 0) {
            if (!PlainHeader(line, lineLength))
                return std::nullopt;
            entries.reserve(std::min(kMaxEntries, static_cast<size_t>(bytes.size()) / 16));
            continue;
        }
        EntryRecord entry;
        if (entries.size() >= kMaxEntries || !ReadEntryLine(line, lineLength, &entry))
            return std::nullopt;
        entries.push_back(entry);
    }
    return entries;
}

void SortEntryRecords(std::vector<EntryRecord>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const EntryRecord& a, const EntryRecord& b) {
        if (a.date != b.date)
            return a.date > b.date;
        return a.amount > b.amount;
    });
}
