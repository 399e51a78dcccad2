#pragma once
#include <QMainWindow>

#include "app/gui/calculation_reports.h"
#include "app/program_settings.h"
#include "app/window_state.h"
#include "base/regional_settings.h"
#include "calc/entry_list.h"
#include "rates/gui/nbp_fetch_dialog.h"
#include "rates/program_rate_tables.h"
#include "report/report_templates.h"
#include "report/results_sheet.h"

class AboutDialog;
class CaseFiles;
class CasePage;
class ChangeHistoryDialog;
class GridView;
class HelpWindow;
class QScrollArea;
class QTabWidget;
class RatePage;
class ResultsPage;
class SettingsDialog;
class SingleAmountPage;
struct NbpRatesOfferTarget;
struct SettledPayments;
class TotalsPanel;
class UserInteraction;

// The main window: the side bar, the menu, the pages with the totals panel
// under them. It composes them and nothing else: each page does its own work
// and hands its calculation on as one value, which the window shows in the
// results and the report. The state the program shares lives in objects of
// its own (the rate tables, the two entry lists, the results, the settings)
// that the window holds; the case files, the key preview and the reports are
// pieces of their own that it wires up. Pages other than the first (the
// results page too), the dialogs and the help are made when first needed.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(const QString& programDirectory, const RegionalSettings& regional, UserInteraction* ui,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    const QString& ProgramDirectory() const { return m_programDirectory; }
    ProgramRateTables& rateTables() { return m_rateTables; }
    // The grid that shows a rate table (its page is made if it was not yet).
    GridView* rateView(RateTableId table);
    ProgramSettings& settings() { return m_settings; }
    // "Sprawdź w internecie" of the rate pages made so far, after the settings.
    void showWebButtonStates();
    // Every page made now, as if each had been shown (for tests that reach into them).
    void buildAllPages();

    // The entry lists of pages "Odsetki - raty" and "Odsetki - zaliczki".
    const EntryList& installments() const { return m_installments; }
    const EntryList& advances() const { return m_advances; }

    // Results page: the rows and totals on display, and the page's state.
    const ResultsSheet& results() const { return m_results; }
    void ClearResults();   // every row under the header; the totals stay, marked stale
    void setResultsPageEnabled(bool enabled);
    bool resultsPageEnabled() const;
    // Replaces the results by the data rows of `rows` (a grid with the results header).
    void writeResults(TextGrid rows);
    // Shows the totals and the notes under them; whether the rates may have
    // changed is judged against the last update from the NBP (odsetki.ini).
    void showTotals(ResultTotals totals);

    // Where "Aktualizuj stawki z NBP…" downloads from (a test points it at its own server).
    NbpSources nbpSources;
    // The euro rates fetched so far ("Kurs z NBP" of a claim); beside the
    // program unless main() names the user's cache folder.
    QString euroRatesFile;

    // The page "Sprawa" (made if it was not yet) and the files of its cases.
    CasePage* casePage();
    CaseFiles* caseFiles() { return m_caseFiles; }

public slots:
    // A later copy of the program asked this one to come forward.
    void comeForward();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum Tab { AmountTab, InstallmentTab, AdvanceTab, SettlementTab, ResultsTab, TaxRatesTab, StatutoryRatesTab,
               CommercialRatesTab, CaseTab, TabCount };

    // Building the window (main_window_frame.cpp).
    void buildFrame();
    void buildMenu();
    void buildPages();
    CalculationPageContext pageContext(CalculationReport report);
    QWidget* makeResultsPage();
    QWidget* makeRatePage(RateTableId table);
    QWidget* makeSettlementPage();
    QWidget* makeCasePage();
    void showPage(Tab tab);

    // Start-up and closing (main_window.cpp).
    void startUp();
    void loadTableAtStart(RateTableId table);
    void placeWindow();
    void closeRequest() { close(); }

    // Results, totals and reports (main_window_results.cpp).
    void showCalculation(PageCalculation&& calculation, CalculationReport report);
    void showSettlement(const SettledPayments& settlement);
    void displayTotals();

    // The menu's windows, made at their first use (main_window_menus.cpp).
    void openSettings();
    void openHelp();
    void openAbout();
    void openChangeHistory();
    NbpRatesOfferTarget nbpTarget();

    QString m_programDirectory;
    RegionalSettings m_regional;
    UserInteraction* m_ui;
    ProgramRateTables m_rateTables{m_programDirectory, m_regional};
    ProgramSettings m_settings{m_programDirectory, m_regional};
    WindowState m_windowState;
    ResultsSheet m_results;
    EntryList m_installments{ListKind::Installments, m_regional};
    EntryList m_advances{ListKind::Advances, m_regional};
    CalculationReports m_reports{m_programDirectory, m_regional, m_ui, this};
    QString m_title;   // the window's title while no case is open

    QScrollArea* m_scrollArea = nullptr;
    QTabWidget* m_pages = nullptr;
    std::array<QWidget*, TabCount> m_page{};   // the tabs; a LazyPage until made, for every page but the first
    SingleAmountPage* m_amountPage = nullptr;
    CaseFiles* m_caseFiles = nullptr;
    ResultsPage* m_resultsPage = nullptr;   // once its page has been made
    TotalsPanel* m_totalsPanel = nullptr;
    std::array<RatePage*, 3> m_ratePages{};
    SettingsDialog* m_settingsDialog = nullptr;
    AboutDialog* m_aboutDialog = nullptr;
    ChangeHistoryDialog* m_changeHistoryDialog = nullptr;
    HelpWindow* m_help = nullptr;
};
