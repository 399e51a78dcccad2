#pragma once
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "base/day_number.h"
#include "base/text_grid.h"
#include "calc/single_amount.h"
#include "rates/rate_table.h"
#include "support/qt_printers.h"

// Small tables and lists built in the tests, newest first like the program keeps them.
namespace calc_fixture {

inline DayNumber Day(const char* text)
{
    return ParseTableDate(QString::fromLatin1(text), 2024);
}

inline RateTable Table(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    std::vector<RateRow> rateRows;
    for (const auto& [date, rate] : rows)
        rateRows.push_back(RateRow::read(QString::fromUtf8(date), QString::fromUtf8(rate)));
    return RateTable::ofRows(std::move(rateRows));
}

// The tables of a calculation: one per file table.
inline RateTables Tables(const RateTable* tax, const RateTable* statutory, const RateTable* commercial)
{
    RateTables tables;
    tables.setFile(RateTableId::Tax, tax);
    tables.setFile(RateTableId::Statutory, statutory);
    tables.setFile(RateTableId::Commercial, commercial);
    return tables;
}

// 2003-01-01 at 13 %, 2002-07-25 at 16 %, 2002-01-01 at 20 %.
inline RateTable ThreeRates()
{
    return Table({{"2003-01-01", "13"}, {"2002-07-25", "16"}, {"2002-01-01", "20"}});
}

// The public tables all the three-rate table, as in the worked examples.
struct ThreeRateTables {
    RateTable tax = ThreeRates();
    RateTable statutory = ThreeRates();
    RateTable commercial = ThreeRates();
    RateTables pointers() const { return Tables(&tax, &statutory, &commercial); }
};

// An entry list: header, then (date, amount text) rows as given (newest first).
// A list's rows of texts (date, amount), newest first: what ListEntries::fromRows reads.
using ListRows = std::vector<std::vector<QString>>;
inline ListRows List(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    ListRows list;
    for (const auto& [date, amount] : rows)
        list.push_back({QString::fromUtf8(date), QString::fromUtf8(amount)});
    return list;
}

// Result rows below the header as "from|to|amount|days|rate|interest" lines,
// for compact comparison.
inline std::vector<QString> RowTexts(const TextGrid& rows)
{
    std::vector<QString> out;
    for (int r = 1; r < rows.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << rows.cell(r, c);
        out.push_back(cells.join(QLatin1Char('|')));
    }
    return out;
}

// A calculation's results grid as the window shows it.
inline TextGrid Rows(const CalculationResult& result, const RegionalSettings& regional)
{
    return ResultsGrid(result, regional);
}

}  // namespace calc_fixture
