/*
 * Prepares the calculation's banded report from its template and writes it, with the rows as CSV,
 * to outputPath; a failed preparation writes nothing.
 */
#include "report/document/results_report_file.h"

#include "report/document/report_document.h"
#include "report/results_report.h"

bool WriteResultsReport(ResultsReport& report, const QString& templatesDir, const QString& templateFile, int tag,
                        const QString& outputPath)
{
    const BandedReport prepared = PrepareBandedReport(report, templatesDir, templateFile, tag);
    if (!prepared.ok)
        return false;
    WriteReportFile(prepared, ResultsReportCsv(report), outputPath);
    return true;
}
