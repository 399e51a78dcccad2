// The main window's size, its place across restarts, its keyboard reach and
// the totals once an input changes, offscreen, over a temporary program folder.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/window_state.h"
#include "calc/gui/entry_dialog.h"
#include "support/calc_fixture.h"
#include "support/main_window_harness.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/grid_view.h"

namespace {

class WindowLayoutTest : public ::testing::Test, public MainWindowHarness {
protected:
    void SetUp() override
    {
        folder.write("St_pod.txt", kThreeRateTableFile);
        folder.write("St_ust.txt", kThreeRateTableFile);
        folder.copyShipped({"St_han.txt", "odsetki.frf", "ods01.frf", "ods03.frf", "rozliczenie.frf"});
    }

    void start()
    {
        openWindow();
        activateWindow();
    }

    // Closes the window as the user does, answering "Tak".
    void quit()
    {
        ui.answer = true;
        form->close();
        ASSERT_FALSE(form->isVisible());
        form.reset();
    }

    QTabWidget* pages() { return find<QTabWidget>("pages"); }

    // Every page shown in turn, so that each lays out at the window's size.
    void visitAllPages()
    {
        for (int i = 0; i < pages()->count(); ++i) {
            pages()->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
        pages()->setCurrentIndex(0);
    }

    // True when the whole of `widget` lies within the window's client area.
    bool wholeInSight(QWidget* widget)
    {
        const QRect inWindow(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
        return form->rect().contains(inWindow);
    }

    // True when the whole of `widget` lies in the part of the content the
    // window shows now, as it stands scrolled.
    bool inView(QWidget* widget)
    {
        QWidget* viewport = find<QScrollArea>("contentScrollArea")->viewport();
        const QRect inViewport(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
        return viewport->rect().contains(inViewport);
    }

    bool tabsScroll() { return pages()->tabBar()->findChild<QToolButton*>()->isVisible(); }

    // Every page in turn, as it shows at the window's size: the content does
    // not scroll, the tab bar scrolls only if it did, and the totals with
    // their notes and every button of the page stand whole in the view.
    void expectTotalsInSightOnEveryPage(const QString& when, bool tabsScrolled)
    {
        for (int i = 0; i < pages()->count(); ++i) {
            if (!pages()->isTabEnabled(i))
                continue;
            pages()->setCurrentIndex(i);
            QCoreApplication::processEvents();
            const std::string page = (when + QStringLiteral(", ") + pages()->tabText(i)).toStdString();
            EXPECT_FALSE(find<QScrollArea>("contentScrollArea")->verticalScrollBar()->isVisible()) << page;
            EXPECT_EQ(tabsScroll(), tabsScrolled) << page;
            EXPECT_TRUE(inView(find<QWidget>("totalsPanel"))) << page;
            for (QLabel* label : find<QWidget>("totalsPanel")->findChildren<QLabel*>())
                EXPECT_TRUE(!label->isVisible() || inView(label)) << page << ": " << label->text().toStdString();
            for (QAbstractButton* button : pages()->currentWidget()->findChildren<QAbstractButton*>())
                EXPECT_TRUE(!button->isVisible() || button->text().isEmpty() || inView(button))
                    << page << ": " << button->text().toStdString();
        }
    }

    // 1000 zł of tax arrears due 10.01.2004, 500 zł of it paid on 02.01.2006:
    // under the totals the rounding to full złoty, the parts of the payment and
    // that the rates may have changed since the table's newest row.
    void calculateTaxPaidInPart()
    {
        pages()->setCurrentIndex(0);
        TypeInto(find<DateEdit>("dueDateField"), QStringLiteral("10.01.2004"));
        TypeInto(find<DateEdit>("paymentDateField"), QStringLiteral("02.01.2006"));
        TypeInto(find<CalcEdit>("amountField"), QStringLiteral("1000"));
        find<QRadioButton>("paidInPartButton")->click();
        TypeInto(find<CalcEdit>("paidPartField"), QStringLiteral("500"));
        find<QWidget>("amountDescriptionField")->setFocus(Qt::TabFocusReason);
        Click(find<QAbstractButton>("amountCalculateButton"));
        QCoreApplication::processEvents();
    }

    // 883 zł of tax arrears due 01.01.2011, 436 zł paid on 15.06.2011, settled
    // on 05.03.2012: the balance stands above the page's rows.
    void settleOnePayment()
    {
        ui.todayIs = calc_fixture::Day("2012-03-05");
        find<CalcEdit>("settlementDebt")->setValue(883);
        find<DateEdit>("settlementDueDate")->setDate(calc_fixture::Day("2011-01-01"));
        click("settlementTodayButton");
        ui.onModal = [](QDialog* dialog) {
            if (auto* entry = qobject_cast<EntryDialog*>(dialog)) {
                FindNamed<DateEdit>(entry, "dateField")->setDate(calc_fixture::Day("2011-06-15"));
                FindNamed<CalcEdit>(entry, "amountField")->setValue(436);
                Click(FindNamed<QPushButton>(entry, "okButton"));
                return entry->result();
            }
            return int(QDialog::Rejected);   // the report preview
        };
        click("addPaymentButton");
        click("settlementCalculate");
        ui.onModal = nullptr;
        QCoreApplication::processEvents();
    }
};

}  // namespace

// The first start opens at a size where every tab and every button of the
// pages shows, without scrolling; 600 × 440 stays the smallest size the pages
// are laid out for.
TEST_F(WindowLayoutTest, FirstStartShowsEveryTabAndButtonWithoutScrolling)
{
    start();
    QCoreApplication::processEvents();
    EXPECT_GE(form->centralWidget()->width(), 600);
    EXPECT_GE(form->centralWidget()->height(), 440);
    EXPECT_EQ(find<QScrollArea>("contentScrollArea")->widget()->minimumSize(), QSize(600, 440));

    QTabBar* tabs = pages()->tabBar();
    const int last = tabs->count() - 1;
    // Nine tabs want more than the 800 pixels of the offscreen screen: there the
    // window is as wide as the screen lets it be, and the tab bar scrolls; on a
    // laptop's 1366 pixels every tab stands in sight (docs/screenshot-case.png).
    const int screenRoom = QGuiApplication::primaryScreen()->availableGeometry().width() - 16;
    if (form->width() < screenRoom) {
        EXPECT_LE(tabs->tabRect(last).right(), tabs->width()) << "the last tab stands in the tab bar";
    }
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
            << tabs->tabText(i).toStdString();

    visitAllPages();
    auto* scrollBox = find<QScrollArea>("contentScrollArea");
    EXPECT_FALSE(scrollBox->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scrollBox->verticalScrollBar()->isVisible());
    for (int i = 0; i < pages()->count(); ++i) {
        pages()->setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (QAbstractButton* button : pages()->currentWidget()->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->text().isEmpty())
                continue;   // the fields' drop-down arrows are sized by their fields
            EXPECT_TRUE(wholeInSight(button)) << pages()->tabText(i).toStdString() << ": "
                                              << button->text().toStdString();
            EXPECT_GE(button->width(), button->minimumSizeHint().width()) << button->text().toStdString();
        }
    }
    EXPECT_TRUE(wholeInSight(find<QToolButton>("quitButton"))) << "Koniec";
}

// Many notes above the maximum interest take a few lines that scroll: the
// rows keep their columns and the window gets no scroll bars.
TEST_F(WindowLayoutTest, LongNotesScrollInTheirAreaInsteadOfPushingTheRowsAndTotalsOut)
{
    start();
    const QSize before = form->size();
    ResultTotals totals;
    for (int i = 0; i < 12; ++i)
        totals.maximumNotes << QString::fromUtf8(
            "Stawka umowna przekracza odsetki maksymalne za opóźnienie (19 %) w okresie 05.12.2025 – "
            "31.01.2026; nadwyżka nie należy się (art. 481 § 2¹ KC)");
    form->setResultsPageEnabled(true);
    form->showTotals(totals);
    pages()->setCurrentWidget(Child<QWidget>(*form, "resultsPage"));
    QCoreApplication::processEvents();

    auto* notes = find<QScrollArea>("MaximumNotesArea");
    EXPECT_TRUE(notes->isVisible());
    EXPECT_LT(notes->height(), Child<QWidget>(*form, "resultsPage")->height() / 3);
    EXPECT_TRUE(notes->verticalScrollBar()->isVisible()) << "the notes scroll";
    EXPECT_EQ(form->size(), before);
    auto* scrollBox = find<QScrollArea>("contentScrollArea");
    EXPECT_FALSE(scrollBox->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scrollBox->verticalScrollBar()->isVisible());
    auto* results = find<GridView>("resultsView");
    EXPECT_FALSE(results->horizontalScrollBar()->isVisible()) << "all six columns in sight";
    EXPECT_TRUE(wholeInSight(find<QWidget>("toPayTotal")));
}

// On a laptop's screen, 1366 × 768 less a panel (a client area of 1366 × 705),
// at the width that just shows every tab (as the opening size does) and at
// the opening width here, the notes that a calculation puts under the totals,
// or the balance of a settlement, leave the totals in sight: the content does
// not become taller than the window and scroll, and the tab bar keeps every
// tab it showed.
TEST_F(WindowLayoutTest, TotalsAndTheirNotesStayInSightAfterACalculationOnALaptopScreen)
{
    enum Width { Laptop, EveryTabJustShows, Opening };
    for (const Width width : {Laptop, EveryTabJustShows, Opening}) {
        SCOPED_TRACE(width == Laptop ? "1366 x 705" : width == EveryTabJustShows ? "every tab just shows" : "opening");
        start();
        form->resize(width == Opening ? form->width() : 1366, 705);
        QCoreApplication::processEvents();
        if (width == EveryTabJustShows) {
            const int roomLeft = pages()->width() - pages()->tabBar()->sizeHint().width();
            form->resize(form->width() - roomLeft + 4, 705);   // the tab widget's frame beside the tabs
        }
        visitAllPages();
        const bool tabsScrolled = tabsScroll();
        if (width != Opening) {
            EXPECT_FALSE(tabsScrolled) << "every tab in sight";
        }
        expectTotalsInSightOnEveryPage(QStringLiteral("before"), tabsScrolled);

        calculateTaxPaidInPart();
        for (const char* note : {"RoundingNote", "PartialPaymentNote", "RatesNote"})
            ASSERT_FALSE(find<QLabel>(note)->text().isEmpty()) << note;
        expectTotalsInSightOnEveryPage(QStringLiteral("after Oblicz"), tabsScrolled);

        pages()->setCurrentWidget(Child<QWidget>(*form, "settlementPage"));
        settleOnePayment();
        ASSERT_FALSE(find<QLabel>("settlementBalance")->text().isEmpty());
        expectTotalsInSightOnEveryPage(QString::fromUtf8("after the settlement"), tabsScrolled);
        form.reset();
    }
}

// Size, place and the maximised state come back at the next start, from a
// file of their own in the program folder; odsetki.ini is not touched.
TEST_F(WindowLayoutTest, SizePlaceAndMaximisedStateKeptAcrossRestarts)
{
    start();
    form->setGeometry(QRect(QPoint(40, 50), QSize(700, 520)));
    QCoreApplication::processEvents();
    quit();

    const QJsonObject saved = QJsonDocument::fromJson(ReadBytes(folder.file("okno.json"))).object();
    EXPECT_EQ(saved["format"].toString(), "tamblor-window-state");
    EXPECT_EQ(saved["version"].toInt(), 1);
    EXPECT_FALSE(QFile::exists(folder.file("odsetki.ini")));

    start();
    EXPECT_EQ(form->geometry(), QRect(QPoint(40, 50), QSize(700, 520)));
    EXPECT_FALSE(form->isMaximized());
    form->showMaximized();
    QCoreApplication::processEvents();
    quit();

    openWindow();
    EXPECT_TRUE(form->isMaximized());
    form->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(700, 520)) << "restored to the size it had before it was maximised";
}

// A damaged or foreign state file, or a place off the screen, gives the
// window of a first start (or brings it onto the screen).
TEST_F(WindowLayoutTest, StateThatDoesNotFitIsNotTakenAsItIs)
{
    start();
    const QSize firstSize = form->size();
    form.reset();

    for (const QByteArray& damaged : {QByteArray("{\"format\": \"tamblor-window-state\", \"version\": 7}"),
                                      QByteArray("not json"), QByteArray()}) {
        folder.write("okno.json", damaged);
        openWindow();
        EXPECT_EQ(form->size(), firstSize) << damaged.toStdString();
        form.reset();
    }

    WindowState far;
    far.placement = WindowPlacement{QRect(QPoint(90000, 90000), QSize(100000, 100000)), false};
    ASSERT_TRUE(WriteWindowState(folder.file("okno.json"), far));
    openWindow();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(form->geometry()));
    EXPECT_LE(form->width(), screen.width());
    EXPECT_LE(form->height(), screen.height());
}

// The folders last used for each kind of file are kept in the same file.
TEST(WindowState, FoldersAndPlacementRoundTrip)
{
    QTemporaryDir dir;
    WindowState state;
    state.placement = WindowPlacement{QRect(10, 20, 800, 600), true};
    state.folders.insert(QStringLiteral("dane (*.dat)|*.dat|Wszystkie pliki (*.*)|*.*"),
                         QStringLiteral("/home/anna/raty ąę"));
    const QString path = WindowStatePath(dir.path());
    ASSERT_TRUE(WriteWindowState(path, state));
    const WindowState read = ReadWindowState(path);
    ASSERT_TRUE(read.placement.has_value());
    EXPECT_EQ(read.placement->normal, QRect(10, 20, 800, 600));
    EXPECT_TRUE(read.placement->maximized);
    EXPECT_EQ(read.folders, state.folders);
    EXPECT_FALSE(ReadWindowState(dir.filePath("brak.json")).placement.has_value());
}

// The menus are reached by Alt and a letter, each item by its own letter.
TEST_F(WindowLayoutTest, MenusAndTheirItemsHaveTheirOwnAltLetters)
{
    start();
    QList<QAction*> top = form->menuBar()->actions();
    QStringList topLetters;
    for (QAction* action : top) {
        const int at = action->text().indexOf('&');
        ASSERT_GE(at, 0) << action->text().toStdString();
        topLetters << action->text().mid(at + 1, 1).toLower();
        QMenu* menu = action->menu();
        if (!menu)
            continue;
        QStringList letters;
        for (QAction* item : menu->actions()) {
            if (!item->isEnabled())
                continue;   // the divider
            const int mark = item->text().indexOf('&');
            ASSERT_GE(mark, 0) << item->text().toStdString();
            letters << item->text().mid(mark + 1, 1).toLower();
        }
        EXPECT_EQ(letters.size(), QSet<QString>(letters.begin(), letters.end()).size()) << letters.join(',').toStdString();
    }
    EXPECT_EQ(topLetters, (QStringList{"p", "k", "o"}));
    EXPECT_EQ(find<QAction>("amountMenuItem")->text(), QString::fromUtf8("Odsetki od pojedynczej &kwoty"));
}

// Tab reaches the side bar and "Dzisiejsza data"; a click on a side bar
// button does not take the focus.
TEST_F(WindowLayoutTest, SideBarAndTodayButtonAreReachedByTab)
{
    start();
    auto* paymentDate = find<DateEdit>("paymentDateField");
    auto* today = find<QToolButton>("todayButton");
    paymentDate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(paymentDate, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), today);
    QTest::keyClick(today, Qt::Key_Space);
    EXPECT_EQ(paymentDate->date(), ui.todayIs);

    QList<QWidget*> reached;
    QWidget* at = QApplication::focusWidget();
    for (int i = 0; i < 60 && at; ++i) {
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        reached << at;
    }
    for (const char* name : {"amountPageButton", "installmentPageButton", "advancePageButton", "quitButton"})
        EXPECT_TRUE(reached.contains(find<QToolButton>(name))) << name;

    find<CalcEdit>("amountField")->setFocus(Qt::TabFocusReason);
    Click(today);
    EXPECT_EQ(QApplication::focusWidget(), paymentDate) << "the date it filled takes the focus, as before";
    Click(find<QToolButton>("installmentPageButton"));
    EXPECT_NE(QApplication::focusWidget(), find<QToolButton>("installmentPageButton"));
}

// The results page cannot be chosen while it is disabled.
TEST_F(WindowLayoutTest, DisabledResultsTabCannotBeChosen)
{
    start();
    const int results = pages()->indexOf(Child<QWidget>(*form, "resultsPage"));
    EXPECT_FALSE(pages()->isTabEnabled(results));
    pages()->tabBar()->setFocus(Qt::TabFocusReason);
    pages()->setCurrentIndex(results - 1);
    QTest::keyClick(pages()->tabBar(), Qt::Key_Right);
    EXPECT_NE(pages()->currentIndex(), results);
    QTest::mouseClick(pages()->tabBar(), Qt::LeftButton, {}, pages()->tabBar()->tabRect(results).center());
    EXPECT_NE(pages()->currentIndex(), results);

    form->setResultsPageEnabled(true);
    EXPECT_TRUE(pages()->isTabEnabled(results));
}

// Once an input changes after a calculation, the totals are greyed and say
// they are those of the previous input, until the next calculation.
TEST_F(WindowLayoutTest, TotalsOfThePreviousInputAreMarkedOnceAnInputChanges)
{
    start();
    auto* note = find<QLabel>("StaleTotalsNote");
    auto* interest = find<QLabel>("interestTotal");
    TypeInto(find<CalcEdit>("amountField"), QStringLiteral("100"));
    EXPECT_FALSE(note->isVisible()) << "nothing computed yet";

    ResultTotals totals;
    totals.interest = QStringLiteral("302,90");
    form->showTotals(totals);
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(interest->isEnabled());

    TypeInto(find<CalcEdit>("amountField"), QStringLiteral("0"));
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(interest->isEnabled());
    EXPECT_EQ(interest->text(), QStringLiteral("302,90"));

    form->showTotals(totals);
    EXPECT_FALSE(note->isVisible());
    Click(find<QToolButton>("todayButton"));   // today into the payment date
    EXPECT_TRUE(note->isVisible());
}
