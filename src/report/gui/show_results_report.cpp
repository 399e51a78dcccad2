#include "report/gui/show_results_report.h"

#include <QTextDocument>

#include "report/document/report_document.h"
#include "report/gui/report_preview_dialog.h"
#include "report/results_report.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"

void ShowResultsReport(ResultsReport& report, const QString& programDirectory, const QString& templateFile,
                       int tag, UserInteraction& ui, QWidget* parent)
{
    // A template that cannot be loaded ends only this step: the calculation
    // that asked for the report goes on.
    PreparedReport prepared;
    bool loaded = false;
    RunGuarded(&ui, [&] {
        prepared = PrepareResultsReport(report, programDirectory, templateFile, tag);
        loaded = true;
    });
    if (!loaded)
        return;
    if (!prepared.ok) {
        ui.notice(QStringLiteral("Problemy z wygenerowaniem raportu "));
        return;
    }
    const std::unique_ptr<QTextDocument> document = LayOutReport(prepared.html);
    ReportPreviewDialog preview(*document, ResultsReportCsv(report), ui, parent);
    ui.showModal(&preview);
}
