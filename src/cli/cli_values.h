#pragma once
#include <QString>
#include <optional>

#include "base/day_number.h"

// Readers of the values typed on the command line. They are stricter than the
// cell readers of the grids: a value either reads whole or is refused.

// A decimal number with "." or "," as the point and an optional sign; no
// thousands grouping, no exponent ("12,5", "-3", "1000.00", ".5").
std::optional<double> ParseDecimalArgument(const QString& text);

// A calendar date written "yyyy-mm-dd".
std::optional<DayNumber> ParseDateArgument(const QString& text);
