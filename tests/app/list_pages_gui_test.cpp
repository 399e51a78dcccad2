// The installment and advance pages of the main window driven through their
// real buttons, entry dialogs and grids, offscreen, with the dialogs of the
// program replaced by a recording fake and the program folder in a temporary
// directory.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "calc/gui/kind_combo_box.h"
#include "app/gui/main_window.h"
#include "base/number_format.h"
#include "calc/entry_list.h"
#include "calc/gui/entry_dialog.h"
#include "calc/gui/entry_dialog.h"
#include "rates/rate_file.h"
#include "rates/rate_table.h"
#include "support/calc_fixture.h"
#include "support/main_window_harness.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/grid_view.h"
#include "support/qt_printers.h"
#include "support/regional_texts.h"

using calc_fixture::Day;
using calc_fixture::Table;
using calc_fixture::ThreeRates;

namespace {

// The sum of a list's amounts read afresh from its cells, in row order.
QString FullReadingSum(const EntryList& list)
{
    std::vector<std::vector<QString>> rows;
    for (int entry = 0; entry < list.count(); ++entry)
        rows.push_back({list.cell(entry, 0), list.cell(entry, 1)});
    return FormatMoney(ListEntries::fromRows(rows, list.regional()).sum(), list.regional());
}

// One page's list controls, found by name.
struct ListControls {
    const char* grid;
    const char* sum;
    const char* add;
    const char* remove;
    const char* clear;
    const char* load;
    const char* save;
    const char* calculate;
};
const ListControls kInstallments{"installmentsView", "installmentSum", "addInstallmentButton", "removeInstallmentButton", "clearInstallmentsButton", "loadInstallmentsButton", "saveInstallmentsButton", "installmentCalculateButton"};
const ListControls kAdvances{"advancesView", "advanceSum", "addAdvanceButton", "removeAdvanceButton", "clearAdvancesButton", "loadAdvancesButton", "saveAdvancesButton", "advanceCalculateButton"};

class ListPagesTest : public ::testing::Test, public MainWindowHarness {
protected:
    // Tax table 2003-01-01 13, 2002-07-25 16, 2002-01-01 20; the statutory one
    // begins later, so a check against the wrong table shows.
    void SetUp() override
    {
        SaveRateTable(ThreeRates(), folder.file("St_pod.txt"));
        SaveRateTable(Table({{"2002-06-01", "10"}}), folder.file("St_ust.txt"));
        SaveRateTable(Table({{"2013-04-28", "11"}}), folder.file("St_han.txt"));
        // The report templates lie beside the program too.
        folder.copyShipped({"ods01.frf", "ods03.frf"});
        openWindow();
    }

    QAbstractButton* button(const char* name) { return find<QAbstractButton>(name); }
    bool enabled(const char* name) { return button(name)->isEnabled(); }
    QString sum(const ListControls& page) { return find<QLabel>(page.sum)->text(); }
    GridView* grid(const char* name) { return find<GridView>(name); }
    const TextGrid& results() { return form->results().rows(); }

    // Clicks the page's add button and, in the dialog it opens, fills both fields and accepts.
    void addEntry(const ListControls& page, const char* date, double amount)
    {
        ui.onModal = [&](QDialog* dialog) {
            auto* entry = qobject_cast<EntryDialog*>(dialog);
            EXPECT_NE(entry, nullptr);
            if (!entry)
                return int(QDialog::Rejected);
            entry->show();
            FindNamed<DateEdit>(entry, "dateField")->setDate(Day(date));
            FindNamed<CalcEdit>(entry, "amountField")->setValue(amount);
            Click(FindNamed<QPushButton>(entry, "okButton"));
            return entry->result();
        };
        click(page.add);
        ui.onModal = nullptr;
    }

    QStringList entries(const EntryList& list)
    {
        QStringList texts;
        for (int entry = 0; entry < list.count(); ++entry)
            texts << list.cell(entry, 0) + QLatin1Char(' ') + list.cell(entry, 1);
        return texts;
    }

    // A filled results grid and an enabled results page, as after a calculation.
    void fakeCalculation()
    {
        TextGrid rows = MakeResultsGrid();
        AppendResultRow(rows, {"01.07.2002", "24.07.2002", "1000,00", "24", "   20,0 %", "13,15"});
        form->writeResults(rows);
        form->setResultsPageEnabled(true);
    }
};
}  // namespace

TEST_F(ListPagesTest, StartState)
{
    for (const ListControls* page : {&kInstallments, &kAdvances}) {
        EXPECT_EQ(sum(*page), QStringLiteral("0,00"));
        EXPECT_EQ(grid(page->grid)->model()->rowCount(), 0);
    }
    EXPECT_EQ(form->installments().header(0), QString::fromUtf8("Termin płatnosci"));
    EXPECT_EQ(form->advances().header(0), QString::fromUtf8("Data wpłaty"));
    // The list keeps the file's header; the grid shows it spelt right.
    EXPECT_EQ(grid("installmentsView")->model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Termin płatności"));
    EXPECT_EQ(grid("advancesView")->model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Data wpłaty"));
    EXPECT_EQ(grid("installmentsView")->columnWidth(0), 131);
    EXPECT_EQ(grid("advancesView")->columnWidth(0), 109);
    EXPECT_FALSE(enabled("installmentCalculateButton"));
    EXPECT_TRUE(enabled("advanceCalculateButton"));
}

// Adding enables "Oblicz" and clears the results without touching the results
// page; only the page's own "Oblicz" follows its list.
TEST_F(ListPagesTest, AddingEntriesSortsSumsAndClearsResults)
{
    fakeCalculation();
    addEntry(kInstallments, "2002-09-15", 500);
    addEntry(kInstallments, "2003-01-20", 200);
    addEntry(kInstallments, "2002-09-15", 1000);
    addEntry(kInstallments, "2002-12-20", -300);

    EXPECT_EQ(entries(form->installments()), (QStringList{"2003-01-20 200,00", "2002-12-20 -300,00", "2002-09-15 1000,00",
                                                "2002-09-15 500,00"}));
    EXPECT_EQ(grid("installmentsView")->model()->rowCount(), 4);
    // The grid shows the dates in the regional format.
    const QAbstractItemModel* shown = grid("installmentsView")->model();
    EXPECT_EQ(shown->data(shown->index(0, 0)).toString(), QStringLiteral("20.01.2003"));
    EXPECT_EQ(sum(kInstallments), "1" + kNbsp + "400,00");
    EXPECT_TRUE(enabled("installmentCalculateButton"));
    EXPECT_EQ(results().rowCount(), 1);
    EXPECT_TRUE(form->resultsPageEnabled());

    // The advance page's "Oblicz" starts enabled and is not moved by the installments;
    // an advance, in turn, does not touch the installment page's.
    EXPECT_TRUE(enabled("advanceCalculateButton"));
    Child<QToolButton>(*form, "installmentCalculateButton")->setEnabled(false);
    addEntry(kAdvances, "2002-08-10", 500);
    EXPECT_FALSE(enabled("installmentCalculateButton"));
    EXPECT_EQ(sum(kAdvances), "500,00");
    EXPECT_EQ(sum(kInstallments), "1" + kNbsp + "400,00");
}

TEST_F(ListPagesTest, EntryDialogChecksTheTableOfThePageKind)
{
    // Tax table from 2002-01-01: accepted. Statutory from 2002-06-01: refused.
    addEntry(kInstallments, "2002-01-01", 10);
    EXPECT_EQ(form->installments().count(), 1);

    Child<KindComboBox>(*form, "installmentKindField")->setItemIndex(1);
    addEntry(kInstallments, "2002-05-31", 20);
    EXPECT_EQ(ui.warnings, QStringList{EntryDialog::kDateTooEarly});
    EXPECT_EQ(form->installments().count(), 1);
    // The dialog closed with its fields kept for the next opening.
    EXPECT_FALSE(Child<EntryDialog>(*form, "installmentDialog")->isVisible());
    EXPECT_EQ(FindNamed<DateEdit>(Child<EntryDialog>(*form, "installmentDialog"), "dateField")->date(), Day("2002-05-31"));
    EXPECT_DOUBLE_EQ(FindNamed<CalcEdit>(Child<EntryDialog>(*form, "installmentDialog"), "amountField")->value(), 20);

    Child<KindComboBox>(*form, "installmentKindField")->setItemIndex(-1);   // typed text: no item chosen, statutory table
    addEntry(kInstallments, "2002-05-31", 20);
    EXPECT_EQ(ui.warnings.size(), 2);
}

TEST_F(ListPagesTest, RemovingAndClearing)
{
    addEntry(kInstallments, "2002-09-15", 500);
    addEntry(kInstallments, "2003-01-20", 200);
    fakeCalculation();

    grid("installmentsView")->setCurrentGridRow(1);
    click("removeInstallmentButton");
    EXPECT_EQ(entries(form->installments()), QStringList{"2002-09-15 500,00"});
    EXPECT_EQ(sum(kInstallments), "500,00");
    EXPECT_EQ(results().rowCount(), 1);
    EXPECT_FALSE(form->resultsPageEnabled());
    EXPECT_TRUE(enabled("installmentCalculateButton"));

    // Clearing asks first; "Nie" keeps the list.
    fakeCalculation();
    click("clearInstallmentsButton");
    EXPECT_EQ(ui.questions, QStringList{QString::fromUtf8("Usunąć z listy wszystkie pozycje (1)?")});
    EXPECT_EQ(form->installments().count(), 1);

    // Clearing leaves "Oblicz", the results and the results page as they are.
    ui.answer = true;
    click("clearInstallmentsButton");
    EXPECT_EQ(form->installments().count(), 0);
    EXPECT_EQ(sum(kInstallments), "0,00");
    EXPECT_TRUE(enabled("installmentCalculateButton"));
    EXPECT_EQ(results().rowCount(), 2);
    EXPECT_TRUE(form->resultsPageEnabled());
    // An empty list is not asked about again, and "Oblicz" refuses it.
    click("clearInstallmentsButton");
    EXPECT_EQ(ui.questions.size(), 2);
    Child<DateEdit>(*form, "installmentPaymentDateField")->setDate(Day("2003-02-10"));
    click("installmentCalculateButton");
    EXPECT_EQ(ui.warnings, QStringList{QStringLiteral("Lista rat jest pusta")});
    EXPECT_EQ(results().rowCount(), 2);

    // Removing from the empty list removes nothing and leaves the results, but
    // "Oblicz" now follows the empty list.
    click("removeInstallmentButton");
    EXPECT_FALSE(enabled("installmentCalculateButton"));
    EXPECT_EQ(results().rowCount(), 2);
    EXPECT_TRUE(form->resultsPageEnabled());
}

TEST_F(ListPagesTest, SaveThenLoadRoundTripUnderDecimalComma)
{
    const QString path = folder.filePath(QStringLiteral("raty.dat"));
    ui.fileToSave = path;
    click("saveInstallmentsButton");   // empty list: nothing at all
    EXPECT_FALSE(QFile::exists(path));

    addEntry(kInstallments, "2003-04-15", 1200);
    addEntry(kInstallments, "2003-05-15", 7.5);
    click("saveInstallmentsButton");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Termin p\xb3" "atnosci,Kwota\r\n2003-05-15,\"7,50\"\r\n"
                                         "2003-04-15,\"1200,00\"\r\n"));

    // Read back into the other page's list: same entries, same sum, "Oblicz" set.
    Child<QToolButton>(*form, "advanceCalculateButton")->setEnabled(false);
    ui.fileToOpen = path;
    click("loadAdvancesButton");
    EXPECT_EQ(entries(form->advances()), entries(form->installments()));
    EXPECT_EQ(form->advances().header(0), QString::fromUtf8("Termin płatnosci"));
    EXPECT_EQ(sum(kAdvances), sum(kInstallments));
    EXPECT_TRUE(enabled("advanceCalculateButton"));
    EXPECT_TRUE(ui.errors.isEmpty());
}

TEST_F(ListPagesTest, LoadSortsTheFileAndLeavesResults)
{
    fakeCalculation();
    folder.write("lista.dat", "Data,Kwota\r\n2002-08-10,500\r\n2003-01-15,300\r\n2002-12-05,\"700,00\"\r\n");
    ui.fileToOpen = folder.filePath(QStringLiteral("lista.dat"));
    click("loadAdvancesButton");
    EXPECT_EQ(entries(form->advances()), (QStringList{"2003-01-15 300", "2002-12-05 700,00", "2002-08-10 500"}));
    EXPECT_EQ(sum(kAdvances), "1" + kNbsp + "500,00");
    EXPECT_EQ(results().rowCount(), 2);
    EXPECT_TRUE(form->resultsPageEnabled());
}

TEST_F(ListPagesTest, FileErrorsReachTheErrorBox)
{
    addEntry(kInstallments, "2003-04-15", 1200);
    const QString unwritable = folder.filePath(QStringLiteral("no/such/folder/raty.dat"));
    ui.fileToSave = unwritable;
    click("saveInstallmentsButton");
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors[0].startsWith(QStringLiteral("Nie można zapisać pliku "))) << ui.errors[0].toStdString();

    ui.fileToOpen = folder.filePath(QStringLiteral("missing.dat"));
    click("loadInstallmentsButton");
    ASSERT_EQ(ui.errors.size(), 2);
    EXPECT_TRUE(ui.errors[1].startsWith(QStringLiteral("Nie można otworzyć pliku "))) << ui.errors[1].toStdString();
    EXPECT_EQ(entries(form->installments()), QStringList{"2003-04-15 1200,00"});
}

// An amount that does not read stops the load after the file is in the grid:
// unsorted, sum and "Oblicz" as they were. The next added entry still goes to
// its sorted place.
TEST_F(ListPagesTest, LoadWithUnreadableAmountStopsUnsorted)
{
    folder.write("zla.dat", "Data,Kwota\r\n2002-08-10,5\r\n2003-01-15,1-2\r\n");
    ui.fileToOpen = folder.filePath(QStringLiteral("zla.dat"));
    click("loadInstallmentsButton");
    EXPECT_EQ(ui.errors, QStringList{QStringLiteral("Komórka nie zawiera liczby")});
    EXPECT_EQ(entries(form->installments()), (QStringList{"2002-08-10 5", "2003-01-15 1-2"}));
    EXPECT_EQ(sum(kInstallments), "0,00");
    EXPECT_FALSE(enabled("installmentCalculateButton"));

    addEntry(kInstallments, "2002-10-01", 1);
    EXPECT_EQ(entries(form->installments()), (QStringList{"2003-01-15 1-2", "2002-10-01 1,00", "2002-08-10 5"}));
    EXPECT_EQ(ui.errors.size(), 2);   // the sum still cannot be formed
}

namespace {
QStringList resultRows(const TextGrid& results)
{
    QStringList rows;
    for (int row = 1; row < results.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < results.columnCount(); ++column)
            cells << results.cell(row, column).trimmed();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}
}  // namespace

TEST_F(ListPagesTest, InstallmentExampleComputedThroughThePage)
{
    addEntry(kInstallments, "2002-06-30", 1000);
    addEntry(kInstallments, "2002-09-15", 500);
    addEntry(kInstallments, "2002-12-20", -300);
    addEntry(kInstallments, "2003-01-20", 200);
    Child<DateEdit>(*form, "installmentPaymentDateField")->setDate(Day("2003-02-10"));
    click("installmentCalculateButton");

    EXPECT_TRUE(ui.warnings.isEmpty());
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join("; ").toStdString();
    EXPECT_EQ(resultRows(results()), (QStringList{
                                         "01.07.2002|24.07.2002|1000,00|24|20,0 %|13,15",
                                         "25.07.2002|15.09.2002|1000,00|53|16,0 %|23,23",
                                         "16.09.2002|20.12.2002|1500,00|96|16,0 %|63,12",
                                         "21.12.2002|31.12.2002|1200,00|11|16,0 %|5,79",
                                         "01.01.2003|20.01.2003|1200,00|20|13,0 %|8,55",
                                         "21.01.2003|10.02.2003|1400,00|21|13,0 %|10,47",
                                     }));
    EXPECT_EQ(Child<QLabel>(*form, "interestTotal")->text(), "124,30");
    EXPECT_EQ(Child<QLabel>(*form, "daysTotal")->text(), "225");
    EXPECT_EQ(Child<QLabel>(*form, "toPayTotal")->text(), "1" + kNbsp + "524,30");
    EXPECT_TRUE(form->resultsPageEnabled());
}

TEST_F(ListPagesTest, AdvanceExampleComputedThroughThePage)
{
    addEntry(kAdvances, "2002-08-10", 500);
    addEntry(kAdvances, "2002-12-05", 700);
    addEntry(kAdvances, "2003-01-15", 300);
    Child<DateEdit>(*form, "advanceDueDateField")->setDate(Day("2002-06-30"));
    Child<CalcEdit>(*form, "advanceDebtField")->setValue(1500);
    click("advanceCalculateButton");

    EXPECT_TRUE(ui.warnings.isEmpty());
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join("; ").toStdString();
    EXPECT_EQ(resultRows(results()), (QStringList{
                                         "01.07.2002|24.07.2002|1500,00|24|20,0 %|19,73",
                                         "25.07.2002|10.08.2002|1500,00|17|16,0 %|11,18",
                                         "11.08.2002|05.12.2002|1000,00|117|16,0 %|51,29",
                                         "06.12.2002|31.12.2002|300,00|26|16,0 %|3,42",
                                         "01.01.2003|15.01.2003|300,00|15|13,0 %|1,60",
                                     }));
    EXPECT_EQ(Child<QLabel>(*form, "interestTotal")->text(), "87,20");
    EXPECT_EQ(Child<QLabel>(*form, "daysTotal")->text(), "199");
    EXPECT_EQ(Child<QLabel>(*form, "toPayTotal")->text(), "87,20") << "the advances paid the debt: only the interest is left";
    EXPECT_TRUE(form->resultsPageEnabled());
}

// Refusals change nothing; the advance page checks the debt before it looks at
// what started it.
TEST_F(ListPagesTest, RefusalsLeaveEverythingAsItWas)
{
    fakeCalculation();
    form->setResultsPageEnabled(false);
    addEntry(kInstallments, "2002-06-30", 1000);
    fakeCalculation();
    form->setResultsPageEnabled(false);
    Child<DateEdit>(*form, "installmentPaymentDateField")->setDate(Day("2001-12-31"));
    click("installmentCalculateButton");
    EXPECT_EQ(ui.warnings, QStringList{QString::fromUtf8("Data zapłaty nie może być mniejszy niż termin płatności")});

    Child<CalcEdit>(*form, "advanceDebtField")->setValue(500);
    click("advanceCalculateButton");
    EXPECT_EQ(ui.warnings.last(), QStringLiteral("Lista zaliczek jest pusta"));

    addEntry(kAdvances, "2002-08-10", 500);
    Child<CalcEdit>(*form, "advanceDebtField")->setValue(0);
    Child<ListPage>(*form, "advancePage")->calculate(nullptr);
    EXPECT_EQ(ui.warnings.last(), QString::fromUtf8("Kwota zaległości musi być większa od zera"));
    EXPECT_TRUE(ui.notices.isEmpty());

    Child<CalcEdit>(*form, "advanceDebtField")->setValue(500);
    Child<ListPage>(*form, "advancePage")->calculate(nullptr);
    EXPECT_EQ(ui.notices, QStringList{QString::fromUtf8("Nieprawidłowa operacja; zgłoś do autora!")});

    fakeCalculation();
    form->setResultsPageEnabled(false);
    Child<KindComboBox>(*form, "advanceKindField")->setItemIndex(-1);
    click("advanceCalculateButton");
    EXPECT_EQ(ui.warnings.last(), QStringLiteral("Wybierz rodzaj odsetek"));
    EXPECT_EQ(results().rowCount(), 2);
    EXPECT_FALSE(form->resultsPageEnabled());
}

// A date that does not read is met after the checks: the results are cleared,
// nothing is written, the totals and the results page stay.
TEST_F(ListPagesTest, UnreadableEntryDateLeavesResultsCleared)
{
    folder.write("daty.dat", "Data,Kwota\r\n2003-01-15,300\r\n2002-13-45,200\r\n2002-08-10,500\r\n");
    ui.fileToOpen = folder.filePath(QStringLiteral("daty.dat"));
    click("loadInstallmentsButton");
    ASSERT_TRUE(ui.errors.isEmpty());
    fakeCalculation();
    form->setResultsPageEnabled(false);
    const QString interestBefore = Child<QLabel>(*form, "interestTotal")->text();
    Child<DateEdit>(*form, "installmentPaymentDateField")->setDate(Day("2003-02-10"));
    click("installmentCalculateButton");
    EXPECT_EQ(ui.errors.size(), 1);
    EXPECT_EQ(results().rowCount(), 1);
    EXPECT_EQ(Child<QLabel>(*form, "interestTotal")->text(), interestBefore);
    EXPECT_FALSE(form->resultsPageEnabled());
}

// The sum under the list is kept up to date entry by entry, yet always shows
// what reading every amount again in row order shows. Sums too large for
// fifteen digits to hold their grosze round differently when added in another
// order: after adding -0,93 to the loaded list below, the list read newest
// first gives ...122,70 where a running total of the changes gives ...122,80.
TEST_F(ListPagesTest, SumIsAlwaysTheFullReadingOfTheList)
{
    folder.write("lista.dat", "Termin,Kwota\r\n2003-01-05,\"-87452179809672,08\"\r\n"
                                           "2003-01-06,\"-27715449,73\"\r\n");
    ui.fileToOpen = folder.filePath(QStringLiteral("lista.dat"));
    click(kInstallments.load);
    auto expectFullReading = [&](const char* after) {
        EXPECT_EQ(sum(kInstallments), FullReadingSum(form->installments())) << after;
    };
    expectFullReading("loading");

    addEntry(kInstallments, "2003-01-08", -0.93);
    expectFullReading("adding -0,93");
    EXPECT_EQ(sum(kInstallments), QStringList({"-87", "452", "207", "525", "122,70"}).join(kNbsp));
    grid(kInstallments.grid)->setCurrentGridRow(2);
    click(kInstallments.remove);
    expectFullReading("removing a middle entry");
    addEntry(kInstallments, "2003-01-07", 1000.1);
    addEntry(kInstallments, "2003-01-01", 0.2);
    expectFullReading("two more adds");
    grid(kInstallments.grid)->setCurrentGridRow(1);
    click(kInstallments.remove);
    expectFullReading("removing the newest");
    ui.answer = true;   // "Wyczyścić?" "Tak"
    click(kInstallments.clear);
    addEntry(kInstallments, "2003-01-01", 0.3);
    expectFullReading("clearing and adding");
    EXPECT_EQ(sum(kInstallments), "0,30");
    EXPECT_TRUE(ui.errors.isEmpty());
}

// Tab order of both list pages: the kind, the date (and the debt), the list,
// its five buttons, then the description and "Oblicz"; Tab never stays in the list.
TEST_F(ListPagesTest, TabOrderTheListsButtonsComeRightAfterTheList)
{
    ASSERT_NO_FATAL_FAILURE(activateWindow());
    addEntry(kInstallments, "2003-04-15", 1200);   // opens the page's "Oblicz"
    struct Case { QWidget* page; const char* first; QStringList order; } cases[] = {
        {Child<QWidget>(*form, "installmentPage"), "installmentKindField",
         {"installmentKindField", "installmentPaymentDateField", "installmentsView", "addInstallmentButton", "removeInstallmentButton", "clearInstallmentsButton", "loadInstallmentsButton", "saveInstallmentsButton", "installmentDescriptionField",
          "installmentCalculateButton"}},
        {Child<QWidget>(*form, "advancePage"), "advanceKindField",
         {"advanceKindField", "advanceDueDateField", "advanceDebtField", "advancesView", "addAdvanceButton", "removeAdvanceButton", "clearAdvancesButton", "loadAdvancesButton", "saveAdvancesButton",
          "advanceDescriptionField", "advanceCalculateButton"}},
    };
    for (const Case& c : cases) {
        Child<QTabWidget>(*form, "pages")->setCurrentWidget(c.page);
        find<QWidget>(c.first)->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < c.order.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            visited << focused->objectName();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        EXPECT_EQ(visited, c.order);
    }
}

// Loading and saving a long list report their progress under the busy cursor,
// and "Anuluj" stops them with the list, resp. the file, as it was.
TEST_F(ListPagesTest, LongLoadAndSaveCanBeStoppedLeavingListAndFileAsTheyWere)
{
    QByteArray lines = "Data,Kwota\r\n";
    for (int i = 0; i < 20000; ++i)
        lines += QByteArray("2002-08-10,") + QByteArray::number(i % 500) + "\r\n";
    folder.write("dluga.dat", lines);
    ui.fileToOpen = folder.filePath(QStringLiteral("dluga.dat"));

    addEntry(kInstallments, "2003-04-15", 1200);
    ui.stopTaskAt = 100000;   // characters of the file read: part way through
    click("loadInstallmentsButton");
    EXPECT_EQ(entries(form->installments()), QStringList{"2003-04-15 1200,00"});
    EXPECT_EQ(sum(kInstallments), "1" + kNbsp + "200,00");
    EXPECT_EQ(ui.tasks, QStringList{QString::fromUtf8("Wczytywanie listy…")});
    EXPECT_GE(ui.progressReports, 2);
    EXPECT_EQ(ui.waitDepth, 0);
    EXPECT_FALSE(ui.taskOpen);
    EXPECT_TRUE(ui.errors.isEmpty());

    ui.stopTaskAt = -1;
    click("loadInstallmentsButton");
    ASSERT_EQ(form->installments().count(), 20000);

    folder.write("stara.dat", "Data,Kwota\r\n");
    ui.fileToSave = folder.filePath(QStringLiteral("stara.dat"));
    ui.progressReports = 0;
    ui.stopTaskAt = 5000;   // rows written
    click("saveInstallmentsButton");
    QFile kept(ui.fileToSave);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("Data,Kwota\r\n"));
    EXPECT_EQ(ui.tasks.last(), QString::fromUtf8("Zapisywanie listy…"));
    EXPECT_GE(ui.progressReports, 2);
    EXPECT_EQ(ui.waitDepth, 0);
}
