/*
 * Applies a user's rate changes to a table in memory, then writes the whole table.
 */
#include "rates/rate_file.h"
#include "rates/rate_upkeep.h"

void AddRate(RateTable& table, DayNumber validFrom, const QString& rateText, const QString& path)
{
    AddRates(table, {{validFrom, rateText}}, path);
}

void InsertRates(RateTable& table, const std::vector<NewRateRow>& rows)
{
    // Each row goes in under the header, and the sort then decides where it ends up.
    for (const NewRateRow& row : rows)
        table.insertRow(1, RateRow::added(row.validFrom, row.rateText));
    table.sortNewestFirst();
}

void AddRates(RateTable& table, const std::vector<NewRateRow>& rows, const QString& path)
{
    InsertRates(table, rows);
    SaveRateTable(table, path);
}

bool DeleteRate(RateTable& table, int row, const QString& path)
{
    // Checked here too, so a header row writes nothing.
    if (row < 1 || row >= table.rowCount())
        return false;
    table.removeRow(row);
    SaveRateTable(table, path);
    return true;
}
