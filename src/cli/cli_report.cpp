#include "cli/cli_report.h"

#include "base/errors.h"
#include "report/document/results_report_file.h"
#include "report/report_templates.h"
#include "report/results_report.h"

void WriteCliReport(const CliRequest& request, const CalculationResult& result, const AppSettings& settings,
                    const RegionalSettings& regional, const QString& templatesDir)
{
    ReportSource source;
    source.results = &result.rows;
    source.displayedTotals = [&result] { return result.totals; };
    source.settings = [&settings] { return settings; };
    source.regional = regional;

    ReportPageFields page;
    page.kind = [&request] { return request.kind; };
    page.description = [&request] { return request.description; };
    CalculationReport calculation = CalculationReport::SingleAmount;
    switch (request.command) {
    case CliCommand::Single:
        page.dueDate = [&request] { return request.dueDate; };
        page.paymentDate = [&request] { return request.paymentDate; };
        page.amount = [&request] { return request.amount; };
        source.singleAmountPage = page;
        break;
    case CliCommand::Installments:
        calculation = CalculationReport::Installments;
        page.paymentDate = [&request] { return request.paymentDate; };
        source.installmentsPage = page;
        break;
    case CliCommand::Advances:
        calculation = CalculationReport::Advances;
        source.advancesPage = page;
        break;
    }

    ResultsReport report(source);
    const ReportTemplate layout = ReportTemplateOf(calculation);
    if (!WriteResultsReport(report, templatesDir, layout.file(), layout.tag, request.reportFile))
        throw TamblorError(QStringLiteral("Problemy z wygenerowaniem raportu "));
}
