// The page "Rozliczenie wpłat" in the window: made here, its settlement routed
// to the results page, the totals under the pages and its own report.
#include "app/gui/main_window.h"

#include "calc/gui/settlement_page.h"
#include "calc/settlement_texts.h"
#include "report/gui/show_results_report.h"
#include "report/settlement_report.h"

SettlementPage* MainWindow::buildSettlementPage()
{
    // Callbacks the settlement page uses to get the tables for calculations, the settings, and to
    // clear or disable the results.
    SettlementPageContext context{[this] { return m_rateTables.forCalculations(); },
                                  [this] { return m_settings.values(); }, [this] { ClearResults(); },
                                  [this] { setResultsPageEnabled(false); }};
    auto* page = new SettlementPage(m_regional, m_ui, std::move(context));
    // With this as the context object, the connection ends when the window is destroyed;
    // RunGuarded wraps each settlement.
    connect(page, &SettlementPage::settled, this,
            [this](const SettledPayments& settlement) { RunGuarded(m_ui, [&] { showSettlement(settlement); }); });
    return page;
}

void MainWindow::showSettlement(const SettledPayments& settlement)
{
    const AppSettings& settings = m_settings.values();
    writeResults(SettlementPeriodsGrid(settlement.result, settings, m_regional));
    showTotals(SettlementResultTotals(settlement.result, m_regional));

    SettlementReportInput input;
    input.result = settlement.result;
    // input.result is a copy, so the last rate update is stamped on the report's copy only.
    if (input.result.rateTable)
        input.result.rateTable->lastUpdate = m_settings.lastRateUpdate();
    input.kind = settlement.request.kind;
    input.debt = settlement.request.debt;
    input.dueDate = settlement.request.dueDate;
    input.settlementDay = settlement.request.settlementDay;
    input.description = settlement.description;
    input.settings = settings;
    input.regional = m_regional;
    // report is a local, and the lambdas below capture it by reference, so they can be used only
    // while ShowBandedReport runs.
    SettlementReport report(std::move(input));
    // The results page opens whatever the report step gave.
    RunGuarded(m_ui, [&] {
        ShowBandedReport([&] { return report.prepare(m_programDirectory); }, [&] { return report.csv(); }, *m_ui,
                         this);
    });
    setResultsPageEnabled(true);
}
