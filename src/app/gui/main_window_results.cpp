// What the pages' calculations hand on: their rows into the results page, their
// totals under the pages, and their report.
#include <QTabBar>
#include <QTabWidget>

#include "app/gui/main_window.h"
#include "calc/gui/settlement_page.h"
#include "app/gui/calculation_reports.h"
#include "calc/settlement_texts.h"
#include "report/gui/results_page.h"
#include "report/gui/totals_panel.h"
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
    if (m_resultsPage)
        m_resultsPage->showFirstRow();
}

void MainWindow::setResultsPageEnabled(bool enabled)
{
    // A disabled page cannot be chosen either: its tab is greyed and skipped.
    m_pages->setTabEnabled(ResultsTab, enabled);
    m_page[ResultsTab]->setEnabled(enabled);
    m_pages->tabBar()->setTabTextColor(
        ResultsTab, m_pages->palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
}

bool MainWindow::resultsPageEnabled() const
{
    return m_page[ResultsTab]->isEnabled();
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
    if (m_resultsPage)
        m_resultsPage->showMaximumNote();
}

// A calculation's rows and totals into the results, then its report and the
// results page, which opens whatever the report step gave.
void MainWindow::showCalculation(PageCalculation&& calculation, CalculationReport report)
{
    writeResults(ResultsGrid(calculation.result, m_regional));
    showTotals(calculation.result.totals);
    RunGuarded(m_ui, [&] { m_reports.show(report, calculation.fields, m_results, m_settings.values()); });
    setResultsPageEnabled(true);
}

void MainWindow::showSettlement(const SettledPayments& settlement)
{
    const AppSettings& settings = m_settings.values();
    writeResults(SettlementPeriodsGrid(settlement.result, settings, m_regional));
    showTotals(SettlementResultTotals(settlement.result, m_regional));

    // The results page opens whatever the report step gave.
    RunGuarded(m_ui, [&] {
        ShowSettlementReport(settlement, settings, m_settings.lastRateUpdate(), m_programDirectory, m_regional, *m_ui,
                             this);
    });
    setResultsPageEnabled(true);
}
