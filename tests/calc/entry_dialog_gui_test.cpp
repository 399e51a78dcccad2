#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <vector>

#include "calc/gui/unit4.h"
#include "calc/gui/unit6.h"
#include "support/calc_fixture.h"
#include "support/fake_user_interaction.h"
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
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    }
};
}  // namespace

TEST_F(DialogFixture, acceptedEntry_isHandedOnAndFieldsEmptied)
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

TEST_F(DialogFixture, dateCheckedAgainstOldestTableDate)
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

TEST_F(DialogFixture, emptyDate_isRefused)
{
    dialog.DateEdit5->clearDate();
    dialog.RxCalcEdit3->setValue(10);
    clickAccept();
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(ui.warnings.size(), 1);
}

TEST_F(DialogFixture, tableIsChosenWhenAccepting)
{
    fill("2002-03-01", 10);
    table = Table({{"2002-06-01", "10"}});   // the page switched to a table starting later
    clickAccept();
    EXPECT_EQ(tablesAsked, 1);
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(ui.warnings.size(), 1);
}

TEST_F(DialogFixture, unreadableTable_reportsErrorAndCloses)
{
    table = Table({{"bad", "10"}});
    fill("2002-03-01", 10);
    clickAccept();
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(ui.errors.size(), 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DialogFixture, enterAccepts_escapeCancelsWithoutChange)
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

TEST(EntryDialogs, captionsAndNames)
{
    FakeUserInteraction ui;
    TForm4 form4(RegionalSettings::polish(), &ui);
    TForm6 form6(RegionalSettings::polish(), &ui);
    EXPECT_EQ(form4.windowTitle(), QStringLiteral("Rata"));
    EXPECT_EQ(form6.windowTitle(), QStringLiteral("Zaliczka"));
    EXPECT_EQ(form6.BitBtn1->text(), QStringLiteral("Ok"));
    EXPECT_EQ(form4.BitBtn2->text(), QStringLiteral("Anuluj"));
    EXPECT_TRUE(form4.BitBtn1->isDefault());
    EXPECT_EQ(form4.RxCalcEdit3->displayFormat(), QString::fromUtf8(",0.00 zł;-,0.00 zł"));
}
