/*
 * Builds and previews the reports of calculations. show turns a page's fields and the current
 * results into a report source, then passes it to a ResultsReport that is kept across calls and
 * previewed with its template file and tag. ShowSettlementReport copies a settlement and its
 * request into a one-off SettlementReport, which is previewed as a banded report that can also
 * give CSV.
 */
#include "app/gui/calculation_reports.h"

#include "calc/gui/settlement_page.h"
#include "report/calculation_report_source.h"
#include "report/gui/show_results_report.h"
#include "report/report_templates.h"
#include "report/results_report.h"
#include "report/results_sheet.h"
#include "report/settlement_report.h"

CalculationReports::CalculationReports(const QString& programDirectory, const RegionalSettings& regional,
                                       UserInteraction* ui, QWidget* parent)
    : m_programDirectory(programDirectory), m_regional(regional), m_ui(ui), m_parent(parent)
{
}

CalculationReports::~CalculationReports() = default;

void CalculationReports::show(CalculationReport report, const CalculationPageFields& fields,
                              const ResultsSheet& results, const AppSettings& settings)
{
    const CalculationInputs inputs{fields.kind, fields.dueDate, fields.paymentDate, fields.amount, fields.description};
    ReportSource source =
        CalculationReportSource(report, &results.rows(), inputs, results.totals(), settings, m_regional);
    // The first call makes the report; later calls only replace its source, so the report object
    // and what it holds stay between calculations.
    if (m_report)
        m_report->setSource(std::move(source));
    else
        m_report = std::make_unique<ResultsReport>(std::move(source));
    const ReportTemplate layout = ReportTemplateOf(report);
    ShowResultsReport(*m_report, m_programDirectory, layout.file(), layout.tag, *m_ui, m_parent);
}

void ShowSettlementReport(const SettledPayments& settlement, const AppSettings& settings,
                          std::optional<DayNumber> lastRateUpdate, const QString& programDirectory,
                          const RegionalSettings& regional, UserInteraction& ui, QWidget* parent)
{
    SettlementReportInput input;
    input.result = settlement.result;
    // Only a settlement that has a rate table gets the last update stamped on it, and the stamp
    // goes on the copy in `input`, not on `settlement`.
    if (input.result.rateTable)
        input.result.rateTable->lastUpdate = lastRateUpdate;
    input.kind = settlement.request.kind;
    input.debt = settlement.request.debt;
    input.dueDate = settlement.request.dueDate;
    input.settlementDay = settlement.request.settlementDay;
    input.description = settlement.description;
    input.settings = settings;
    input.regional = regional;
    SettlementReport report(std::move(input));
    // Both lambdas refer to the local `report`, so they hold only while this call is running.
    ShowBandedReport([&] { return report.prepare(programDirectory); }, [&] { return report.csv(); }, ui, parent);
}
