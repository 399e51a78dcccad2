#include "report/gui/show_results_report.h"

#include <QTextDocument>

#include "base/errors.h"
#include "report/gui/report_document.h"
#include "report/gui/report_preview_dialog.h"
#include "report/report_csv.h"
#include "report/results_report.h"
#include "widgets/user_interaction.h"

namespace {

PreparedReport LoadAndPrepare(ResultsReport& report, const QString& programDirectory, const QString& templateFile,
                              int tag)
{
    report.loadFromFile(ReportTemplatePath(programDirectory, templateFile));
    report.setTag(tag);
    return report.prepare();
}

QString RowsCsv(const ResultsReport& report)
{
    return report.source().results ? ResultRowsCsv(*report.source().results) : QString();
}

}  // namespace

void ShowResultsReport(ResultsReport& report, const QString& programDirectory, const QString& templateFile,
                       int tag, UserInteraction& ui, QWidget* parent)
{
    PreparedReport prepared;
    try {
        prepared = LoadAndPrepare(report, programDirectory, templateFile, tag);
    } catch (const TamblorError& error) {
        ui.showError(error.message());
        return;
    }
    if (!prepared.ok) {
        ui.notice(QStringLiteral("Problemy z wygenerowaniem raportu "));
        return;
    }
    const std::unique_ptr<QTextDocument> document = LayOutReport(prepared.html);
    ReportPreviewDialog preview(*document, RowsCsv(report), ui, parent);
    ui.showModal(&preview);
}

bool WriteResultsReport(ResultsReport& report, const QString& programDirectory, const QString& templateFile,
                        int tag, const QString& outputPath)
{
    const PreparedReport prepared = LoadAndPrepare(report, programDirectory, templateFile, tag);
    if (!prepared.ok)
        return false;
    const std::unique_ptr<QTextDocument> document = LayOutReport(prepared.html);
    WriteReportFile(*document, RowsCsv(report), outputPath);
    return true;
}
