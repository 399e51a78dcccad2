/*
 * Runs the settle command. SettleFromCommandLine turns the request and its advances list into a
 * SettlementRequest and calls SettlePayments. WriteSettlementReport writes the optional report
 * file, and WriteSettlement prints the result as text, csv or json. The text and csv forms share
 * the events and periods grids, the total captions and texts, and ClosingLines, so both carry the
 * same figures. The json form writes events, periods and totals as plain values, each as a JSON
 * string.
 */
#include "cli/cli_settle.h"

#include <algorithm>
#include <cmath>

#include "base/plain_values.h"
#include "calc/settlement_texts.h"
#include "cli/cli_inputs.h"
#include "cli/cli_output.h"
#include "cli/cli_report_file.h"
#include "report/settlement_report.h"

namespace {

void WriteCsvLine(const std::vector<QString>& cells, Utf8Writer& out)
{
    QStringList fields;
    for (const QString& cell : cells) {
        // A cell is quoted when it holds a comma, a double quote, CR or LF, and its quotes are
        // doubled; for example a"b is written as "a""b".
        const bool quoted = cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) ||
                            cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'));
        fields << (quoted ? QLatin1Char('"') + QString(cell).replace(QLatin1String("\""), QLatin1String("\"\"")) +
                                QLatin1Char('"')
                          : cell);
    }
    out.write(fields.join(QLatin1Char(',')));
    out.put('\n');
}

// A grid's rows aligned under its header: the first `dateColumns` columns to
// the left, the figures to the right.
void WriteAligned(const TextGrid& grid, int dateColumns, Utf8Writer& out)
{
    // Each column is as wide as its longest cell over all rows, header included.
    std::vector<qsizetype> widths(static_cast<size_t>(grid.columnCount()), 0);
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            widths[static_cast<size_t>(column)] =
                std::max(widths[static_cast<size_t>(column)], grid.cell(row, column).size());
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QString& text = grid.cell(row, column);
            const qsizetype padding = widths[static_cast<size_t>(column)] - text.size();
            // Columns are separated by two spaces.
            if (column > 0)
                out.writeAscii("  ");
            // Figure columns are right-aligned, with padding before the text. For example, a
            // column 10 wide holding "5,00" gets 6 spaces first.
            if (column >= dateColumns)
                out.spaces(padding);
            out.write(text);
            // Date columns are padded after the text, except in the last column, so no line ends
            // in spaces.
            if (column < dateColumns && column + 1 < grid.columnCount())
                out.spaces(padding);
        }
        out.put('\n');
    }
}

// What closes the text and csv forms: the rule, the rate table's state and the
// notes, each present only when it applies.
QStringList ClosingLines(const SettlementResult& result)
{
    QStringList lines = {SettlementRuleText(result.rule), RateTableStateLine(result.rateTable),
                         StaleRatesNote(result.rateTable)};
    lines += result.maximumNotes;
    // Empty texts are dropped, so a rule or rate table state that does not apply leaves no blank
    // line.
    lines.removeAll(QString());
    return lines;
}

void WriteText(const SettlementResult& result, const CliRequest& request, const AppSettings& settings,
               const RegionalSettings& regional, Utf8Writer& out)
{
    // The events grid has one date column; the periods grid has two, the start and end dates.
    WriteAligned(SettlementEventsGrid(result, regional), 1, out);
    out.put('\n');
    WriteAligned(SettlementPeriodsGrid(result, settings, regional), 2, out);
    out.put('\n');
    out.write(SettlementBalanceTitle(request.settlementDay, regional) + QLatin1Char(':'));
    out.put('\n');
    const QStringList& captions = SettlementTotalCaptions();
    const QStringList values = SettlementTotalTexts(result, regional);
    qsizetype captionWidth = 0;
    qsizetype valueWidth = 0;
    // `values` is indexed by the captions, so SettlementTotalTexts must return at least as many
    // entries as there are captions.
    for (int i = 0; i < captions.size(); ++i) {
        captionWidth = std::max(captionWidth, captions.at(i).size());
        valueWidth = std::max(valueWidth, values.at(i).size());
    }
    for (int i = 0; i < captions.size(); ++i) {
        out.write(captions.at(i));
        // The caption is padded to the widest caption, then one space, then the value is
        // right-aligned. For example, caption width 12 with a caption of 8, and value width 10
        // with a value of 6, gives 4+1+4 = 9 spaces.
        out.spaces(captionWidth - captions.at(i).size() + 1 + valueWidth - values.at(i).size());
        out.write(values.at(i));
        out.put('\n');
    }
    for (const QString& line : ClosingLines(result)) {
        out.write(line);
        out.put('\n');
    }
}

void WriteCsv(const SettlementResult& result, const CliRequest& request, const AppSettings& settings,
              const RegionalSettings& regional, Utf8Writer& out)
{
    // Each grid, header included, is followed by an empty line.
    for (const TextGrid& grid : {SettlementEventsGrid(result, regional), SettlementPeriodsGrid(result, settings, regional)}) {
        for (int row = 0; row < grid.rowCount(); ++row)
            WriteCsvLine(grid.rowCells(row), out);
        out.put('\n');
    }
    WriteCsvLine({SettlementBalanceTitle(request.settlementDay, regional)}, out);
    const QStringList& captions = SettlementTotalCaptions();
    const QStringList values = SettlementTotalTexts(result, regional);
    for (int i = 0; i < captions.size(); ++i)
        WriteCsvLine({captions.at(i), values.at(i)}, out);
    // Closing lines become two-cell rows whose first cell is "note".
    for (const QString& line : ClosingLines(result))
        WriteCsvLine({QStringLiteral("note"), line}, out);
}

QString JsonField(const char* name, const QString& value)
{
    // Every value is written through JsonString, so even figures appear as JSON strings.
    return QStringLiteral("\"%1\": %2").arg(QLatin1String(name), JsonString(value));
}

void WriteJson(const SettlementResult& result, Utf8Writer& out)
{
    out.writeAscii("{\"events\": [");
    for (size_t i = 0; i < result.events.size(); ++i) {
        if (i > 0)
            out.writeAscii(", ");
        out.write(SettlementEventJson(result.events[i]));
    }
    out.writeAscii("], \"periods\": [");
    for (size_t i = 0; i < result.periods.size(); ++i) {
        const RatePeriod& p = result.periods[i];
        if (i > 0)
            out.writeAscii(", ");
        out.write(QLatin1Char('{') +
                  QStringList{JsonField("from", FormatTableDate(p.from)), JsonField("to", FormatTableDate(p.to)),
                              JsonField("amount", PlainAmount(std::llround(p.amount * 100))),
                              JsonField("days", QString::number(p.days())), JsonField("rate", PlainRate(p.rate * 100)),
                              JsonField("interest", PlainAmount(result.periodInterest[i]))}
                      .join(QStringLiteral(", ")) +
                  QLatin1Char('}'));
    }
    out.write(QStringLiteral("], \"totals\": {%1, %2, %3}, %4}\n")
                  .arg(JsonField("principal_left", PlainAmount(result.principalLeft)),
                       JsonField("interest", PlainAmount(result.interestLeft)),
                       JsonField("to_pay", PlainAmount(result.toPay)),
                       JsonField("rule", SettlementRuleText(result.rule))));
}

}  // namespace

QString SettlementEventJson(const SettlementEvent& e)
{
    return QLatin1Char('{') +
           QStringList{JsonField("date", FormatTableDate(e.date)), JsonField("payment", PlainAmount(e.payment)),
                       JsonField("interest_accrued", PlainAmount(e.interestAccrued)),
                       JsonField("interest_due", PlainAmount(e.interestDue)),
                       JsonField("to_interest", PlainAmount(e.toInterest)),
                       JsonField("to_principal", PlainAmount(e.toPrincipal)),
                       JsonField("overpayment", PlainAmount(e.overpayment)),
                       JsonField("principal_left", PlainAmount(e.principalLeft)),
                       JsonField("interest_left", PlainAmount(e.interestLeft))}
               .join(QStringLiteral(", ")) +
           QLatin1Char('}');
}

SettlementResult SettleFromCommandLine(const CliRequest& request, RateTables tables, const AppSettings& settings,
                                       const RegionalSettings& regional)
{
    SettlementRequest settlement;
    settlement.kind = request.kind;
    // An absent rate becomes 0; the payments come from the list file, read as an advances list.
    settlement.contractualRate = request.rate.value_or(0);
    settlement.debt = request.debtGrosze;
    settlement.dueDate = request.dueDate;
    settlement.settlementDay = request.settlementDay;
    settlement.order = request.order;
    settlement.payments = PaymentsFromEntries(LoadListEntries(request.listFile, ListKind::Advances, regional));
    return SettlePayments(settlement, tables, settings, regional);
}

void WriteSettlementReport(const SettlementResult& result, const CliRequest& request, const AppSettings& settings,
                           const RegionalSettings& regional, const QString& templatesDir)
{
    SettlementReportInput input;
    input.result = result;
    input.kind = request.kind;
    input.debt = request.debtGrosze;
    input.dueDate = request.dueDate;
    input.settlementDay = request.settlementDay;
    input.description = request.description;
    input.settings = settings;
    input.regional = regional;
    SettlementReport report(std::move(input));
    // Throws a TamblorError when the report does not prepare; otherwise the report is written by
    // the output path's extension.
    WritePreparedReport(report, templatesDir, request.reportFile);
}

void WriteSettlement(const SettlementResult& result, const CliRequest& request, const AppSettings& settings,
                     const RegionalSettings& regional, Utf8Writer& out)
{
    switch (request.format) {
    case OutputFormat::Csv:
        WriteCsv(result, request, settings, regional, out);
        return;
    case OutputFormat::Json:
        WriteJson(result, out);
        return;
    // Text, and any value not listed in the switch, falls through to the text writer.
    case OutputFormat::Text:
        break;
    }
    WriteText(result, request, settings, regional, out);
}
