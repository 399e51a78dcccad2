#pragma once
#include <QString>

#include "base/day_number.h"
#include "base/regional_settings.h"
#include "base/text_grid.h"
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

// An entry list of `entries` rows in list order (newest first): dates spread over
// 30 years, about one in ten sharing the date of another entry, amounts with
// grosze in the regional "%.2f" form.
TextGrid MakeBenchList(int entries, ListKind kind, const RegionalSettings& regional);

// The same entries in the order they were drawn, not sorted.
TextGrid MakeUnsortedBenchList(int entries, ListKind kind, const RegionalSettings& regional);
