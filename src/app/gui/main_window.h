#pragma once
#include <QMainWindow>
#include <memory>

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
class CasePage;
class QAction;
class QMenu;
class ChangeHistoryDialog;
class GridView;
class HelpWindow;
class QScrollArea;
class QTabWidget;
class RatePage;
class ResultsPage;
class ResultsReport;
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
// that the window holds. Pages other than the first, the dialogs and the help
// are made when first needed.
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

    // The page "Sprawa" (made if it was not yet), the case file it shows and
    // the case files "Program" lists, most recent first.
    CasePage* casePage();
    const QString& caseFile() const { return m_caseFile; }
    const QStringList& recentCases() const { return m_windowState.recentCases; }
    // Opens a case file as "Otwórz sprawę…" does once the file is chosen.
    bool openCaseFile(const QString& path);

public slots:
    // A later copy of the program asked this one to come forward.
    void comeForward();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Tab { AmountTab, InstallmentTab, AdvanceTab, SettlementTab, ResultsTab, TaxRatesTab, StatutoryRatesTab,
               CommercialRatesTab, CaseTab, TabCount };
    void turnPage(int step);   // Ctrl+Tab (1) and Ctrl+Shift+Tab (-1)

    // Building the window (main_window_frame.cpp).
    void buildFrame();
    void buildMenu();
    void buildPages();
    CalculationPageContext pageContext(CalculationReport report);
    QWidget* makeRatePage(RateTableId table);
    QWidget* makeSettlementPage();
    void showPage(Tab tab);

    // Cases and their files (main_window_case.cpp).
    QWidget* makeCasePage();
    void buildCaseMenu(QMenu* program, QAction* before);
    void newCase();
    void openCase();
    void openRecentCase(const QString& path);
    bool saveCase();
    bool saveCaseAs();
    bool saveCaseTo(const QString& path);
    // True when the case on the page may give way: unchanged, or the user
    // saved it or chose not to; false for "Anuluj" or a save that failed.
    bool caseMayBeLeft();
    void rememberRecentCase(const QString& path, bool keep);
    void showRecentCases();
    void showCaseTitle();

    // Start-up and closing (main_window.cpp).
    void startUp();
    void loadTableAtStart(RateTableId table);
    void placeWindow();
    void closeRequest() { close(); }

    // Results, totals and reports (main_window_results.cpp).
    void showCalculation(PageCalculation&& calculation, CalculationReport report);
    void showSettlement(const SettledPayments& settlement);
    void showResultsReport(CalculationReport report);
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
    // The fields of the last calculation of each input page, which its report shows.
    PageReportFields m_reportFields;

    QScrollArea* m_scrollArea = nullptr;
    QTabWidget* m_pages = nullptr;
    std::array<QWidget*, TabCount> m_page{};   // the tabs; a LazyPage until made, for every page but the first
    SingleAmountPage* m_amountPage = nullptr;
    CasePage* m_casePage = nullptr;
    QString m_caseFile;                      // the file of the case on the page; empty for a new case
    QString m_title;                         // the window's title without the case file
    QMenu* m_programMenu = nullptr;
    QAction* m_recentCasesEnd = nullptr;     // the recent cases are listed above it
    QList<QAction*> m_recentCaseItems;
    ResultsPage* m_resultsPage = nullptr;
    TotalsPanel* m_totalsPanel = nullptr;
    std::array<RatePage*, 3> m_ratePages{};
    SettingsDialog* m_settingsDialog = nullptr;
    AboutDialog* m_aboutDialog = nullptr;
    ChangeHistoryDialog* m_changeHistoryDialog = nullptr;
    HelpWindow* m_help = nullptr;
    // The report of the calculations; made at its first use and kept, so its
    // template, Tag and data set cursor stay between calculations.
    std::unique_ptr<ResultsReport> m_report;
};
