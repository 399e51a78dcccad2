// The main window driven through its real widgets, offscreen, with the dialogs
// replaced by a recording fake and the program folder in a temporary directory.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "calc/gui/kind_combo_box.h"
#include "app/gui/main_window.h"
#include "support/main_window_harness.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/grid_view.h"
#include "support/qt_printers.h"

namespace {
// Drives the main window offscreen through its real widgets: keys, clicks, focus changes and
// resizes are sent to named children found through the harness, and the results are read from the
// widgets, the result grid and the dialog fake's records. MainWindowTest writes the rate tables
// into the temporary program folder before start() opens the window, so each test that wants
// tables must call writeTables() first. The helpers only look widgets up by object name, so they
// see whatever the window built. ResultsCopyTest reuses the fixture and starts from a finished
// calculation. The later tests cover the report preview, compensation, maximum-rate, grouping,
// invalid input and partial-payment paths.
const QString kQuitQuestion = QStringLiteral("Zakończyć działanie programu ?");

// Tax and statutory tables of three rates; the commercial one and the report
// templates as shipped.
class MainWindowTest : public ::testing::Test, public MainWindowHarness {
public:   // the cases of the table-driven tests reach in too
    void writeTables()
    {
        // The same three-rate file serves both the tax and the statutory table. So a calculation
        // with the "ustawowe" kind uses the same rates as "podatkowe", which the error-handler
        // test relies on.
        folder.write("St_pod.txt", kThreeRateTableFile);
        folder.write("St_ust.txt", kThreeRateTableFile);
        // The report templates lie beside the program too.
        folder.copyShipped({"St_han.txt", "odsetki.frf", "ods01.frf", "ods03.frf"});
    }

    void start()
    {
        // Tests that check startup notices must not call writeTables() before this. The tables are
        // read while the window opens, and the notice and error lists are checked right after.
        openWindow();
        activateWindow();
    }

    QLabel* label(const char* name) { return find<QLabel>(name); }
    QToolButton* button(const char* name) { return find<QToolButton>(name); }
    CalcEdit* amount() { return find<CalcEdit>("amountField"); }
    DateEdit* dueDate() { return find<DateEdit>("dueDateField"); }
    DateEdit* paymentDate() { return find<DateEdit>("paymentDateField"); }
    bool calculateEnabled() { return button("amountCalculateButton")->isEnabled(); }

    // A click on the round mark of a radio button.
    void clickRadio(const char* name)
    {
        auto* radio = find<QRadioButton>(name);
        // x = 7 at half the height aims at the round indicator rather than the caption. That way
        // the click toggles the button as a user's would.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, radio->height() / 2));
    }

    // Moving the focus into the description field with a Tab reason makes whichever field had the
    // focus run its leave handler. That is the event that re-evaluates "Oblicz" and reformats
    // values.
    void leaveField() { find<QLineEdit>("amountDescriptionField")->setFocus(Qt::TabFocusReason); }

    // The test compares the Base colour of the field's palette, which the window turns yellow
    // while the field has the focus.
    static bool isYellow(QWidget* field) { return field->palette().color(QPalette::Base) == QColor(Qt::yellow); }

    // The 2500 zł tax example: due 14.05.2002, paid in full on 03.02.2003, all typed.
    void enterTaxExample()
    {
        // The amount is typed last, on purpose. Leaving it with both dates already filled is one
        // of the re-evaluating events, so "Oblicz" opens after leaveField(). Typing the amount
        // first, as the calculate-button test does, would leave it shut.
        TypeInto(dueDate(), QStringLiteral("14.05.2002"));
        TypeInto(paymentDate(), QStringLiteral("03.02.2003"));
        TypeInto(amount(), QStringLiteral("2500"));
        leaveField();
    }

    // Gives the raw grid behind the results view. Row 0 is the header ("Od dnia" …), so a
    // calculation with n periods has n + 1 rows.
    const TextGrid& results() { return form->results().rows(); }
};

TEST_F(MainWindowTest, StartState)
{
    writeTables();
    start();

    // No startup notices or errors are expected here, because all tables and templates were
    // written.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tamblor, wersja 2.3.0"));
    EXPECT_TRUE(ui.notices.isEmpty());
    EXPECT_TRUE(ui.errors.isEmpty());

    auto* pages = find<QTabWidget>("pages");
    const QStringList captions = {"Odsetki - kwota", "Odsetki - raty", "Odsetki - zaliczki",
                                  QString::fromUtf8("Rozliczenie wpłat"), "Obliczenia", "Odsetki podatkowe",
                                  "Odsetki ustawowe", "Odsetki handlowe", "Sprawa"};
    const QStringList names = {"amountPage", "installmentPage", "advancePage", "settlementPage", "resultsPage",
                               "taxRatesPage", "statutoryRatesPage", "commercialRatesPage", "casePage"};
    // Checks the nine tabs by caption and object name in order. The later tests address pages by
    // these names and by index (3 is settlement, 4 the results page, 5 the tax rates).
    ASSERT_EQ(pages->count(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(pages->tabText(i), captions[i]);
        EXPECT_EQ(pages->widget(i)->objectName(), names[i]);
    }
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("amountPage"));
    EXPECT_FALSE(form->resultsPageEnabled());

    EXPECT_EQ(label("interestTotal")->text(), QStringLiteral("0,00"));
    EXPECT_EQ(label("daysTotal")->text(), QStringLiteral("0"));
    EXPECT_EQ(label("toPayTotal")->text(), QStringLiteral("0,00"));
    // The single-amount kind list holds one more entry than the lists on the installment and
    // advance pages: "umowne" is inserted at index 2. Index 5 is therefore "handlowe" only on the
    // amount page, which the compensation tests use.
    const QStringList listKinds = {"podatkowe", "ustawowe", QString::fromUtf8("podatkowe obniżone (50%)"),
                                   QString::fromUtf8("podatkowe podwyższone (150%)"), "handlowe"};
    const QStringList singleKinds = {"podatkowe", "ustawowe", "umowne", listKinds[2], listKinds[3], listKinds[4]};
    for (const char* name : {"amountKindField", "installmentKindField", "advanceKindField"}) {
        auto* combo = find<KindComboBox>(name);
        EXPECT_EQ(combo->currentText(), QStringLiteral("podatkowe")) << name;
        EXPECT_EQ(combo->itemIndex(), 0) << name;
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        EXPECT_EQ(items, QString(name) == "amountKindField" ? singleKinds : listKinds) << name;
    }
    // At start only the advance page's calculate button is open. The amount and installment
    // buttons wait for input.
    EXPECT_FALSE(calculateEnabled());
    EXPECT_FALSE(button("installmentCalculateButton")->isEnabled());
    EXPECT_TRUE(button("advanceCalculateButton")->isEnabled());
    EXPECT_FALSE(find<CalcEdit>("contractualRateField")->isEnabled());
    EXPECT_FALSE(find<CalcEdit>("paidPartField")->isEnabled());
    EXPECT_TRUE(find<QRadioButton>("paidInFullButton")->isChecked());
    EXPECT_TRUE(find<QGroupBox>("contractualRateFrame")->isEnabled());

    // Tables loaded newest first; lists cut to their header; results: header and one empty row.
    EXPECT_EQ(form->rateTables().table(RateTableId::Tax).rowCount(), 4);
    // Row count 4 is the header plus three rates. Row 1 is the newest rate (2003-01-01) and row 3
    // the oldest, whose rate column reads 20.
    EXPECT_EQ(form->rateTables().table(RateTableId::Tax).cell(1, 0), QStringLiteral("2003-01-01"));
    EXPECT_EQ(form->rateTables().table(RateTableId::Tax).cell(3, 1), QStringLiteral("20"));
    EXPECT_EQ(form->rateTables().table(RateTableId::Statutory).rowCount(), 4);
    EXPECT_EQ(form->installments().count(), 0);
    EXPECT_EQ(form->advances().count(), 0);
    EXPECT_EQ(results().rowCount(), 2);
    EXPECT_EQ(results().cell(0, 0), QStringLiteral("Od dnia"));
}

// The rate pages show what "Usuń" would delete from the start: the first rate
// drawn selected.
TEST_F(MainWindowTest, RatePagesShowTheirCurrentRowSelectedFromTheStart)
{
    writeTables();
    start();
    for (const char* name : {"taxRatesView", "statutoryRatesView"}) {
        auto* table = find<GridView>(name);
        // The view's current grid row 1 is the first rate, and it appears as row 0 of the
        // selection model, whose rows start after the header.
        EXPECT_EQ(table->currentGridRow(), 1) << name;
        EXPECT_TRUE(table->selectionModel()->isRowSelected(0, QModelIndex())) << name;
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages wherever the focus is, a rate
// table's grid included, and pass over the closed "Obliczenia".
TEST_F(MainWindowTest, CtrlTabTurnsThePagesFromAGridAndSkipsAClosedPage)
{
    writeTables();
    start();
    auto* pages = find<QTabWidget>("pages");
    const auto pageTitle = [pages] { return pages->tabText(pages->currentIndex()); };
    // The test starts on page 3, whose next page (4, the results page) is disabled until a
    // calculation. Ctrl+Tab must therefore land on page 5.
    pages->setCurrentIndex(3);
    ASSERT_EQ(pageTitle(), QString::fromUtf8("Rozliczenie wpłat"));
    ASSERT_FALSE(pages->isTabEnabled(4));

    // The key goes to whatever widget has the focus, falling back to the tab widget when none has
    // it. This is because the shortcut has to work wherever the focus is.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : pages, Qt::Key_Tab,
                    Qt::ControlModifier);
    EXPECT_EQ(pageTitle(), QStringLiteral("Odsetki podatkowe"));
    auto* taxRates = find<GridView>("taxRatesView");
    taxRates->setFocus();
    QTest::keyClick(taxRates, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pageTitle(), QStringLiteral("Odsetki ustawowe"));
    // The test returns to page 5 and refocuses the grid, so Ctrl+Shift+Tab is tested from a grid
    // as well. Going back must again skip disabled page 4 and reach page 3.
    pages->setCurrentIndex(5);
    taxRates->setFocus();
    QTest::keyClick(taxRates, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pageTitle(), QString::fromUtf8("Rozliczenie wpłat"));

    // The order of a civil kind's payments: a plain list keeps its choice.
    find<KindComboBox>("settlementKind")->setCurrentIndex(1);
    auto* order = find<QComboBox>("settlementOrder");
    ASSERT_TRUE(order->isEnabled());
    const int chosenOrder = order->currentIndex();
    order->setFocus();
    QTest::keyClick(order, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pageTitle(), QStringLiteral("Odsetki podatkowe"));
    EXPECT_EQ(order->currentIndex(), chosenOrder);
}

// At 600 × 440, the smallest size the pages are laid out for, the six result
// columns all stand in the grid beside its scroll bar; enlarged, the pages,
// lists, tables and results grow with the window, and the totals stay at the bottom.
TEST_F(MainWindowTest, ResultsShowAllColumnsAtTheSmallestSizeAndEverythingGrowsWithTheWindow)
{
    writeTables();
    start();
    // The menu bar's height is added so that the central widget, not the whole window, measures
    // exactly 600 × 440.
    form->resize(600, 440 + form->menuBar()->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->centralWidget()->size(), QSize(600, 440));
    auto* scrollBox = find<QScrollArea>("contentScrollArea");
    EXPECT_FALSE(scrollBox->horizontalScrollBar()->isVisible()) << "no scrolling at the opening size";
    EXPECT_FALSE(scrollBox->verticalScrollBar()->isVisible());
    // 2000 identical rows are enough to need a vertical scroll bar. That tests the narrowest case,
    // where the bar takes width from the six columns.
    TextGrid rows = MakeResultsGrid();
    for (int i = 0; i < 2000; ++i)
        AppendResultRow(rows, {"01.01.2003", "03.02.2003", "2500,00", "34", "   13,0 %", "30,27"});
    form->writeResults(std::move(rows));
    form->setResultsPageEnabled(true);
    find<QTabWidget>("pages")->setCurrentWidget(Child<QWidget>(*form, "resultsPage"));
    QCoreApplication::processEvents();

    auto* results = find<GridView>("resultsView");
    EXPECT_TRUE(results->verticalScrollBar()->isVisible());
    EXPECT_FALSE(results->horizontalScrollBar()->isVisible());
    const int last = results->horizontalHeader()->count() - 1;
    EXPECT_EQ(last, 5);
    // The right edge of column 5 must fall within the viewport, so no column is cut off or
    // scrolled to. The check is repeated after the enlargement.
    EXPECT_LE(results->columnViewportPosition(last) + results->columnWidth(last), results->viewport()->width());
    EXPECT_GE(results->columnWidth(last), 60) << "the interest column is readable";

    auto sizes = [this] {
        QList<QSize> seen;
        for (const char* name : {"resultsView", "taxRatesView", "statutoryRatesView", "installmentsView", "advancesView"})
            seen << find<GridView>(name)->size();
        return seen;
    };
    // The hidden pages lay out only when shown: visit them at each size.
    auto visitAll = [this] {
        auto* pages = find<QTabWidget>("pages");
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
    };
    visitAll();
    const QList<QSize> small = sizes();
    // The gap between the totals panel and the bottom of the central widget is recorded at the
    // small size. It must be equal after resizing, so the extra height goes to the pages and not
    // under the totals.
    const int totalsFromBottom = form->centralWidget()->height() - find<QWidget>("totalsPanel")->geometry().bottom();
    form->resize(1280, 860);
    QCoreApplication::processEvents();
    visitAll();
    const QList<QSize> large = sizes();
    for (int i = 0; i < small.size(); ++i) {
        // Each of the five grids must grow by more than 200 px in both directions when the window
        // goes from 600 × 440 to 1280 × 860. The index in the message identifies the grid in the
        // order listed in sizes().
        EXPECT_GT(large[i].width(), small[i].width() + 200) << i;
        EXPECT_GT(large[i].height(), small[i].height() + 200) << i;
    }
    EXPECT_EQ(form->centralWidget()->height() - find<QWidget>("totalsPanel")->geometry().bottom(), totalsFromBottom);
    EXPECT_LE(results->columnViewportPosition(last) + results->columnWidth(last), results->viewport()->width());
}

TEST_F(MainWindowTest, MissingTablesReportedWithTheirPathsTaxFirst)
{
    // No files are written, so the tax, statutory and commercial tables are all missing. One
    // notice per file is expected in that order, each with the native-separator path in quotes.
    start();
    QStringList expected;
    for (const char* name : {"St_pod.txt", "St_ust.txt", "St_han.txt"})
        expected << QStringLiteral("Nie znaleziono tabeli odsetek: \"") +
                        QDir::toNativeSeparators(folder.filePath(QString::fromLatin1(name))) + "\"";
    EXPECT_EQ(ui.notices, expected);
    // The grids keep their design state: the header and one empty row.
    EXPECT_EQ(form->rateTables().table(RateTableId::Tax).rowCount(), 2);
    EXPECT_EQ(form->rateTables().table(RateTableId::Tax).cell(0, 0), QStringLiteral("Data"));
    EXPECT_TRUE(form->rateTables().table(RateTableId::Tax).cell(1, 0).isEmpty());
}

TEST_F(MainWindowTest, UnreadableTableReportsItsErrorAndStartUpGoesOn)
{
    // Writes a one-line tax table that cannot be read. Exactly one error must name it, while the
    // statutory table (header plus three rates) still loads and the rest of startup finishes.
    folder.write("St_pod.txt", "0,0\r\n");
    folder.write("St_ust.txt", kThreeRateTableFile);
    start();
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors[0].contains(QStringLiteral("St_pod.txt"))) << ui.errors[0].toStdString();
    EXPECT_EQ(form->rateTables().table(RateTableId::Statutory).rowCount(), 4);
    EXPECT_EQ(form->installments().count(), 0);
    EXPECT_EQ(find<KindComboBox>("amountKindField")->itemIndex(), 0);
}

// With every field filled by the keyboard, "Oblicz" opens only at one of the
// re-evaluating events: a date picked, "Dzisiejsza data", or the amount left again.
TEST_F(MainWindowTest, CalculateButtonOpensOnlyAtReevaluatingEvents)
{
    writeTables();
    struct Case {
        const char* name;
        std::function<void(MainWindowTest&)> reevaluate;
    };
    // Each case starts the window again and fills all three fields by typing. Typing alone must
    // leave "Oblicz" shut. The amount is typed first, so the first time it is left the dates are
    // still empty. Each lambda then supplies one event that re-evaluates the button.
    const std::vector<Case> cases = {
        {"due date picked", [](MainWindowTest& t) { t.dueDate()->pickDate(DayFromYmd(2002, 5, 14)); }},
        {"payment date picked", [](MainWindowTest& t) { t.paymentDate()->pickDate(DayFromYmd(2003, 2, 3)); }},
        {"today", [](MainWindowTest& t) { Click(t.button("todayButton")); }},
        {"amount left again", [](MainWindowTest& t) {
             t.amount()->setFocus(Qt::TabFocusReason);
             t.leaveField();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        TypeInto(amount(), QStringLiteral("1000"));
        TypeInto(dueDate(), QStringLiteral("14.05.2002"));
        TypeInto(paymentDate(), QStringLiteral("03.02.2003"));
        leaveField();
        EXPECT_FALSE(calculateEnabled());
        c.reevaluate(*this);
        EXPECT_TRUE(calculateEnabled());
    }
}

TEST_F(MainWindowTest, CalculateButtonAmountNotAboveZeroStaysShutAndEnteringADateNeverShutsIt)
{
    writeTables();
    start();
    // Both dates are picked, which counts as re-evaluation. So only the amount decides the button:
    // 0 keeps it shut, and retyping 500 and leaving opens it.
    dueDate()->pickDate(DayFromYmd(2002, 5, 14));
    paymentDate()->pickDate(DayFromYmd(2003, 2, 3));
    TypeInto(amount(), QStringLiteral("0"));
    leaveField();
    EXPECT_FALSE(calculateEnabled());

    amount()->setFocus(Qt::TabFocusReason);
    amount()->selectAll();
    QTest::keyClicks(amount(), QStringLiteral("500"));
    leaveField();
    ASSERT_TRUE(calculateEnabled());

    // Entering and leaving a filled (or emptied) date field leaves "Oblicz" open.
    dueDate()->setFocus(Qt::TabFocusReason);
    // Clearing a date and leaving it must not close the button once it is open. The check runs at
    // "Oblicz" instead, as the invalid-date test shows.
    dueDate()->clear();
    leaveField();
    EXPECT_TRUE(calculateEnabled());
}

TEST_F(MainWindowTest, FieldBeingEditedIsYellow)
{
    writeTables();
    start();
    for (const char* name : {"amountField", "dueDateField", "paymentDateField"}) {
        auto* field = find<QWidget>(name);
        field->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(isYellow(field)) << name;
        leaveField();
        EXPECT_FALSE(isYellow(field)) << name;
    }
    // The description field is where leaveField() moves the focus, so it must never turn yellow
    // itself.
    EXPECT_FALSE(isYellow(find<QLineEdit>("amountDescriptionField")));
}

TEST_F(MainWindowTest, TodayTakesTheFocusFromTheAmountAndOpensCalculate)
{
    writeTables();
    start();
    dueDate()->pickDate(DayFromYmd(2002, 5, 14));
    TypeInto(amount(), QStringLiteral("2500"));
    Click(button("todayButton"));

    // The payment date becomes the fake's today, and the focus moves into that field. That makes
    // the field yellow and the amount plain again.
    EXPECT_EQ(paymentDate()->date(), ui.todayIs);
    EXPECT_EQ(QApplication::focusWidget(), paymentDate());
    EXPECT_TRUE(isYellow(paymentDate()));
    EXPECT_FALSE(isYellow(amount()));
    EXPECT_TRUE(calculateEnabled());   // the amount's leave handler ran first
}

TEST_F(MainWindowTest, ContractualKindOpensTheRateFieldTypingAKindShutsIt)
{
    writeTables();
    start();
    auto* kind = find<KindComboBox>("amountKindField");
    auto* rate = find<CalcEdit>("contractualRateField");
    auto* frame = find<QGroupBox>("contractualRateFrame");
    kind->setFocus(Qt::TabFocusReason);
    // One Down from "podatkowe" reaches "ustawowe", which keeps the contractual rate shut. A
    // second Down reaches "umowne", which opens both the field and its frame.
    QTest::keyClick(kind, Qt::Key_Down);   // ustawowe
    EXPECT_FALSE(rate->isEnabled());
    EXPECT_FALSE(frame->isEnabled());
    QTest::keyClick(kind, Qt::Key_Down);   // umowne
    ASSERT_EQ(kind->itemIndex(), 2);
    EXPECT_TRUE(rate->isEnabled());
    EXPECT_TRUE(frame->isEnabled());

    TypeInto(rate, QStringLiteral("250"));
    leaveField();
    // A typed 250 is held at 200 when the field is left, so the stored contractual rate never
    // exceeds 200.
    EXPECT_DOUBLE_EQ(rate->value(), 200);

    // Typing a kind's first letters chooses it; a letter no kind begins with
    // changes nothing, and no free text takes the field.
    TypeInto(kind, QStringLiteral("ust"));
    // The typed "ust" selects index 1 and shuts the rate field again. The held rate value of 200
    // stays, so switching back to "umowne" finds it unchanged.
    EXPECT_EQ(kind->itemIndex(), 1);
    EXPECT_EQ(kind->currentText(), QStringLiteral("ustawowe"));
    EXPECT_FALSE(rate->isEnabled());
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_DOUBLE_EQ(rate->value(), 200);
    // The wait is longer than the keyboard search interval, so "x" starts a new search instead of
    // extending "ust". No kind begins with "x", and the index must stay 1.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);   // a new search, not "ustx"
    TypeInto(kind, QStringLiteral("x"));
    EXPECT_EQ(kind->itemIndex(), 1);
    EXPECT_FALSE(kind->isEditable());
}

// Ctrl+A and "podatkowe" (or "ust") over the kind field choose that kind, and
// "Oblicz" computes with it: the field takes no text that is not a kind.
TEST_F(MainWindowTest, TypedKindIsChosenAndCalculated)
{
    writeTables();
    start();
    auto* kind = find<KindComboBox>("amountKindField");
    kind->setFocus(Qt::TabFocusReason);
    QTest::keyClick(kind, Qt::Key_Down);
    QTest::keyClick(kind, Qt::Key_Down);   // umowne
    // The wait ends the Down-key search state before Ctrl+A. "podatkowe" is then matched as one
    // search: the first kind with that prefix is plain "podatkowe".
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClick(kind, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(kind, QStringLiteral("podatkowe"));
    EXPECT_EQ(kind->currentText(), QStringLiteral("podatkowe"));
    EXPECT_EQ(kind->kind(), kTaxInterest);
    // Typing " p" extends the running search to "podatkowe p". That skips "podatkowe obniżone" and
    // reaches "podatkowe podwyższone (150%)". After another wait, "pod" starts afresh and returns
    // to the first match, kTaxInterest.
    QTest::keyClicks(kind, QStringLiteral(" p"));
    EXPECT_EQ(kind->currentText(), QString::fromUtf8("podatkowe podwyższone (150%)"));
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(kind, QStringLiteral("pod"));
    EXPECT_EQ(kind->kind(), kTaxInterest);
    enterTaxExample();
    Click(button("amountCalculateButton"));
    EXPECT_TRUE(ui.warnings.isEmpty()) << ui.warnings.join('\n').toStdString();
    EXPECT_GT(results().rowCount(), 1);

    // The field claims the width of its longest kind, and gets it once the
    // window leaves it room (at the opening 600 × 440 the page is narrower
    // than its three frames of the first row need).
    form->resize(900, 650);
    QApplication::processEvents();
    const QFontMetrics metrics(kind->font());
    for (int i = 0; i < kind->count(); ++i) {
        // Each item needs its text advance plus 20 px. Both the size hint and the width actually
        // given at 900 × 650 must cover the longest item.
        const int needed = metrics.horizontalAdvance(kind->itemText(i)) + 20;
        EXPECT_GE(kind->minimumSizeHint().width(), needed) << kind->itemText(i).toStdString();
        EXPECT_GE(kind->width(), needed) << kind->itemText(i).toStdString();
    }
}

TEST_F(MainWindowTest, PartialPaymentOpensThePaidFieldAndFullPaymentShutsItKeepingTheValue)
{
    writeTables();
    start();
    auto* paid = find<CalcEdit>("paidPartField");
    clickRadio("paidInPartButton");
    ASSERT_TRUE(paid->isEnabled());
    TypeInto(paid, QStringLiteral("1000"));
    leaveField();
    // Switching back to full payment disables the paid-part field but keeps the 1000 already
    // entered, so a later partial payment finds it.
    clickRadio("paidInFullButton");
    EXPECT_FALSE(paid->isEnabled());
    EXPECT_DOUBLE_EQ(paid->value(), 1000);
}

TEST_F(MainWindowTest, CloseRequestsAskFirstAndNoChangesNothing)
{
    writeTables();
    struct Case {
        const char* name;
        std::function<void(MainWindowTest&)> request;
    };
    // Each close path is tried twice. First the fake answers no: exactly one quit question, the
    // window stays visible, and the focus and typed amount are as before. Then it answers yes and
    // the window must be hidden.
    const std::vector<Case> cases = {
        {"Escape in a field", [](MainWindowTest& t) { QTest::keyClick(t.amount(), Qt::Key_Escape); }},
        {"Koniec", [](MainWindowTest& t) { Click(t.button("quitButton")); }},
        {"Zakończ", [](MainWindowTest& t) { t.trigger("quitMenuItem"); }},
        {"close box", [](MainWindowTest& t) { t.form->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The questions are cleared for each case, because the comparison expects exactly one
        // question per refused request.
        ui.questions.clear();
        start();
        TypeInto(amount(), QStringLiteral("1234"));
        ui.answer = false;
        c.request(*this);
        EXPECT_EQ(ui.questions, QStringList{kQuitQuestion});
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), amount());
        EXPECT_EQ(amount()->text(), QStringLiteral("1234"));

        ui.answer = true;
        c.request(*this);
        EXPECT_FALSE(form->isVisible());
    }
}

TEST_F(MainWindowTest, SideBarAndMenuSwitchPages)
{
    writeTables();
    start();
    auto* pages = find<QTabWidget>("pages");
    const std::vector<std::pair<std::function<void()>, const char*>> switches = {
        {[&] { Click(button("installmentPageButton")); }, "installmentPage"},
        {[&] { Click(button("advancePageButton")); }, "advancePage"},
        {[&] { Click(button("amountPageButton")); }, "amountPage"},
        {[&] { trigger("taxRatesMenuItem"); }, "taxRatesPage"},
        {[&] { trigger("statutoryRatesMenuItem"); }, "statutoryRatesPage"},
        {[&] { trigger("installmentsMenuItem"); }, "installmentPage"},
        {[&] { trigger("advancesMenuItem"); }, "advancePage"},
        {[&] { trigger("amountMenuItem"); }, "amountPage"},
    };
    // Side-bar buttons and menu items must each show their page. The menu items are checked after
    // the buttons have moved the current page, so each switch is visible.
    for (const auto& [doSwitch, page] : switches) {
        doSwitch();
        EXPECT_EQ(pages->currentWidget()->objectName(), QString::fromLatin1(page));
    }
    auto* divider = find<QAction>("menuSeparator");
    // The menu divider is a disabled action whose text is 29 dashes, not a real separator.
    EXPECT_EQ(divider->text(), QString(29, QLatin1Char('-')));
    EXPECT_FALSE(divider->isEnabled());
}

TEST_F(MainWindowTest, ComingForwardRestoresAMinimisedWindow)
{
    writeTables();
    start();
    form->showMinimized();
    ASSERT_TRUE(form->isMinimized());
    form->comeForward();
    EXPECT_FALSE(form->isMinimized());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MainWindowTest, TaxExampleGivesThreeRowsAndTheTotals)
{
    writeTables();
    start();
    enterTaxExample();
    ASSERT_TRUE(calculateEnabled());
    Click(button("amountCalculateButton"));

    EXPECT_TRUE(ui.warnings.isEmpty());
    EXPECT_TRUE(ui.errors.isEmpty());
    // The expected rows follow the three rates in the table (20, 16 and 13 %) on 2500 zł. For
    // example, 2500 × 20 % × 71 / 365 = 97,26. The interest is 97,26 + 175,34 + 30,27 = 302,87,
    // rounded to 10 groszy as 302,90, and the days are 71 + 160 + 34 = 265.
    const std::vector<QStringList> expected = {
        {"15.05.2002", "24.07.2002", "2500,00", "71", "   20,0 %", "97,26"},
        {"25.07.2002", "31.12.2002", "2500,00", "160", "   16,0 %", "175,34"},
        {"01.01.2003", "03.02.2003", "2500,00", "34", "   13,0 %", "30,27"},
    };
    ASSERT_EQ(results().rowCount(), 4);
    for (int row = 1; row <= 3; ++row)
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(results().cell(row, column), expected[row - 1][column]) << row << "," << column;
    EXPECT_EQ(label("interestTotal")->text(), QStringLiteral("302,90"));
    EXPECT_EQ(label("daysTotal")->text(), QStringLiteral("265"));
    // 2500 + 302,90 = 2802,90, with a no-break space grouping the thousands.
    EXPECT_EQ(label("toPayTotal")->text(), QString::fromUtf8("2\u00A0802,90"));
    EXPECT_EQ(label("RoundingNote")->text(), QString::fromUtf8("Kwota odsetek zaokrąglona do 10 gr"));
    EXPECT_EQ(label("RatesNote")->text(), QString()) << "34 days after the newest rate";
    EXPECT_TRUE(form->resultsPageEnabled());
    // The calculation enables the results page but does not switch to it, so the amount page stays
    // current.
    EXPECT_EQ(find<QTabWidget>("pages")->currentWidget()->objectName(), QStringLiteral("amountPage"));
    // The inputs stay as they were, and "Oblicz" stays open.
    EXPECT_TRUE(calculateEnabled());
    EXPECT_DOUBLE_EQ(amount()->value(), 2500);
    EXPECT_EQ(dueDate()->date(), DayFromYmd(2002, 5, 14));
}

// A keyboard user reaches a button by Tab and presses it with Enter as with
// Space: "Oblicz" calculates, a rate page's "Dodaj" opens its dialog.
TEST_F(MainWindowTest, EnterPressesTheFocusedButton)
{
    writeTables();
    start();
    enterTaxExample();
    QToolButton* calculate = button("amountCalculateButton");
    calculate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(calculate, Qt::Key_Return);
    EXPECT_EQ(results().rowCount(), 4);
    EXPECT_EQ(label("interestTotal")->text(), QStringLiteral("302,90"));

    // The add button is reached by making its page current first. A widget on a hidden page could
    // not take the focus.
    auto* add = find<QPushButton>("addTaxRateButton");
    auto* pages = find<QTabWidget>("pages");
    for (int page = 0; page < pages->count(); ++page)
        if (pages->widget(page)->isAncestorOf(add))
            pages->setCurrentIndex(page);
    add->setFocus(Qt::TabFocusReason);
    const qsizetype dialogsBefore = ui.shownDialogs.size();
    // Keypad Enter (with KeypadModifier) is tested on the rate page's button, while Return was
    // tested on "Oblicz". So both Enter keys press a focused button.
    QTest::keyClick(add, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(ui.shownDialogs.size(), dialogsBefore + 1);
    EXPECT_EQ(ui.shownDialogs.last()->objectName(), QStringLiteral("taxRateDialog"));
}

TEST_F(MainWindowTest, RefusalIsShownInTheWarningBoxAndChangesNothing)
{
    writeTables();
    start();
    // A payment date equal to the due date is refused. The warning names the rule, and the
    // results, totals and results page stay in their startup state.
    dueDate()->pickDate(DayFromYmd(2003, 2, 3));
    paymentDate()->pickDate(DayFromYmd(2003, 2, 3));
    TypeInto(amount(), QStringLiteral("2500"));
    leaveField();
    Click(button("amountCalculateButton"));

    EXPECT_EQ(ui.warnings, QStringList{QStringLiteral("Data zapłaty musi być większa od terminu płatności")});
    EXPECT_EQ(results().rowCount(), 2);
    EXPECT_EQ(label("interestTotal")->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(form->resultsPageEnabled());
}

// An error below the handler (here the empty tax table of a missing file) ends
// that handler in the error box; the window goes on working.
TEST_F(MainWindowTest, ErrorInAHandlerIsShownAndTheProgramGoesOn)
{
    // Only the tax table is missing, giving one startup notice. A tax calculation then fails with
    // one error, and the grid keeps just its header and empty row.
    folder.write("St_ust.txt", kThreeRateTableFile);
    folder.write("St_han.txt", kThreeRateTableFile);
    folder.copyShipped({"odsetki.frf"});
    start();
    ASSERT_EQ(ui.notices.size(), 1);
    enterTaxExample();
    Click(button("amountCalculateButton"));
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_EQ(results().rowCount(), 2);

    auto* kind = find<KindComboBox>("amountKindField");
    kind->setFocus(Qt::TabFocusReason);
    // The statutory table holds the same three rates. So the second calculation succeeds with no
    // new error, giving the unrounded 302,87 and an empty rounding note.
    QTest::keyClick(kind, Qt::Key_Down);   // ustawowe: its table is there
    Click(button("amountCalculateButton"));
    EXPECT_EQ(ui.errors.size(), 1);
    EXPECT_EQ(results().rowCount(), 4);
    EXPECT_EQ(label("interestTotal")->text(), QStringLiteral("302,87"));
    EXPECT_EQ(label("RoundingNote")->text(), QString());
}

// Paid in 2006 the tax total goes to full złoty, and the note under the totals says so.
TEST_F(MainWindowTest, TaxPaidSince2006IsRoundedToFullZlotyAndTheNotesSaySoAndThatRatesMayHaveChanged)
{
    writeTables();
    start();
    enterTaxExample();
    // Paid on 02.01.2006, the last period runs from 01.01.2003 for 365 + 366 + 365 + 2 = 1098
    // days. At 13 % that is 2500 × 0,13 × 1098 / 365 = 977,67.
    paymentDate()->pickDate(DayFromYmd(2006, 1, 2));
    Click(button("amountCalculateButton"));
    ASSERT_TRUE(ui.warnings.isEmpty());
    EXPECT_EQ(results().cell(results().rowCount() - 1, 1), QStringLiteral("02.01.2006"));
    // 97,26 + 175,34 + 977,67 (1098 days at 13 %) = 1250,27
    EXPECT_EQ(results().cell(3, 5), QStringLiteral("977,67"));
    // 302,87 − 30,27 + 977,67 = 1250,27, shown to full złoty as 1 250,00.
    EXPECT_EQ(label("interestTotal")->text(), QString::fromUtf8("1\u00A0250,00"));
    EXPECT_EQ(label("RoundingNote")->text(),
              QString::fromUtf8("Kwota odsetek zaokrąglona do pełnych złotych (art. 63 § 1 Ordynacji podatkowej)"));

    // Three years past the table's newest row the rates may have changed,
    // unless the tables were updated from the NBP on or after the last day.
    EXPECT_EQ(label("RatesNote")->text(),
              QString::fromUtf8("Stawki mogły się zmienić po dniu 01.01.2003 — sprawdź „Aktualizuj stawki z NBP”."));
    EXPECT_TRUE(label("RatesNote")->isVisible());

    // Recording a last NBP update on the payment day itself clears the rates note on the next
    // calculation. The total stays the same.
    folder.write("odsetki.ini", "[Glowne]\r\nOstatniaAktualizacja=2006-01-02\r\n");
    Click(button("amountCalculateButton"));
    EXPECT_EQ(label("RatesNote")->text(), QString());
    EXPECT_EQ(label("interestTotal")->text(), QString::fromUtf8("1\u00A0250,00"));
}

class ResultsCopyTest : public MainWindowTest {
protected:
    // Every copy test starts from the finished tax example on the results page. The clipboard is
    // seeded with "before", so a test can tell whether anything was copied.
    void SetUp() override
    {
        writeTables();
        start();
        enterTaxExample();
        Click(button("amountCalculateButton"));
        ASSERT_EQ(results().rowCount(), 4);
        find<QTabWidget>("pages")->setCurrentWidget(Child<QWidget>(*form, "resultsPage"));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void pressCtrlC() { QTest::keyClick(Child<GridView>(*form, "resultsView"), Qt::Key_C, Qt::ControlModifier); }
    QString clipboard() { return QGuiApplication::clipboard()->text(); }
    const QString copied = QStringLiteral("Dane zostały skopiowane do schowka !");
};

TEST_F(ResultsCopyTest, OneRowSixCellsJoinedByTabsNoLineEnd)
{
    // Grid row 2 is the second period. A single row is copied as its six cells joined by tabs,
    // with no line end.
    Child<GridView>(*form, "resultsView")->setCurrentGridRow(2);
    pressCtrlC();
    EXPECT_EQ(clipboard(), QStringLiteral("25.07.2002\t31.12.2002\t2500,00\t160\t   16,0 %\t175,34"));
    EXPECT_EQ(ui.notices, QStringList{copied});
}

TEST_F(ResultsCopyTest, ThreeRowsEachEndsWithCrLfHeaderNeverCopied)
{
    // A selection of rows 1 to 3 copies each row followed by CR LF, and never the header row 0. A
    // notice confirms the copy.
    Child<GridView>(*form, "resultsView")->selectGridRows(1, 3);
    trigger("copyResultsAction");
    EXPECT_EQ(clipboard(), QStringLiteral("15.05.2002\t24.07.2002\t2500,00\t71\t   20,0 %\t97,26\r\n"
                                          "25.07.2002\t31.12.2002\t2500,00\t160\t   16,0 %\t175,34\r\n"
                                          "01.01.2003\t03.02.2003\t2500,00\t34\t   13,0 %\t30,27\r\n"));
    EXPECT_EQ(ui.notices, QStringList{copied});
}

TEST_F(ResultsCopyTest, OnlyTheHeaderLeftCopiesNothingSilently)
{
    // After clearing, only the header is left. Ctrl+C then leaves the clipboard and the notices
    // untouched.
    form->ClearResults();
    pressCtrlC();
    EXPECT_EQ(clipboard(), QStringLiteral("before"));
    EXPECT_TRUE(ui.notices.isEmpty());
}

TEST_F(ResultsCopyTest, CtrlCOnAnotherPageIsTheFocusedFieldsOwn)
{
    find<QTabWidget>("pages")->setCurrentWidget(Child<QWidget>(*form, "amountPage"));
    amount()->setFocus(Qt::TabFocusReason);
    // On the amount page, Ctrl+C belongs to the focused field. So no notice appears and no
    // tab-joined row reaches the clipboard.
    QTest::keyClick(amount(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(ui.notices.isEmpty());
    EXPECT_FALSE(clipboard().contains(QLatin1Char('\t')));
}

TEST_F(MainWindowTest, CtrlCRightAfterStartCopiesTheEmptyRowEvenOnTheDisabledPage)
{
    writeTables();
    start();
    find<QTabWidget>("pages")->setCurrentWidget(Child<QWidget>(*form, "resultsPage"));
    ASSERT_FALSE(form->resultsPageEnabled());
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    // The startup grid's single empty row copies as six empty cells joined by five tabs, even
    // though the results page is disabled.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("\t\t\t\t\t"));
    EXPECT_EQ(ui.notices, QStringList{QStringLiteral("Dane zostały skopiowane do schowka !")});
}

TEST_F(MainWindowTest, DaysColumnIsRightAlignedFromRowOneOn)
{
    writeTables();
    start();
    TextGrid rows = MakeResultsGrid();
    // Row 1 holds the same text in columns 3 and 4. Any difference in alignment therefore comes
    // from the column, not the content.
    rows.appendRow();
    rows.setCell(1, 3, QStringLiteral("abc"));
    rows.setCell(1, 4, QStringLiteral("abc"));
    form->writeResults(rows);
    const QAbstractItemModel* model = Child<GridView>(*form, "resultsView")->model();
    const auto horizontal = [&](int column) {
        // Model row 0 is the first row after the header, which the view answers through
        // headerData. Only the horizontal bits of the alignment are compared.
        return int(model->data(model->index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>()
                   & Qt::AlignHorizontal_Mask);
    };
    EXPECT_EQ(horizontal(3), int(Qt::AlignRight));
    EXPECT_EQ(horizontal(4), int(Qt::AlignLeft));
    // The header of the days column stays left-aligned even though its cells are right-aligned.
    EXPECT_EQ(int(model->headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>()
                  & Qt::AlignHorizontal_Mask),
              int(Qt::AlignLeft));
}
}  // namespace

TEST_F(MainWindowTest, CalculationEndsWithTheReportPreviewOfTheShippedTemplate)
{
    writeTables();
    start();
    enterTaxExample();
    QString captionSeen;
    // The fake runs this for each modal dialog. Returning Accepted closes the preview at once. The
    // check inside shows that the preview comes before the results page is enabled.
    ui.onModal = [&](QDialog* dialog) {
        captionSeen = dialog->windowTitle();
        EXPECT_FALSE(form->resultsPageEnabled());   // the preview is shown before the page opens
        return int(QDialog::Accepted);
    };
    Click(button("amountCalculateButton"));

    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();
    EXPECT_TRUE(ui.notices.isEmpty());
    ASSERT_EQ(ui.shownDialogs.size(), 1);
    EXPECT_TRUE(captionSeen.contains(QStringLiteral("Obliczenia")));
    EXPECT_TRUE(form->resultsPageEnabled());
}

TEST_F(MainWindowTest, MissingTemplateShowsItsPathRowsStayAndTheResultsPageOpens)
{
    writeTables();
    // Only the main report template is removed. The tables load, so the calculation itself
    // succeeds and only opening the report fails, naming the native path.
    QFile::remove(folder.filePath("odsetki.frf"));
    start();
    enterTaxExample();
    Click(button("amountCalculateButton"));

    const QString path = QDir::toNativeSeparators(folder.filePath("odsetki.frf"));
    EXPECT_EQ(ui.errors, QStringList{QStringLiteral("Nie można otworzyć pliku %1").arg(path)});
    EXPECT_TRUE(ui.shownDialogs.isEmpty());
    EXPECT_EQ(results().rowCount(), 4);
    EXPECT_EQ(label("interestTotal")->text(), QStringLiteral("302,90"));
    EXPECT_TRUE(form->resultsPageEnabled());
}

// Commercial interest with the recovery compensation: the frame opens for
// "handlowe" only, the rate field with the box; the day of the euro rate
// follows the due date; the compensation has its own line under the totals
// and is in "DO ZAPŁATY" (the report is looked at through tamblor-calc).
TEST_F(MainWindowTest, CommercialKindCompensationFieldsAndTheirLineUnderTheTotals)
{
    writeTables();
    start();
    auto* kind = find<KindComboBox>("amountKindField");
    auto* frame = find<QGroupBox>("compensationFrame");
    auto* box = find<QCheckBox>("compensationCheckBox");
    auto* euroRate = find<CalcEdit>("euroRateField");
    EXPECT_FALSE(frame->isEnabled());
    kind->setFocus(Qt::TabFocusReason);
    // Five Downs from "podatkowe" reach "handlowe", index 5 of the amount page's kinds. Only this
    // kind enables the compensation frame, and the euro rate field opens only with the box
    // checked.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(kind, Qt::Key_Down);
    ASSERT_EQ(kind->currentText(), QStringLiteral("handlowe"));
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_FALSE(euroRate->isEnabled());
    EXPECT_EQ(box->text(), QString::fromUtf8("Rekompensata za koszty odzyskiwania należności"));
    box->setChecked(true);
    EXPECT_TRUE(euroRate->isEnabled());
    TypeInto(euroRate, QStringLiteral("4,2345"));
    // The euro rate is entered and left a second time to check that leaving does not cut the four
    // decimals.
    euroRate->setFocus(Qt::TabFocusReason);   // entered and left again, it keeps the four decimals
    leaveField();
    EXPECT_DOUBLE_EQ(euroRate->value(), 4.2345);

    TypeInto(dueDate(), QStringLiteral("16.03.2026"));
    // The test expects the due date 16.03.2026 to give 27.02.2026 as the day of the euro rate.
    EXPECT_EQ(label("euroRateDayLabel")->text(), QStringLiteral("z dnia 27.02.2026"));
    TypeInto(paymentDate(), QStringLiteral("15.04.2026"));
    TypeInto(amount(), QStringLiteral("12000"));
    leaveField();
    ASSERT_TRUE(calculateEnabled());
    Click(button("amountCalculateButton"));

    EXPECT_TRUE(ui.warnings.isEmpty()) << ui.warnings.join(" ").toStdString();
    ASSERT_EQ(results().rowCount(), 2);
    EXPECT_EQ(results().cell(1, 4), QStringLiteral("   14,0 %"));
    // 12 000 × 14 % × 30 / 365 (17.03 to 15.04.2026) = 138,08, and 70 × 4,2345 = 296,415, shown as
    // 296,42. Then 12 000 + 138,08 + 296,42 = 12 434,50. The compensation is counted in the amount
    // to pay, and the interest keeps its grosze.
    EXPECT_EQ(label("interestTotal")->text(), QStringLiteral("138,08"));
    EXPECT_EQ(label("toPayTotal")->text(), QString::fromUtf8("12\u00A0434,50"));
    const QString line = QString::fromUtf8(
        "Rekompensata: 70 EUR × 4,2345 zł (kurs z 27.02.2026) = 296,42 zł");
    EXPECT_EQ(label("CompensationNote")->text(), line);
    EXPECT_TRUE(label("RoundingNote")->text().isEmpty());

    // Another kind closes the frame and takes no compensation.
    kind->setFocus(Qt::TabFocusReason);
    QTest::keyClick(kind, Qt::Key_Up);
    EXPECT_FALSE(frame->isEnabled());
}

// Contractual interest above the maximum: the note stands under the results.
TEST_F(MainWindowTest, ContractualRateAboveTheMaximumIsNamedUnderTheResults)
{
    writeTables();
    // The shipped statutory table replaces the test one, so the maximum interest for late 2025
    // comes from real rates.
    folder.copyShipped({"St_ust.txt"});
    start();
    auto* kind = find<KindComboBox>("amountKindField");
    kind->setFocus(Qt::TabFocusReason);
    QTest::keyClick(kind, Qt::Key_Down);
    QTest::keyClick(kind, Qt::Key_Down);   // umowne
    TypeInto(find<CalcEdit>("contractualRateField"), QStringLiteral("20"));
    TypeInto(dueDate(), QStringLiteral("04.12.2025"));
    TypeInto(paymentDate(), QStringLiteral("31.01.2026"));
    TypeInto(amount(), QStringLiteral("10000"));
    leaveField();
    Click(button("amountCalculateButton"));

    ASSERT_EQ(results().rowCount(), 2);
    // The contractual 20 % is shown as 19 %, the maximum for the period. The note names both the
    // cap and the period, which starts the day after the due date.
    EXPECT_EQ(results().cell(1, 4), QStringLiteral("   19,0 %"));
    auto* note = label("MaximumNote");
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), QString::fromUtf8("Stawka umowna przekracza odsetki maksymalne za opóźnienie (19 %) w okresie "
                                              "05.12.2025 – 31.01.2026; nadwyżka nie należy się (art. 481 § 2¹ KC)"));
}

// Under a decimal comma, dots grouping thousands read as grouping: "10.000"
// is ten thousand złoty, "1.000,50" a thousand and fifty groszy.
TEST_F(MainWindowTest, AmountsWithDotsGroupingThousandsReadWhole)
{
    writeTables();
    start();
    TypeInto(dueDate(), QStringLiteral("14.05.2002"));
    TypeInto(paymentDate(), QStringLiteral("03.02.2003"));
    // Each value is cleared before typing, so the readings do not mix. The last case leaves 2500,
    // which the calculation must then show in row 1.
    const std::pair<const char*, double> cases[] = {{"10.000", 10000}, {"1.000,50", 1000.5}, {"2.500", 2500}};
    for (const auto& [typed, value] : cases) {
        amount()->clearValue();
        TypeInto(amount(), QString::fromLatin1(typed));
        leaveField();
        EXPECT_DOUBLE_EQ(amount()->value(), value) << typed;
    }
    ASSERT_TRUE(calculateEnabled());
    Click(button("amountCalculateButton"));
    EXPECT_TRUE(ui.warnings.isEmpty());
    EXPECT_EQ(results().cell(1, 2), QStringLiteral("2500,00"));
}

// Text that is no amount is refused at once with the field's name; the field
// keeps the focus and the text, and "Oblicz" refuses it too.
TEST_F(MainWindowTest, TextThatIsNoAmountIsRefusedNamingTheField)
{
    writeTables();
    start();
    TypeInto(amount(), QStringLiteral("abc"));
    leaveField();
    // The refusal is posted after the focus change, so the test waits briefly before reading the
    // warnings. The focus is back in the amount and the bad text is kept.
    QTest::qWait(20);   // the refusal comes once the focus has settled
    EXPECT_EQ(ui.warnings, QStringList{QString::fromUtf8("Kwota zaległości musi być liczbą, a wpisano: abc")});
    EXPECT_EQ(QApplication::focusWidget(), amount());
    EXPECT_EQ(amount()->text(), QStringLiteral("abc"));

    // The compensation's euro rate likewise.
    ui.warnings.clear();
    // setText and setCurrentIndex set up the commercial case without going through leave handlers.
    // Only the euro rate is then typed and left.
    amount()->setText(QStringLiteral("12000"));
    find<KindComboBox>("amountKindField")->setCurrentIndex(5);   // handlowe
    find<QCheckBox>("compensationCheckBox")->setChecked(true);
    auto* euroRate = find<CalcEdit>("euroRateField");
    TypeInto(euroRate, QStringLiteral("4,23,5"));
    leaveField();
    QTest::qWait(20);
    EXPECT_EQ(ui.warnings, QStringList{QString::fromUtf8("Kurs średni EUR (NBP) musi być liczbą, a wpisano: 4,23,5")});
    EXPECT_EQ(QApplication::focusWidget(), euroRate);
    EXPECT_EQ(euroRate->text(), QStringLiteral("4,23,5"));
}

// A date field holding a text that is no date is named as such at "Oblicz",
// with the focus put in it, instead of being compared as the zero date.
TEST_F(MainWindowTest, DatesThatAreNoDatesAreNamedAtOblicz)
{
    writeTables();
    start();
    // Each case fills one invalid date: an impossible day, plain text, a two-digit year, or an
    // invalid payment date. The warning names the field and quotes its text, and the focus must
    // land in that field.
    const struct {
        const char* due;
        const char* paid;
        const char* warning;
        const char* field;
    } cases[] = {
        {"31.02.2025", "03.02.2026", "Termin płatności: „31.02.2025” nie jest poprawną datą (dd.mm.rrrr)", "dueDateField"},
        {"abc", "03.02.2026", "Termin płatności: „abc” nie jest poprawną datą (dd.mm.rrrr)", "dueDateField"},
        {"03.02.25", "03.02.2026", "Termin płatności: „03.02.25” nie jest poprawną datą (dd.mm.rrrr)", "dueDateField"},
        {"14.05.2025", "30.02.2026", "Data zapłaty: „30.02.2026” nie jest poprawną datą (dd.mm.rrrr)", "paymentDateField"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.due);
        ui.warnings.clear();
        dueDate()->setText(QString::fromLatin1(c.due));
        paymentDate()->setText(QString::fromLatin1(c.paid));
        // Through each field as a user goes, so that "Oblicz" opens.
        TypeInto(dueDate(), QString());
        TypeInto(paymentDate(), QString());
        TypeInto(amount(), QStringLiteral("1000"));
        leaveField();
        ASSERT_TRUE(calculateEnabled());
        Click(button("amountCalculateButton"));
        EXPECT_EQ(ui.warnings, QStringList{QString::fromUtf8(c.warning)});
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.field));
    }
    // After all four refusals, the grid still holds only its header and one empty row.
    EXPECT_EQ(results().rowCount(), 2) << "nothing computed";
}

// A partial payment: the totals give the payment split to the grosz, and the
// line under them names both parts and the debt still owed.
TEST_F(MainWindowTest, PartialPaymentShowsItsPartsAndTheDebtLeft)
{
    writeTables();
    start();
    enterTaxExample();
    clickRadio("paidInPartButton");
    TypeInto(find<CalcEdit>("paidPartField"), QStringLiteral("1000"));
    leaveField();
    Click(button("amountCalculateButton"));
    EXPECT_TRUE(ui.warnings.isEmpty());
    // The asserted figures fit a proportional split of the 1000 paid. 1000 × 302,90 / 2802,90 ≈
    // 108,07 goes to interest and 891,93 to the principal, leaving 2500 − 891,93 = 1608,07 owed.
    EXPECT_EQ(label("interestTotal")->text(), QStringLiteral("108,07"));
    EXPECT_EQ(label("toPayTotal")->text(), QString::fromUtf8("1\u00a0000,00"));
    auto* note = label("PartialPaymentNote");
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().contains(QString::fromUtf8("pozostaje należność główna 1\u00a0608,07 zł")));
}
