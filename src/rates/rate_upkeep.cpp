#include "rates/rate_upkeep.h"

void AddRate(RateTable& table, DayNumber validFrom, const QString& rateText, const QString& path,
             const RegionalSettings& regional)
{
    table.insertRow(1);
    table.setCell(1, 0, FormatTableDate(validFrom));
    table.setCell(1, 1, rateText);
    SortRateTable(table, regional);
    SaveRateTable(table, path);
}

bool DeleteRate(RateTable& table, int row, const QString& path)
{
    if (row < 1 || row >= table.rowCount())
        return false;
    table.removeRow(row);
    SaveRateTable(table, path);
    return true;
}
