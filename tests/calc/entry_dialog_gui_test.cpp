/*
 * Drives the installment and advance entry dialogs through real widgets. DialogFixture builds one
 * installment dialog with a fake user-interaction object that records warnings and errors. Its
 * page has two callbacks: one supplies the rate table, and one records each accepted date and
 * amount. Tests fill the named date and amount fields, accept by clicking OK or pressing Enter,
 * and check what was handed on, what was warned or reported, whether the dialog closed, and where
 * the focus and text were left. The last tests check the captions, buttons, fonts and window flags
 * of both dialog kinds.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "calc/gui/entry_dialog.h"
#include "calc/gui/entry_dialog.h"
#include "support/calc_fixture.h"
#include "support/fake_user_interaction.h"
#include "support/widget_actions.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"

using namespace calc_fixture;

namespace {
// Holds one date and amount that the dialog passed to the page's add callback.
struct Added {
    DayNumber date;
    double amount;
};

// One installment dialog over the small tax table, recording what it hands on.
struct DialogFixture : ::testing::Test {
    FakeUserInteraction ui;
    // Sets the earliest accepted entry date through its oldest date, 2002-01-01 as the boundary
    // test shows. A test may replace it before accepting.
    RateTable table = ThreeRates();
    std::vector<Added> added;
    // Counts calls of the table callback, so a test can show the table is fetched when accepting.
    int tablesAsked = 0;
    // Declared last, so it is destroyed before the members its callbacks capture through this.
    EntryDialog dialog{EntryDialog::installmentCaptions(), RegionalSettings::polish(), &ui};

    DialogFixture()
    {
        // setPage takes the table getter first and the add callback second.
        dialog.setPage({[this]() -> const RateTable& {
                            ++tablesAsked;
                            return table;
                        },
                        [this](DayNumber date, double amount) { added.push_back({date, amount}); }});
    }

    // Sets both fields through their setters instead of typing into them.
    void fill(const char* date, double amount)
    {
        FindNamed<DateEdit>(&dialog, "dateField")->setDate(Day(date));
        FindNamed<CalcEdit>(&dialog, "amountField")->setValue(amount);
    }

    // Opens the dialog and clicks its accept button as a user would.
    void clickAccept()
    {
        // Shows the dialog before the click, so the tests can then see it has closed.
        dialog.show();
        Click(FindNamed<QPushButton>(&dialog, "okButton"));
    }
};
}  // namespace

TEST_F(DialogFixture, AcceptedEntryIsHandedOnAndFieldsEmptied)
{
    // A negative amount is accepted and handed on unchanged.
    fill("2002-09-15", -200);
    clickAccept();

    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].date, Day("2002-09-15"));
    EXPECT_DOUBLE_EQ(added[0].amount, -200);
    // After an accepted entry, both fields are emptied and the amount's value drops to 0, ready
    // for the next entry.
    EXPECT_TRUE(FindNamed<DateEdit>(&dialog, "dateField")->text().isEmpty());
    EXPECT_TRUE(FindNamed<CalcEdit>(&dialog, "amountField")->text().isEmpty());
    EXPECT_EQ(FindNamed<CalcEdit>(&dialog, "amountField")->value(), 0);
    EXPECT_TRUE(ui.warnings.isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DialogFixture, DateCheckedAgainstOldestTableDate)
{
    // Sets the boundary: 2002-01-01 passes, and 2001-12-31, one day earlier, raises kDateTooEarly.
    fill("2002-01-01", 50);   // the oldest table date itself
    clickAccept();
    ASSERT_EQ(added.size(), 1u);

    fill("2001-12-31", 75);   // one day earlier
    const QString typedDate = FindNamed<DateEdit>(&dialog, "dateField")->text();
    clickAccept();
    EXPECT_EQ(added.size(), 1u);
    EXPECT_EQ(ui.warnings, QStringList{EntryDialog::kDateTooEarly});
    // Refused, yet closed, with what was typed still there for the next opening.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(FindNamed<DateEdit>(&dialog, "dateField")->text(), typedDate);
    EXPECT_DOUBLE_EQ(FindNamed<CalcEdit>(&dialog, "amountField")->value(), 75);
}

TEST_F(DialogFixture, EmptyDateIsRefused)
{
    // clearDate leaves the date empty; the refusal is one warning with nothing added.
    FindNamed<DateEdit>(&dialog, "dateField")->clearDate();
    FindNamed<CalcEdit>(&dialog, "amountField")->setValue(10);
    clickAccept();
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(ui.warnings.size(), 1);
}

TEST_F(DialogFixture, TableIsChosenWhenAccepting)
{
    fill("2002-03-01", 10);
    // Replacing the table after filling shows the getter is called once, when accepting. The new
    // table starts at 2002-06-01, so the 2002-03-01 date is refused.
    table = Table({{"2002-06-01", "10"}});   // the page switched to a table starting later
    clickAccept();
    EXPECT_EQ(tablesAsked, 1);
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(ui.warnings.size(), 1);
}

TEST_F(DialogFixture, UnreadableTableReportsErrorAndCloses)
{
    // A table whose date cell is no date is reported through ui.errors, not warnings, and the
    // dialog closes without adding anything.
    table = Table({{"bad", "10"}});
    fill("2002-03-01", 10);
    clickAccept();
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(ui.errors.size(), 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DialogFixture, EnterAcceptsEscapeCancelsWithoutChange)
{
    fill("2002-09-15", 100);
    dialog.show();
    // activateWindow and setFocus let the key events reach the field; Return then triggers the
    // default OK button.
    dialog.activateWindow();
    FindNamed<CalcEdit>(&dialog, "amountField")->setFocus();
    QTest::keyClick(FindNamed<CalcEdit>(&dialog, "amountField"), Qt::Key_Return);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_FALSE(dialog.isVisible());

    fill("2002-10-01", 5);
    dialog.show();
    FindNamed<DateEdit>(&dialog, "dateField")->setFocus();
    // Escape rejects: nothing is added, the result is Rejected, and the date field still holds
    // 2002-10-01.
    QTest::keyClick(FindNamed<DateEdit>(&dialog, "dateField"), Qt::Key_Escape);
    EXPECT_EQ(added.size(), 1u);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(FindNamed<DateEdit>(&dialog, "dateField")->date(), Day("2002-10-01"));
}

TEST(EntryDialogs, CaptionsAndNames)
{
    FakeUserInteraction ui;
    EntryDialog installmentDialog(EntryDialog::installmentCaptions(), RegionalSettings::polish(), &ui);
    EntryDialog advanceDialog(EntryDialog::advanceCaptions(), RegionalSettings::polish(), &ui);
    // The captions object passed in sets the window title and the frame titles.
    EXPECT_EQ(installmentDialog.windowTitle(), QStringLiteral("Rata"));
    EXPECT_EQ(advanceDialog.windowTitle(), QStringLiteral("Zaliczka"));
    // The advance dialog asks for the day the advance was paid and its amount.
    EXPECT_EQ(FindNamed<QGroupBox>(&installmentDialog, "dateFrame")->title(), QString::fromUtf8("Termin płatności"));
    EXPECT_EQ(FindNamed<QGroupBox>(&installmentDialog, "amountFrame")->title(), QStringLiteral("Kwota raty"));
    EXPECT_EQ(FindNamed<QGroupBox>(&advanceDialog, "dateFrame")->title(), QString::fromUtf8("Data wpłaty"));
    EXPECT_EQ(FindNamed<QGroupBox>(&advanceDialog, "amountFrame")->title(), QStringLiteral("Kwota zaliczki"));
    EXPECT_EQ(FindNamed<QPushButton>(&installmentDialog, "okButton")->text(), QStringLiteral("OK"));
    EXPECT_EQ(FindNamed<QPushButton>(&advanceDialog, "okButton")->text(), QStringLiteral("OK"));
    EXPECT_EQ(FindNamed<QPushButton>(&installmentDialog, "cancelButton")->text(), QStringLiteral("Anuluj"));
    // OK being the default button is what lets Return in a field accept the dialog.
    EXPECT_TRUE(FindNamed<QPushButton>(&installmentDialog, "okButton")->isDefault());
    EXPECT_EQ(FindNamed<CalcEdit>(&installmentDialog, "amountField")->displayFormat(), QString::fromUtf8(",0.00 zł;-,0.00 zł"));
}

// However the dialog was left, each opening starts in the date field with its
// text selected, so the next date typed replaces it and never lands in the amount.
TEST_F(DialogFixture, EachOpeningPutsTheFocusInTheDateWithItsTextSelected)
{
    fill("2002-09-15", 100);
    ShowActive(dialog);
    FindNamed<CalcEdit>(&dialog, "amountField")->setFocus();
    // Closes the dialog with the focus left in the amount field, the state the next opening must
    // undo.
    dialog.reject();   // left with the focus in the amount field

    ShowActive(dialog);
    EXPECT_EQ(QApplication::focusWidget(), FindNamed<DateEdit>(&dialog, "dateField"));
    EXPECT_EQ(FindNamed<DateEdit>(&dialog, "dateField")->selectedText(), FindNamed<DateEdit>(&dialog, "dateField")->text());
    // The typed characters replace the selected old date instead of being appended to it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("16.10.2002"));
    EXPECT_EQ(FindNamed<DateEdit>(&dialog, "dateField")->date(), Day("2002-10-16"));
}

// A date typed into the amount field is not read as the number it begins with
// (15.09.2002 as 15,09 zł): the warning names it, nothing is added, and the
// dialog stays open with the focus back in the amount field.
TEST_F(DialogFixture, ATextThatIsNoAmountIsRefusedAndKeepsTheFocus)
{
    // Runs once accepting by a click on OK and once by Enter. The same dialog is reused, so
    // warnings are cleared at the start of each pass and added at the end.
    for (bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "click");
        ui.warnings.clear();
        ShowActive(dialog);
        QTest::keyClicks(FindNamed<DateEdit>(&dialog, "dateField"), QStringLiteral("15.09.2002"));
        // Tab moves from the date to the amount as a user would, before the same date text is
        // typed into the amount field.
        QTest::keyClick(FindNamed<DateEdit>(&dialog, "dateField"), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), FindNamed<CalcEdit>(&dialog, "amountField"));
        QTest::keyClicks(FindNamed<CalcEdit>(&dialog, "amountField"), QStringLiteral("15.09.2002"));
        if (byEnter)
            QTest::keyClick(FindNamed<CalcEdit>(&dialog, "amountField"), Qt::Key_Return);
        else
            Click(FindNamed<QPushButton>(&dialog, "okButton"));

        EXPECT_TRUE(added.empty());
        // The warning is kAmountNotNumber followed by the whole rejected text, not a number read
        // from its start such as 15,09.
        EXPECT_EQ(ui.warnings, QStringList{EntryDialog::kAmountNotNumber + QStringLiteral("15.09.2002")});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), FindNamed<CalcEdit>(&dialog, "amountField"));
        // The bad text is left selected, so the corrected amount typed next replaces it.
        EXPECT_EQ(FindNamed<CalcEdit>(&dialog, "amountField")->selectedText(), QStringLiteral("15.09.2002"));

        // Put right, the entry goes in.
        QTest::keyClicks(FindNamed<CalcEdit>(&dialog, "amountField"), QStringLiteral("1250,50"));
        // Return now accepts 1250,50, read with a decimal comma.
        QTest::keyClick(FindNamed<CalcEdit>(&dialog, "amountField"), Qt::Key_Return);
        ASSERT_EQ(added.size(), 1u);
        EXPECT_DOUBLE_EQ(added[0].amount, 1250.50);
        EXPECT_FALSE(dialog.isVisible());
        added.clear();
    }
}

// "10.000" typed is ten thousand, grouped by dots as under a decimal comma;
// a date that is no date is named, and the dialog stays open at it.
TEST_F(DialogFixture, GroupedAmountReadsWholeAndADateThatIsNoDateIsNamed)
{
    ShowActive(dialog);
    QTest::keyClicks(FindNamed<DateEdit>(&dialog, "dateField"), QStringLiteral("31.02.2002"));
    QTest::keyClick(FindNamed<DateEdit>(&dialog, "dateField"), Qt::Key_Tab);
    // Dots group thousands here, so "10.000" reads as 10000, not 10.
    QTest::keyClicks(FindNamed<CalcEdit>(&dialog, "amountField"), QStringLiteral("10.000"));
    QTest::keyClick(FindNamed<CalcEdit>(&dialog, "amountField"), Qt::Key_Return);
    EXPECT_TRUE(added.empty());
    // Only the date is named, with the caption, the text typed and the expected dd.mm.rrrr form,
    // because 10.000 is a valid amount.
    EXPECT_EQ(ui.warnings,
              QStringList{QString::fromUtf8("Termin płatności: „31.02.2002” nie jest poprawną datą (dd.mm.rrrr)")});
    EXPECT_TRUE(dialog.isVisible());
    // The focus goes back to the date field; a corrected date typed there followed by Enter
    // accepts the entry.
    EXPECT_EQ(QApplication::focusWidget(), FindNamed<DateEdit>(&dialog, "dateField"));

    QTest::keyClicks(FindNamed<DateEdit>(&dialog, "dateField"), QStringLiteral("28.02.2002"));
    QTest::keyClick(FindNamed<DateEdit>(&dialog, "dateField"), Qt::Key_Return);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].date, Day("2002-02-28"));
    EXPECT_DOUBLE_EQ(added[0].amount, 10000);
}

TEST(EntryDialogs, FieldsInTheNormalFontUnderBoldCaptionsNoMaximiseButton)
{
    FakeUserInteraction ui;
    EntryDialog installmentDialog(EntryDialog::installmentCaptions(), RegionalSettings::polish(), &ui);
    EntryDialog advanceDialog(EntryDialog::advanceCaptions(), RegionalSettings::polish(), &ui);
    // The static_casts give both pointers one type, so the braced list deduces a single element
    // type.
    for (EntryDialog* dialog : {static_cast<EntryDialog*>(&installmentDialog), static_cast<EntryDialog*>(&advanceDialog)}) {
        EXPECT_FALSE(FindNamed<DateEdit>(dialog, "dateField")->font().bold());
        EXPECT_FALSE(FindNamed<CalcEdit>(dialog, "amountField")->font().bold());
        EXPECT_TRUE(dialog->findChild<QGroupBox*>(QStringLiteral("dateFrame"))->font().bold());
        // Neither dialog's title bar offers a maximise button.
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    }
}
