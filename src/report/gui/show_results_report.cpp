#include "report/gui/show_results_report.h"

#include "report/document/paged_report.h"
#include "report/document/report_document.h"
#include "report/gui/report_preview_dialog.h"
#include "report/results_report.h"
#include "report/template_expander.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"
#include "widgets/waiting.h"

void ShowBandedReport(const std::function<BandedReport()>& prepare, const std::function<QString()>& csvRows,
                      UserInteraction& ui, QWidget* parent)
{
    // A template that cannot be loaded ends only this step: the calculation
    // that asked for the report goes on.
    BandedReport prepared;
    std::unique_ptr<PagedReport> pages;
    bool done = false;
    bool measured = false;
    {
        // Only the first page, a continued page and the last are laid out
        // here; the rest when they are shown. The measuring can be stopped,
        // and then counts as a preparation that failed. The waiting ends
        // before any message and before the preview.
        StoppableTask task(ui, QStringLiteral("Przygotowanie raportu…"));
        RunGuarded(&ui, [&] {
            prepared = prepare();
            if (prepared.ok) {
                pages = std::make_unique<PagedReport>(prepared, ReportLayoutPageSize(ReportPageLayout()));
                measured = pages->measure(task.progress());
            }
            done = true;
        });
    }
    if (!done)
        return;
    if (!measured) {
        ui.notice(ReportProblemMessage());
        return;
    }
    ReportPreviewDialog preview(prepared, *pages, csvRows(), ui, parent);
    ui.showModal(&preview);
}

void ShowResultsReport(ResultsReport& report, const QString& programDirectory, const QString& templateFile,
                       int tag, UserInteraction& ui, QWidget* parent)
{
    ShowBandedReport([&] { return PrepareBandedReport(report, programDirectory, templateFile, tag); },
                     [&] { return ResultsReportCsv(report); }, ui, parent);
}
