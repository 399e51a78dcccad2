#pragma once
#include <QString>

#include "base/regional_settings.h"
#include "calc/single_amount.h"

// The three forms in which tamblor-calc prints a result: the rows and totals
// exactly as the results grid and the labels under the pages hold them.

// The six columns aligned under their headers, then the three totals with
// their captions.
QString FormatResultText(const CalculationResult& result);
// One line per grid row, header first, cells quoted where needed; then one
// line per total: caption, value.
QString FormatResultCsv(const CalculationResult& result);
// {"regional": {...}, "principal": 2500.0, "rows": [[...], ...], "totals": {...}}
QString FormatResultJson(const CalculationResult& result, const RegionalSettings& regional);
// {"refusal": "<text>"}
QString FormatRefusalJson(const QString& refusal);

// A JSON string literal; everything outside printable ASCII is written \uXXXX.
QString JsonString(const QString& text);
// The shortest text that reads back to the same double, with ".0" on whole numbers.
QString JsonNumber(double value);
