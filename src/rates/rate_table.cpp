#include "rates/rate_table.h"

#include <algorithm>
#include <cstdlib>

#include "base/number_format.h"

RateTable MakeEmptyRateTable()
{
    RateTable table(2, 2);
    table.setCell(0, 0, QStringLiteral("Data"));
    table.setCell(0, 1, QStringLiteral("Stawka"));
    table.setColumnWidth(0, 82);
    table.setColumnWidth(1, 43);
    return table;
}

DayNumber OldestRateDate(const RateTable& table)
{
    return ParseTableDate(table.cell(table.rowCount() - 1, 0));
}

double RatePercent(const RateTable& table, int row, const RegionalSettings& regional)
{
    return ReadStoredNumber(table.cell(row, 1), regional);
}

namespace {

// Whether a stored rate or amount text is a number, for ordering rows with equal
// dates: digits, at most one '-', at most one point ("," or "." — stored cells
// keep the separator of whoever wrote them and are never grouped). Empty reads as 0.
bool ReadsAsNumber(const QString& text, double* value)
{
    if (text.isEmpty()) {
        *value = 0;
        return true;
    }
    std::string plain;
    int minus = 0, points = 0, digits = 0;
    for (QChar c : text) {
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
    char* end = nullptr;
    *value = std::strtod(plain.c_str(), &end);
    return end && *end == '\0';
}

}  // namespace

bool RowBelongsAbove(const std::vector<QString>& a, const std::vector<QString>& b,
                     const RegionalSettings& /*regional: stored cells read alike everywhere*/)
{
    static const QString kEmpty;
    const QString& dateA = a.empty() ? kEmpty : a[0];
    const QString& dateB = b.empty() ? kEmpty : b[0];
    const int byDate = dateA.compare(dateB);
    if (byDate != 0)
        return byDate > 0;
    const QString& rateA = a.size() > 1 ? a[1] : kEmpty;
    const QString& rateB = b.size() > 1 ? b[1] : kEmpty;
    double x, y;
    if (ReadsAsNumber(rateA, &x)) {
        if (!ReadsAsNumber(rateB, &y))
            return false;
        return x > y;
    }
    return rateA.compare(rateB) > 0;
}

void SortRateTable(TextGrid& table, const RegionalSettings& regional)
{
    auto& rows = table.rows();
    if (rows.size() < 3)
        return;
    std::stable_sort(rows.begin() + 1, rows.end(),
                     [&regional](const std::vector<QString>& a, const std::vector<QString>& b) {
                         return RowBelongsAbove(a, b, regional);
                     });
}
