#include "base/date_ordered_rows.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/number_format.h"

namespace {

// Whether a stored rate or amount text is a number, for ordering rows with equal
// dates: digits, at most one '-', at most one point ("," or "." — stored cells
// keep the separator of whoever wrote them), blanks between digits that group
// them as ReadCellNumber skips them. Empty reads as 0.
bool ReadsAsNumber(const QString& text, double* value)
{
    if (text.isEmpty()) {
        *value = 0;
        return true;
    }
    std::string plain;
    int minus = 0, points = 0, digits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (IsBlankBetweenDigits(text, i))
            continue;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            plain += static_cast<char>(c.unicode());
            ++digits;
        } else if (c == QLatin1Char('-')) {
            plain += '-';
            ++minus;
        } else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            plain += '.';
            ++points;
        } else {
            return false;
        }
    }
    if (minus > 1 || points > 1 || digits == 0)
        return false;
    const char* last = plain.data() + plain.size();
    const auto parsed = std::from_chars(plain.data(), last, *value);
    if (parsed.ec == std::errc())
        return parsed.ptr == last;
    char* end = nullptr;
    *value = std::strtod(plain.c_str(), &end);
    return end && *end == '\0';
}

// A row's sort key, read once: the comparison of two rows reads both amounts,
// and sorting compares every row many times. A date text of up to 16 Latin-1
// characters is also packed into two numbers that order as the texts do.
struct SortKey {
    const std::vector<QString>* row;
    bool packed;
    std::uint64_t high, low;
    qsizetype length;
    bool isNumber;
    double number;
};

const QString& CellOrEmpty(const std::vector<QString>& row, size_t column)
{
    static const QString kEmpty;
    return row.size() > column ? row[column] : kEmpty;
}

void PackDate(const QString& date, SortKey* key)
{
    key->packed = false;
    key->high = key->low = 0;
    key->length = date.size();
    if (date.size() > 16)
        return;
    for (qsizetype i = 0; i < date.size(); ++i) {
        const char16_t c = date.at(i).unicode();
        if (c > 0xFF)
            return;
        std::uint64_t& word = i < 8 ? key->high : key->low;
        word |= static_cast<std::uint64_t>(c) << (8 * (7 - i % 8));
    }
    key->packed = true;
}

// The date texts compared as QString::compare does: by code units, a prefix first.
int CompareDates(const SortKey& a, const SortKey& b)
{
    if (a.packed && b.packed) {
        if (a.high != b.high)
            return a.high < b.high ? -1 : 1;
        if (a.low != b.low)
            return a.low < b.low ? -1 : 1;
        return a.length < b.length ? -1 : (a.length > b.length ? 1 : 0);
    }
    return CellOrEmpty(*a.row, 0).compare(CellOrEmpty(*b.row, 0));
}

SortKey KeyOf(const std::vector<QString>& row)
{
    SortKey key{&row, false, 0, 0, 0, false, 0};
    PackDate(CellOrEmpty(row, 0), &key);
    key.isNumber = ReadsAsNumber(CellOrEmpty(row, 1), &key.number);
    return key;
}

// RowBelongsAbove over keys read beforehand.
bool KeyBelongsAbove(const SortKey& a, const SortKey& b)
{
    const int byDate = CompareDates(a, b);
    if (byDate != 0)
        return byDate > 0;
    if (a.isNumber)
        return b.isNumber && a.number > b.number;
    return CellOrEmpty(*a.row, 1).compare(CellOrEmpty(*b.row, 1)) > 0;
}

}  // namespace

bool RowBelongsAbove(const std::vector<QString>& a, const std::vector<QString>& b)
{
    return KeyBelongsAbove(KeyOf(a), KeyOf(b));
}

void SortRowsNewestFirst(TextGrid& grid, std::vector<int>* origins)
{
    auto& rows = grid.rows();
    if (origins) {
        origins->resize(rows.empty() ? 0 : rows.size() - 1);
        for (size_t i = 0; i < origins->size(); ++i)
            (*origins)[i] = static_cast<int>(i + 1);
    }
    if (rows.size() < 3)
        return;
    std::vector<SortKey> keys;
    keys.reserve(rows.size() - 1);
    for (auto row = rows.begin() + 1; row != rows.end(); ++row)
        keys.push_back(KeyOf(*row));
    // The same stable sort over the same comparisons as sorting the rows
    // themselves, so the order is the same; the rows then move once.
    std::stable_sort(keys.begin(), keys.end(), KeyBelongsAbove);
    std::vector<std::vector<QString>> sorted;
    sorted.reserve(rows.size());
    sorted.push_back(std::move(rows[0]));
    for (const SortKey& key : keys) {
        const auto origin = static_cast<size_t>(key.row - rows.data());
        if (origins)
            (*origins)[sorted.size() - 1] = static_cast<int>(origin);
        sorted.push_back(std::move(rows[origin]));
    }
    rows.swap(sorted);
}
