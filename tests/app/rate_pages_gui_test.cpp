// The rate pages and the menu windows wired into the main window, driven
// offscreen over a program folder in a temporary directory.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "app/gui/main_window.h"
#include "app/gui/settings_dialog.h"
#include "info/gui/help_window.h"
#include "info/gui/about_dialog.h"
#include "info/gui/change_history_dialog.h"
#include "rates/rate_file.h"
#include "support/main_window_harness.h"
#include "support/new_rate_input.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/grid_view.h"

namespace {

// What tells the rate pages apart.
struct RatePageCase {
    // Label used in SCOPED_TRACE, so a failure shows which page it came from.
    const char* name;
    // This and the next two are object names of the page's buttons, looked up by button().
    const char* add;
    const char* remove;
    const char* web;
    // Rate file name in the program folder, written in SetUp and reread by onDisk.
    const char* file;
    RateTableId table;
    const char* dialog;          // the object name of its "Dodaj" dialog
    // Pointer to the AppSettings member holding this page's web address, used with .* so one loop
    // can set and read each page's address.
    QString AppSettings::*address;
};
const RatePageCase kPages[] = {
    {"tax", "addTaxRateButton", "deleteTaxRateButton", "taxWebPageButton", "St_pod.txt", RateTableId::Tax, "taxRateDialog", &AppSettings::www_ods_pod},
    {"statutory", "addStatutoryRateButton", "deleteStatutoryRateButton", "statutoryWebPageButton", "St_ust.txt", RateTableId::Statutory, "statutoryRateDialog", &AppSettings::www_ods_ust},
    {"commercial", "addCommercialRateButton", "deleteCommercialRateButton", "commercialWebPageButton", "St_han.txt", RateTableId::Commercial, "commercialRateDialog",
     &AppSettings::www_ods_han},
};

class RatePages : public ::testing::Test, public MainWindowHarness {
protected:
    // Every page gets the same three-rate file before the window opens and loads it; the tests
    // then expect four table rows.
    void SetUp() override
    {
        for (const RatePageCase& page : kPages)
            folder.write(page.file, kThreeRateTableFile);
        openWindow();
        activateWindow();
    }

    // Results of an earlier calculation, on an enabled results page.
    void fillResults()
    {
        // Three result rows with dates in column 0 of rows 1 and 2; clearing the results leaves
        // one row, so a count of 3 means they were kept.
        TextGrid rows(3, 6);
        rows.setCell(1, 0, QStringLiteral("15.05.2002"));
        rows.setCell(2, 0, QStringLiteral("25.07.2002"));
        form->writeResults(rows);
        form->setResultsPageEnabled(true);
        ASSERT_EQ(form->results().rows().rowCount(), 3);
    }

    QPushButton* button(const char* name) { return find<QPushButton>(name); }

    // Reloads the rate file into a fresh table; comparing it with the table in memory proves the
    // click wrote the file.
    RateTable onDisk(const RatePageCase& page)
    {
        RateTable table = MakeEmptyRateTable();
        LoadRateTable(table, folder.file(page.file));
        return table;
    }
};

// While the dialog is "shown": give it a date and a rate and press "Ok".
std::function<int(QDialog*)> EnterRate(DayNumber date, double rate)
{
    // ui.onModal receives the dialog when the window would run it modally; this shows it, enters
    // the date and rate, presses Ok and returns the dialog's result code.
    return [date, rate](QDialog* dialog) {
        dialog->show();
        EnterRateAndPressOk(*dialog, date, rate);
        return dialog->result();
    };
}

}  // namespace

TEST_F(RatePages, DodajAddsANewestAndAnOldestRateWritesTheFileClearsResultsKeepsPage)
{
    for (const RatePageCase& page : kPages) {
        SCOPED_TRACE(page.name);
        const RateTable& table = form->rateTables().table(page.table);
        GridView* view = form->rateView(page.table);

        fillResults();
        // 2004-01-01 is newer than the loaded rates, so it becomes row 1; the rate 12.5 is stored
        // with a comma, as "12,5".
        ui.onModal = EnterRate(DayFromYmd(2004, 1, 1), 12.5);
        Click(button(page.add));
        ASSERT_FALSE(ui.shownDialogs.isEmpty());
        EXPECT_EQ(ui.shownDialogs.last()->objectName(), QString::fromLatin1(page.dialog));
        EXPECT_EQ(table.cell(1, 0), QStringLiteral("2004-01-01"));
        EXPECT_EQ(table.cell(1, 1), QStringLiteral("12,5"));
        EXPECT_EQ(view->model()->rowCount(), 4) << "the grid shows the new row";
        EXPECT_EQ(onDisk(page), table);
        // Adding a rate cuts the results to one row but leaves the results page enabled.
        EXPECT_EQ(form->results().rows().rowCount(), 1);
        EXPECT_TRUE(form->resultsPageEnabled());

        fillResults();
        form->setResultsPageEnabled(false);
        // 2001-01-01 is older than all rates, so after two additions it is the last row, row 5; a
        // whole rate 14 is stored without decimals, as "14".
        ui.onModal = EnterRate(DayFromYmd(2001, 1, 1), 14);
        Click(button(page.add));
        EXPECT_EQ(table.cell(5, 0), QStringLiteral("2001-01-01"));
        EXPECT_EQ(table.cell(5, 1), QStringLiteral("14"));
        EXPECT_EQ(onDisk(page), table);
        EXPECT_EQ(form->results().rows().rowCount(), 1);
        EXPECT_FALSE(form->resultsPageEnabled()) << "a disabled page stays disabled too";
    }
    EXPECT_TRUE(ui.errors.isEmpty());
}

// "Usuń" asks first, naming the rate; "Nie" (the answer Enter gives) keeps it.
TEST_F(RatePages, UsunAsksThenRemovesTheSelectedRateWritesTheFileClearsAndDisablesResults)
{
    for (const RatePageCase& page : kPages) {
        SCOPED_TRACE(page.name);
        const RateTable& table = form->rateTables().table(page.table);
        GridView* view = form->rateView(page.table);
        fillResults();
        // Row 2 is both selected and current; the question is built from its date in short Polish
        // form and its rate.
        view->selectGridRows(2, 2);
        view->setCurrentGridRow(2);
        const QString question = QString::fromUtf8("Usunąć stawkę z dnia %1 (%2 %)?")
                                     .arg(FormatShortDate(*ReadIsoDate(table.cell(2, 0)), RegionalSettings::polish()),
                                          table.cell(2, 1));

        ui.questions.clear();
        // A false answer stands for "Nie": the table keeps four rows and the results stay
        // unchanged.
        ui.answer = false;
        Click(button(page.remove));
        EXPECT_EQ(ui.questions, QStringList{question});
        EXPECT_EQ(table.rowCount(), 4);
        EXPECT_EQ(form->results().rows().rowCount(), 3) << "the results stay";

        ui.answer = true;
        Click(button(page.remove));
        ASSERT_EQ(table.rowCount(), 3);
        // After removal, the row that followed the removed one moves up to row 2.
        EXPECT_EQ(table.cell(1, 0), QStringLiteral("2003-01-01"));
        EXPECT_EQ(table.cell(2, 0), QStringLiteral("2002-01-01"));
        EXPECT_EQ(onDisk(page), table);
        EXPECT_EQ(form->results().rows().rowCount(), 1);
        EXPECT_FALSE(form->resultsPageEnabled());
    }
}

TEST_F(RatePages, SprawdzWInternecieOpensOnlyWebAddresses)
{
    struct Case {
        const char* configured;
        const char* opened;   // nullptr: nothing is handed to the desktop
    };
    const Case cases[] = {
        {"https://www.example.gov.pl/stawki", "https://www.example.gov.pl/stawki"},
        {"http://example.org/odsetki.html", "http://example.org/odsetki.html"},
        {"", nullptr},
        {"http://", nullptr},
        {"file:///etc/passwd", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"smb://server/share", nullptr},
    };
    for (const RatePageCase& page : kPages) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(page.name) + " " + c.configured);
            AppSettings& settings = form->settings().values();
            // Sets this page's address through the member pointer; showWebButtonStates then makes
            // the buttons match it before the click.
            settings.*page.address = QString::fromLatin1(c.configured);
            form->showWebButtonStates();
            ui.openedUrls.clear();
            Click(button(page.web));
            EXPECT_EQ(ui.openedUrls, c.opened ? QStringList{QString::fromLatin1(c.opened)} : QStringList{});
            EXPECT_TRUE(ui.errors.isEmpty() && ui.notices.isEmpty() && ui.warnings.isEmpty());
            // With nothing to open the button is off and its tip says where to set the address.
            EXPECT_EQ(button(page.web)->isEnabled(), c.opened != nullptr);
            EXPECT_EQ(button(page.web)->toolTip().contains(QString::fromUtf8("„Konfiguracja”")), c.opened == nullptr);
        }
    }
}

TEST_F(RatePages, WebButtonsStartDisabledUntilAnAddressIsSet)
{
    for (const RatePageCase& page : kPages) {
        SCOPED_TRACE(page.name);
        EXPECT_EQ(form->settings().values().*page.address, "http://");
        EXPECT_FALSE(button(page.web)->isEnabled());
    }
}

// An address that is no web page is refused in "Konfiguracja", which names it,
// keeps the field in focus and the dialog open, and writes nothing.
TEST_F(RatePages, ConfigurationRefusesAnAddressThatIsNoWebPage)
{
    // Enters a file address for the statutory rates and presses Ok; the dialog must stay open with
    // the address field in focus.
    ui.onModal = [](QDialog* dialog) {
        dialog->show();
        auto* address = FindNamed<QLineEdit>(dialog, "statutoryAddressField");
        address->setText(QStringLiteral("file:///etc/passwd"));
        Click(FindNamed<QPushButton>(dialog, "okButton"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), address);
        return dialog->result();
    };
    activateWindow();
    trigger("settingsMenuItem");
    // Exactly one warning, which names the field and the refused value; no settings file is
    // written and the old address stays.
    ASSERT_EQ(ui.warnings.size(), 1);
    EXPECT_EQ(ui.warnings.first(), QString::fromUtf8("Adres www - stawki odsetek ustawowych: „file:///etc/passwd” nie "
                                                     "jest adresem strony internetowej (http:// lub https://)"));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("odsetki.ini"))));
    EXPECT_EQ(form->settings().values().www_ods_ust, "http://");
}

TEST_F(RatePages, AddressChangedInTheConfigurationIsTheOneOpened)
{
    // A valid https address saved in the configuration is written to odsetki.ini and is what the
    // tax page's button then opens.
    ui.onModal = [](QDialog* dialog) {
        EXPECT_NE(qobject_cast<SettingsDialog*>(dialog), nullptr);
        dialog->show();
        auto* address = FindNamed<QLineEdit>(dialog, "taxAddressField");
        address->setText(QStringLiteral("https://nowe-stawki.example.org"));
        Click(FindNamed<QPushButton>(dialog, "okButton"));
        return dialog->result();
    };
    trigger("settingsMenuItem");
    EXPECT_TRUE(ReadBytes(folder.filePath(QStringLiteral("odsetki.ini"))).contains("nowe-stawki"));
    Click(button("taxWebPageButton"));
    EXPECT_EQ(ui.openedUrls, QStringList{QStringLiteral("https://nowe-stawki.example.org")});
}

TEST_F(RatePages, MenuOpensTheInformationWindows)
{
    // About and history are recorded as shown dialogs in that order; help is instead a child
    // window of the main window, found and checked to be visible.
    trigger("aboutMenuItem");
    trigger("historyMenuItem");
    ASSERT_EQ(ui.shownDialogs.size(), 2);
    EXPECT_NE(qobject_cast<AboutDialog*>(ui.shownDialogs[0]), nullptr);
    EXPECT_NE(qobject_cast<ChangeHistoryDialog*>(ui.shownDialogs[1]), nullptr);

    trigger("helpMenuItem");
    auto* help = form->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
}
