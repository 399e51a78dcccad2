/*
 * Writes a report file for a finished single-amount, installments or advances result. The command
 * chooses the report kind and the template, the request's fields fill CalculationInputs, and the
 * rows come from ResultsGrid under the regional settings. ResultsReport then fills the chosen
 * template. If WriteResultsReport returns false, the function throws a TamblorError with
 * ReportProblemMessage().
 */
#include "cli/cli_report.h"

#include "base/errors.h"
#include "cli/cli_report_file.h"
#include "report/calculation_report_source.h"
#include "report/document/results_report_file.h"
#include "report/report_templates.h"
#include "report/results_report.h"

void WriteCliReport(const CliRequest& request, const CalculationResult& result, const AppSettings& settings,
                    const RegionalSettings& regional, const QString& templatesDir)
{
    CalculationReport calculation = CalculationReport::SingleAmount;
    // Any command other than Single and Installments is reported as advances.
    if (request.command == CliCommand::Installments)
        calculation = CalculationReport::Installments;
    else if (request.command != CliCommand::Single)   // a settlement writes a report of its own (cli_settle)
        calculation = CalculationReport::Advances;
    CalculationInputs inputs;
    inputs.kind = request.kind;
    inputs.dueDate = request.dueDate;
    inputs.paymentDate = request.paymentDate;
    inputs.amount = request.amount;
    inputs.description = request.description;

    // The report reads the rows as the results grid holds them.
    const TextGrid rows = ResultsGrid(result, regional);
    ResultsReport report(CalculationReportSource(calculation, &rows, inputs, result.totals, settings, regional));
    const ReportTemplate layout = ReportTemplateOf(calculation);
    if (!WriteResultsReport(report, templatesDir, layout.file(), layout.tag, request.reportFile))
        throw TamblorError(ReportProblemMessage());
}
