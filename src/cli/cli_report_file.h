#pragma once
#include <QString>

#include "base/errors.h"
#include "report/document/report_document.h"
#include "report/template_expander.h"

// Prepares `report` (a SettlementReport, a CaseDocumentReport: anything with
// prepare(templatesDir) and csv()) from its template in `templatesDir` and
// writes it to `outputPath` by the path's extension. Throws TamblorError
// ReportProblemMessage() when it does not prepare, else the template's or the
// writer's error.
template <class Report>
void WritePreparedReport(Report& report, const QString& templatesDir, const QString& outputPath)
{
    const BandedReport prepared = report.prepare(templatesDir);
    if (!prepared.ok)
        throw TamblorError(ReportProblemMessage());
    WriteReportFile(prepared, report.csv(), outputPath);
}
