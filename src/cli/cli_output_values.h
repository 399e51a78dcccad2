#pragma once
#include <cstdint>
#include <vector>

#include "calc/rate_periods.h"
#include "calc/calculation_result.h"
#include "cli/utf8_writer.h"

// The figures of a result in the plain form that other programs read: amounts
// as "10423.13" (a point, no grouping), rates as "15.75", days as numbers, dates
// as "2025-06-21", whatever the regional settings the texts were made in.
//
// {"periods": [{"from", "to", "amount", "days", "rate", "interest"}, ...],
//  "totals": {"interest", "days", "to_pay"},
//  "compensation": {"eur", "eur_rate", "rate_day", "amount"} or null,
//  "maximum": [{"from", "to", "rate"}, ...],
//  "rounding": "1.00" (full złoty), "0.10" (10 groszy) or null,
//  "rates_table_day": the date of the table's newest row, or null at a typed rate}

void WriteResultValuesJson(const CalculationResult& result, Utf8Writer& out);
