// What the pages' calculations hand on: their rows into the results page, their
// totals under the pages, and their report.
#include <QTabBar>
#include <QTabWidget>

#include "app/gui/main_window.h"
#include "calc/gui/settlement_page.h"
#include "calc/settlement_texts.h"
#include "report/gui/results_page.h"
#include "report/gui/show_results_report.h"
#include "report/gui/totals_panel.h"
#include "report/results_report.h"
#include "report/settlement_report.h"
#include "widgets/guarded_handler.h"

void MainWindow::ClearResults()
{
    m_results.clear();
    // The rows went with a change of what they were computed from; the
    // totals under them are those of the earlier input.
    m_totalsPanel->markStale();
}

void MainWindow::writeResults(TextGrid rows)
{
    m_results.write(std::move(rows));
    m_resultsPage->showFirstRow();
}

void MainWindow::setResultsPageEnabled(bool enabled)
{
    // A disabled page cannot be chosen either: its tab is greyed and skipped.
    m_pages->setTabEnabled(ResultsTab, enabled);
    m_resultsPage->setEnabled(enabled);
    m_pages->tabBar()->setTabTextColor(
        ResultsTab, m_pages->palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
}

bool MainWindow::resultsPageEnabled() const
{
    return m_resultsPage->isEnabled();
}

void MainWindow::copyResults()
{
    m_resultsPage->copyToClipboard();
}

void MainWindow::showTotals(ResultTotals totals)
{
    m_totalsPanel->showCalculated();
    if (totals.rateTable)
        totals.rateTable->lastUpdate = m_settings.lastRateUpdate();
    m_results.showTotals(std::move(totals));
}

void MainWindow::displayTotals()
{
    m_totalsPanel->display();
    m_resultsPage->showMaximumNote();
}

// A calculation's rows and totals into the results, then its report and the
// results page, which opens whatever the report step gave.
void MainWindow::showCalculation(PageCalculation&& calculation, CalculationReport report)
{
    m_reportFields[int(report)] = std::move(calculation.fields);
    writeResults(std::move(calculation.result.rows));
    showTotals(calculation.result.totals);
    RunGuarded(m_ui, [&] { showResultsReport(report); });
    setResultsPageEnabled(true);
}

ReportSource MainWindow::makeReportSource()
{
    ReportSource source;
    source.results = &m_results.rows();
    source.displayedTotals = [this] { return m_results.totals(); };
    const CalculationPageFields* single = &m_reportFields[int(CalculationReport::SingleAmount)];
    source.singleAmountPage = {[single] { return single->kind; }, [single] { return single->dueDate; },
                               [single] { return single->paymentDate; }, [single] { return single->amount; },
                               [single] { return single->description; }};
    // The installment report names the day of payment; the advance report has none.
    const CalculationPageFields* installments = &m_reportFields[int(CalculationReport::Installments)];
    source.installmentsPage.kind = [installments] { return installments->kind; };
    source.installmentsPage.paymentDate = [installments] { return installments->paymentDate; };
    source.installmentsPage.description = [installments] { return installments->description; };
    const CalculationPageFields* advances = &m_reportFields[int(CalculationReport::Advances)];
    source.advancesPage.kind = [advances] { return advances->kind; };
    source.advancesPage.description = [advances] { return advances->description; };
    source.settings = [this] { return m_settings.values(); };
    source.regional = m_regional;
    return source;
}

// The report step of every calculation: the calculation's template from the
// program folder, the report marked with its Tag, prepared and previewed.
void MainWindow::showResultsReport(CalculationReport report)
{
    if (!m_report)
        m_report = std::make_unique<ResultsReport>(makeReportSource());
    const ReportTemplate layout = ReportTemplateOf(report);
    ShowResultsReport(*m_report, m_programDirectory, layout.file(), layout.tag, *m_ui, this);
}

void MainWindow::showSettlement(const SettledPayments& settlement)
{
    const AppSettings& settings = m_settings.values();
    writeResults(SettlementPeriodsGrid(settlement.result, settings, m_regional));
    showTotals(SettlementResultTotals(settlement.result, m_regional));

    SettlementReportInput input;
    input.result = settlement.result;
    if (input.result.rateTable)
        input.result.rateTable->lastUpdate = m_settings.lastRateUpdate();
    input.kind = settlement.request.kind;
    input.debt = settlement.request.debt;
    input.dueDate = settlement.request.dueDate;
    input.settlementDay = settlement.request.settlementDay;
    input.description = settlement.description;
    input.settings = settings;
    input.regional = m_regional;
    SettlementReport report(std::move(input));
    // The results page opens whatever the report step gave.
    RunGuarded(m_ui, [&] {
        ShowBandedReport([&] { return report.prepare(m_programDirectory); }, [&] { return report.csv(); }, *m_ui,
                         this);
    });
    setResultsPageEnabled(true);
}
