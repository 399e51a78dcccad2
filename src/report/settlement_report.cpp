/*
 * Builds the settlement report from one settlement result. The constructor turns the result into
 * an events grid and a periods grid, and prepare binds them as the data sets "wplaty" and
 * "frUserDataset1", each with its own row index. The value callback looks a name up in the current
 * event row, then the current period row, then the settlement's totals and inputs. prepare reads
 * the template from the templates folder each time, and the returned report calls back into this
 * object, so the object must outlive it.
 */
#include "report/settlement_report.h"

#include <QVariant>

#include "base/number_format.h"
#include "calc/settlement_texts.h"
#include "report/grid_dataset.h"
#include "report/report_csv.h"
#include "report/results_report.h"

namespace {

QString WithCurrency(const QString& money)
{
    // Appends the currency, after a space, to an amount that is already formatted.
    return money + QString::fromUtf8(" zł");
}

// Names in the column order of the events grid: a name's index is the column it reads.
const char* const kEventNames[] = {"data_wplaty",   "wplata",      "odsetki_za_okres",
                                   "odsetki_nalezne", "na_odsetki", "na_naleznosc",
                                   "nadplata",      "pozostala_naleznosc", "pozostale_odsetki"};
// The same for the periods grid, whose six columns follow the calculation report's rows.
const char* const kPeriodNames[] = {"od_daty", "do_daty", "naleznosc", "ilosc_dni", "stawka", "kwota_odsetek"};

}  // namespace

SettlementReport::SettlementReport(SettlementReportInput input)
    : m_input(std::move(input)),
      m_events(SettlementEventsGrid(m_input.result, m_input.regional)),
      m_periods(SettlementPeriodsGrid(m_input.result, m_input.settings, m_input.regional))
{
}

BandedReport SettlementReport::prepare(const QString& templatesDir)
{
    TemplateBindings bindings;
    bindings.regional = m_input.regional;
    bindings.getValue = [this](const QString& name, QVariant& v) { value(name, v); };
    // Each data set is bound with its own grid and row index, the ones value() reads the current
    // cells from.
    bindings.datasets[QStringLiteral("wplaty")] = GridDataset(m_events, m_eventRow);
    bindings.datasets[QStringLiteral("frUserDataset1")] = GridDataset(m_periods, m_periodRow);
    const QString text =
        ReadReportTemplate(ReportTemplatePath(templatesDir, QString::fromLatin1(kSettlementTemplate)));
    return ExpandAroundBand(text, bindings);
}

QString SettlementReport::csv() const
{
    // A blank line separates the events rows from the periods rows; each part leaves out its
    // grid's header.
    return ResultRowsCsv(m_events) + QStringLiteral("\r\n") + ResultRowsCsv(m_periods);
}

void SettlementReport::value(const QString& name, QVariant& value) const
{
    const RegionalSettings& regional = m_input.regional;
    const SettlementResult& result = m_input.result;
    // Event names are checked first; the date in column 0 goes out as stored, and the other eight
    // columns get " zł".
    for (int column = 0; column < 9; ++column) {
        if (name == QLatin1String(kEventNames[column])) {
            const QString text = m_events.cell(m_eventRow, column);
            value = column == 0 ? text : WithCurrency(text);
            return;
        }
    }
    for (int column = 0; column < 6; ++column) {
        if (name == QLatin1String(kPeriodNames[column])) {
            const QString text = m_periods.cell(m_periodRow, column);
            // Only the amount and interest columns are parsed and reformatted with the currency;
            // e.g. "od_daty" is passed as stored.
            const bool money = column == 2 || column == 5;
            value = money ? WithCurrency(FormatMoney(ReadCellNumber(text, regional), regional)) : text;
            return;
        }
    }
    // Computed on each lookup that gets past the row names; entries 0, 1 and 2 give the three
    // totals below.
    const QStringList totals = SettlementTotalTexts(result, regional);
    if (name == QLatin1String("rodzaj_odsetek"))
        value = InterestKindReportTitle(m_input.kind);
    else if (name == QLatin1String("opis_dodatkowy"))
        value = m_input.description;
    else if (name == QLatin1String("kwota_zaleglosci"))
        value = WithCurrency(SettlementMoney(m_input.debt, regional));
    else if (name == QLatin1String("termin_platnosci"))
        value = ToQDate(m_input.dueDate);
    else if (name == QLatin1String("stan_na_dzien"))
        value = ToQDate(m_input.settlementDay);
    else if (name == QLatin1String("zasada"))
        value = SettlementRuleText(result.rule);
    else if (name == QLatin1String("naleznosc_glowna"))
        value = WithCurrency(totals.at(0));
    else if (name == QLatin1String("odsetki_razem"))
        value = WithCurrency(totals.at(1));
    else if (name == QLatin1String("do_zaplaty"))
        value = WithCurrency(totals.at(2));
    else if (name == QLatin1String("nadplaty"))
        value = result.overpaid > 0
                    ? QString::fromUtf8("Nadpłata: %1").arg(WithCurrency(SettlementMoney(result.overpaid, regional)))
                    : QString();
    else if (name == QLatin1String("stan_stawek"))
        value = RateTableStateLine(result.rateTable);
    else if (name == QLatin1String("uwaga_stawki"))
        value = StaleRatesNote(result.rateTable);
    else if (name == QLatin1String("odsetki_maksymalne"))
        value = result.maximumNotes.join(QLatin1Char('\n'));
    else
        value = QStringLiteral("???");
}
