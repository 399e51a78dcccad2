#include "report/gui/show_results_report.h"

#include <QTextDocument>

#include "report/document/report_document.h"
#include "report/gui/report_preview_dialog.h"
#include "report/results_report.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"
#include "widgets/waiting.h"

void ShowResultsReport(ResultsReport& report, const QString& programDirectory, const QString& templateFile,
                       int tag, UserInteraction& ui, QWidget* parent)
{
    // A template that cannot be loaded ends only this step: the calculation
    // that asked for the report goes on.
    PreparedReport prepared;
    bool loaded = false;
    std::unique_ptr<QTextDocument> document;
    {
        // A long report takes a while to prepare and lay out; the preparation
        // can be stopped, and then counts as failed. The waiting ends before
        // any message and before the preview.
        StoppableTask task(ui, QStringLiteral("Przygotowanie raportu…"));
        RunGuarded(&ui, [&] {
            prepared = PrepareResultsReport(report, programDirectory, templateFile, tag, task.progress());
            loaded = true;
            if (prepared.ok)
                document = LayOutReport(prepared.html);
        });
    }
    if (!loaded)
        return;
    if (!prepared.ok) {
        ui.notice(QStringLiteral("Problemy z wygenerowaniem raportu "));
        return;
    }
    ReportPreviewDialog preview(*document, ResultsReportCsv(report), ui, parent);
    ui.showModal(&preview);
}
