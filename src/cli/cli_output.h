#pragma once
#include <QString>

#include "base/regional_settings.h"
#include "calc/calculation_result.h"
#include "cli/cli_output_rows.h"
#include "cli/cli_output_values.h"
#include "cli/utf8_writer.h"

// The three forms in which tamblor-calc prints a result: the rows and totals
// exactly as the results grid and the labels under the pages hold them.

// The six columns aligned under their headers, then the three totals with
// their captions and, for tax interest, the sentence naming its rounding.
void WriteResultText(const CalculationResult& result, const RegionalSettings& regional, Utf8Writer& out);
// One line per grid row, header first, cells quoted where needed; then one
// line per total: caption, value; last "rounding," and the rounding's sentence
// (empty for kinds whose total is not rounded).
void WriteResultCsv(const CalculationResult& result, const RegionalSettings& regional, Utf8Writer& out);
// {"regional": {...}, "principal": 2500.0, "rows": [[...], ...], "totals": {...},
//  "rounding": "<the rounding's sentence, empty when none>", ...,
//  "values": {the same figures in the plain form, see cli_output_values.h}}
void WriteResultJson(const CalculationResult& result, const RegionalSettings& regional, Utf8Writer& out);
// {"refusal": "<text>"}
QString FormatRefusalJson(const QString& refusal);

// One CSV field, quoted when it holds a comma, a quote or a line break.
void WriteCsvField(Utf8Writer& out, QStringView text);

// A JSON string literal; everything outside printable ASCII is written \uXXXX.
QString JsonString(const QString& text);
// The shortest text that reads back to the same double, with ".0" on whole numbers.
QString JsonNumber(double value);
