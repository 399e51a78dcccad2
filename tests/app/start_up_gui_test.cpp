// Start-up pays for what is shown: a window that comes back where it was left
// makes only its first page; every other page, the dialogs and the help are
// made when first needed, and then work as if they had been there all along.
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/gui/settings_dialog.h"
#include "app/window_state.h"
#include "calc/gui/kind_combo_box.h"
#include "info/gui/about_dialog.h"
#include "info/gui/change_history_dialog.h"
#include "info/gui/help_window.h"
#include "rates/gui/new_rate_dialog.h"
#include "rates/gui/rate_page.h"
#include "support/main_window_harness.h"
#include "widgets/grid_view.h"

namespace {

class StartUpTest : public ::testing::Test, public MainWindowHarness {
protected:
    // A later start: the window was closed at 900 × 620 before.
    void SetUp() override
    {
        folder.write("St_pod.txt", kThreeRateTableFile);
        folder.write("St_ust.txt", kThreeRateTableFile);
        folder.copyShipped({"St_han.txt"});
        WindowState state;
        state.placement = WindowPlacement{QRect(100, 80, 900, 620), false};
        ASSERT_TRUE(WriteWindowState(WindowStatePath(folder.path()), state));
        openWindow();
    }

    template <typename T>
    int made() const
    {
        return form->findChildren<T*>().size();
    }
};

TEST_F(StartUpTest, OnlyTheFirstPageIsMadeUntilAnotherIsShown)
{
    EXPECT_EQ(made<ListPage>(), 0);
    EXPECT_EQ(made<SettlementPage>(), 0);
    EXPECT_EQ(made<RatePage>(), 0);
    for (int made : {this->made<SettingsDialog>(), this->made<AboutDialog>(), this->made<ChangeHistoryDialog>(),
                     this->made<HelpWindow>(), this->made<EntryDialog>(), this->made<NewRateDialog>()})
        EXPECT_EQ(made, 0);

    // The side bar shows the installment page, made now with its start state.
    click("installmentPageButton");
    EXPECT_EQ(made<ListPage>(), 1);
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("pages"));
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("installmentPage"));
    auto* kind = form->findChild<KindComboBox*>(QStringLiteral("installmentKindField"));
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->itemIndex(), 0);
    EXPECT_FALSE(form->findChild<QToolButton*>(QStringLiteral("installmentCalculateButton"))->isEnabled());

    // A rate page made by the menu shows the table loaded at start.
    trigger("commercialRatesMenuItem");
    EXPECT_EQ(made<RatePage>(), 1);
    auto* view = form->findChild<GridView*>(QStringLiteral("commercialRatesView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->rowCount() + 1, form->rateTables().table(RateTableId::Commercial).rowCount());   // the header is the view's own
}

// A page made as it is shown takes the keyboard as one that was there: the
// focus goes from the page left to the first field of the page shown.
TEST_F(StartUpTest, APageMadeAsItIsShownTakesTheFocusInItsFirstField)
{
    activateWindow();
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("amountKindField"));
    trigger("installmentsMenuItem");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("installmentKindField"));
    trigger("taxRatesMenuItem");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("taxRatesView"));
}

TEST_F(StartUpTest, MenuWindowsAreMadeAtTheirFirstUseAndKept)
{
    trigger("settingsMenuItem");
    trigger("aboutMenuItem");
    trigger("historyMenuItem");
    trigger("settingsMenuItem");
    ASSERT_EQ(ui.shownDialogs.size(), 4);
    EXPECT_NE(qobject_cast<SettingsDialog*>(ui.shownDialogs[0]), nullptr);
    EXPECT_NE(qobject_cast<AboutDialog*>(ui.shownDialogs[1]), nullptr);
    EXPECT_NE(qobject_cast<ChangeHistoryDialog*>(ui.shownDialogs[2]), nullptr);
    EXPECT_EQ(ui.shownDialogs[3], ui.shownDialogs[0]);   // the same dialog, with what was typed in it
    EXPECT_EQ(made<SettingsDialog>(), 1);
}

}  // namespace
