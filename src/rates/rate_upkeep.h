#pragma once
#include <QString>
#include <vector>

#include "base/day_number.h"
#include "rates/rate_table.h"

// The two changes a user makes to a rate table; each is written to the table's
// file at once. A file that cannot be written throws the writer's TamblorError
// ("Nie można zapisać pliku <path>") and the change stays in the table in memory.

// Puts a new row under the header with the date as "yyyy-mm-dd" and the rate
// text as given, sorts the table newest first and writes it. Nothing is checked:
// an empty date gives 1899-12-30, a date already present gives a second row.
void AddRate(RateTable& table, DayNumber validFrom, const QString& rateText, const QString& path);

// A new rate row: the day it applies from and its rate text.
struct NewRateRow {
    DayNumber validFrom;
    QString rateText;
};
// The rows put under the header and the table sorted, as AddRates does, without
// writing it anywhere.
void InsertRates(RateTable& table, const std::vector<NewRateRow>& rows);
// AddRate of several rows at once: all go in, then one sort and one write.
void AddRates(RateTable& table, const std::vector<NewRateRow>& rows, const QString& path);

// Removes data row `row` and writes the table as it stands, without sorting.
// Returns false and does nothing when `row` is not a data row (the header, or a
// table that holds no rate row).
bool DeleteRate(RateTable& table, int row, const QString& path);
