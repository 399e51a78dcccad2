#include "rates/rate_row.h"

#include "base/errors.h"
#include "base/number_format.h"
#include "base/regional_settings.h"

namespace {

// The error of an empty date cell, read once: a table file may hold a million
// rows with no date, and each would otherwise throw and catch it anew.
const QString& EmptyDateError()
{
    static const QString error = [] {
        try {
            ParseTableDate(QString());
        } catch (const TamblorError& error) {
            return error.message();
        }
        return QString();
    }();
    return error;
}

}  // namespace

RateRow RateRow::read(const QString& dateText, const QString& rateText, std::vector<QString> moreCells)
{
    RateRow row;
    // The tables write "yyyy-mm-dd", which reads alone; anything else goes to the
    // full date reader and is kept as written (the size keeps out a date the
    // pattern takes with a line feed after it).
    const std::optional<DayNumber> plain = dateText.size() == 10 ? ReadIsoDate(dateText) : std::nullopt;
    if (plain) {
        row.m_validFrom = *plain;
        row.m_datePlain = true;
    } else if (dateText.isEmpty()) {
        row.m_writtenDate = dateText;
        row.m_dateError = EmptyDateError();
    } else if (TableDateTakesCurrentYear(dateText)) {
        row.m_writtenDate = dateText;
        row.m_yearFromClock = true;
    } else {
        row.m_writtenDate = dateText;
        try {
            row.m_validFrom = ParseTableDate(dateText);
        } catch (const TamblorError& error) {
            row.m_dateError = error.message();
        }
    }
    row.m_rateText = rateText;
    try {
        // A stored rate reads alike under every regional setting (either point, no grouping).
        row.m_percent = ReadStoredNumber(rateText, RegionalSettings{});
    } catch (const TamblorError& error) {
        row.m_rateError = error.message();
    }
    while (!moreCells.empty() && moreCells.back().isEmpty())
        moreCells.pop_back();
    row.m_moreCells = std::move(moreCells);
    return row;
}

RateRow RateRow::added(DayNumber validFrom, const QString& rateText)
{
    return read(FormatTableDate(validFrom), rateText);
}

DayNumber RateRow::validFrom() const
{
    if (m_yearFromClock)
        return ParseTableDate(m_writtenDate);
    if (!m_dateError.isEmpty())
        throw TamblorError(m_dateError);
    return m_validFrom;
}

DayNumber RateRow::validFrom(int currentYear) const
{
    if (m_yearFromClock)
        return ParseTableDate(m_writtenDate, currentYear);
    return validFrom();
}

bool RateRow::dateReads() const
{
    if (!m_yearFromClock)
        return m_dateError.isEmpty();
    try {
        validFrom();
        return true;
    } catch (const TamblorError&) {
        return false;   // "02-29" outside a leap year
    }
}

double RateRow::percent() const
{
    if (!rateReads())
        throw TamblorError(m_rateError);
    return m_percent;
}

std::optional<DayNumber> RateRow::plainDate() const
{
    if (!m_datePlain)
        return std::nullopt;
    return m_validFrom;
}

QString RateRow::dateText() const
{
    return m_datePlain ? FormatTableDate(m_validFrom) : m_writtenDate;
}

QString RateRow::cell(int column) const
{
    if (column == 0)
        return dateText();
    if (column == 1)
        return m_rateText;
    const size_t more = static_cast<size_t>(column - 2);
    return column > 1 && more < m_moreCells.size() ? m_moreCells[more] : QString();
}

bool RateRow::operator==(const RateRow& other) const
{
    return m_datePlain == other.m_datePlain
        && (m_datePlain ? m_validFrom == other.m_validFrom : m_writtenDate == other.m_writtenDate)
        && m_rateText == other.m_rateText && m_moreCells == other.m_moreCells;
}
