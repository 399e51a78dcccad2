#pragma once
#include <QStringView>
#include <array>
#include <functional>

#include "base/app_settings.h"
#include "base/regional_settings.h"
#include "base/text_grid.h"
#include "calc/result_rows.h"
#include "calc/list_calculations.h"

// The rows of a result as the output formats read them: the header row first,
// then one row per period, six texts each. A result held in a grid and one held
// as periods are printed by the same code.
using RowTexts = std::array<QStringView, 6>;

class ResultRowsView {
public:
    virtual ~ResultRowsView() = default;
    // Calls `visit` for every row in order; the texts are valid during the call.
    virtual void forEachRow(const std::function<void(const RowTexts&)>& visit) const = 0;
};

// The rows of a results grid.
class GridRows : public ResultRowsView {
public:
    explicit GridRows(const TextGrid& grid) : m_grid(grid) {}
    void forEachRow(const std::function<void(const RowTexts&)>& visit) const override;

private:
    const TextGrid& m_grid;
};

// The rows of a list calculation, their texts made on the fly (a million rows
// are never held as text).
class PeriodRows : public ResultRowsView {
public:
    PeriodRows(const ListPeriods& result, const AppSettings& settings, const RegionalSettings& regional)
        : m_result(result), m_settings(settings), m_regional(regional)
    {
    }
    void forEachRow(const std::function<void(const RowTexts&)>& visit) const override;

private:
    const ListPeriods& m_result;
    const AppSettings& m_settings;
    const RegionalSettings& m_regional;
};
