#pragma once
#include <QString>

#include "base/day_number.h"
#include "base/regional_settings.h"
#include "base/text_grid.h"

// A table of annual interest rates: row 0 holds the header "Data", "Stawka";
// rows 1..N-1 hold a date ("yyyy-mm-dd") from which a rate applies and the rate in
// percent per year as text ("13", "11,5"). Kept newest first, so the last row is
// the oldest date from which the table can be used.
using RateTable = TextGrid;

// The design state of a rate grid: the header and one empty data row.
RateTable MakeEmptyRateTable();

// The date of the last row; throws the date error when it does not read as one
// (an empty table reads its header "Data").
DayNumber OldestRateDate(const RateTable& table);
// The date of the first row, the newest; throws like OldestRateDate.
DayNumber NewestRateDate(const RateTable& table);

// The rate of data row `row` in percent per year (an empty cell reads as 0).
double RatePercent(const RateTable& table, int row, const RegionalSettings& regional);

// Orders the rows newest first, as SortRowsNewestFirst does (equal dates by
// rate, descending).
void SortRateTable(TextGrid& table, const RegionalSettings& regional);
