#include "cli/cli_report.h"

#include "base/errors.h"
#include "report/gui/show_results_report.h"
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
    int tag = 1;
    QString templateFile = QStringLiteral("odsetki.frf");
    switch (request.command) {
    case CliCommand::Single:
        page.dueDate = [&request] { return request.dueDate; };
        page.paymentDate = [&request] { return request.paymentDate; };
        page.amount = [&request] { return request.amount; };
        source.singleAmountPage = page;
        break;
    case CliCommand::Installments:
        tag = 2;
        templateFile = QStringLiteral("ods01.frf");
        source.installmentsPage = page;
        break;
    case CliCommand::Advances:
        tag = 3;
        templateFile = QStringLiteral("ods03.frf");
        source.advancesPage = page;
        break;
    }

    ResultsReport report(source);
    if (!WriteResultsReport(report, templatesDir, templateFile, tag, request.reportFile))
        throw TamblorError(QStringLiteral("Problemy z wygenerowaniem raportu "));
}
