// The new-rate dialogs and "Usuń" of the rate pages, driven offscreen over the
// tax table in a temporary folder, with the main window's hooks recorded.
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "rates/gui/rate_page_actions.h"
#include "rates/gui/new_rate_dialog.h"
#include "rates/gui/new_rate_dialog.h"
#include "rates/gui/rate_table_model.h"
#include "rates/program_rate_tables.h"
#include "rates/rate_file.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/new_rate_input.h"
#include "support/widget_actions.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/grid_view.h"
#include "widgets/guarded_handler.h"

namespace {

// The Polish settings used by the fixture tests, under which dates are typed as dd.mm.rrrr.
const RegionalSettings kPolish = RegionalSettings::polish();

// Counts what the tables tell the grid.
struct ChangeCounter : GridObserver {
    // Points at the fixture's tableChanges; each notification of any kind adds one, so the tests
    // check only for none or for at least one.
    int* changes;
    explicit ChangeCounter(int* count) : changes(count) {}
    void refresh() override { ++*changes; }
    void rowsInsertedAt(int, int) override { ++*changes; }
    void rowsRemovedAt(int, int) override { ++*changes; }
};

// Each test gets a tax table read back from a file in a temporary folder, plus a three-row results
// grid; the binding's hooks act on results and resultsEnabled, so a test can see whether the
// results were cleared and the page disabled.
class RateUpkeep : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Newest first under the caption row 0: 2003-01-01 in row 1, 2002-07-25 in row 2 and
        // 2002-01-01 in row 3, so table().rowCount() is 4.
        loadTable(RateTable::ofRows({RateRow::read("2003-01-01", "13"), RateRow::read("2002-07-25", "16"),
                                     RateRow::read("2002-01-01", "11,5")}));
        // Resetting here matters because the loops call SetUp again for each case, after an
        // earlier case may have truncated results.
        results = TextGrid(3, 6);
        resultsEnabled = true;
        tableChanges = 0;
        results.setCell(0, 0, QStringLiteral("Od dnia"));
        results.setCell(1, 0, QStringLiteral("2002-05-15"));
        results.setCell(2, 0, QStringLiteral("2002-07-25"));
    }

    // The tax table of a fresh set of tables, read from a file holding `rows`.
    void loadTable(const RateTable& rows)
    {
        // The file is written before ProgramRateTables is created, so load takes these rows from
        // disk.
        path = dir.filePath(QStringLiteral("St_pod.txt"));
        SaveRateTable(rows, path);
        // A fresh set replaces any earlier one, so each call starts from the file just written,
        // with the counter registered on the new set.
        tables = std::make_unique<ProgramRateTables>(dir.path(), kPolish);
        tables->load(RateTableId::Tax);
        tables->addObserver(RateTableId::Tax, &counter);
    }

    const RateTable& table() const { return tables->table(RateTableId::Tax); }

    RateTableBinding binding()
    {
        // The first hook cuts results down to its header row and the second clears resultsEnabled;
        // adding runs only the first, deleting runs both, and neither runs when the write fails.
        return {tables.get(), RateTableId::Tax, [this] { results.truncate(1); }, [this] { resultsEnabled = false; }};
    }

    // The table as the file now holds it.
    RateTable tableOnDisk() const
    {
        // Loading into a fresh empty table means that comparing it with table() checks what was
        // written, not the table in memory.
        RateTable fromFile = MakeEmptyRateTable();
        LoadRateTable(fromFile, path);
        return fromFile;
    }

    QStringList column(int c) const
    {
        QStringList texts;
        // Starts at 1 to skip the caption row.
        for (int row = 1; row < table().rowCount(); ++row)
            texts << table().cell(row, c);
        return texts;
    }

    // Declared first so that the folder outlives the tables reading from it, since members are
    // destroyed in reverse order.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<ProgramRateTables> tables;
    TextGrid results{3, 6};
    bool resultsEnabled = true;
    int tableChanges = 0;
    // Initialized after tableChanges, which it points at, because members are initialized in
    // declaration order.
    ChangeCounter counter{&tableChanges};
    FakeUserInteraction ui;
};

}  // namespace

TEST_F(RateUpkeep, OkAddsTheRateInDateOrderAndWritesTheFileAtOnce)
{
    struct Case {
        const char* name;
        DayNumber date;
        const char* typedRate;   // nullptr: the field is left untouched
        int expectedRow;
        const char* expectedDate;
        const char* expectedRate;
    };
    // Against the three SetUp rates: 2004-03-01 is newer than all of them and goes to row 1;
    // 2001-06-30 is older than all and goes to row 4; 2002-08-01 falls between 2003-01-01 and
    // 2002-07-25, so it goes to row 2.
    const Case cases[] = {
        {"newest rate goes first", DayFromYmd(2004, 3, 1), "12,5", 1, "2004-03-01", "12,5"},
        {"oldest rate goes last", DayFromYmd(2001, 6, 30), "14", 4, "2001-06-30", "14"},
        {"between two rates", DayFromYmd(2002, 8, 1), "9,25", 2, "2002-08-01", "9,25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the three fixture rates, because the previous case added
        // one.
        SetUp();
        NewRateDialog dialog(NewRateDialogLook::tax(), binding(), kPolish, &ui);
        ShowActive(dialog);
        auto* date = FindNamed<DateEdit>(&dialog, "rateDateField");
        auto* rate = FindNamed<CalcEdit>(&dialog, "rateField");
        // A case whose date is kZeroDate would leave the date field as it opened.
        if (c.date != kZeroDate)
            date->setDate(c.date);
        if (c.typedRate) {
            // The rate is typed key by key into the focused field, so the stored text is exactly
            // what was typed, comma included.
            rate->setFocus();
            QTest::keyClicks(rate, QString::fromLatin1(c.typedRate));
        }
        Click(FindNamed<QPushButton>(&dialog, "okButton"));

        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The header, the three rates and the new one.
        ASSERT_EQ(table().rowCount(), 5);
        EXPECT_EQ(table().cell(c.expectedRow, 0), QString::fromLatin1(c.expectedDate));
        EXPECT_EQ(table().cell(c.expectedRow, 1), QString::fromLatin1(c.expectedRate));
        EXPECT_EQ(tableOnDisk(), table()) << "the file holds the new table";
        EXPECT_EQ(results.rowCount(), 1) << "results cleared down to the header";
        EXPECT_TRUE(resultsEnabled) << "adding leaves the results page as it was";
        EXPECT_GE(tableChanges, 1);
        EXPECT_TRUE(ui.errors.isEmpty());
    }
}

TEST_F(RateUpkeep, RateTextFollowsTheDecimalSeparator)
{
    const RegionalSettings english = RegionalSettings::english();
    // The statutory look is bound here to the tax table, and that is the table checked: the
    // binding, not the look, picks the table that is written.
    NewRateDialog dialog(NewRateDialogLook::statutory(), binding(), english, &ui);
    ShowActive(dialog);
    EnterRateAndPressOk(dialog, DayFromYmd(2004, 1, 1), 12.5);
    // Under English settings 12.5 is stored with a point, where the Polish cases above store a
    // comma.
    EXPECT_EQ(table().cell(1, 1), QStringLiteral("12.5"));
}

// Each dialog opens empty with the focus in its date, so Enter at once or on
// a date that is no date adds nothing: a warning names the field at fault and
// the dialog waits at it, the table and its file as they were.
TEST_F(RateUpkeep, OkRefusesAMissingOrBadDateOrRateAndStaysOpen)
{
    struct Case {
        const char* name;
        const char* date;   // typed into the date field
        const char* rate;   // typed into the rate field
        const char* warning;
        const char* fieldAtFault;
    };
    const Case cases[] = {
        {"Enter at once", "", "", "Wpisz datę, od której obowiązuje stawka (dd.mm.rrrr)", "rateDateField"},
        {"no such day", "31.02.2025", "10", "Obowiązuje od dnia: „31.02.2025” nie jest poprawną datą (dd.mm.rrrr)",
         "rateDateField"},
        {"a word", "abc", "10", "Obowiązuje od dnia: „abc” nie jest poprawną datą (dd.mm.rrrr)", "rateDateField"},
        {"no rate", "01.07.2025", "", "Wpisz procent odsetek", "rateField"},
        {"rate not a number", "01.07.2025", "abc", "Procent odsetek musi być liczbą, a wpisano: abc", "rateField"},
        {"rate 0", "01.07.2025", "0", "Procent odsetek musi być większy od zera", "rateField"},
        {"rate below 0", "01.07.2025", "-5", "Procent odsetek musi być większy od zera", "rateField"},
    };
    for (const Case& c : cases) {
        for (bool statutoryDialog : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (statutoryDialog ? ", statutory dialog" : ", tax dialog"));
            SetUp();
            // Copies of the table and of the file's bytes are taken before any typing, to show
            // that a refused Ok touches neither.
            const RateTable before = table();
            const QByteArray fileBefore = ReadBytes(path);
            // SetUp does not reset ui, so the previous case's warnings are cleared here for the
            // exact comparison below.
            ui.warnings.clear();
            std::unique_ptr<NewRateDialog> dialog;
            if (statutoryDialog)
                dialog = std::make_unique<NewRateDialog>(NewRateDialogLook::statutory(), binding(), kPolish, &ui);
            else
                dialog = std::make_unique<NewRateDialog>(NewRateDialogLook::tax(), binding(), kPolish, &ui);
            ShowActive(*dialog);
            ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("rateDateField"));
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(c.date));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("rateField"));
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(c.rate));
            // Return in the rate field presses Ok; the date is checked first, so with both fields
            // empty only the date warning appears.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

            EXPECT_TRUE(dialog->isVisible());
            // Exactly one warning: for 31.02.2025 with rate 10 it names the date; for rate 0 and
            // for -5 alike it says the rate must be above zero.
            EXPECT_EQ(ui.warnings, QStringList{QString::fromUtf8(c.warning)});
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.fieldAtFault));
            EXPECT_EQ(table(), before);
            EXPECT_EQ(ReadBytes(path), fileBefore);
            // Neither hook ran, so the results keep their three rows.
            EXPECT_EQ(results.rowCount(), 3) << "the results stay";
            dialog->reject();
        }
    }
}

// "Ok" is the default button wherever the focus went: Enter adds the typed
// rate after any number of Tab presses, "Anuluj" focused included.
TEST_F(RateUpkeep, EnterAddsTheTypedRateAfterAnyTabPresses)
{
    // With four stops in the tab order and wrap-around, 0 to 4 extra Tabs leave the focus on the
    // rate field, Ok, Anuluj, the date field and the rate field again.
    for (int tabs = 0; tabs <= 4; ++tabs) {
        for (bool statutoryDialog : {false, true}) {
            SCOPED_TRACE(testing::Message() << (statutoryDialog ? "statutory dialog" : "tax dialog") << ", tabs " << tabs);
            SetUp();
            std::unique_ptr<NewRateDialog> dialog;
            if (statutoryDialog)
                dialog = std::make_unique<NewRateDialog>(NewRateDialogLook::statutory(), binding(), kPolish, &ui);
            else
                dialog = std::make_unique<NewRateDialog>(NewRateDialogLook::tax(), binding(), kPolish, &ui);
            ShowActive(*dialog);
            auto* date = FindNamed<DateEdit>(dialog.get(), "rateDateField");
            auto* rate = FindNamed<CalcEdit>(dialog.get(), "rateField");
            date->setFocus();
            QTest::keyClicks(date, QStringLiteral("05.03.2026"));
            QTest::keyClick(date, Qt::Key_Tab);
            // The guard stops after four Tabs, so a tab order that never reaches the rate field
            // fails the assertion below instead of looping forever.
            for (int guard = 0; guard < 4 && QApplication::focusWidget() != rate; ++guard)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), rate);
            QTest::keyClicks(rate, QStringLiteral("10,5"));
            for (int i = 0; i < tabs; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            ASSERT_EQ(table().rowCount(), 5);
            // 2026-03-05 is newer than every SetUp rate, so it lands in row 1, stored in the
            // file's yyyy-mm-dd form although it was typed as 05.03.2026.
            EXPECT_EQ(table().cell(1, 0), QStringLiteral("2026-03-05"));
            EXPECT_EQ(table().cell(1, 1), QStringLiteral("10,5"));
            EXPECT_EQ(tableOnDisk(), table());
            EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
        }
    }
}

TEST_F(RateUpkeep, TabOrdersAndCaptionsOfTheTwins)
{
    // The names of the controls that Tab visits, from the first focus on.
    auto tabOrder = [](QDialog& dialog) {
        ShowActive(dialog);
        QStringList names;
        // Four Tabs visit the four controls, and the fifth name shows that the focus wraps back to
        // the date field.
        for (int i = 0; i < 4; ++i) {
            names << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        names << QApplication::focusWidget()->objectName();   // round to the start
        dialog.reject();
        return names;
    };
    // Both dialogs share one binding and one set of settings; only the look differs, and it
    // changes the title but not the tab order.
    NewRateDialog tax(NewRateDialogLook::tax(), binding(), kPolish, &ui);
    NewRateDialog statutory(NewRateDialogLook::statutory(), binding(), kPolish, &ui);
    const QStringList order = {"rateDateField", "rateField", "okButton", "cancelButton", "rateDateField"};
    EXPECT_EQ(tabOrder(tax), order);
    EXPECT_EQ(tabOrder(statutory), order);
    EXPECT_EQ(tax.windowTitle(), QStringLiteral("Odsetki podatkowe"));
    EXPECT_EQ(statutory.windowTitle(), QStringLiteral("Odsetki ustawowe"));
    for (QDialog* dialog : {static_cast<QDialog*>(&tax), static_cast<QDialog*>(&statutory)}) {
        // Neither look has a close button or a system menu.
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowSystemMenuHint);
    }
}

// Escape changes nothing; the next opening, after "Anuluj" or "Ok" alike,
// starts empty at the date.
TEST_F(RateUpkeep, EscapeCancelsAndEveryOpeningStartsEmptyAtTheDate)
{
    const RateTable before = table();
    const QByteArray fileBefore = ReadBytes(path);
    NewRateDialog dialog(NewRateDialogLook::statutory(), binding(), kPolish, &ui);
    ShowActive(dialog);
    auto* date = FindNamed<DateEdit>(&dialog, "rateDateField");
    auto* rate = FindNamed<CalcEdit>(&dialog, "rateField");
    // The values are set directly rather than typed, so Escape is pressed with both fields filled.
    date->setDate(DayFromYmd(2005, 1, 15));
    rate->setValue(7);
    // Escape goes to the focused widget; the result is Rejected, and the table, its file and the
    // results all stay as they were.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(ReadBytes(path), fileBefore);
    EXPECT_EQ(results.rowCount(), 3);

    // The same dialog object is reused: the first opening follows the Escape and the second
    // follows an Ok, and each must start empty with the focus in the date.
    for (int opening = 0; opening < 2; ++opening) {
        ShowActive(dialog);
        EXPECT_TRUE(date->text().isEmpty());
        EXPECT_TRUE(rate->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), date);
        date->setDate(DayFromYmd(2005, 1, 15));
        rate->setValue(7);
        // Each Ok adds 2005-01-15 at 7, the second time repeating the first, and the check after
        // the loop shows that neither brought a warning.
        Click(FindNamed<QPushButton>(&dialog, "okButton"));
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_TRUE(ui.warnings.isEmpty());
}

TEST_F(RateUpkeep, OkWhenTheFileCannotBeWrittenKeepsDialogOpenAndResults)
{
    // A read-only file makes the save fail after the row is already in the table.
    MakeReadOnly(path);
    const QByteArray fileBefore = ReadBytes(path);
    NewRateDialog dialog(NewRateDialogLook::tax(), binding(), kPolish, &ui);
    ShowActive(dialog);
    EnterRateAndPressOk(dialog, DayFromYmd(2004, 3, 1), 12);

    EXPECT_TRUE(dialog.isVisible());
    // A single error, naming the file by its full path.
    EXPECT_EQ(ui.errors, QStringList{QStringLiteral("Nie można zapisać pliku ") + path});
    EXPECT_EQ(results.rowCount(), 3) << "the results stay";
    EXPECT_EQ(ReadBytes(path), fileBefore);
    // Memory keeps the new row and the observers were told, while the file keeps its old bytes.
    EXPECT_EQ(table().cell(1, 0), QStringLiteral("2004-03-01")) << "the change stays in the grid";
    EXPECT_GE(tableChanges, 1) << "and the grid shows it";
}

TEST_F(RateUpkeep, DeleteRemovesTheCurrentRowWritesTheFileAndDisablesResults)
{
    // The model reads the fixture's table through a pointer and hears of changes only once it is
    // added as an observer.
    RateTableModel model(&table(), kPolish);
    GridView grid;
    grid.setGridModel(&model);
    tables->addObserver(RateTableId::Tax, &model);
    // Grid rows count the caption as row 0, like the table, so row 2 is the 2002-07-25 rate, as
    // the question below shows.
    grid.selectGridRows(2, 2);
    grid.setCurrentGridRow(2);

    ui.answer = false;   // "Nie": nothing goes
    RunGuarded(&ui, [&] { DeleteCurrentRate(grid, binding(), ui, kPolish); });
    // The question is asked once, with the date in dd.mm.yyyy form and the rate as stored.
    EXPECT_EQ(ui.questions, QStringList{QString::fromUtf8("Usunąć stawkę z dnia 25.07.2002 (16 %)?")});
    // Answering No leaves all four rows and the results.
    EXPECT_EQ(table().rowCount(), 4);
    EXPECT_EQ(results.rowCount(), 3);

    ui.answer = true;
    RunGuarded(&ui, [&] { DeleteCurrentRate(grid, binding(), ui, kPolish); });

    // 2002-07-25 is gone, and the rates on either side remain in order.
    EXPECT_EQ(column(0), (QStringList{"2003-01-01", "2002-01-01"}));
    EXPECT_EQ(tableOnDisk(), table());
    // Unlike adding, deleting both cuts the results down to the header and disables them.
    EXPECT_EQ(results.rowCount(), 1);
    EXPECT_FALSE(resultsEnabled);
    EXPECT_EQ(model.rowCount(), 2) << "the grid follows";
    // Row 2 now holds 2002-01-01, the rate that moved up into the deleted one's place.
    EXPECT_EQ(grid.currentGridRow(), 2) << "the focus stays on the same place";
    EXPECT_TRUE(ui.errors.isEmpty());
}

TEST_F(RateUpkeep, DeleteWhenTheFileCannotBeWrittenKeepsResultsAndPage)
{
    RateTableModel model(&table(), kPolish);
    GridView grid;
    grid.setGridModel(&model);
    // Row 1, the newest rate, is current, and with the answer set to yes the delete goes ahead as
    // far as the write.
    grid.setCurrentGridRow(1);
    MakeReadOnly(path);
    ui.answer = true;

    RunGuarded(&ui, [&] { DeleteCurrentRate(grid, binding(), ui, kPolish); });

    EXPECT_EQ(ui.errors, QStringList{QStringLiteral("Nie można zapisać pliku ") + path});
    EXPECT_EQ(results.rowCount(), 3);
    EXPECT_TRUE(resultsEnabled);
    // The row is removed before the write is tried, so the failure leaves memory and file apart
    // while neither hook runs.
    EXPECT_EQ(table().rowCount(), 3) << "the row is gone from the grid in memory";
}

TEST_F(RateUpkeep, DeleteOnATableWithoutRatesDoesNothing)
{
    loadTable(RateTable::ofRows({}));   // the header alone, as after deleting the last rate
    // loadTable created a new set of tables; the count is zeroed so that only what the delete
    // causes is counted.
    tableChanges = 0;
    const QByteArray fileBefore = ReadBytes(path);
    RateTableModel model(&table(), kPolish);
    GridView grid;
    grid.setGridModel(&model);

    ui.answer = true;
    RunGuarded(&ui, [&] { DeleteCurrentRate(grid, binding(), ui, kPolish); });

    // With no rate under the caption row there is nothing current to name, so no question is
    // asked, nothing is written and no observer is told.
    EXPECT_TRUE(ui.questions.isEmpty()) << "nothing to ask about";
    EXPECT_EQ(table().rowCount(), 1);
    EXPECT_EQ(ReadBytes(path), fileBefore);
    EXPECT_EQ(results.rowCount(), 3);
    EXPECT_TRUE(resultsEnabled);
    EXPECT_EQ(tableChanges, 0);
}

TEST_F(RateUpkeep, BackgroundIsBandedInEachDialogsColours)
{
    // 210 pixels high: one row per band, so row 2 is band 2 with blue 253.
    NewRateDialog tax(NewRateDialogLook::tax(), binding(), kPolish, &ui);
    NewRateDialog statutory(NewRateDialogLook::statutory(), binding(), kPolish, &ui);
    // The pixel positions below assume this height, so it is checked first.
    ASSERT_EQ(tax.height(), 210);
    // grab renders the dialog without showing it; at the same point the two looks differ only in
    // red and green.
    EXPECT_EQ(tax.grab().toImage().pixelColor(2, 2), QColor(100, 100, 253));
    EXPECT_EQ(statutory.grab().toImage().pixelColor(2, 2), QColor(70, 70, 253));
    // At the bottom row of the tax dialog red and green stay the same while blue falls from 253 to
    // 46.
    EXPECT_EQ(tax.grab().toImage().pixelColor(2, 209), QColor(100, 100, 46));
}

// The question names the rate to go in the regional formats, the rate with
// every decimal it has; a cell that does not read is named as it stands.
TEST(DeleteRateQuestion, NamesTheRowsDateAndRate)
{
    // The row indexes below count the caption row as 0, so index 1 is 2025-07-01.
    const RateTable table = RateTable::ofRows(
        {RateRow::read("2025-07-01", "15,25"), RateRow::read("2024-01-01", "7.125"), RateRow::read("2023-1x-01", "1-6")});
    EXPECT_EQ(DeleteRateQuestion(table, 1, RegionalSettings::polish()),
              QString::fromUtf8("Usunąć stawkę z dnia 01.07.2025 (15,25 %)?"));
    // English settings write the date as 1/1/2024, and the rate keeps its point and all three
    // decimals.
    EXPECT_EQ(DeleteRateQuestion(table, 2, RegionalSettings::english()),
              QString::fromUtf8("Usunąć stawkę z dnia 1/1/2024 (7.125 %)?"));
    // Neither 2023-1x-01 nor 1-6 reads, so both appear exactly as stored.
    EXPECT_EQ(DeleteRateQuestion(table, 3, RegionalSettings::polish()),
              QString::fromUtf8("Usunąć stawkę z dnia 2023-1x-01 (1-6 %)?"));
}
