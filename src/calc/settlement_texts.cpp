/*
 * Turns a SettlementResult into the texts shown for a settlement: fixed caption lists, a grid of
 * the payments, the rate periods as a results grid, the sums on the settlement day and the balance
 * title. Every money figure goes through SettlementMoney, which turns grosze into złoty and
 * formats them with FormatMoney, so the grids and the totals share one format. The caption lists
 * are function-local statics, built once on first use and returned by reference; the other
 * functions build fresh texts from the result on each call.
 */
#include "calc/settlement_texts.h"

#include "base/number_format.h"
#include "calc/result_rows.h"

QString SettlementMoney(qint64 grosze, const RegionalSettings& regional)
{
    // Up to 10^15 grosze the złoty's double holds the grosze exactly, and the
    // money format rounds to fewer significant digits than that.
    return FormatMoney(grosze / 100.0, regional);
}

const QStringList& SettlementEventHeaders()
{
    static const QStringList headers = {
        QString::fromUtf8("Data wpłaty"),     QString::fromUtf8("Wpłata"),
        QString::fromUtf8("Odsetki za okres"), QString::fromUtf8("Odsetki należne"),
        QString::fromUtf8("Na odsetki"),      QString::fromUtf8("Na należność"),
        QString::fromUtf8("Nadpłata"),        QString::fromUtf8("Pozostała należność"),
        QString::fromUtf8("Pozostałe odsetki"),
    };
    return headers;
}

const QStringList& SettlementOrderChoices()
{
    static const QStringList choices = {QString::fromUtf8("najpierw odsetki (art. 451 § 1 KC)"),
                                        QString::fromUtf8("najpierw należność główna")};
    return choices;
}

const QStringList& SettlementTotalCaptions()
{
    static const QStringList captions = {QString::fromUtf8("Należność główna:"), QString::fromUtf8("Odsetki:"),
                                         QString::fromUtf8("DO ZAPŁATY:")};
    return captions;
}

TextGrid SettlementEventsGrid(const SettlementResult& result, const RegionalSettings& regional)
{
    const QStringList& headers = SettlementEventHeaders();
    // The grid starts as the header row alone, with one column per caption (nine), and grows by
    // one row per payment.
    TextGrid grid(1, static_cast<int>(headers.size()));
    for (int column = 0; column < headers.size(); ++column)
        grid.setCell(0, column, headers.at(column));
    // Room for the header plus one row per event, so appending the rows does not grow the storage
    // again and again.
    grid.rows().reserve(result.events.size() + 1);
    for (const SettlementEvent& event : result.events) {
        grid.appendRow();
        const int row = grid.rowCount() - 1;
        // The eight figures in the order of the captions after the date: figures[i] goes to column
        // i + 1, so payment lands under "Wpłata" in column 1 and interestLeft under "Pozostałe
        // odsetki" in column 8.
        const qint64 figures[] = {event.payment,     event.interestAccrued, event.interestDue,
                                  event.toInterest,  event.toPrincipal,     event.overpayment,
                                  event.principalLeft, event.interestLeft};
        grid.setCell(row, 0, FormatShortDate(event.date, regional));
        for (int i = 0; i < 8; ++i)
            grid.setCell(row, i + 1, SettlementMoney(figures[i], regional));
    }
    return grid;
}

TextGrid SettlementPeriodsGrid(const SettlementResult& result, const AppSettings& settings,
                               const RegionalSettings& regional)
{
    // The periods of every stretch in one grid, always with "%.2f" interest, and with at least as
    // many rate decimals as PoPrzecinku asks for.
    return PeriodsResultsGrid(result.periods, result.periodInterest, InterestFormat::Fixed, settings.PoPrzecinku,
                              regional);
}

QStringList SettlementTotalTexts(const SettlementResult& result, const RegionalSettings& regional)
{
    return {SettlementMoney(result.principalLeft, regional), SettlementMoney(result.interestLeft, regional),
            SettlementMoney(result.toPay, regional)};
}

ResultTotals SettlementResultTotals(const SettlementResult& result, const RegionalSettings& regional)
{
    // The day count is summed over every period as qint64.
    qint64 days = 0;
    for (const RatePeriod& period : result.periods)
        days += period.days();
    ResultTotals totals;
    // The interest total is the interest left on the settlement day, not the sum of the period
    // rows' interest.
    totals.interest = SettlementMoney(result.interestLeft, regional);
    totals.days = QString::number(days);
    totals.toPay = SettlementMoney(result.toPay, regional);
    totals.rateTable = result.rateTable;
    totals.maximumNotes = result.maximumNotes;
    return totals;
}

QString SettlementBalanceTitle(DayNumber settlementDay, const RegionalSettings& regional)
{
    return QString::fromUtf8("Stan na dzień %1").arg(FormatShortDate(settlementDay, regional));
}
