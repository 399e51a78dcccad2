#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

#include "base/day_number.h"

// Figures and dates as a spreadsheet writes them into a CSV file, Polish or
// not. Each reader takes the whole cell (blanks around it allowed) or nothing.

// An amount in grosze, at most two decimals after a comma or a point, the whole
// part optionally grouped in threes by blanks (also no-break ones) or dots, an
// optional "zł" after it: "1 234,56", "1.234,56", "1234.5", "10.000", "12 zł".
// A comma followed by three digits ("1,234") is refused: it is no amount
// under a decimal comma, and a thousand under a point.
std::optional<qint64> ReadSpreadsheetAmount(const QString& cell);

// A day written yyyy-mm-dd or dd.mm.yyyy ("2025-03-10", "10.03.2025").
std::optional<DayNumber> ReadSpreadsheetDate(const QString& cell);

// A rate in percent with a comma or a point and at most four decimals,
// optionally followed by "%": "12,5", "12.5 %".
std::optional<double> ReadSpreadsheetRate(const QString& cell);
