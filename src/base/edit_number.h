#pragma once
#include <QString>

#include "base/regional_settings.h"

// The plain number a person edits in a number field, apart from its display
// picture: "1234,5" rather than "1 234,50 zł".

// At most `decimals` decimals (rounded as FormatFixed rounds), trailing zeros
// and a bare separator dropped, no grouping, the regional decimal separator;
// empty for a value that shows as 0. EditNumberText(13.5, 2) is "13,5", 14 is "14".
QString EditNumberText(double value, int decimals, const RegionalSettings& regional);

// Reads what a person typed: blanks and the thousands separator are skipped,
// under a decimal comma so are dots that group the whole part in threes
// ("10.000" is ten thousand, "1.000.000,50" a million and a half złoty), the
// regional decimal separator or another '.' is the point, a leading '-' or '+' is the
// sign, and anything after the number (a unit such as "zł" or "%") is ignored.
// Returns false and leaves *value alone when no digit leads the text.
bool ReadEditNumber(const QString& text, const RegionalSettings& regional, double* value);

// True when the text is one number as ReadEditNumber reads it, followed at most
// by a unit: "1 234,50 zł", "-7", "15,09", "12 %". Not "15.09.2002" (a date),
// "12a3" or "abc"; an empty text is no number either.
bool IsEditNumber(const QString& text, const RegionalSettings& regional);
