// "Aktualizuj stawki z NBP…" and "Wczytaj plik NBP…" of the main window, driven
// offscreen over a program folder in a temporary directory: the tables are the
// shipped ones cut before the NBP's newest decisions.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

#include "app/gui/main_window.h"
#include "rates/gui/nbp_fetch_dialog.h"
#include "rates/gui/nbp_update_dialog.h"
#include "rates/rate_file.h"
#include "rates/rate_upkeep.h"
#include "support/https_test_server.h"
#include "support/main_window_harness.h"
#include "support/nbp_fixture.h"
#include "widgets/grid_view.h"

namespace {

// Combines gtest with MainWindowHarness, which provides the folder, the window's form and the ui
// fake. The fake supplies the file chosen, a handler for each modal dialog, and the errors,
// notices and dialogs shown.
class NbpUpdate : public ::testing::Test, public MainWindowHarness {
protected:
    void SetUp() override
    {
        // The cut tables are written before the window opens, so the window loads them.
        WriteShippedTablesBeforeLatestDecisions(folder.path());
        openWindow();
        // Results of an earlier calculation.
        TextGrid rows(2, 6);
        rows.setCell(1, 0, QStringLiteral("15.05.2002"));
        form->writeResults(rows);
        // The snapshot is taken after opening, so it includes anything the window itself writes on
        // start.
        filesBefore = files();
    }

    QByteArray files() const { return ReadBytes(folder.file("St_pod.txt")) + ReadBytes(folder.file("St_ust.txt")); }
    QString ini() const
    {
        const QString path = folder.file("odsetki.ini");
        // A missing ini reads as an empty text, so "contains" checks simply fail instead of
        // erroring.
        return QFile::exists(path) ? QString::fromLatin1(ReadBytes(path)) : QString();
    }
    // The button's own click(), without a mouse: the page it is on need not be shown.
    void press(const char* button) { find<QPushButton>(button)->click(); }

    // Nothing changed: tables, files, results, settings.
    void expectNoChange()
    {
        EXPECT_EQ(files(), filesBefore);
        // 2025-10-09 is the newest day of the cut tables.
        EXPECT_EQ(form->rateTables().table(RateTableId::Tax).cell(1, 0), QStringLiteral("2025-10-09"));
        EXPECT_EQ(form->rateTables().table(RateTableId::Statutory).cell(1, 0), QStringLiteral("2025-10-09"));
        EXPECT_EQ(form->results().rows().rowCount(), 2);
        // No last-update day was recorded.
        EXPECT_FALSE(ini().contains(QStringLiteral("OstatniaAktualizacja")));
    }

    QByteArray filesBefore;
};

// Collects the text of every column of one top-level row of the offer list.
QStringList RowTexts(QTreeWidget* list, int row)
{
    QStringList texts;
    for (int column = 0; column < list->columnCount(); ++column)
        texts << list->topLevelItem(row)->text(column);
    return texts;
}

}  // namespace

TEST_F(NbpUpdate, AFileOffersEveryRowAConflictUncheckedAndTheCheckedOnesAreAddedAndWritten)
{
    // A statutory rate typed by hand for 2025-11-06 that the NBP's figures do not give.
    form->rateTables().add(RateTableId::Statutory, DayFromYmd(2025, 11, 6), QStringLiteral("9"));

    ui.fileToOpen = NbpFixture("stopy_procentowe_archiwum.xml");
    // Called for each modal dialog the window opens; its return is taken as the dialog's result.
    // Any dialog but the offer is rejected.
    ui.onModal = [](QDialog* dialog) {
        auto* offer = qobject_cast<NbpUpdateDialog*>(dialog);
        if (!offer)
            return int(QDialog::Rejected);
        QTreeWidget* list = offer->list();
        EXPECT_EQ(list->topLevelItemCount(), 6);
        // The tax rate is derived as twice the lombard rate plus 2: 2 × 4,75 + 2 = 11,5.
        EXPECT_EQ(RowTexts(list, 0), QStringList({"Odsetki podatkowe (St_pod.txt)", "06.11.2025", "11,5 %",
                                                  "2 × 4,75 (lombardowa) + 2 = 11,5", "06.11.2025"}));
        // The statutory rate is the reference rate plus 5,5: 4,25 + 5,5 = 9,75. The existing 9 %
        // is named beside it.
        EXPECT_EQ(RowTexts(list, 3), QStringList({"Odsetki ustawowe (St_ust.txt)", "06.11.2025", "9,75 %",
                                                  "4,25 (referencyjna) + 5,5 = 9,75 — w tabeli jest 9 %",
                                                  "06.11.2025"}));
        // Every row starts checked except the conflict, row 3.
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(list->topLevelItem(row)->checkState(0), row == 3 ? Qt::Unchecked : Qt::Checked) << row;
        list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);   // tax 2025-12-04 left out
        QTest::mouseClick(offer->addButton(), Qt::LeftButton);
        return offer->result();
    };
    press("taxNbpFileButton");

    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join(' ').toStdString();
    const RateTable& tax = form->rateTables().table(RateTableId::Tax);
    // The unchecked 2025-12-04 tax row is not added.
    EXPECT_EQ(QStringList({tax.cell(1, 0), tax.cell(2, 0), tax.cell(3, 0)}),
              QStringList({"2026-03-05", "2025-11-06", "2025-10-09"}));
    const RateTable& statutory = form->rateTables().table(RateTableId::Statutory);
    // Rates of 2026-03-05, 2025-12-04, 2025-11-06 and 2025-10-09. The hand-typed 9 survives
    // because its conflict row stayed unchecked.
    EXPECT_EQ(QStringList({statutory.cell(1, 1), statutory.cell(2, 1), statutory.cell(3, 1), statutory.cell(4, 1)}),
              QStringList({"9,25", "9,5", "9", "10"}));
    RateTable written = MakeEmptyRateTable();
    LoadRateTable(written, folder.file("St_pod.txt"));
    EXPECT_EQ(written.rowCount(), tax.rowCount());
    // 10,5 is the tax rate of 2026-03-05, the newest row, read back from the file.
    EXPECT_EQ(written.cell(1, 1), QStringLiteral("10,5"));
    // The view has no header row, hence one row fewer than the table.
    EXPECT_EQ(Child<GridView>(*form, "taxRatesView")->model()->rowCount(), tax.rowCount() - 1) << "the page shows the new rows";
    EXPECT_EQ(form->results().rows().rowCount(), 1) << "the results are cleared";
    // A saved file vouches for its newest decision, not for the day it was read.
    EXPECT_TRUE(ini().contains(QStringLiteral("OstatniaAktualizacja=2026-03-05")));
}

// While the offer is open, another program (tamblor-calc) adds the statutory
// rows and a tax rate of its own: they are kept, the rows it added are not
// added a second time, and the window shows the tables as the files hold them.
TEST_F(NbpUpdate, RowsAnotherProgramWritesWhileTheOfferIsOpenAreKeptAndNotAddedTwice)
{
    ui.fileToOpen = NbpFixture("stopy_procentowe_archiwum.xml");
    ui.onModal = [this](QDialog* dialog) {
        auto* offer = qobject_cast<NbpUpdateDialog*>(dialog);
        if (!offer)
            return int(QDialog::Rejected);
        RateTable statutory = MakeEmptyRateTable();
        LoadRateTable(statutory, folder.file("St_ust.txt"));
        // Both rows carry the same days and rates the NBP offers, so the update must see them as
        // already present.
        InsertRates(statutory, {{DayFromYmd(2025, 11, 6), "9,75"}, {DayFromYmd(2025, 12, 4), "9,5"}});
        SaveRateTable(statutory, folder.file("St_ust.txt"));
        RateTable tax = MakeEmptyRateTable();
        LoadRateTable(tax, folder.file("St_pod.txt"));
        // A tax rate the NBP never gives, so only keeping the file's rows can preserve it.
        InsertRates(tax, {{DayFromYmd(2025, 6, 15), "99"}});
        SaveRateTable(tax, folder.file("St_pod.txt"));
        QTest::mouseClick(offer->addButton(), Qt::LeftButton);
        return offer->result();
    };
    press("taxNbpFileButton");

    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join(' ').toStdString();
    RateTable statutory = MakeEmptyRateTable();
    LoadRateTable(statutory, folder.file("St_ust.txt"));
    // Each day appears once, although the other program and the offer both supplied 2025-11-06 and
    // 2025-12-04.
    EXPECT_EQ(QStringList({statutory.cell(1, 0), statutory.cell(2, 0), statutory.cell(3, 0), statutory.cell(4, 0)}),
              QStringList({"2026-03-05", "2025-12-04", "2025-11-06", "2025-10-09"}));
    EXPECT_EQ(form->rateTables().table(RateTableId::Statutory), statutory);
    RateTable tax = MakeEmptyRateTable();
    LoadRateTable(tax, folder.file("St_pod.txt"));
    EXPECT_EQ(tax.cell(1, 0), QStringLiteral("2026-03-05"));
    // Searches from row 1, past the header, for the other program's row.
    int own = 1;
    while (own < tax.rowCount() && tax.cell(own, 0) != QLatin1String("2025-06-15"))
        ++own;
    ASSERT_LT(own, tax.rowCount()) << "the other program's tax rate is kept";
    EXPECT_EQ(tax.cell(own, 1), QStringLiteral("99"));
    EXPECT_EQ(form->rateTables().table(RateTableId::Tax), tax);
    EXPECT_EQ(Child<GridView>(*form, "taxRatesView")->model()->rowCount(), tax.rowCount() - 1);
}

// A table another program changed while the window was in the background is
// read again when the window comes to the front.
TEST_F(NbpUpdate, TheWindowReadsAChangedTableAgainWhenItComesToTheFront)
{
    // The window is made active first, so the change below happens while it is in front.
    activateWindow();
    RateTable tax = MakeEmptyRateTable();
    LoadRateTable(tax, folder.file("St_pod.txt"));
    InsertRates(tax, {{DayFromYmd(2025, 11, 6), "11,5"}});
    SaveRateTable(tax, folder.file("St_pod.txt"));
    // Still in front, so the change is not read yet.
    EXPECT_EQ(form->rateTables().table(RateTableId::Tax).cell(1, 0), QStringLiteral("2025-10-09"));

    QWidget other;
    other.show();
    // Sending the window to the background and back triggers the reread.
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    activateWindow();
    // QTRY_COMPARE spins the event loop until the values match or it times out, since activation
    // is delivered asynchronously.
    QTRY_COMPARE(form->rateTables().table(RateTableId::Tax).cell(1, 0), QStringLiteral("2025-11-06"));
    EXPECT_EQ(Child<GridView>(*form, "taxRatesView")->model()->rowCount(), tax.rowCount() - 1);
    EXPECT_TRUE(ui.errors.isEmpty());
}

TEST_F(NbpUpdate, CancelledOfferBrokenFileOrNoFileChosenChangeNothing)
{
    ui.fileToOpen = NbpFixture("stopy_procentowe_archiwum.xml");
    trigger("nbpFileMenuItem");   // the offer is rejected by the fake
    // The single dialog is the offer, which the fake rejected.
    ASSERT_EQ(ui.shownDialogs.size(), 1);
    expectNoChange();

    ui.fileToOpen = NbpFixture("malformed.xml");
    press("statutoryNbpFileButton");
    ASSERT_EQ(ui.errors.size(), 1);
    // A malformed file only reports an error, and no offer is shown.
    EXPECT_TRUE(ui.errors[0].contains(QStringLiteral("nie jest poprawnym plikiem XML")));
    // An empty file name stands for closing the file chooser without a choice, so no dialog
    // follows.
    ui.fileToOpen.clear();
    trigger("nbpFileMenuItem");
    EXPECT_EQ(ui.shownDialogs.size(), 1);
    expectNoChange();
}

TEST_F(NbpUpdate, WithNothingToAddSaysTheTablesAreCurrentToTheNewestDecision)
{
    // The full shipped tables replace the cut ones, and the window is reopened to load them.
    folder.copyShipped({"St_pod.txt", "St_ust.txt"});
    openWindow();
    ui.fileToOpen = NbpFixture("stopy_procentowe.xml");
    trigger("nbpFileMenuItem");
    // Nothing to add, so no offer is shown, only a notice naming the newest decision. That day is
    // recorded.
    EXPECT_TRUE(ui.shownDialogs.isEmpty());
    EXPECT_EQ(ui.notices, QStringList({"Tabele stawek są aktualne: najnowsza decyzja NBP w pliku obowiązuje od dnia "
                                       "05.03.2026."}));
    EXPECT_TRUE(ini().contains(QStringLiteral("OstatniaAktualizacja=2026-03-05")));
}

// Serves the two fixtures over HTTPS from a local test server. The address /silent is used as a
// server that does not answer.
class NbpUpdateOnline : public NbpUpdate {
protected:
    void SetUp() override
    {
        NbpUpdate::SetUp();
        QString why;
        ASSERT_TRUE(server.start(&why)) << why.toStdString();
        server.route("/archiwum.xml", {"200 OK", {}, ReadBytes(NbpFixture("stopy_procentowe_archiwum.xml"))});
        server.route("/stopy.xml", {"200 OK", {}, ReadBytes(NbpFixture("stopy_procentowe.xml"))});
        server.route("/silent", {"", {}, {}, true});
        // The test server's certificate is trusted in addition, so its HTTPS connections are
        // accepted.
        form->nbpSources.limits.extraTrusted = {server.certificate()};
    }

    HttpsTestServer server;
};

TEST_F(NbpUpdateOnline, FetchesBothFilesWithABusyCursorThenOffersTheRows)
{
    form->nbpSources.addresses = {server.url("/archiwum.xml"), server.url("/stopy.xml")};
    bool busy = false;
    int offered = 0;
    // The offer is accepted and its row count recorded. Any other dialog, the fetch dialog, runs
    // for real. A zero-delay timer fires inside its event loop, so the cursor is sampled while the
    // fetch is under way.
    ui.onModal = [&](QDialog* dialog) {
        if (auto* offer = qobject_cast<NbpUpdateDialog*>(dialog)) {
            offered = offer->list()->topLevelItemCount();
            return int(QDialog::Accepted);
        }
        QTimer::singleShot(0, [&] { busy = QGuiApplication::overrideCursor() &&
                                           QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor; });
        return dialog->exec();
    };
    press("taxNbpUpdateButton");
    EXPECT_TRUE(busy);
    // The busy cursor is removed once the fetch ends.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join(' ').toStdString();
    EXPECT_EQ(offered, 6);
    EXPECT_EQ(form->rateTables().table(RateTableId::Tax).cell(1, 0), QStringLiteral("2026-03-05"));
    // A fetch is recorded under the day it was made, not the newest decision 2026-03-05 as a
    // loaded file is.
    EXPECT_TRUE(ini().contains(QStringLiteral("OstatniaAktualizacja=2026-12-16"))) << "fetched today";
}

TEST_F(NbpUpdateOnline, AFailedOrCancelledFetchChangesNothing)
{
    // "Anuluj" is pressed only on the fetch from the silent server: pressed on
    // the first, it could come before the 404 on a slow run and hide it.
    bool cancel = false;
    ui.onModal = [&](QDialog* dialog) {
        if (auto* fetch = qobject_cast<NbpFetchDialog*>(dialog)) {
            if (cancel)
                QTimer::singleShot(300, fetch->cancelButton(), &QPushButton::click);
            return fetch->exec();
        }
        return int(QDialog::Accepted);
    };
    // The second address has no route, so the server answers 404 and the whole update stops with
    // one error.
    form->nbpSources.addresses = {server.url("/archiwum.xml"), server.url("/brak.xml")};
    trigger("nbpUpdateMenuItem");
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors[0].contains(QStringLiteral("błędem HTTP 404"))) << ui.errors[0].toStdString();

    form->nbpSources.addresses = {server.url("/archiwum.xml"), server.url("/silent")};
    cancel = true;
    press("statutoryNbpUpdateButton");
    // The count stays at the one error from the 404.
    EXPECT_EQ(ui.errors.size(), 1) << "cancelling is no error";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    expectNoChange();
}
