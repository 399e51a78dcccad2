#include "app/gui/calculation_reports.h"

#include "calc/gui/settlement_page.h"
#include "report/gui/show_results_report.h"
#include "report/results_sheet.h"
#include "report/settlement_report.h"
#include "report/report_templates.h"

ReportSource PageReportSource(const ResultsSheet& results, const PageReportFields& fields,
                              std::function<AppSettings()> settings, const RegionalSettings& regional)
{
    ReportSource source;
    source.results = &results.rows();
    source.displayedTotals = [&results] { return results.totals(); };
    const CalculationPageFields* single = &fields[int(CalculationReport::SingleAmount)];
    source.singleAmountPage = {[single] { return single->kind; }, [single] { return single->dueDate; },
                               [single] { return single->paymentDate; }, [single] { return single->amount; },
                               [single] { return single->description; }};
    // The installment report names the day of payment; the advance report has none.
    const CalculationPageFields* installments = &fields[int(CalculationReport::Installments)];
    source.installmentsPage.kind = [installments] { return installments->kind; };
    source.installmentsPage.paymentDate = [installments] { return installments->paymentDate; };
    source.installmentsPage.description = [installments] { return installments->description; };
    const CalculationPageFields* advances = &fields[int(CalculationReport::Advances)];
    source.advancesPage.kind = [advances] { return advances->kind; };
    source.advancesPage.description = [advances] { return advances->description; };
    source.settings = std::move(settings);
    source.regional = regional;
    return source;
}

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
