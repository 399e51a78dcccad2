#pragma once
#include <QStringView>
#include <array>
#include <functional>

#include "base/regional_settings.h"
#include "calc/calculation_result.h"

// The rows of a result as the output formats read them: the header row first,
// then one row per period, six texts each, made from the periods as they are
// printed (a list's million rows are never held as text).
using RowTexts = std::array<QStringView, 6>;

// Calls `visit` for every row in order; the texts are valid during the call.
void ForEachResultRow(const CalculationResult& result, const RegionalSettings& regional,
                      const std::function<void(const RowTexts&)>& visit);
