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

// Orders rows 1..N-1 newest first: by the column 0 text, compared character by
// character, descending (an empty date goes last); equal dates by column 1,
// descending, as numbers when they read as numbers. Also used for entry lists.
void SortRateTable(TextGrid& table, const RegionalSettings& regional);
// The same sort; `origins` receives, for each data row of the sorted table from
// row 1 on, the row it stood in before (for keeping data that follows the rows).
void SortRateTable(TextGrid& table, const RegionalSettings& regional, std::vector<int>* origins);

// Comparison used by the sort: true when row `a` belongs above row `b`.
bool RowBelongsAbove(const std::vector<QString>& a, const std::vector<QString>& b,
                     const RegionalSettings& regional);

// The table file: see rate_file.cpp. Throws TamblorError with the reader's or
// writer's text ("Cannot open file ...", "File contains no data or corrupt file ...",
// "Cannot Create ...").
void LoadRateTable(RateTable& table, const QString& path, const RegionalSettings& regional);
void SaveRateTable(const RateTable& table, const QString& path);
