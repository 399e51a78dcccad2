#include "app/gui/calculation_reports.h"

#include "calc/gui/settlement_page.h"
#include "report/gui/show_results_report.h"
#include "report/results_sheet.h"
#include "report/settlement_report.h"
#include "report/report_templates.h"

void ShowSettlementReport(const SettledPayments& settlement, const AppSettings& settings,
                          std::optional<DayNumber> lastRateUpdate, const QString& programDirectory,
                          const RegionalSettings& regional, UserInteraction& ui, QWidget* parent)
{
    SettlementReportInput input;
    input.result = settlement.result;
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
    ShowBandedReport([&] { return report.prepare(programDirectory); }, [&] { return report.csv(); }, ui, parent);
}
