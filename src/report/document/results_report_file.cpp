#include "report/document/results_report_file.h"

#include <QTextDocument>

#include "report/document/report_document.h"
#include "report/results_report.h"

bool WriteResultsReport(ResultsReport& report, const QString& templatesDir, const QString& templateFile, int tag,
                        const QString& outputPath)
{
    const PreparedReport prepared = PrepareResultsReport(report, templatesDir, templateFile, tag);
    if (!prepared.ok)
        return false;
    const std::unique_ptr<QTextDocument> document = LayOutReport(prepared.html);
    WriteReportFile(*document, ResultsReportCsv(report), outputPath);
    return true;
}
