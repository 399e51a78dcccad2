#pragma once
#include <memory>

#include "report/report_source.h"
#include <QMainWindow>

#include "app/program_settings.h"
#include "app/window_state.h"
#include "base/regional_settings.h"
#include "base/text_grid.h"
#include "calc/result_rows.h"
#include "calc/entry_list.h"
#include "calc/single_amount.h"
#include "rates/gui/nbp_fetch_dialog.h"
#include "rates/program_rate_tables.h"
#include "report/report_templates.h"
#include "report/results_sheet.h"
#include "widgets/guarded_handler.h"

class CalcEdit;
class QCheckBox;
class EntryDialog;
class EntryDialog;
class DateEdit;
class GridView;
class HelpWindow;
class KindComboBox;
class ListPagePanel;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QWidget;
class NewRateDialog;
class AboutDialog;
class NewRateDialog;
class NewRateDialog;
class SettingsDialog;
class ChangeHistoryDialog;
class ResultsReport;
class SettlementPage;
struct SettledPayments;
class UserInteraction;

// The main window: side bar, the six pages, the totals under them and the main
// menu. The state the whole program shares lives in objects of its own (the
// rate tables, the two entry lists, the results, the settings); the window
// holds them and connects them to its widgets, which follow them by themselves.
// Built and started up by the constructor; the code is split by job over the
// main_window_*.cpp files.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(const QString& programDirectory, const RegionalSettings& regional, UserInteraction* ui,
           QWidget* parent = nullptr);
    ~MainWindow() override;

    const QString& ProgramDirectory() const { return m_programDirectory; }
    // The rate tables of the program, and the grid that shows each.
    ProgramRateTables& rateTables() { return m_rateTables; }
    GridView* rateView(RateTableId table) const;
    ProgramSettings& settings() { return m_settings; }
    // "Sprawdź w internecie" of each rate page is enabled only with a web
    // address set for it in the settings; disabled, its tip says where to set one.
    void showWebButtonStates();

    // Results page: the rows and totals on display, and the page's state.
    const ResultsSheet& results() const { return m_results; }
    void ClearResults();                  // every row under the header; the totals stay, marked stale
    void setResultsPageEnabled(bool enabled);
    bool resultsPageEnabled() const;
    void CopyResultsToClipboard();
    // Replaces the results by the data rows of `rows` (a grid with the results header).
    void writeResults(const TextGrid& rows);
    void writeResults(TextGrid&& rows);   // takes the rows over instead of copying them
    // Shows the totals and the notes under them; whether the rates may have
    // changed is judged against the last update from the NBP (odsetki.ini).
    void showTotals(ResultTotals totals);

    // The report step of every calculation: load the calculation's template
    // from the program folder, mark the report with its Tag, prepare it and
    // show the preview.
    void ShowResultsReport(CalculationReport calculation);

public slots:
    // A later copy of the program asked this one to come forward.
    void comeForward();

    // Menu items whose windows live elsewhere.
    void openSettings();
    void openHelp();
    void openAbout();
    void openChangeHistory();
    // The update of the rate tables from the NBP's rates:
    // fetched over https, or read from a file saved by hand.
    void updateRatesFromNbp();
    void loadNbpRatesFile();

public:
    // Where "Aktualizuj stawki z NBP…" downloads from (a test points it at its own server).
    NbpSources nbpSources;

public:
    // The grids, each following the object whose rows it shows.
    GridView* taxRatesView = nullptr;    // tax
    GridView* statutoryRatesView = nullptr;    // statutory
    GridView* commercialRatesView = nullptr;   // commercial
    GridView* contractualRatesView = nullptr;    // contractual, never shown
    GridView* resultsView = nullptr;    // the results

    // The entry lists of pages "Odsetki - raty" and "Odsetki - zaliczki" (shown in installmentsView, advancesView).
    const EntryList& installments() const { return m_installments; }
    const EntryList& advances() const { return m_advances; }

    // Controls, by their names in the window.
    QWidget* sideBar = nullptr;
    QToolButton* amountPageButton = nullptr;
    QToolButton* installmentPageButton = nullptr;
    QToolButton* advancePageButton = nullptr;
    QToolButton* quitButton = nullptr;
    QTabWidget* pages = nullptr;
    QWidget* amountPage = nullptr;
    QWidget* installmentPage = nullptr;
    QWidget* advancePage = nullptr;
    QWidget* resultsPage = nullptr;
    QWidget* taxRatesPage = nullptr;
    QWidget* statutoryRatesPage = nullptr;
    QWidget* commercialRatesPage = nullptr;   // "Odsetki handlowe"
    SettlementPage* settlementPage = nullptr;    // "Rozliczenie wpłat", a page of its own
    QToolButton* settlementButton = nullptr;     // its button in the side bar
    QFrame* totalsPanel = nullptr;
    QLabel* interestTotal = nullptr;
    QLabel* daysTotal = nullptr;
    QLabel* toPayTotal = nullptr;
    QLabel* RoundingNote = nullptr;   // under the totals: the rule that rounded tax interest
    QLabel* CompensationNote = nullptr;   // under the totals: the recovery compensation
    QLabel* PartialPaymentNote = nullptr;   // under the totals: a partial payment's parts
    QLabel* MaximumNote = nullptr;    // under the results: contractual rate above the maximum
    QLabel* RatesNote = nullptr;      // under it: that the rates may have changed since the table's newest row
    QLabel* StaleTotalsNote = nullptr;   // beside the totals once an input changed after the calculation

    // Page "Odsetki - kwota".
    KindComboBox* amountKindField = nullptr;
    QGroupBox* contractualRateFrame = nullptr;
    CalcEdit* contractualRateField = nullptr;
    CalcEdit* amountField = nullptr;
    DateEdit* dueDateField = nullptr;
    DateEdit* paymentDateField = nullptr;
    QToolButton* todayButton = nullptr;
    QGroupBox* repaymentFrame = nullptr;
    QRadioButton* paidInFullButton = nullptr;
    QRadioButton* paidInPartButton = nullptr;
    CalcEdit* paidPartField = nullptr;
    QLineEdit* amountDescriptionField = nullptr;
    QToolButton* amountCalculateButton = nullptr;
    // The recovery compensation, for a kind that offers it ("handlowe").
    QGroupBox* compensationFrame = nullptr;
    QCheckBox* compensationCheckBox = nullptr;
    CalcEdit* euroRateField = nullptr;
    QLabel* euroRateDayLabel = nullptr;   // the day whose euro rate applies, from the due date

    // Page "Odsetki - raty"; the list, its sum and its buttons are the page's ListPagePanel.
    KindComboBox* installmentKindField = nullptr;
    DateEdit* installmentPaymentDateField = nullptr;
    QLineEdit* installmentDescriptionField = nullptr;
    QToolButton* installmentCalculateButton = nullptr;

    // Page "Odsetki - zaliczki", likewise.
    KindComboBox* advanceKindField = nullptr;
    DateEdit* advanceDueDateField = nullptr;
    CalcEdit* advanceDebtField = nullptr;
    QLineEdit* advanceDescriptionField = nullptr;
    QToolButton* advanceCalculateButton = nullptr;

    // The sums under the two lists, and the entry dialogs of their "Dodaj".
    QLabel* installmentSum = nullptr;   // installments
    QLabel* advanceSum = nullptr;   // advances
    EntryDialog* installmentDialog = nullptr;
    EntryDialog* advanceDialog = nullptr;

    // Rate pages: the area right of each table holds its buttons.
    QWidget* taxRatesTools = nullptr;
    QWidget* statutoryRatesTools = nullptr;
    QWidget* commercialRatesTools = nullptr;

    QMenu* resultsMenu = nullptr;

    // "Oblicz" of the advance page; serves only when `sender` is advanceCalculateButton.
    void calculateAdvances(QObject* sender);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Connects `signal` of `sender` to a handler of this window, run guarded:
    // an error raised in it is shown in the error box and ends only that handler.
    template <typename Sender, typename Signal>
    void connectHandler(Sender* sender, Signal signal, void (MainWindow::*handler)())
    {
        connect(sender, signal, this, [this, handler] { RunGuarded(m_ui, [this, handler] { (this->*handler)(); }); });
    }

private:
    // Building the window.
    void buildFrame();
    void buildSideBar();
    void buildMenu();
    void buildTotalsPanel();
    QWidget* buildAmountPage();
    QWidget* buildInstallmentPage();
    QWidget* buildAdvancePage();
    // The controls of a list page, as buildListPage makes them.
    struct ListPageControls {
        QWidget* page = nullptr;
        KindComboBox* kind = nullptr;
        DateEdit* date = nullptr;
        CalcEdit* debt = nullptr;   // the advance page's only
        QLineEdit* description = nullptr;
        QToolButton* calculate = nullptr;
        ListPagePanel* panel = nullptr;
        QLabel* sum = nullptr;
    };
    struct ListPageLook;
    ListPageControls buildListPage(const ListPageLook& look, EntryList& list);
    QWidget* buildResultsPage();
    // The page "Rozliczenie wpłat", whose settlement goes to the results and its report.
    SettlementPage* buildSettlementPage();
    void showSettlement(const SettledPayments& settlement);
    QWidget* buildRatePage(RateTableId table, const QString& gridName, GridView** grid, QWidget** tools);
    void buildContractualTable(QWidget* page);
    void connectAmountPage();

    // The handlers of the list pages, the rate pages and the menu windows, connected.
    void setUpListPages();
    void setUpRatePages();
    void setUpMenuWindows();

    // Rate pages: "Dodaj", "Usuń", "Sprawdź w internecie"
    // of the tax page, of the statutory page and of the commercial page.
    void addTaxRate();
    void deleteTaxRate();
    void openTaxRatesWebPage();
    void addStatutoryRate();
    void deleteStatutoryRate();
    void openStatutoryRatesWebPage();
    void addCommercialRate();
    void deleteCommercialRate();
    void openCommercialRatesWebPage();
    // The rows the NBP's rates give, offered in a dialog and the chosen ones added.
    void offerNbpRates(const NbpRates& nbp);
    // The errors of rate tables read again (ProgramRateTables::reloadChanged), each in the error box.
    void showRateTableErrors(const QStringList& errors);
    NewRateDialog* m_taxRateDialog = nullptr;
    NewRateDialog* m_statutoryRateDialog = nullptr;
    NewRateDialog* m_commercialRateDialog = nullptr;
    // Windows of the menu.
    AboutDialog* m_aboutDialog = nullptr;
    SettingsDialog* m_settingsDialog = nullptr;
    ChangeHistoryDialog* m_changeHistoryDialog = nullptr;
    HelpWindow* m_help = nullptr;

    // Start-up and closing.
    void startUp();
    // The window's first size: every tab, button and column in sight, never
    // below the 600 × 440 the pages are laid out for, never beyond the screen.
    QSize openingSize() const;
    // Where the window stood at the last close, or centred at its opening size.
    void placeWindow();
    void saveWindowState();
    void loadTableAtStart(RateTableId table);
    void closeRequest();
    void showPage(QWidget* page);

    // Page "Odsetki - kwota".
    void updateCalculateButton();
    void highlight(QWidget* field, bool on);
    void showKindFields();
    void contractualRateEntered();
    void contractualRateLeft();
    void amountEntered();
    void amountLeft();
    void dueDateEntered();
    void dueDateLeft();
    void dueDatePicked();
    void paymentDateEntered();
    void paymentDateLeft();
    void paymentDatePicked();
    void putTodayAsPaymentDate();
    void paidInFullToggled();
    void paidInPartToggled();
    void paidPartEntered();
    void paidPartLeft();
    void showCompensationFields();
    void showEuroRateDay();
    SingleAmountRequest readSingleAmountRequest() const;
    bool amountPageFieldsRead();
    void calculateSingleAmount();

    // Highlighted fields of pages 2 and 3.
    void installmentDateEntered();
    void installmentDateLeft();
    void advanceDateEntered();
    void advanceDateLeft();
    void advanceDebtEntered();
    void advanceDebtLeft();

    // The list buttons, each handed to its page's panel.
    void addInstallment();
    void removeInstallment();
    void clearInstallments();
    void loadInstallments();
    void saveInstallments();
    void addAdvance();
    void removeAdvance();
    void clearAdvances();
    void loadAdvances();
    void saveAdvances();
    // The table an entry dialog checks a date against, by the page's kind.
    const RateTable& chosenListTable(const KindComboBox& kind);

    // "Oblicz" of the list pages and the results of every calculation.
    void calculateInstallments();
    // A calculation's rows and totals into the results, then its report and
    // the results page (every "Oblicz" ends here).
    void showCalculationResult(CalculationResult&& result, CalculationReport calculation);

    // Results page.
    Qt::Alignment resultsAlignment(int row, int column, const QString& text) const;
    // The totals and notes of the results into the labels under the pages.
    void displayTotals();
    // Once an input of a calculation page changes, the totals on screen are
    // those of the previous input: they are greyed and say so until "Oblicz".
    void watchInputsForStaleTotals();
    void markTotalsStale();
    bool m_totalsFromCalculation = false;
    bool m_totalsStale = false;

    QString m_programDirectory;
    RegionalSettings m_regional;
    UserInteraction* m_ui;
    ProgramRateTables m_rateTables{m_programDirectory, m_regional};
    ProgramSettings m_settings{m_programDirectory, m_regional};
    WindowState m_windowState;
    ResultsSheet m_results;
    bool m_dueDateReady = false;
    bool m_paymentDateReady = false;
    bool m_amountReady = false;
    QScrollArea* m_scrollArea = nullptr;
    QScrollArea* m_maximumNotesArea = nullptr;   // around MaximumNote
    EntryList m_installments{ListKind::Installments, m_regional};
    EntryList m_advances{ListKind::Advances, m_regional};
    ListPagePanel* m_installmentPanel = nullptr;
    ListPagePanel* m_advancePanel = nullptr;
    // The report of the calculations (m_report); made at its first use and kept,
    // so its template, Tag and data set cursor stay between calculations.
    std::unique_ptr<ResultsReport> m_report;
    ReportSource makeReportSource();
};
