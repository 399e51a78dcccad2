#include "rates/rate_table.h"

#include <algorithm>

#include "base/date_ordered_rows.h"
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

DayNumber NewestRateDate(const RateTable& table)
{
    return ParseTableDate(table.cell(std::min(1, table.rowCount() - 1), 0));
}

double RatePercent(const RateTable& table, int row, const RegionalSettings& regional)
{
    return ReadStoredNumber(table.cell(row, 1), regional);
}

void SortRateTable(TextGrid& table, const RegionalSettings& /*regional: stored cells read alike everywhere*/)
{
    SortRowsNewestFirst(table);
}
