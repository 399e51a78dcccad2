#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "base/day_number.h"

// One row of a rate table: the day from which a rate applies and the rate in
// percent per year, each read once when the row is loaded or added, so that a
// calculation takes values and reads no text.
//
// A cell that does not read keeps its reader's error ("„2003-13-01” nie jest
// poprawną datą", "Komórka nie zawiera liczby"), thrown when the value is
// asked for: a calculation that reaches the row stops there, as it would have
// stopped reading the cell. A date without a year of its own ("07-01", or
// "03-1-2" of the current century) is the exception: it is read each time it
// is asked for, in the year of asking, so that a table loaded in December
// gives a calculation made in January that year's day.
//
// Beside the values the row keeps what its file needs to be written again
// byte for byte: the rate's text as written ("11,5" stays "11,5", "11.50"
// stays "11.50"), the date's text when it is not the plain "yyyy-mm-dd" of
// its day, and the cells of any columns right of the rate.
class RateRow {
public:
    // Reads a row from its cells as a file holds them; an empty rate reads as 0.
    static RateRow read(const QString& dateText, const QString& rateText, std::vector<QString> moreCells = {});
    // A row put in by "Dodaj" or the NBP update: the day, and the rate text as given.
    static RateRow added(DayNumber validFrom, const QString& rateText);

    // The values; each throws its cell's reader error when the cell did not read.
    DayNumber validFrom() const;   // a date without its year takes the clock's
    DayNumber validFrom(int currentYear) const;
    double percent() const;
    bool dateReads() const;   // as validFrom() would
    bool rateReads() const { return m_rateError.isEmpty(); }
    // The day when the date cell holds exactly "yyyy-mm-dd", which the grid shows
    // in the regional date format; any other text is shown as it stands.
    std::optional<DayNumber> plainDate() const;

    // The cells as the file keeps them: 0 the date, 1 the rate, 2 on the cells
    // beyond; empty past them.
    QString dateText() const;
    const QString& rateText() const { return m_rateText; }
    QString cell(int column) const;

    // Rows are equal when their cells are: the values follow from them.
    bool operator==(const RateRow& other) const;
    bool operator!=(const RateRow& other) const { return !(*this == other); }

private:
    RateRow() = default;

    DayNumber m_validFrom = kZeroDate;
    bool m_datePlain = false;   // the date cell is FormatTableDate(m_validFrom), not kept as text
    bool m_yearFromClock = false;   // the date cell is read when asked for (TableDateTakesCurrentYear)
    double m_percent = 0;
    QString m_writtenDate;      // the date cell when it is not plain
    QString m_rateText;
    QString m_dateError;        // empty: the date read
    QString m_rateError;        // empty: the rate read
    std::vector<QString> m_moreCells;
};
