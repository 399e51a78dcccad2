// Damaged rate table and list files met by the main window: the handler that
// meets the damage ends in the error box with the reader's own text, changes
// nothing further, and the next action works as if nothing had happened.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "calc/gui/kind_combo_box.h"
#include "app/gui/main_window.h"
#include "support/main_window_harness.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "support/qt_printers.h"

namespace {

constexpr int kTax = 0;
constexpr int kStatutory = 1;

// Rates 2003-01-01 13 %, 2002-07-25 16 %, 2002-01-01 20 %; `rate2002` and
// `oldestDate` let a case damage one cell.
QByteArray TableFile(const QByteArray& rate2002 = "16", const QByteArray& oldestDate = "2002-01-01")
{
    return "2,4\r\ncw 0,82\r\ncw 1,43\r\n0,0,Data\r\n1,0,Stawka\r\n"
           "0,1,2003-01-01\r\n1,1,13\r\n0,2,2002-07-25\r\n1,2,"
           + rate2002 + "\r\n0,3," + oldestDate + "\r\n1,3,20\r\n";
}

class DamagedFilesTest : public ::testing::Test, public MainWindowHarness {
protected:
    void start(const QByteArray& taxTable)
    {
        folder.write("St_pod.txt", taxTable);
        folder.write("St_ust.txt", TableFile());
        folder.copyShipped({"odsetki.frf", "ods01.frf", "ods03.frf"});
        openWindow();
        ASSERT_TRUE(ui.errors.isEmpty()) << ui.errors.join("; ").toStdString();
    }

    // Every cell of the results grid and the three totals, as one list of texts.
    QStringList resultsShown()
    {
        QStringList shown;
        const TextGrid& results = form->results().rows();
        for (int row = 0; row < results.rowCount(); ++row)
            for (int column = 0; column < results.columnCount(); ++column)
                shown << results.cell(row, column);
        return shown << Child<QLabel>(*form, "interestTotal")->text() << Child<QLabel>(*form, "daysTotal")->text() << Child<QLabel>(*form, "toPayTotal")->text();
    }

    QStringList installments()
    {
        QStringList texts;
        const EntryList& list = form->installments();
        for (int entry = 0; entry < list.count(); ++entry)
            texts << list.cell(entry, 0) + QLatin1Char(' ') + list.cell(entry, 1);
        return texts;
    }

    // The 2500 zł example, due 14.05.2002 and paid on 03.02.2003, over the table of `kind`.
    void calculateAmount(int kind)
    {
        Child<KindComboBox>(*form, "amountKindField")->setItemIndex(kind);
        Child<DateEdit>(*form, "dueDateField")->setDate(ParseTableDate(QStringLiteral("2002-05-14"), 2026));
        Child<DateEdit>(*form, "paymentDateField")->setDate(ParseTableDate(QStringLiteral("2003-02-03"), 2026));
        Child<CalcEdit>(*form, "amountField")->setValue(2500);
        Child<QToolButton>(*form, "amountCalculateButton")->setEnabled(true);
        click("amountCalculateButton");
    }

    void loadInstallments(const char* name)
    {
        ui.fileToOpen = folder.file(name);
        click("loadInstallmentsButton");
    }
};

TEST_F(DamagedFilesTest, DamagedRateTableCalculationShowsTheReadersErrorResultsStayAndTheNextCalculationWorks)
{
    const struct {
        const char* damage;
        QByteArray table;
        QString error;
    } cases[] = {
        {"oldest date", TableFile("16", "2002-01-0l"), QStringLiteral("„2002-01-0l” nie jest poprawną datą")},
        {"a rate", TableFile("1-6"), QStringLiteral("Komórka nie zawiera liczby")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        ui = FakeUserInteraction();
        start(c.table);
        calculateAmount(kStatutory);
        ASSERT_TRUE(ui.errors.isEmpty()) << ui.errors.join("; ").toStdString();
        const QStringList before = resultsShown();
        ASSERT_GT(form->results().rows().rowCount(), 1);
        const int previewsBefore = ui.shownDialogs.size();

        calculateAmount(kTax);
        EXPECT_EQ(ui.errors, QStringList{c.error});
        EXPECT_EQ(resultsShown(), before);
        EXPECT_EQ(ui.shownDialogs.size(), previewsBefore);   // no report preview

        calculateAmount(kStatutory);
        EXPECT_EQ(ui.errors.size(), 1);
        EXPECT_EQ(resultsShown(), before);
        EXPECT_EQ(ui.shownDialogs.size(), previewsBefore + 1);
    }
}

TEST_F(DamagedFilesTest, DamagedListFileLoadShowsTheReadersErrorListStaysAndTheNextLoadWorks)
{
    start(TableFile());
    folder.write("raty.dat", "Termin,Kwota\r\n2002-09-15,500\r\n2002-06-30,1000\r\n");
    loadInstallments("raty.dat");
    ASSERT_TRUE(ui.errors.isEmpty()) << ui.errors.join("; ").toStdString();
    const QStringList listBefore = installments();
    const QString sumBefore = Child<QLabel>(*form, "installmentSum")->text();

    folder.write("zla.dat", "Termin,Kwota\r\n2003-01-20,200\r\n" + QByteArray(1000, ',') + "x\r\n");   // 1001 fields
    loadInstallments("zla.dat");
    EXPECT_EQ(ui.errors, QStringList{"Plik jest pusty lub uszkodzony: " + folder.file("zla.dat")});
    EXPECT_EQ(installments(), listBefore);
    EXPECT_EQ(Child<QLabel>(*form, "installmentSum")->text(), sumBefore);
    EXPECT_TRUE(Child<QToolButton>(*form, "installmentCalculateButton")->isEnabled());

    folder.write("raty2.dat", "Termin,Kwota\r\n2003-01-20,200\r\n");
    loadInstallments("raty2.dat");
    EXPECT_EQ(ui.errors.size(), 1);
    EXPECT_EQ(installments(), QStringList{"2003-01-20 200"});
}

// A list whose date does not read loads (dates are read only when used); the
// calculation stops with the date's error and writes no rows, and the same
// page calculates again once a sound list is loaded.
TEST_F(DamagedFilesTest, DamagedListDateCalculationShowsTheReadersErrorAndTheNextCalculationWorks)
{
    start(TableFile());
    folder.write("zla.dat", "Termin,Kwota\r\n2002-09-15,500\r\n2002-1x-30,1000\r\n");
    loadInstallments("zla.dat");
    ASSERT_TRUE(ui.errors.isEmpty()) << ui.errors.join("; ").toStdString();
    Child<DateEdit>(*form, "installmentPaymentDateField")->setDate(ParseTableDate(QStringLiteral("2003-02-10"), 2026));
    click("installmentCalculateButton");
    EXPECT_EQ(ui.errors, QStringList{QStringLiteral("„2002-1x-30” nie jest poprawną datą")});
    EXPECT_EQ(form->results().rows().rowCount(), 1);
    EXPECT_TRUE(ui.shownDialogs.isEmpty());

    folder.write("raty.dat", "Termin,Kwota\r\n2002-09-15,500\r\n2002-06-30,1000\r\n");
    loadInstallments("raty.dat");
    click("installmentCalculateButton");
    EXPECT_EQ(ui.errors.size(), 1);
    EXPECT_EQ(form->results().rows().rowCount(), 5);   // the header and four periods
    EXPECT_EQ(ui.shownDialogs.size(), 1);   // the report preview
}

}  // namespace
