// The page "Rozliczenie wpłat" in the main window, driven offscreen through its
// side bar button, fields, list buttons, entry dialog and keys, with the
// dialogs of the program replaced by a recording fake.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "calc/gui/entry_dialog.h"
#include "calc/gui/kind_combo_box.h"
#include "calc/gui/settlement_page.h"
#include "rates/rate_file.h"
#include "report/gui/report_preview_dialog.h"
#include "support/calc_fixture.h"
#include "support/main_window_harness.h"
#include "support/qt_printers.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/grid_view.h"

using calc_fixture::Day;
using calc_fixture::Table;

namespace {

class SettlementPageTest : public ::testing::Test, public MainWindowHarness {
protected:
    // Every table at 10 % a year, so that the NSA case comes out by hand.
    void SetUp() override
    {
        for (const char* file : {"St_pod.txt", "St_ust.txt"})
            SaveRateTable(Table({{"2005-01-01", "10"}}), folder.file(file));
        SaveRateTable(Table({{"2013-04-28", "10"}}), folder.file("St_han.txt"));
        folder.copyShipped({"rozliczenie.frf"});
        openWindow();
        // The page with its results is taller than the window's opening size;
        // clicks land where the buttons show, so the window is made larger.
        form->resize(1000, 800);
        ui.todayIs = Day("2012-03-05");
    }

    SettlementPage* page() { return Child<SettlementPage>(*form, "settlementPage"); }

    // The NSA case: 883 zł of tax arrears due 2011-01-01, settled on today's date.
    void fillDebt()
    {
        find<CalcEdit>("settlementDebt")->setValue(883);
        find<DateEdit>("settlementDueDate")->setDate(Day("2011-01-01"));
        click("settlementTodayButton");
    }

    // "Dodaj wpłatę do listy", the date and amount typed into the entry dialog, "Ok".
    void addPayment(const char* date, double amount)
    {
        ui.onModal = [&](QDialog* dialog) {
            auto* entry = qobject_cast<EntryDialog*>(dialog);
            EXPECT_NE(entry, nullptr);
            if (!entry)
                return int(QDialog::Rejected);
            // The advance list's dialog, speaking of payments.
            EXPECT_EQ(entry->windowTitle(), QString::fromUtf8("Wpłata"));
            EXPECT_EQ(FindNamed<QGroupBox>(entry, "amountFrame")->title(), QString::fromUtf8("Kwota wpłaty"));
            FindNamed<DateEdit>(entry, "dateField")->setDate(Day(date));
            FindNamed<CalcEdit>(entry, "amountField")->setValue(amount);
            Click(FindNamed<QPushButton>(entry, "okButton"));
            return entry->result();
        };
        click("addPaymentButton");
        ui.onModal = nullptr;
    }

    // Enter on the focused "Oblicz"; the report preview that follows is looked at and closed.
    void calculateByKeyboard()
    {
        activateWindow();
        auto* calculate = find<QToolButton>("settlementCalculate");
        calculate->setFocus();
        ui.onModal = [this](QDialog* dialog) {
            previewShown |= qobject_cast<ReportPreviewDialog*>(dialog) != nullptr;
            return int(QDialog::Rejected);
        };
        QTest::keyClick(calculate, Qt::Key_Return);
        ui.onModal = nullptr;
    }

    bool previewShown = false;
};

}  // namespace

TEST_F(SettlementPageTest, SideBarButtonOpensThePage)
{
    click("settlementButton");
    auto* pages = Child<QTabWidget>(*form, "pages");
    QWidget* tab = Child<QWidget>(*form, "settlementPage");
    EXPECT_EQ(pages->currentWidget(), tab);
    EXPECT_EQ(pages->tabText(pages->indexOf(tab)), QString::fromUtf8("Rozliczenie wpłat"));
    trigger("amountMenuItem");
    trigger("settlementMenuItem");
    EXPECT_EQ(pages->currentWidget(), tab);
}

// The NSA case end to end: the payment rows on the page, the periods and the
// totals under the pages, and the report.
TEST_F(SettlementPageTest, TaxPaymentsSettledToTheGrosz)
{
    click("settlementButton");
    fillDebt();
    EXPECT_EQ(find<DateEdit>("settlementDay")->date(), Day("2012-03-05"));
    EXPECT_FALSE(find<QAbstractButton>("settlementCalculate")->isEnabled());
    addPayment("2012-01-25", 200);
    addPayment("2011-10-17", 436);
    EXPECT_TRUE(find<QAbstractButton>("settlementCalculate")->isEnabled());
    EXPECT_FALSE(find<QComboBox>("settlementOrder")->isEnabled());

    calculateByKeyboard();
    EXPECT_TRUE(ui.warnings.isEmpty()) << ui.warnings.join('\n').toStdString();
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();

    const TextGrid& rows = page()->paymentRows();
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rows.rowCells(1), (std::vector<QString>{"17.10.2011", "436,00", "70,00", "70,00", "32,03", "403,97",
                                                      "0,00", "479,03", "37,97"}));
    EXPECT_EQ(rows.cell(2, 5), "180,77");
    EXPECT_EQ(find<GridView>("settlementRows")->model()->rowCount(), 2);
    const QString balance = find<QLabel>("settlementBalance")->text();
    EXPECT_TRUE(balance.contains(QString::fromUtf8("Stan na dzień 05.03.2012"))) << balance.toStdString();
    EXPECT_TRUE(balance.contains(QString::fromUtf8("DO ZAPŁATY: 333,00 zł"))) << balance.toStdString();

    // The periods as on "Obliczenia", the totals under the pages, the report.
    const TextGrid& periods = form->results().rows();
    ASSERT_EQ(periods.rowCount(), 4);
    EXPECT_EQ(periods.cell(2, 2), "479,03");
    EXPECT_EQ(Child<QLabel>(*form, "interestTotal")->text(), "34,74");
    EXPECT_EQ(Child<QLabel>(*form, "toPayTotal")->text(), "333,00");
    EXPECT_TRUE(form->resultsPageEnabled());
    EXPECT_TRUE(previewShown);
}

// For a civil kind the order can be chosen; principal first lowers the debt by the whole payment.
TEST_F(SettlementPageTest, CivilKindSettlesInTheChosenOrder)
{
    click("settlementButton");
    activateWindow();
    auto* kind = find<KindComboBox>("settlementKind");
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);   // ustawowe
    auto* order = find<QComboBox>("settlementOrder");
    ASSERT_TRUE(order->isEnabled());
    EXPECT_EQ(order->itemText(0), QString::fromUtf8("najpierw odsetki (art. 451 § 1 KC)"));
    order->setCurrentIndex(1);
    fillDebt();
    addPayment("2011-10-17", 436);
    calculateByKeyboard();
    ASSERT_EQ(page()->paymentRows().rowCount(), 2);
    EXPECT_EQ(page()->paymentRows().cell(1, 5), "436,00");   // to the principal
    EXPECT_EQ(page()->paymentRows().cell(1, 7), "447,00");
}

// A payment after the settlement day is refused with its date; nothing is computed.
TEST_F(SettlementPageTest, PaymentAfterTheSettlementDayIsRefused)
{
    click("settlementButton");
    fillDebt();
    addPayment("2012-04-02", 100);
    calculateByKeyboard();
    EXPECT_EQ(ui.warnings,
              QStringList{QString::fromUtf8("Wpłata z dnia 02.04.2012 jest późniejsza niż dzień rozliczenia 05.03.2012")});
    EXPECT_EQ(page()->paymentRows().rowCount(), 1);
    EXPECT_FALSE(previewShown);
    EXPECT_FALSE(form->resultsPageEnabled());
}

// A list saved on the advance page opens here.
TEST_F(SettlementPageTest, AdvanceListOpensHere)
{
    folder.write("zaliczki.dat", "Data wp" "\xb3" "aty,Kwota\r\n2012-01-25,\"200,00\"\r\n2011-10-17,\"436,00\"\r\n");
    ui.fileToOpen = folder.file("zaliczki.dat");
    click("settlementButton");
    click("loadPaymentsButton");
    EXPECT_EQ(page()->payments().count(), 2);
    EXPECT_EQ(find<QLabel>("paymentsSum")->text(), "636,00");
    EXPECT_TRUE(find<QAbstractButton>("settlementCalculate")->isEnabled());
}

// Tab runs through the fields in reading order and on into the list.
TEST_F(SettlementPageTest, TabOrder)
{
    click("settlementButton");
    activateWindow();
    find<KindComboBox>("settlementKind")->setFocus();
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // The rate field is closed for a tax kind and is passed over.
    EXPECT_EQ(visited, (QStringList{"settlementDebt", "settlementDueDate", "settlementDay", "paymentsGrid",
                                    "addPaymentButton", "removePaymentButton"}));
}
