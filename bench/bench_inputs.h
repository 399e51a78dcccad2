#pragma once
#include <QString>

#include "base/day_number.h"
#include "base/regional_settings.h"
#include <vector>

#include "calc/entry_list.h"
#include "rates/rate_table.h"

// Generated inputs for the benchmarks and timing programs. Everything is drawn
// from a fixed seed, so every run measures the same data.

// The first day of the generated lists; entries spread over the 30 years after it.
DayNumber BenchListFirstDay();
DayNumber BenchListLastDay();
// A payment date after every generated entry.
DayNumber BenchPaymentDay();

// A rate table of `rows` data rows, newest first, its oldest date before every
// generated entry and its newest at the end of the list span; rates "11,5" style.
RateTable MakeBenchRateTable(int rows);

// The rows (date, amount) of an entry list of `entries` entries in the order
// they were drawn, not sorted: dates spread over 30 years, about one in ten
// sharing the date of another entry, amounts with grosze in the regional
// "%.2f" form.
using BenchRows = std::vector<std::vector<QString>>;
BenchRows MakeUnsortedBenchRows(int entries, const RegionalSettings& regional);

// The same entries as a list holds them, in list order (newest first).
ListEntries MakeBenchEntries(int entries, const RegionalSettings& regional);

// Writes rows as a list file of `kind` the way the program saves a list
// (header, then one line per row, an amount with a comma in quotes, CR LF).
void WriteBenchListFile(const BenchRows& rows, ListKind kind, const QString& path);
