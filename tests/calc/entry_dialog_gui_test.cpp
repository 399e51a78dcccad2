#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "calc/gui/unit4.h"
#include "calc/gui/unit6.h"
#include "support/calc_fixture.h"
#include "support/fake_user_interaction.h"
#include "support/widget_actions.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"

using namespace calc_fixture;

namespace {
struct Added {
    DayNumber date;
    double amount;
};

// One installment dialog over the small tax table, recording what it hands on.
struct DialogFixture : ::testing::Test {
    FakeUserInteraction ui;
    RateTable table = ThreeRates();
    std::vector<Added> added;
    int tablesAsked = 0;
    TForm4 dialog{RegionalSettings::polish(), &ui};

    DialogFixture()
    {
        dialog.setPage({[this]() -> const RateTable& {
                            ++tablesAsked;
                            return table;
                        },
                        [this](DayNumber date, double amount) { added.push_back({date, amount}); }});
    }

    void fill(const char* date, double amount)
    {
        dialog.DateEdit5->setDate(Day(date));
        dialog.RxCalcEdit3->setValue(amount);
    }

    // Opens the dialog and clicks its accept button as a user would.
    void clickAccept()
    {
        dialog.show();
        Click(dialog.BitBtn1);
    }
};
}  // namespace

TEST_F(DialogFixture, AcceptedEntryIsHandedOnAndFieldsEmptied)
{
    fill("2002-09-15", -200);
    clickAccept();

    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].date, Day("2002-09-15"));
    EXPECT_DOUBLE_EQ(added[0].amount, -200);
    EXPECT_TRUE(dialog.DateEdit5->text().isEmpty());
    EXPECT_TRUE(dialog.RxCalcEdit3->text().isEmpty());
    EXPECT_EQ(dialog.RxCalcEdit3->value(), 0);
    EXPECT_TRUE(ui.warnings.isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DialogFixture, DateCheckedAgainstOldestTableDate)
{
    fill("2002-01-01", 50);   // the oldest table date itself
    clickAccept();
    ASSERT_EQ(added.size(), 1u);

    fill("2001-12-31", 75);   // one day earlier
    const QString typedDate = dialog.DateEdit5->text();
    clickAccept();
    EXPECT_EQ(added.size(), 1u);
    EXPECT_EQ(ui.warnings, QStringList{EntryDialog::kDateTooEarly});
    // Refused, yet closed, with what was typed still there for the next opening.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.DateEdit5->text(), typedDate);
    EXPECT_DOUBLE_EQ(dialog.RxCalcEdit3->value(), 75);
}

TEST_F(DialogFixture, EmptyDateIsRefused)
{
    dialog.DateEdit5->clearDate();
    dialog.RxCalcEdit3->setValue(10);
    clickAccept();
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(ui.warnings.size(), 1);
}

TEST_F(DialogFixture, TableIsChosenWhenAccepting)
{
    fill("2002-03-01", 10);
    table = Table({{"2002-06-01", "10"}});   // the page switched to a table starting later
    clickAccept();
    EXPECT_EQ(tablesAsked, 1);
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(ui.warnings.size(), 1);
}

TEST_F(DialogFixture, UnreadableTableReportsErrorAndCloses)
{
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
    dialog.activateWindow();
    dialog.RxCalcEdit3->setFocus();
    QTest::keyClick(dialog.RxCalcEdit3, Qt::Key_Return);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_FALSE(dialog.isVisible());

    fill("2002-10-01", 5);
    dialog.show();
    dialog.DateEdit5->setFocus();
    QTest::keyClick(dialog.DateEdit5, Qt::Key_Escape);
    EXPECT_EQ(added.size(), 1u);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.DateEdit5->date(), Day("2002-10-01"));
}

TEST(EntryDialogs, CaptionsAndNames)
{
    FakeUserInteraction ui;
    TForm4 form4(RegionalSettings::polish(), &ui);
    TForm6 form6(RegionalSettings::polish(), &ui);
    EXPECT_EQ(form4.windowTitle(), QStringLiteral("Rata"));
    EXPECT_EQ(form6.windowTitle(), QStringLiteral("Zaliczka"));
    // The advance dialog asks for the day the advance was paid and its amount.
    EXPECT_EQ(FindNamed<QGroupBox>(&form4, "GroupBox1")->title(), QString::fromUtf8("Termin płatności"));
    EXPECT_EQ(FindNamed<QGroupBox>(&form4, "GroupBox2")->title(), QStringLiteral("Kwota raty"));
    EXPECT_EQ(FindNamed<QGroupBox>(&form6, "GroupBox1")->title(), QString::fromUtf8("Data wpłaty"));
    EXPECT_EQ(FindNamed<QGroupBox>(&form6, "GroupBox2")->title(), QStringLiteral("Kwota zaliczki"));
    EXPECT_EQ(form4.BitBtn1->text(), QStringLiteral("OK"));
    EXPECT_EQ(form6.BitBtn1->text(), QStringLiteral("OK"));
    EXPECT_EQ(form4.BitBtn2->text(), QStringLiteral("Anuluj"));
    EXPECT_TRUE(form4.BitBtn1->isDefault());
    EXPECT_EQ(form4.RxCalcEdit3->displayFormat(), QString::fromUtf8(",0.00 zł;-,0.00 zł"));
}

// However the dialog was left, each opening starts in the date field with its
// text selected, so the next date typed replaces it and never lands in the amount.
TEST_F(DialogFixture, EachOpeningPutsTheFocusInTheDateWithItsTextSelected)
{
    fill("2002-09-15", 100);
    ShowActive(dialog);
    dialog.RxCalcEdit3->setFocus();
    dialog.reject();   // left with the focus in the amount field

    ShowActive(dialog);
    EXPECT_EQ(QApplication::focusWidget(), dialog.DateEdit5);
    EXPECT_EQ(dialog.DateEdit5->selectedText(), dialog.DateEdit5->text());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("16.10.2002"));
    EXPECT_EQ(dialog.DateEdit5->date(), Day("2002-10-16"));
}

// A date typed into the amount field is not read as the number it begins with
// (15.09.2002 as 15,09 zł): the warning names it, nothing is added, and the
// dialog stays open with the focus back in the amount field.
TEST_F(DialogFixture, ATextThatIsNoAmountIsRefusedAndKeepsTheFocus)
{
    for (bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "click");
        ui.warnings.clear();
        ShowActive(dialog);
        QTest::keyClicks(dialog.DateEdit5, QStringLiteral("15.09.2002"));
        QTest::keyClick(dialog.DateEdit5, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), dialog.RxCalcEdit3);
        QTest::keyClicks(dialog.RxCalcEdit3, QStringLiteral("15.09.2002"));
        if (byEnter)
            QTest::keyClick(dialog.RxCalcEdit3, Qt::Key_Return);
        else
            Click(dialog.BitBtn1);

        EXPECT_TRUE(added.empty());
        EXPECT_EQ(ui.warnings, QStringList{EntryDialog::kAmountNotNumber + QStringLiteral("15.09.2002")});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), dialog.RxCalcEdit3);
        EXPECT_EQ(dialog.RxCalcEdit3->selectedText(), QStringLiteral("15.09.2002"));

        // Put right, the entry goes in.
        QTest::keyClicks(dialog.RxCalcEdit3, QStringLiteral("1250,50"));
        QTest::keyClick(dialog.RxCalcEdit3, Qt::Key_Return);
        ASSERT_EQ(added.size(), 1u);
        EXPECT_DOUBLE_EQ(added[0].amount, 1250.50);
        EXPECT_FALSE(dialog.isVisible());
        added.clear();
    }
}

TEST(EntryDialogs, FieldsInTheNormalFontUnderBoldCaptionsNoMaximiseButton)
{
    FakeUserInteraction ui;
    TForm4 form4(RegionalSettings::polish(), &ui);
    TForm6 form6(RegionalSettings::polish(), &ui);
    for (EntryDialog* dialog : {static_cast<EntryDialog*>(&form4), static_cast<EntryDialog*>(&form6)}) {
        EXPECT_FALSE(dialog->DateEdit5->font().bold());
        EXPECT_FALSE(dialog->RxCalcEdit3->font().bold());
        EXPECT_TRUE(dialog->findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->font().bold());
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    }
}
