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
class TForm4;
class TForm6;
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
class TForm2;
class TForm3;
class TForm5;
class NewRateDialog;
class TForm7;
class TForm8;
class ResultsReport;
class SettlementPage;
struct SettledPayments;
class UserInteraction;

// The main window: side bar, the six pages, the totals under them and the main
// menu. The state the whole program shares lives in objects of its own (the
// rate tables, the two entry lists, the results, the settings); the window
// holds them and connects them to its widgets, which follow them by themselves.
// Built and started up by the constructor; the code is split by job over the
// unit1_*.cpp files.
//
// A handler is named after its control and event (BitBtn9Click, Combo1Change,
// DateEdit1Enter), as the controls are named; every other method is
// lowerCamelCase.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(const QString& programDirectory, const RegionalSettings& regional, UserInteraction* ui,
           QWidget* parent = nullptr);
    ~TForm1() override;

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
    void Opcje1Click();
    void Pomoc1Click();
    void Oprogramie2Click();
    void Historiazmian1Click();
    // The update of the rate tables from the NBP's rates:
    // fetched over https, or read from a file saved by hand.
    void AktualizujstawkizNBP1Click();
    void WczytajplikNBP1Click();

public:
    // Where "Aktualizuj stawki z NBP…" downloads from (a test points it at its own server).
    NbpSources nbpSources;

public:
    // The grids, each following the object whose rows it shows.
    GridView* ASG1 = nullptr;    // tax
    GridView* ASG4 = nullptr;    // statutory
    GridView* ASG10 = nullptr;   // commercial
    GridView* ASG2 = nullptr;    // the results

    // The entry lists of pages "Odsetki - raty" and "Odsetki - zaliczki" (shown in ASG3, ASG5).
    const EntryList& installments() const { return m_installments; }
    const EntryList& advances() const { return m_advances; }

    // Controls, by their names in the window.
    QWidget* Panel1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet6 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet7 = nullptr;   // "Odsetki handlowe"
    SettlementPage* settlementPage = nullptr;    // "Rozliczenie wpłat", a page of its own
    QToolButton* settlementButton = nullptr;     // its button in the side bar
    QFrame* Panel2 = nullptr;
    QLabel* Label34 = nullptr;
    QLabel* Label35 = nullptr;
    QLabel* Label36 = nullptr;
    QLabel* RoundingNote = nullptr;   // under the totals: the rule that rounded tax interest
    QLabel* CompensationNote = nullptr;   // under the totals: the recovery compensation
    QLabel* PartialPaymentNote = nullptr;   // under the totals: a partial payment's parts
    QLabel* MaximumNote = nullptr;    // under the results: contractual rate above the maximum
    QLabel* RatesNote = nullptr;      // under it: that the rates may have changed since the table's newest row
    QLabel* StaleTotalsNote = nullptr;   // beside the totals once an input changed after the calculation

    // Page "Odsetki - kwota".
    KindComboBox* Combo1 = nullptr;
    QGroupBox* GroupBox11 = nullptr;
    CalcEdit* RxCalcEdit2 = nullptr;
    CalcEdit* CEdit1 = nullptr;
    DateEdit* DateEdit1 = nullptr;
    DateEdit* DateEdit2 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    CalcEdit* RxCalcEdit5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton* BitBtn1 = nullptr;
    // The recovery compensation, for a kind that offers it ("handlowe").
    QGroupBox* CompensationFrame = nullptr;
    QCheckBox* CheckBoxRekompensata = nullptr;
    CalcEdit* EuroRateEdit = nullptr;
    QLabel* EuroRateDayLabel = nullptr;   // the day whose euro rate applies, from the due date

    // Page "Odsetki - raty"; the list, its sum and its buttons are the page's ListPagePanel.
    KindComboBox* Combo2 = nullptr;
    DateEdit* DateEdit4 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QToolButton* BitBtn9 = nullptr;

    // Page "Odsetki - zaliczki", likewise.
    KindComboBox* Combo3 = nullptr;
    DateEdit* DateEdit5 = nullptr;
    CalcEdit* RxCalcEdit3 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QToolButton* BitBtn8 = nullptr;

    // The sums under the two lists, and the entry dialogs of their "Dodaj".
    QLabel* Label2 = nullptr;   // installments
    QLabel* Label1 = nullptr;   // advances
    TForm4* Form4 = nullptr;
    TForm6* Form6 = nullptr;

    // Rate pages: the area right of each table holds its buttons.
    QWidget* ASG1Tools = nullptr;
    QWidget* ASG4Tools = nullptr;
    QWidget* ASG10Tools = nullptr;

    QMenu* PopupMenu1 = nullptr;

    // "Oblicz" of the advance page; serves only when `sender` is BitBtn8.
    void BitBtn8Click(QObject* sender);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Connects `signal` of `sender` to a handler of this window, run guarded:
    // an error raised in it is shown in the error box and ends only that handler.
    template <typename Sender, typename Signal>
    void connectHandler(Sender* sender, Signal signal, void (TForm1::*handler)())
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
    void connectAmountPage();

    // The handlers of the list pages, the rate pages and the menu windows, connected.
    void setUpListPages();
    void setUpRatePages();
    void setUpMenuWindows();

    // Rate pages: "Dodaj", "Usuń", "Sprawdź w internecie"
    // of the tax page, of the statutory page and of the commercial page.
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn2Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn20Click();
    void BitBtn21Click();
    void BitBtn22Click();
    // The rows the NBP's rates give, offered in a dialog and the chosen ones added.
    void offerNbpRates(const NbpRates& nbp);
    // The errors of rate tables read again (ProgramRateTables::reloadChanged), each in the error box.
    void showRateTableErrors(const QStringList& errors);
    TForm2* m_form2 = nullptr;
    TForm5* m_form5 = nullptr;
    NewRateDialog* m_commercialRateDialog = nullptr;
    // Windows of the menu.
    TForm3* m_form3 = nullptr;
    TForm7* m_form7 = nullptr;
    TForm8* m_form8 = nullptr;
    HelpWindow* m_help = nullptr;

    // Start-up and closing.
    void FormCreate();
    // The window's first size: every tab, button and column in sight, never
    // below the 600 × 440 the pages are laid out for, never beyond the screen.
    QSize openingSize() const;
    // Where the window stood at the last close, or centred at its opening size.
    void placeWindow();
    void saveWindowState();
    void loadTableAtStart(RateTableId table);
    void closeRequest();
    void SpeedButton1Click() { closeRequest(); }
    void Zakocz1Click() { closeRequest(); }
    void showPage(QWidget* page);

    // Page "Odsetki - kwota".
    void reevaluateBitBtn1();
    void highlight(QWidget* field, bool on);
    void Combo1Change();
    void RxCalcEdit2Enter();
    void RxCalcEdit2Exit();
    void CEdit1Enter();
    void CEdit1Exit();
    void DateEdit1Enter();
    void DateEdit1Exit();
    void DateEdit1AcceptDate();
    void DateEdit2Enter();
    void DateEdit2Exit();
    void DateEdit2AcceptDate();
    void SpeedButton6Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RxCalcEdit5Enter();
    void RxCalcEdit5Exit();
    void showCompensationFields();
    void showEuroRateDay();
    SingleAmountRequest readSingleAmountRequest() const;
    bool amountPageFieldsRead();
    void BitBtn1Click();

    // Highlighted fields of pages 2 and 3.
    void DateEdit4Enter();
    void DateEdit4Exit();
    void DateEdit3Enter();
    void DateEdit3Exit();
    void RxCalcEdit1Enter();
    void RxCalcEdit1Exit();

    // The list buttons, each handed to its page's panel.
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn16Click();
    void BitBtn17Click();
    void BitBtn13Click();
    void BitBtn14Click();
    void BitBtn15Click();
    void BitBtn18Click();
    void BitBtn19Click();
    // The table an entry dialog checks a date against, by the page's kind.
    const RateTable& chosenListTable(const KindComboBox& kind);

    // "Oblicz" of the list pages and the results of every calculation.
    void BitBtn9Click();
    // A calculation's rows and totals into the results, then its report and
    // the results page (every "Oblicz" ends here).
    void showCalculationResult(CalculationResult&& result, CalculationReport calculation);

    // Results page.
    Qt::Alignment ASG2GetAlignment(int row, int column, const QString& text) const;
    // The totals and notes of the results into the labels under the pages.
    void displayTotals();
    // Once an input of a calculation page changes, the totals on screen are
    // those of the previous input: they are greyed and say so until "Oblicz".
    void watchInputsForStaleTotals();
    void markTotalsStale();
    bool m_totalsFromCalculation = false;
    bool m_totalsStale = false;
    void Kopiujdoschowka1Click() { CopyResultsToClipboard(); }

    QString m_programDirectory;
    RegionalSettings m_regional;
    UserInteraction* m_ui;
    ProgramRateTables m_rateTables{m_programDirectory, m_regional};
    ProgramSettings m_settings{m_programDirectory, m_regional};
    WindowState m_windowState;
    ResultsSheet m_results;
    bool DueDateReady = false;
    bool PaymentDateReady = false;
    bool AmountReady = false;
    QScrollArea* m_scrollArea = nullptr;
    QScrollArea* m_maximumNotesArea = nullptr;   // around MaximumNote
    EntryList m_installments{ListKind::Installments, m_regional};
    EntryList m_advances{ListKind::Advances, m_regional};
    ListPagePanel* m_installmentPanel = nullptr;
    ListPagePanel* m_advancePanel = nullptr;
    // The report of the calculations (frReport1); made at its first use and kept,
    // so its template, Tag and data set cursor stay between calculations.
    std::unique_ptr<ResultsReport> frReport1;
    ReportSource makeReportSource(CalculationReport calculation);
};
